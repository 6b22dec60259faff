// SPDX-License-Identifier: MIT
// Sweeps: one requirement value stepped over a range, a search for each
// step, and the design each search offers (its first kept row, or the best
// by one trade-off quantity).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/tradeoff.h"
#include "model/design_row.h"

namespace velquor {

class DesignTable;

struct SweepRange {
  std::string key;  // the requirement option stepped: "I1", "f", ...
  double from = 0;
  double to = 0;
  int count = 0;  // values, both ends included
  bool logarithmic = false;
};

inline constexpr int kMaxSweepValues = 1000;

// Reads "KEY=FROM:TO:COUNT" (COUNT 2 to 1000, FROM and TO finite, both
// positive for logarithmic steps); nullopt with `error` set otherwise.
std::optional<SweepRange> parseSweepRange(std::string_view text, bool logarithmic, std::string& error);

// The values of the range: equal steps, or equal ratios when logarithmic;
// the last value is `to` exactly.
std::vector<double> sweepValues(const SweepRange& range);

// A value as the requirement field takes it: plain decimals, no exponent,
// no trailing zeros ("12.5", "0.0025"); empty when it cannot be written in
// `width` characters.
std::string sweepValueText(double value, int width = 11);

// The value a requirement field holds once it reads `valueText`: what a step
// designs at, and so what it reports.
double sweepFieldValue(const std::string& valueText);

// What one step gave.
struct SweepStep {
  double value = 0;  // the value designed at: the field's reading of valueText
  std::string valueText;
  int status = 0;       // the command's exit status of the step's search
  int rowsKept = 0;     // rows the search kept
  int chosenRow = -1;   // index of the row reported, -1 when none
  DesignRow row;        // the row reported (valid when chosenRow >= 0)
  std::string message;  // why no row, when none
};

// The row of the first `rowCount` rows of `table` that a sweep reports:
// the first, or the smallest by `best`; -1 when there is none.
int chosenSweepRow(const DesignTable& table, int rowCount, std::optional<TradeoffQuantity> best);

}  // namespace velquor
