// SPDX-License-Identifier: MIT
// The inductor applications the design knows, with the codes and titles that
// screens, requirement lines, the parameter log and the engine share, and the
// names of core shapes, winding types and wire shapes.
#pragma once

#include <cstdint>

namespace velquor {

using ApplicationType = std::uint8_t;
inline constexpr ApplicationType kAppDcBiased = 0;
inline constexpr ApplicationType kAppCtrlSwing = 1;
inline constexpr ApplicationType kAppWideSwing = 2;  // the command line and the batch start it
inline constexpr ApplicationType kAppPfcBoost = 3;
inline constexpr ApplicationType kAppAcInductor = 4;
inline constexpr ApplicationType kAppResonant = 5;
inline constexpr ApplicationType kAppTqDcBiased = 6;   // no command starts it
inline constexpr ApplicationType kAppInverterOut = 7;  // no command starts it
inline constexpr int kApplicationCount = 8;

// Codes in fixed 16-byte slots and titles in fixed 40-byte slots, indexed by
// ApplicationType; "INVERTER_OUT" has an empty title.
extern const char kApplicationCodes[kApplicationCount][16];
extern const char kApplicationTitles[kApplicationCount][40];

// The code or title of `application`; the empty text for a value beyond the table.
const char* applicationCode(ApplicationType application);
const char* applicationTitle(ApplicationType application);

// True for the five applications the main window starts.
bool isStartedFromMainWindow(ApplicationType application);

// True for the applications a design can be run for: the five of the main
// window and "WIDESWNG", which the command line and the batch start (the
// controlled swing holds L2 as a ceiling, the wide swing as a floor).
bool isDesignable(ApplicationType application);

// The shape box lists these in this order; "COMPOSITE" only for catalog identifier 2.
inline constexpr int kShapeNameCount = 3;
extern const char* const kShapeNames[kShapeNameCount];

using WindingType = std::uint8_t;
inline constexpr WindingType kWindingFullWindow = 0;
inline constexpr WindingType kWindingSingleLayer = 1;
// 2 and 3 select the alternative wire sizing; no screen produces them.
inline constexpr int kWindingNameCount = 2;
extern const char* const kWindingNames[kWindingNameCount];

// Carried by every design module; the engine sizes round wire only.
inline constexpr int kWireShapeNameCount = 5;
extern const char* const kWireShapeNames[kWireShapeNameCount];

// The shape or winding type that a box entry designs as: the "COMPOSITE" entry
// designs as "TOROID".
inline constexpr std::uint8_t designShapeOfEntry(int entryIndex) {
  return static_cast<std::uint8_t>(((entryIndex % 2) + 2) % 2);
}
inline constexpr WindingType windingOfEntry(int entryIndex) {
  return static_cast<WindingType>(((entryIndex % 2) + 2) % 2);
}

// The application whose code the text names exactly ("DC BIASED"), or -1.
int applicationFromCode(const char* code);

}  // namespace velquor
