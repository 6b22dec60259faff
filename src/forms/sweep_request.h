// SPDX-License-Identifier: MIT
// The choices of the "SWEEP…" dialog of the requirements screen: which of
// the application's requirement values is stepped, from, to, how many
// values, equal steps or equal ratios, and which kept row each step
// reports. Checked here, so the dialog only shows the texts and the reason.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/sweep.h"
#include "design/tradeoff.h"
#include "model/application.h"

namespace velquor {

// A value the dialog offers: the field's option key, label and unit.
struct SweepChoice {
  std::string key;    // "I1"
  std::string label;  // the screen's label of the field
  std::string unit;   // its unit label
  int field = 0;      // the screen's field number
};

// The requirement values of `application` that can be stepped: the fields
// with a value of their own (not the computed ones), in screen order.
std::vector<SweepChoice> sweepChoices(Application application);

struct SweepEntries {
  std::string key;
  std::string from;
  std::string to;
  std::string count;
  bool logarithmic = false;
  // The kept row each step reports: the first, or the smallest in this.
  std::optional<TradeoffQuantity> best;
};

// The range of the entries, or nullopt with `error` naming the entry and
// why: FROM and TO plain finite numbers (above 0 for equal ratios), COUNT a
// whole number from 2 to the most a sweep takes, the key one of `choices`.
std::optional<SweepRange> sweepRangeOf(const SweepEntries& entries, const std::vector<SweepChoice>& choices,
                                       std::string& error);

}  // namespace velquor
