// SPDX-License-Identifier: MIT
#include "util/number_text.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velquor {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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
  if (!roundsToFiniteFloat(v)) return std::nullopt;
  // Below the smallest float a number reads as 0 ("1e-400"): beyond the
  // range as much as 1e999 is. A text of zeros is 0 itself.
  const bool nonzero =
      copy.substr(0, copy.find_first_of("eE")).find_first_of("123456789") != std::string::npos;
  if (nonzero && std::fabs(v) < std::numeric_limits<float>::denorm_min() * 0.5) return std::nullopt;
  return v;
}

bool roundsToFiniteFloat(double value) {
  // The largest float and half the step above it, where rounding to the
  // nearest (ties to even) goes to infinity: (2 - 2^-24) * 2^127.
  constexpr double kOverflow = 0x1.ffffffp+127;
  return std::fabs(value) < kOverflow;
}

std::optional<double> readEntryNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  return readPlainNumber(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::optional<long long> readWholeNumber(std::string_view text, long long lowest, long long highest) {
  const auto v = readPlainNumber(text);
  if (!v || text.find_first_not_of("+-0123456789") != std::string_view::npos) return std::nullopt;
  if (*v < static_cast<double>(lowest) || *v > static_cast<double>(highest)) return std::nullopt;
  return static_cast<long long>(*v);
}

std::string floatEntryText(double value, std::size_t width) {
  float f = static_cast<float>(value);
  if (f == 0.0f) f = 0.0f;
  std::array<char, 64> buffer{};
  auto fixed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), f, std::chars_format::fixed);
  if (fixed.ec == std::errc() && static_cast<std::size_t>(fixed.ptr - buffer.data()) <= width)
    return std::string(buffer.data(), fixed.ptr);
  const auto shortest = std::to_chars(buffer.data(), buffer.data() + buffer.size(), f);
  return std::string(buffer.data(), shortest.ptr);
}

float leadingFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

std::int32_t leadingInt(const std::string& text) {
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

int truncatedInt(float value) {
  if (!(value > static_cast<float>(INT_MIN) && value < static_cast<float>(INT_MAX))) return 0;
  return static_cast<int>(value);
}

}  // namespace velquor
