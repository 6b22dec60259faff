// SPDX-License-Identifier: MIT
#include "cli/float_json_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace velquor {
namespace {

// The whole way: the float's shortest text, its double, and nlohmann's
// text of that double.
std::size_t viaParsedDouble(char* buffer, float value) {
  char shortest[48];
  const auto written = std::to_chars(shortest, shortest + sizeof shortest, value);
  double parsed = 0;
  std::from_chars(shortest, written.ptr, parsed);
  return static_cast<std::size_t>(
      nlohmann::detail::to_chars(buffer, buffer + kFloatJsonTextCapacity, parsed) - buffer);
}

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLastExactPower = 22;

// The gap from a positive normal double to its neighbour above, or below
// (half as wide just below a power of two).
double gapAt(double d, bool above) {
  const auto bits = std::bit_cast<std::uint64_t>(d);
  const auto exponent = bits >> 52;
  double gap = std::bit_cast<double>((exponent - 52) << 52);
  if (!above && (bits & ((std::uint64_t{1} << 52) - 1)) == 0) gap *= 0.5;
  return gap;
}

// True when the decimal digits·10^exponent lies well inside the rounding
// interval of its nearest double: nlohmann's digit search (Grisu2) then
// finds exactly these digits, since no shorter decimal rounds to that
// double and no other of this length lies in the interval. Near the edges
// of the interval Grisu2's safety margin can make it write more digits,
// so those are left to it.
bool wellInsideItsDouble(std::uint64_t digits, int exponent) {
  if (digits >= (std::uint64_t{1} << 53) || exponent < -kLastExactPower || exponent > kLastExactPower)
    return false;
  const auto significand = static_cast<double>(digits);
  const double power = kExactPowersOfTen[exponent < 0 ? -exponent : exponent];
  // The decimal less its nearest double is offset / scale, exactly.
  double nearest = 0;
  double offset = 0;
  double scale = 1;
  if (exponent < 0) {
    nearest = significand / power;
    offset = std::fma(-nearest, power, significand);
    scale = power;
  } else {
    nearest = significand * power;
    offset = std::fma(significand, power, -nearest);
  }
  return std::fabs(offset) <= 0.49 * gapAt(nearest, offset >= 0) * scale;
}

}  // namespace

std::size_t writeFloatJsonText(char* buffer, float value) {
  char* out = buffer;
  float magnitude = value;
  if (std::signbit(value)) {
    *out++ = '-';
    magnitude = -value;
  }
  if (magnitude == 0) {
    out[0] = '0';
    out[1] = '.';
    out[2] = '0';
    return static_cast<std::size_t>(out + 3 - buffer);
  }
  // The float's shortest text, fixed or scientific as to_chars picks it
  // ("33554608", "0.0123", "1.5e-07"): its significant digits and the
  // power of ten of the last one.
  char text[48];
  const auto written = std::to_chars(text, text + sizeof text, magnitude);
  int length = 0;
  int decimals = 0;
  bool pastPoint = false;
  std::uint64_t digits = 0;
  const char* p = text;
  for (; p < written.ptr && *p != 'e'; ++p) {
    if (*p == '.') {
      pastPoint = true;
      continue;
    }
    if (pastPoint) ++decimals;
    if (length == 0 && *p == '0') continue;
    if (length == 17) return viaParsedDouble(buffer, value);
    out[length++] = *p;
    digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  int exponent = 0;
  if (p < written.ptr) {
    ++p;
    std::from_chars(*p == '+' ? p + 1 : p, written.ptr, exponent);
  }
  exponent -= decimals;
  // The shortest digits of a double end in a non-zero digit ("1000" is 1e3).
  while (length > 1 && out[length - 1] == '0') {
    --length;
    digits /= 10;
    ++exponent;
  }
  if (!wellInsideItsDouble(digits, exponent)) return viaParsedDouble(buffer, value);
  // nlohmann's own layout of the digits: "1000.0", "0.0123", "1.5e-07".
  constexpr int kMinExp = -4;
  constexpr int kMaxExp = 15;  // std::numeric_limits<double>::digits10, as nlohmann has it
  return static_cast<std::size_t>(
      nlohmann::detail::dtoa_impl::format_buffer(out, length, exponent, kMinExp, kMaxExp) - buffer);
}

}  // namespace velquor
