// SPDX-License-Identifier: MIT
#include "cli/number_option.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "util/cformat.h"

namespace velquor {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number as a message writes it: "%g", so 1e+08 and 0.5 read naturally.
std::string rangeNumber(double v) { return cformat("%g", v); }

}  // namespace

std::optional<double> readPlainNumber(std::string_view text) {
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  if (at(i) == '+' || at(i) == '-') ++i;
  std::size_t digits = 0;
  while (isDigit(at(i))) ++i, ++digits;
  if (at(i) == '.') {
    ++i;
    while (isDigit(at(i))) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (at(i) == 'e' || at(i) == 'E') {
    ++i;
    if (at(i) == '+' || at(i) == '-') ++i;
    std::size_t exponentDigits = 0;
    while (isDigit(at(i))) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  const std::string copy(text);
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return std::nullopt;
  if (std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return v;
}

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

CLI::Validator wholeNumberInRange(long minimum, long maximum) {
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        const auto v = readPlainNumber(text);
        const bool whole = v && text.find_first_not_of("+-0123456789") == std::string::npos;
        if (!whole || *v < static_cast<double>(minimum) || *v > static_cast<double>(maximum))
          return "needs a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                 ", not \"" + shownText(text) + "\"";
        return std::string();
      },
      "INTEGER");
}

CLI::Validator numberText(std::size_t width) {
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        if (!readPlainNumber(text)) return "needs a plain number, not \"" + shownText(text) + "\"";
        if (text.size() > width)
          return "needs at most " + std::to_string(width) + " characters, not \"" + shownText(text) + "\"";
        return std::string();
      },
      "NUMBER");
}

}  // namespace velquor
