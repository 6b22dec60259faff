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

std::string shownArgument(std::string_view text, std::size_t limit) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (characters == limit) return shown + "…";
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      shown += cformat("\\x%02x", c);
    } else {
      shown += static_cast<char>(c);
      // A UTF-8 continuation byte is part of the character before it.
      if ((c & 0xc0) == 0x80) continue;
    }
    ++characters;
  }
  return shown;
}

CLI::Validator numberInRange(double minimum, double maximum, const std::string& unit, bool aboveMinimum) {
  const std::string range =
      (aboveMinimum ? "above " + rangeNumber(minimum) + " up to " : rangeNumber(minimum) + " to ") +
      rangeNumber(maximum) + (unit.empty() ? "" : " " + unit);
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        const auto v = readPlainNumber(text);
        if (!v || *v < minimum || *v > maximum || (aboveMinimum && *v == minimum))
          return "needs a number from " + range + ", not \"" + shownArgument(text) + "\"";
        return std::string();
      },
      "NUMBER");
}

CLI::Validator wholeNumberInRange(long minimum, long maximum) {
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        if (!readWholeNumber(text, minimum, maximum))
          return "needs a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                 ", not \"" + shownArgument(text) + "\"";
        return std::string();
      },
      "INTEGER");
}

CLI::Validator numberText(std::size_t width) {
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        if (!readPlainNumber(text)) return "needs a plain number, not \"" + shownArgument(text) + "\"";
        if (text.size() > width)
          return "needs at most " + std::to_string(width) + " characters, not \"" + shownArgument(text) +
                 "\"";
        return std::string();
      },
      "NUMBER");
}

}  // namespace velquor
