// SPDX-License-Identifier: MIT
#pragma once

namespace velquor {

// One line of the requirement block shown above the design table: the
// requirement's label, the typed value and its unit, each cut to its field.
// The label field holds the longest label of the requirements screen
// ("Switch Mode Inductor OFF Voltage:", 33 characters) whole.
struct RequirementLine {
  char label[48] = {};
  char value[16] = {};
  char units[32] = {};
};

inline constexpr int kRequirementLineCount = 9;

}  // namespace velquor
