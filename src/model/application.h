// SPDX-License-Identifier: MIT
// The inductor applications the design knows, with the codes and titles that
// screens, requirement lines, the parameter log and the engine share, and the
// names of core shapes, winding types and wire shapes.
#pragma once

#include <cstdint>
#include <optional>

#include "model/core_record.h"

namespace velquor {

// The number of each application is stored in parameter logs and sessions and
// indexes every per-application table: the order is fixed.
enum class Application : std::uint8_t {
  DcBiased,          // "DC BIASED"
  ControlledSwing,   // "CTRLSWNG"
  WideSwing,         // "WIDESWNG": the command line and the batch start it
  PfcBoost,          // "PFCBOOST"
  AcInductor,        // "ACINDUCTOR", the powerline frequency inductor
  Resonant,          // "RESONANT"
  TesselonDcBiased,  // "TQDCBIASED": no command starts it
  InverterOutput,    // "INVERTER_OUT": no command starts it
};
inline constexpr int kApplicationCount = 8;

// Every application, in the order of their numbers.
inline constexpr Application kAllApplications[kApplicationCount] = {
    Application::DcBiased,         Application::ControlledSwing, Application::WideSwing,
    Application::PfcBoost,         Application::AcInductor,      Application::Resonant,
    Application::TesselonDcBiased, Application::InverterOutput,
};

// The number of an application: its slot in every per-application table.
constexpr int indexOf(Application application) { return static_cast<int>(application); }

// The application numbered `number`, or nothing for a number beyond the table
// (a stored number is checked here before it becomes an Application).
constexpr std::optional<Application> applicationFromIndex(int number) {
  if (number < 0 || number >= kApplicationCount) return std::nullopt;
  return static_cast<Application>(number);
}

// Codes in fixed 16-byte slots and titles in fixed 40-byte slots, indexed by
// indexOf(Application); "INVERTER_OUT" has an empty title.
extern const char kApplicationCodes[kApplicationCount][16];
extern const char kApplicationTitles[kApplicationCount][40];

// The code or title of `application`; the empty text for a value beyond the table.
const char* applicationCode(Application application);
const char* applicationTitle(Application application);

// True for the five applications the main window starts.
bool isStartedFromMainWindow(Application application);

// True for the applications a design can be run for: the five of the main
// window and "WIDESWNG", which the command line and the batch start (the
// controlled swing holds L2 as a ceiling, the wide swing as a floor).
bool isDesignable(Application application);

// The shape box lists these in this order; "COMPOSITE" only for catalog identifier 2.
inline constexpr int kShapeNameCount = 3;
extern const char* const kShapeNames[kShapeNameCount];

// How the wire is laid on the core. The two alternatives choose the wire of the
// alternative wire sizing and wind it as a full window; no screen produces them.
enum class Winding : std::uint8_t {
  FullWindow,
  SingleLayer,
  AlternativeLayerMultiple,  // the wire fits a multiple of one layer's diameter
  AlternativeWindowShare,    // the wire fills the window's share up to a wound diameter
};
inline constexpr int kWindingCount = 4;

constexpr int indexOf(Winding winding) { return static_cast<int>(winding); }

// The winding numbered `number`, or nothing for a number no winding has.
constexpr std::optional<Winding> windingFromIndex(int number) {
  if (number < 0 || number >= kWindingCount) return std::nullopt;
  return static_cast<Winding>(number);
}

// The names of the two windings a screen offers, by indexOf(Winding).
inline constexpr int kWindingNameCount = 2;
extern const char* const kWindingNames[kWindingNameCount];

// Carried by every design module; the engine sizes round wire only.
inline constexpr int kWireShapeNameCount = 5;
extern const char* const kWireShapeNames[kWireShapeNameCount];

// The shape or winding type that a box entry designs as: the "COMPOSITE" entry
// designs as "TOROID".
inline constexpr CoreShape designShapeOfEntry(int entryIndex) {
  return ((entryIndex % 2) + 2) % 2 == 0 ? CoreShape::Toroid : CoreShape::ECore;
}
inline constexpr Winding windingOfEntry(int entryIndex) {
  return ((entryIndex % 2) + 2) % 2 == 0 ? Winding::FullWindow : Winding::SingleLayer;
}

// The application whose code the text names exactly ("DC BIASED"), or nothing.
std::optional<Application> applicationFromCode(const char* code);

}  // namespace velquor
