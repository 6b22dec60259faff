// SPDX-License-Identifier: MIT
#include "util/cformat.h"

#include <cstdarg>
#include <cstdio>

namespace velquor {

std::string cformat(const char* fmt, ...) {
  std::va_list args;
  va_start(args, fmt);
  std::va_list again;
  va_copy(again, args);
  char small[256];
  const int needed = std::vsnprintf(small, sizeof small, fmt, args);
  va_end(args);
  std::string out;
  if (needed < 0) {
    va_end(again);
    return out;  // an encoding error: no text rather than a half text
  }
  if (static_cast<std::size_t>(needed) < sizeof small) {
    out.assign(small, static_cast<std::size_t>(needed));
  } else {
    out.resize(static_cast<std::size_t>(needed));
    std::vsnprintf(out.data(), out.size() + 1, fmt, again);
  }
  va_end(again);
  return out;
}

int cformatInto(char* buffer, std::size_t size, const char* fmt, ...) {
  if (buffer == nullptr || size == 0) return 0;
  std::va_list args;
  va_start(args, fmt);
  const int needed = std::vsnprintf(buffer, size, fmt, args);
  va_end(args);
  if (needed < 0) buffer[0] = '\0';
  return needed;
}

}  // namespace velquor
