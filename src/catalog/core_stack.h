// SPDX-License-Identifier: MIT
// A stack of identical cores as one core of the catalog's record.
#pragma once

#include "model/core_record.h"

namespace velquor {

// Scales `core` for `stack` cores sharing one winding: magnetic area, AL,
// volume and weight grow with the count, the height (an E-core's depth)
// with it, and each turn runs round the extra height (depth) of the stack.
// The price stays that of one core.
void scaleForStack(CoreRecord& core, float stack);

// Whether the search scales its candidates for `stack`: a stack within a
// thousandth of one core is taken as one core.
inline bool searchScalesForStack(float stack) { return stack - 1.0f > 0.001f; }

}  // namespace velquor
