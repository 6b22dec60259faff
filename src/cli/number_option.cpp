// SPDX-License-Identifier: MIT
#include "cli/number_option.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "util/cformat.h"

namespace velquor {

namespace {

// A number as a message writes it: "%g", so 1e+08 and 0.5 read naturally.
std::string rangeNumber(double v) { return cformat("%g", v); }

}  // namespace

// Builds the CLI11 validators that judge an option's text before it is converted. Each reads the
// text with readPlainNumber and returns an empty string to accept it or a message to refuse it.
// The lambdas capture limits by value because they run during the parse, after these functions
// have returned.
CLI::Validator numberInRange(double minimum, double maximum, const std::string& unit, bool aboveMinimum) {
  const std::string range =
      (aboveMinimum ? "above " + rangeNumber(minimum) + " up to " : rangeNumber(minimum) + " to ") +
      rangeNumber(maximum) + (unit.empty() ? "" : " " + unit);
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        const auto v = readPlainNumber(text);
        if (!v || *v < minimum || *v > maximum || (aboveMinimum && *v == minimum))
          return "needs a number from " + range + ", not \"" + shownText(text) + "\"";
        return std::string();
      },
      "NUMBER");
}

// Changes the text it accepts, so it must be attached with transform; check would run it on a copy
// and lose the rewritten digits.
CLI::Validator wholeNumberInRange(long minimum, long maximum) {
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        const std::optional<double> v = readPlainNumber(text);
        // Comparing with the truncated value refuses fractions: 2.5 truncates to 2 and fails,
        // while "1e1" reads as 10 and passes.
        if (!v || *v != std::trunc(*v) || *v < static_cast<double>(minimum) ||
            *v > static_cast<double>(maximum))
          return "needs a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                 ", not \"" + shownText(text) + "\"";
        // A whole number a program wrote otherwise ("1e1", "10.0") reaches
        // the option's integer as its digits.
        text = std::to_string(static_cast<long long>(*v));
        return std::string();
      },
      "INTEGER");
}

CLI::Validator entryNumber() {
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        if (!readPlainNumber(text)) return "needs a plain number, not \"" + shownText(text) + "\"";
        return std::string();
      },
      "NUMBER");
}

}  // namespace velquor
