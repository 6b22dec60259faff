// SPDX-License-Identifier: MIT
// Hand-made core records and design rows for the tests that need one
// without a catalog or a search.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/core_record.h"
#include "model/design_row.h"
#include "model/wire_record.h"
#include "util/fixed_text.h"

namespace velquor::testing {

// A core record of `shape` with its part number and family (cut to their
// fields); every other value is left for the test to set.
inline CoreRecord namedCore(CoreShape shape, std::string_view partNumber, std::string_view family = "") {
  CoreRecord core;
  core.shape = shape;
  copyBounded(core.partNumber, partNumber);
  copyBounded(core.family, family);
  return core;
}

// What the analysis reads of a design: part number, turns, stacked cores,
// strands and the wire size by its standard and gauge number.
inline DesignRow analysisInput(std::string_view partNumber, float turns, float stack, int strands,
                               std::uint8_t gaugeStandard, float gauge) {
  DesignRow row;
  copyBounded(row.partNumber, partNumber);
  row.turns = turns;
  row.stackedCores = stack;
  row.strands = strands;
  row.wire.gage_std = gaugeStandard;
  row.wire.gage = gauge;
  return row;
}

// The same of a row the search designed, at `turns`.
inline DesignRow analysisInputOf(const DesignRow& designed, float turns) {
  return analysisInput(fieldText(designed.partNumber), turns, designed.stackedCores, designed.strands,
                       designed.wire.gage_std, designed.wire.gage);
}

}  // namespace velquor::testing
