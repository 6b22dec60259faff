// SPDX-License-Identifier: MIT
#include "analysis/descramble_text.h"

#include <cstdint>
#include <cstring>

namespace velquor {

std::string descrambleText(const char* stored, std::size_t capacity, int A, int B, int M) {
  std::string shown;
  if (stored == nullptr || M == 0) return shown;
  const std::size_t length = strnlen(stored, capacity);
  shown.resize(length);
  for (std::size_t i = 0; i < length; ++i) {
    std::int16_t c = static_cast<std::int16_t>(static_cast<signed char>(stored[i]));
    if (stored[i] == '$') c = 0;
    // C++ division truncates, so a negative dividend keeps its sign, as the
    // stored tables expect; the byte cast wraps it back.
    const int r = (c - A - B * static_cast<int>(i)) % M;
    shown[i] = static_cast<char>(static_cast<std::uint8_t>(r));
  }
  return shown;
}

}  // namespace velquor
