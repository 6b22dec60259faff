// SPDX-License-Identifier: MIT
// Every stored field of a design row by name, with its unit, so the log and
// session files write and read each field the same way and a CSV heading
// can name the unit of each column.
#pragma once

#include <cstdint>
#include <vector>

#include "model/design_row.h"

namespace velquor {

// The range a reader accepts for each field: what any design or analysis
// can hold. No field is negative but the wire's gauge (the aught sizes are
// 0 to -3); a file that says otherwise was not written by this program.
inline constexpr double kFieldHighest = 3.0e38;

struct DesignRowFloatField {
  const char* name;  // key in files, the member's name
  const char* unit;  // "" for a count or a ratio
  float DesignRow::*member;
  double lowest = 0;
  double highest = kFieldHighest;
  bool addedLater = false;  // kept since after the first files were written: an older file lacks it
};

// The float fields of a row, in record order (the wire's fields are apart).
const std::vector<DesignRowFloatField>& designRowFloatFields();

struct WireFloatField {
  const char* name;
  const char* unit;
  float WireRecord::*member;
  double lowest = 0;
  double highest = kFieldHighest;
};
const std::vector<WireFloatField>& wireFloatFields();

}  // namespace velquor
