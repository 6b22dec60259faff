// SPDX-License-Identifier: MIT
// The bobbin an E-core is wound on, from the core's dimensions.
#pragma once

#include "model/core_record.h"

namespace velquor {

// Allowance class 0..3 of an E-core of overall width `width` (inch).
int bobbinClass(float width);

// Fills `bobbin` for the E-core `core` (one unstacked core, inches) with
// `stack` cores side by side.
void computeBobbin(BobbinRecord& bobbin, const CoreRecord& core, float stack);

}  // namespace velquor
