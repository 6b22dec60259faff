// SPDX-License-Identifier: MIT
#include "util/fixed_point_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace velquor {

int fixedPointInto(char* buffer, std::size_t size, double value, int width, int precision) {
  // std::to_chars with a precision is defined as printf's %.*f in the C
  // locale; it needs no locale and no format parsing. Texts it cannot hold
  // here (huge values, long precisions), left-aligned widths and the
  // non-finite values go to printf itself.
  char digits[80];
  std::to_chars_result written{digits, std::errc::value_too_large};
  if (std::isfinite(value) && width >= 0 && precision >= 0 && precision <= 30)
    written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
  if (written.ec != std::errc{}) return std::snprintf(buffer, size, "%*.*f", width, precision, value);

  const auto length = static_cast<std::size_t>(written.ptr - digits);
  const auto wanted = static_cast<std::size_t>(width);
  const std::size_t padding = wanted > length ? wanted - length : 0;
  const std::size_t total = padding + length;
  if (buffer == nullptr || size == 0) return static_cast<int>(total);
  const std::size_t room = size - 1;
  const std::size_t blanks = std::min(padding, room);
  std::memset(buffer, ' ', blanks);
  const std::size_t copied = std::min(length, room - blanks);
  std::memcpy(buffer + blanks, digits, copied);
  buffer[blanks + copied] = '\0';
  return static_cast<int>(total);
}

}  // namespace velquor
