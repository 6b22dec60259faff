// SPDX-License-Identifier: MIT
#include "util/fixed_text.h"

#include <cstring>

namespace velquor {

void copyBounded(char* target, std::size_t capacity, std::string_view text) {
  if (target == nullptr || capacity == 0) return;
  const std::size_t length = text.size() < capacity - 1 ? text.size() : capacity - 1;
  if (length > 0) std::memmove(target, text.data(), length);
  std::memset(target + length, 0, capacity - length);
}

std::string_view fieldText(const char* field, std::size_t capacity) {
  if (field == nullptr) return {};
  return {field, strnlen(field, capacity)};
}

}  // namespace velquor
