// SPDX-License-Identifier: MIT
// The records keep their texts in fixed char fields (part numbers, family
// codes, wire standards, cells). These are the one way in and out of them.
#pragma once

#include <cstddef>
#include <string_view>

namespace velquor {

// Copies `text` into the field of `capacity` bytes: at most capacity - 1
// characters, then NUL, and the rest of the field cleared so no older text
// shows through. A field of capacity 0 is left alone.
void copyBounded(char* target, std::size_t capacity, std::string_view text);

template <std::size_t N>
void copyBounded(char (&target)[N], std::string_view text) {
  copyBounded(target, N, text);
}

// The text of a field of `capacity` bytes: up to its first NUL, or the
// whole field when it has none.
std::string_view fieldText(const char* field, std::size_t capacity);

template <std::size_t N>
std::string_view fieldText(const char (&field)[N]) {
  return fieldText(field, N);
}

}  // namespace velquor
