// SPDX-License-Identifier: MIT
// The requirement options of `velquor design`, shared by every command that
// starts from an automatic design (the design table, the design graphs):
// the options themselves and the run from them to the searched table.
#pragma once

#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/text_file_reading.h"
#include "model/application.h"

namespace velquor {

struct CommandContext;
struct DesignParams;
struct Workbench;
class RecordingMessageService;

struct DesignOptions {
  std::string app;
  // Requirement values stay texts: the screen's character checks judge them.
  std::map<std::string, std::string> values;
  std::string shape = "toroid";
  std::optional<std::string> stack;
  std::optional<std::string> strands;
  std::optional<std::string> winding;
  std::optional<std::string> gauge;
  std::optional<std::string> units;
  std::vector<std::string> families;
  std::vector<int> grades;
  std::optional<std::string> params;  // "-" reads standard input
  // What standard input held, read once where one command designs many
  // times from the same options (a sweep's steps).
  std::shared_ptr<const TextFileReading> paramsInput;
  bool copperAtWindingTemperature = false;  // the copper's resistance at the winding's temperature
};

inline constexpr const char* kCopperTemperatureOptionHelp =
    "take the copper's resistance at the winding's own temperature (ambient plus rise), solved with the "
    "copper loss and the rise, rather than at the ambient";

// Adds --app, the requirement values and the construction, unit and
// material options to `command`. A command that also runs without a design
// leaves --app optional and checks it itself.
void addDesignOptions(CLI::App& command, const std::shared_ptr<DesignOptions>& options,
                      bool appRequired = true);

// Reads the parameter log of `--params -` from standard input into
// `paramsInput`, once, before the options serve several design runs.
void readParamsInputOnce(DesignOptions& options);

// Lower-case copy of an option's text.
std::string loweredOption(std::string text);
// "dcbiased" or the code "DC BIASED" (any of the five started from the
// main window); nothing for anything else.
std::optional<Application> applicationOption(const std::string& text);

// The parameter log, the unit system and the gauge of the options, applied
// to `params` in the order a design run applies them: kExitOk, or kExitUsage
// for a bad option or kExitFailed for an unreadable log, with one line
// "velquor <commandName>: ..." (a log's notice is written too).
int prepareDesignParams(const DesignOptions& options, DesignParams& params, CommandContext& context,
                        const std::string& commandName);

// Sets up `bench` from the options, types the requirement into its
// requirements form and presses OK, which runs the search; the form's and
// the search's messages go to standard error. Returns kExitOk when the
// search ran, kExitFailed when a check failed (started false), or, before
// OK is pressed (pressedOk false), kExitUsage for a bad option or
// kExitFailed for an unreadable parameter log, with one line
// "velquor <commandName>: ...".
struct DesignRunResult {
  int status = 0;
  bool pressedOk = false;                           // the requirement reached the form's OK action
  bool started = false;                             // the OK action started the search
  Application application = Application::DcBiased;  // the requirement's, once pressedOk
};
DesignRunResult runDesignFromOptions(const DesignOptions& options, Workbench& bench,
                                     RecordingMessageService& messages, CommandContext& context,
                                     const std::string& commandName);

}  // namespace velquor
