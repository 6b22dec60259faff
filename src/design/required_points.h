// SPDX-License-Identifier: MIT
// The operating points a kept design is held to, as the search uses them:
// where an application reads a second point, and what a row meets there.
// The screens, the JSON texts and the exchange documents name the points
// from here, so they say the same thing the search does.
#pragma once

#include <array>

#include "design/requirement_record.h"
#include "model/application.h"

namespace velquor {

// What a kept row's inductance does at one operating point.
enum class PointRule : int {
  AtLeast,  // at least the inductance
  AtMost,   // at most the inductance (the controlled swing's light load)
};

struct RequiredPoint {
  float current = 0;     // A (rms for "ACINDUCTOR", peak for "RESONANT")
  float inductance = 0;  // mH
  PointRule rule = PointRule::AtLeast;
  bool given = true;      // false when the requirement left the point open and the search took its own
  const char* text = "";  // the rule as the user reads it, e.g. "L at I2 ≤ L2 (controlled swing)"
};

struct RequiredPoints {
  int count = 0;  // 0 before any search
  std::array<RequiredPoint, 2> points{};
};

// The points of `application`: the full-load point (L1 at I1, I1rms or Ipk)
// and, for the swinging chokes and the powerline inductor, the light-load
// point. A powerline inductor given one point is held to L1 at the second
// current it was given, or at 0 A: the inductance must not fall below L1 at
// light load.
RequiredPoints requiredPoints(Application application, const RequirementRecord& record);

}  // namespace velquor
