// SPDX-License-Identifier: MIT
#include "util/autoformat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "util/fixed_point_text.h"

namespace velquor {
namespace {

// Prefix of the group g = -6 .. 6 (powers of 1000 from atto to exa).
constexpr std::array<const char*, 13> kLongPrefix = {"atto", "femto", "pico", "nano", "micro", "milli", "",
                                                     "kilo", "mega",  "giga", "tera", "peta",  "exa"};
// Short forms are the first letter of the word, but "u" for micro and "Meg" for mega.
constexpr std::array<const char*, 13> kShortPrefix = {"a", "f",   "p", "n", "u", "m", "",
                                                      "k", "Meg", "g", "t", "p", "e"};
constexpr int kLowestGroup = -6;
constexpr int kHighestGroup = 6;

}  // namespace

void engFormat(char* buffer, std::size_t size, float value, int digits, const char* unit, bool longPrefix) {
  if (buffer == nullptr || size == 0) return;
  if (unit == nullptr) unit = "";
  const double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude < 1e-18) {
    std::snprintf(buffer, size, "0.0000");
    return;
  }
  if (!std::isfinite(magnitude)) {
    // No caller passes these; a visible marker beats "nan" in a report.
    std::snprintf(buffer, size, "**** %s", unit);
    return;
  }

  const int k = static_cast<int>(std::log10(static_cast<long double>(magnitude)));
  int decimals = 0;
  int exponent = 0;
  if (k >= 0) {
    decimals = digits - 1 - (k % 3);
    exponent = k;
  } else {
    decimals = digits + ((3 - k) % 3) - 3;
    exponent = k - 3;
  }
  // Values from 0.1 to 1 keep k = 0 and gain a decimal instead of a prefix.
  if (magnitude >= 0.1 && magnitude <= 1.0) decimals += 1;
  if (decimals < 0) decimals = 0;

  const int group = exponent / 3;
  if (group < kLowestGroup || group > kHighestGroup) {
    // Beyond exa and atto there is no prefix: plain scientific notation.
    std::snprintf(buffer, size, "%.*e %s", digits > 1 ? digits - 1 : 0, static_cast<double>(value), unit);
    return;
  }
  const double scaled = std::pow(10.0, -3.0 * group) * value;
  const auto index = static_cast<std::size_t>(group - kLowestGroup);
  const char* prefix = longPrefix ? kLongPrefix[index] : kShortPrefix[index];
  // "%*.*f %s%s", with the number written without printf: reports and
  // tables write thousands of these.
  const int length = fixedPointInto(buffer, size, scaled, decimals + 2, decimals);
  std::size_t used = std::min(static_cast<std::size_t>(std::max(length, 0)), size - 1);
  for (const char* piece : {" ", prefix, unit}) {
    const std::size_t room = size - 1 - used;
    const std::size_t copied = std::min(std::strlen(piece), room);
    std::memcpy(buffer + used, piece, copied);
    used += copied;
  }
  buffer[used] = '\0';
}

std::string engFormat(float value, int digits, std::string_view unit, bool longPrefix) {
  const std::string unitText(unit);
  char buffer[96];
  engFormat(buffer, sizeof buffer, value, digits, unitText.c_str(), longPrefix);
  return buffer;
}

void trimFormat(char* buffer, std::size_t size, float value) {
  if (buffer == nullptr || size == 0) return;
  if (!std::isfinite(value)) {
    std::snprintf(buffer, size, "****");
    return;
  }
  // The nudge is a float constant added in float, so 2.0996 reaches 2.09963.
  const float nudged = value + 0.00003f;
  for (int places = 3; places >= 0; --places) {
    const double shifted = std::trunc(std::pow(10.0, places) * nudged);
    if (std::fmod(shifted, 10.0) > 0.0) {
      const int width = places == 0 ? 1 : places + 2;
      std::snprintf(buffer, size, "%*.*f", width, places, static_cast<double>(value));
      return;
    }
  }
  std::snprintf(buffer, size, "%*.*f", 1, 0, static_cast<double>(value));
}

std::string trimFormat(float value) {
  char buffer[64];
  trimFormat(buffer, sizeof buffer, value);
  return buffer;
}

}  // namespace velquor
