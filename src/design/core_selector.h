// SPDX-License-Identifier: MIT
// The core selector: for each core of the candidate list, the largest
// energy L·I² it holds as a DC-biased output filter at one current,
// frequency and ripple, under the design parameters in force. Each core is
// judged by the design search itself, run on that core alone, so a core
// charted to hold L·I² is the core the search keeps at that inductance, and
// not at one step above.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design/design_session.h"
#include "model/design_row.h"

namespace velquor {

struct DesignParams;

// The operating point the chart is drawn for.
struct SelectorPoint {
  float current = 10;                       // A, DC current
  float frequency = 100;                    // kHz, switching frequency
  float ripple = 0.2f;                      // peak-to-peak ripple as a fraction of the current
  std::optional<float> requiredInductance;  // µH, the user's requirement, marked on the chart
};

struct SelectorCore {
  std::string partNumber;
  std::string family;
  int permeability = 0;
  int listIndex = 0;              // entry of the candidate list
  float volume = 0;               // cm³ of the stack
  float maxInductance = 0;        // µH, the largest inductance the search keeps the core at; 0 when none
  double energy = 0;              // µJ, maxInductance × current²
  bool meetsRequirement = false;  // holds the required energy
  bool smallestMeeting = false;   // the smallest core of its family and grade that holds it
};

struct SelectorResult {
  SelectorPoint point;
  std::vector<SelectorCore> cores;  // in candidate-list order
  double requiredEnergy = 0;        // µJ, 0 without a requirement
};

// The inductances the selector tries: plain decimals of four significant
// digits, so that the requirement screen takes each as typed.
float selectorInductanceStep(double inductance);

// Runs the selector over the candidate list of `session.shape` (built by the
// caller). `session` is the design session of an accepted DC-biased
// requirement: its construction, temperature and catalog are kept, its
// inductance, current, voltages and frequency are the selector's. Uses the
// session's catalog and material model, the design parameters given, and a
// design table of its own.
SelectorResult runCoreSelector(const DesignParams& params, const DesignSession& session,
                               const SelectorPoint& point);

// The design session the selector searches at `inductance` µH: `session`
// with the chart's current, frequency and the voltages of its ripple.
DesignSession selectorSession(const DesignSession& session, const SelectorPoint& point, float inductance);

// Whether the search, run on the core of list entry `listIndex` alone,
// keeps it at `inductance` µH; the check the selector's limits rest on.
bool selectorKeeps(const DesignParams& params, const DesignSession& session, const SelectorPoint& point,
                   int listIndex, float inductance);

// The design the search makes of one charted core: the turns, wire and
// winding it keeps the core at `inductance` µH with, and the session (the
// chart's current, frequency and ripple voltages) it was made for.
struct SelectorDesign {
  bool kept = false;      // false: the search keeps no design on the core there
  float inductance = 0;   // µH, the inductance designed for
  DesignSession session;  // the requirement of the design
  DesignRow row;          // the kept design, when kept
};

// The inductance a picked core is designed for: the requirement's when the
// core holds it, else the largest the core holds; 0 when it holds none.
float selectorDesignInductance(const SelectorResult& result, const SelectorCore& core);

// Runs the search on the core of list entry `listIndex` alone at
// `inductance` µH and hands over what it keeps.
SelectorDesign selectorDesign(const DesignParams& params, const DesignSession& session,
                              const SelectorPoint& point, int listIndex, float inductance);

}  // namespace velquor
