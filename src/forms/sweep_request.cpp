// SPDX-License-Identifier: MIT
#include "forms/sweep_request.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "design/requirement_fields.h"
#include "util/cformat.h"
#include "util/number_text.h"

namespace velquor {
namespace {

std::string trimmed(const std::string& text) {
  const auto first =
      std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  const auto last =
      std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); });
  return first < last.base() ? std::string(first, last.base()) : std::string();
}

// A plain decimal number, the whole text, as every number is read; without
// an exponent, as the requirement fields it steps take none.
std::optional<double> plainNumber(const std::string& text) {
  const std::string t = trimmed(text);
  if (t.find_first_not_of("-+.0123456789") != std::string::npos) return std::nullopt;
  return readPlainNumber(t);
}

}  // namespace

std::vector<SweepChoice> sweepChoices(Application application) {
  std::vector<SweepChoice> choices;
  for (const RequirementFieldInfo& field : requirementFields(application)) {
    if (field.option == nullptr) continue;
    choices.push_back({field.option, field.label, quantityInfo(field.quantity).units.unitLabel, field.field});
  }
  return choices;
}

std::optional<SweepRange> sweepRangeOf(const SweepEntries& entries, const std::vector<SweepChoice>& choices,
                                       std::string& error) {
  error.clear();
  const auto choice = std::find_if(choices.begin(), choices.end(),
                                   [&](const SweepChoice& c) { return c.key == entries.key; });
  if (choice == choices.end()) {
    error = "Choose the value to vary.";
    return std::nullopt;
  }
  const std::optional<double> from = plainNumber(entries.from);
  if (!from) {
    error = "From must be a plain number, such as 2.5.";
    return std::nullopt;
  }
  const std::optional<double> to = plainNumber(entries.to);
  if (!to) {
    error = "To must be a plain number, such as 20.";
    return std::nullopt;
  }
  // Every step is typed into a requirement field, which holds a float; ends
  // beyond it would also make the steps between them overflow.
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (std::fabs(*from) > kLargest || std::fabs(*to) > kLargest) {
    error = cformat("From and To must be from %g to %g.", -kLargest, kLargest);
    return std::nullopt;
  }
  const std::optional<long long> counted = readWholeNumber(trimmed(entries.count), 2, kMaxSweepValues);
  if (!counted) {
    error = "Values must be a whole number from 2 to " + std::to_string(kMaxSweepValues) + ".";
    return std::nullopt;
  }
  if (entries.logarithmic && !(*from > 0 && *to > 0)) {
    error = "Equal ratios need From and To above 0.";
    return std::nullopt;
  }
  SweepRange range;
  range.key = entries.key;
  range.from = *from;
  range.to = *to;
  range.count = static_cast<int>(*counted);
  range.logarithmic = entries.logarithmic;
  return range;
}

}  // namespace velquor
