// SPDX-License-Identifier: MIT
// Wire selection for one candidate core: the largest gauge-table wire that
// fills the window to the allowed fill (or lies in one layer), carries the
// current at the required circular mils per ampere and fits; then the DC
// resistance and, for resonant inductors, the skin-effect strands and the AC
// resistance factor.
#pragma once

#include "model/application.h"
#include "model/core_record.h"
#include "model/design_row.h"

namespace velquor {

class MessageService;
struct DesignParams;

// Results of selectWire; the search ends on kWireTurnsInvalid and
// kWireNoFrequency and rejects the core on every other negative value.
inline constexpr int kWireChosen = 1;
inline constexpr int kWireTurnsInvalid = 0;
inline constexpr int kWireNoFillArea = -1;
inline constexpr int kWireNoDiameter = -2;
inline constexpr int kWireNoFillLoop = -4;
inline constexpr int kWireTooLittleCopper = -8;
inline constexpr int kWireDoesNotFit = -16;
inline constexpr int kWireResistanceTooHigh = -32;
inline constexpr int kWireNoFrequency = -64;

// No powder core's window holds anywhere near this many turns of the finest
// wire; a count above it (or infinite) comes from a degenerate requirement,
// and beyond 2^31 it could not even be counted as an int.
inline constexpr float kMaxWindingTurns = 1e6f;

// What wire selection reads beside the session: the design limits of the
// application and where it reports.
struct WireSelectionContext {
  const DesignParams& params;
  MessageService& messages;
};

// One winding to choose the wire for: the candidate core, wound as its
// shape is (an E-core on `bobbin`, which the caller has filled), the
// application and winding type, the rms current it carries, the ambient
// temperature, °C, and the DC resistance limit, ohm (0: none).
struct WireJob {
  Application application = Application::DcBiased;
  const CoreRecord& core;
  const BobbinRecord& bobbin;
  Winding windg = Winding::FullWindow;
  float Irms = 0;
  float Ta = 25;
  float Rs = 0;
};

// Chooses the wire of `row` (its wire record's gage_std preset, its turns,
// strands, stackedCores and frequency set) for the job. Writes the row's
// wire, winding geometry, rdc and rac (and strands for resonant designs).
// Turns above kMaxWindingTurns find no wire (kWireNoFillArea).
int selectWire(DesignRow& row, const WireJob& job, const WireSelectionContext& context);

// The simpler sizing of winding types 2 and 3: by a wall-thickness area rule
// (3) or by the single-layer diameter times `factor` (2). The job's current,
// resistance limit and bobbin are not used.
int selectWireAlternative(DesignRow& row, const WireJob& job, int factor, float diameter,
                          const WireSelectionContext& context);

}  // namespace velquor
