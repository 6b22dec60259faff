// SPDX-License-Identifier: MIT
// The session file: everything the user set (each application's
// requirement and construction entries, the parameters of every
// application, units and gauge standard, the material selection of both
// shapes, the core shape, the current application, the analysis notes) and
// the last search's result, so "Open  Last Session File" brings every screen
// and the data table back without running the search again. This is the
// file and its record; capturing the record from the screens and putting it
// back is the form logic's (forms/workbench_session.h).
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "design/design_params.h"
#include "files/design_log.h"
#include "files/session_requirements.h"
#include "model/application.h"
#include "model/core_record.h"

namespace velquor {

class ZelkorMaterial;

inline constexpr const char* kSessionFormat = "velquor-session";
// Version 2 holds its last result as a log of version 2 (SI units); a
// session of version 1 still opens.
inline constexpr int kSessionVersion = 2;
// The parameters' copper temperature: true for the resistance at the winding's
// temperature; absent (or false) for the resistance at the ambient.
inline constexpr const char* kSessionCopperTemperatureKey = "copperAtWindingTemperature";
inline constexpr const char* kSaveSessionDialogTitle = "SAVE SESSION";
inline constexpr const char* kSessionDialogFilter = "Session files (*.json)|*.JSON|All Files (*.*)|*.*";
inline constexpr const char* kSessionInitialName = "velquor-session.json";
inline constexpr const char* kSessionCaption = "SESSION";
// Where the program remembers the last session file, in its working folder.
inline constexpr const char* kLastSessionNoteName = "VelquorLastSession.txt";

// The material selection of one shape: the selected family code of each
// family slot ("" none) and the selected grade of each grade slot (0 none).
struct MaterialChoice {
  std::array<std::string, 5> families;
  std::array<std::array<int, 9>, 5> grades{};
};

struct Session {
  std::string saved;
  Application application = Application::DcBiased;  // the main window's
  CoreShape coreShape = CoreShape::Toroid;          // the main window's
  SessionRequirements requirements;
  DesignParams params;
  MaterialChoice toroidMaterials;
  MaterialChoice eCoreMaterials;
  CoreShape materialShape = CoreShape::Toroid;  // the selection screen's shape
  std::string notes;                            // the analysis screen's notes
  DesignLog result;                             // the last search's result
};

std::string sessionJson(const Session& session);

struct SessionReading {
  bool ok = false;
  std::string problem;
  int line = 0;
  Session session;
};
// Every value is checked against what the program offers (families and
// grades of the material model, parameter ranges) before any is used.
SessionReading parseSession(const std::string& text, const ZelkorMaterial& material);
SessionReading readSessionFile(const std::filesystem::path& file, const ZelkorMaterial& material);

// Writes the session whole (through a temporary file); false with `error`.
bool writeSessionFile(const Session& session, const std::filesystem::path& file, std::string& error);

// The last session file, remembered in `folder`; empty when none is.
std::filesystem::path lastSessionFile(const std::filesystem::path& folder);
bool rememberLastSessionFile(const std::filesystem::path& folder, const std::filesystem::path& session);

}  // namespace velquor
