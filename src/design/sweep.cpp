// SPDX-License-Identifier: MIT
#include "design/sweep.h"

#include <cmath>
#include <limits>

#include "design/design_table.h"
#include "util/cformat.h"
#include "util/number_text.h"

namespace velquor {

std::optional<SweepRange> parseSweepRange(std::string_view text, bool logarithmic, std::string& error) {
  const std::size_t equals = text.find('=');
  const std::size_t first = text.find(':', equals == std::string_view::npos ? 0 : equals);
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (equals == std::string_view::npos || equals == 0 || first == std::string_view::npos ||
      second == std::string_view::npos) {
    error = "--vary takes KEY=FROM:TO:COUNT, e.g. I1=1:20:40";
    return std::nullopt;
  }
  SweepRange range;
  range.key = std::string(text.substr(0, equals));
  range.logarithmic = logarithmic;
  const std::optional<double> from = readPlainNumber(text.substr(equals + 1, first - equals - 1));
  const std::optional<double> to = readPlainNumber(text.substr(first + 1, second - first - 1));
  // The count as a command line writes any whole number ("40", "4e1").
  const std::optional<double> counted = readPlainNumber(text.substr(second + 1));
  const std::optional<long long> count =
      counted && *counted == std::trunc(*counted) && *counted >= 2 && *counted <= kMaxSweepValues
          ? std::optional<long long>(static_cast<long long>(*counted))
          : std::nullopt;
  if (!from || !to) {
    error = "--vary: FROM and TO must be plain finite numbers";
    return std::nullopt;
  }
  // Every step is typed into a requirement field, which holds a float; ends
  // beyond it would also make the steps between them overflow.
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (std::fabs(*from) > kLargest || std::fabs(*to) > kLargest) {
    error = cformat("--vary: FROM and TO must be from %g to %g", -kLargest, kLargest);
    return std::nullopt;
  }
  if (!count) {
    error = "--vary: COUNT must be a whole number from 2 to " + std::to_string(kMaxSweepValues);
    return std::nullopt;
  }
  if (logarithmic && (*from <= 0 || *to <= 0)) {
    error = "--vary with --log: FROM and TO must be above 0";
    return std::nullopt;
  }
  range.from = *from;
  range.to = *to;
  range.count = static_cast<int>(*count);
  return range;
}

std::vector<double> sweepValues(const SweepRange& range) {
  std::vector<double> values;
  // The ratio of the ends may be beyond a double (1e-308 to 8): equal
  // ratios are then taken by their logarithms.
  const double ratio = range.to / range.from;
  const bool ratioHeld = std::isnormal(ratio);
  const double low = std::log(range.from);
  const double high = std::log(range.to);
  for (int i = 0; i < range.count; ++i) {
    const double t = static_cast<double>(i) / (range.count - 1);
    if (!range.logarithmic)
      values.push_back(range.from + (range.to - range.from) * t);
    else
      values.push_back(ratioHeld ? range.from * std::pow(ratio, t) : std::exp(low + (high - low) * t));
  }
  values.front() = range.from;
  values.back() = range.to;
  return values;
}

std::string sweepValueText(double value, int width) {
  if (!std::isfinite(value)) return "";
  // Four significant digits, written without an exponent.
  const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::max(0, 3 - magnitude);
  std::string text = cformat("%.*f", decimals, value);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return static_cast<int>(text.size()) <= width ? text : "";
}

double sweepFieldValue(const std::string& valueText) { return leadingFloat(valueText); }

int chosenSweepRow(const DesignTable& table, int rowCount, std::optional<TradeoffQuantity> best) {
  if (rowCount <= 0) return -1;
  if (!best) return 0;
  int chosen = 0;
  for (int i = 1; i < rowCount; ++i)
    if (tradeoffValue(table.row(i), *best) < tradeoffValue(table.row(chosen), *best)) chosen = i;
  return chosen;
}

}  // namespace velquor
