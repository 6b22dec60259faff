// SPDX-License-Identifier: MIT
#include "catalog/core_stack.h"

#include "util/constants.h"

namespace velquor {

void scaleForStack(CoreRecord& core, float stack) {
  const float extra = stack - 1.0f;
  // Inches of height (an E-core's depth) added to each side of a turn, in feet of turn.
  if (core.shape == CoreShape::ECore) {
    core.MLT += 2.0f * core.eDepth * extra / static_cast<float>(kInchesPerFoot);
    core.eDepth *= stack;
  } else {
    core.MLT += 2.0f * core.Ht * extra / static_cast<float>(kInchesPerFoot);
  }
  core.Ae *= stack;
  core.AL *= stack;
  core.volume *= stack;
  core.weight *= stack;
  core.Ht *= stack;
}

}  // namespace velquor
