// SPDX-License-Identifier: MIT
#include "util/fixed_point_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace velquor {
namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr int kMostScaledDecimals = 9;

// The decimals of |value| as the integer |value|·10^precision rounded, when
// the rounded product of the double settles it: the product is within half
// an ulp of the exact one, so unless its fraction lies that close to one
// half, the exact value rounds to the same integer. False leaves the
// question to the exact writer. `digits` gets the integer's digits.
bool roundedByScaling(char* digits, std::size_t& length, double magnitude, int precision) {
  if (precision > kMostScaledDecimals) return false;
  const double scaled = magnitude * kPowersOfTen[precision];
  if (!(scaled < 0x1p52)) return false;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;  // exact below 2^52
  if (std::fabs(fraction - 0.5) <= scaled * 0x1p-52) return false;
  const auto rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1u : 0u);
  length = static_cast<std::size_t>(std::to_chars(digits, digits + 24, rounded).ptr - digits);
  return true;
}

// The text of a finite value with `precision` decimals, sign included;
// returns its length.
std::size_t fixedDigits(char* text, double value, int precision) {
  char digits[24];
  std::size_t length = 0;
  if (!roundedByScaling(digits, length, std::fabs(value), precision)) {
    // std::to_chars with a precision is defined as printf's %.*f in the C
    // locale: exact, and without a locale or format parsing.
    return static_cast<std::size_t>(
        std::to_chars(text, text + 80, value, std::chars_format::fixed, precision).ptr - text);
  }
  char* out = text;
  // printf keeps the sign of a negative value that rounds to zero ("-0.00").
  if (std::signbit(value)) *out++ = '-';
  const auto decimals = static_cast<std::size_t>(precision);
  // At least one digit before the point: 5 with two decimals is "0.05".
  const std::size_t zeros = length <= decimals ? decimals + 1 - length : 0;
  std::memset(out, '0', zeros);
  std::memcpy(out + zeros, digits, length);
  const std::size_t all = zeros + length;
  if (decimals > 0) {
    std::memmove(out + all - decimals + 1, out + all - decimals, decimals);
    out[all - decimals] = '.';
    out += 1;
  }
  out += all;
  return static_cast<std::size_t>(out - text);
}

}  // namespace

int fixedPointInto(char* buffer, std::size_t size, double value, int width, int precision) {
  // Texts that do not fit the local buffer (huge values, long precisions),
  // left-aligned widths and the non-finite values go to printf itself.
  const bool handled =
      std::isfinite(value) && std::fabs(value) < 1e40 && width >= 0 && precision >= 0 && precision <= 30;
  if (!handled) return std::snprintf(buffer, size, "%*.*f", width, precision, value);

  char text[80];
  const std::size_t length = fixedDigits(text, value, precision);
  const auto wanted = static_cast<std::size_t>(width);
  const std::size_t padding = wanted > length ? wanted - length : 0;
  const std::size_t total = padding + length;
  if (buffer == nullptr || size == 0) return static_cast<int>(total);
  const std::size_t room = size - 1;
  const std::size_t blanks = std::min(padding, room);
  std::memset(buffer, ' ', blanks);
  const std::size_t copied = std::min(length, room - blanks);
  std::memcpy(buffer + blanks, text, copied);
  buffer[blanks + copied] = '\0';
  return static_cast<int>(total);
}

}  // namespace velquor
