// SPDX-License-Identifier: MIT
#include "util/number_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <limits>

namespace velquor {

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
