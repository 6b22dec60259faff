// SPDX-License-Identifier: MIT
// The JSON text of a float as the command line writes it: nlohmann's
// number text of the double of the float's shortest text (`floatJson`),
// without parsing that text back and without nlohmann's own digit search
// where the float's digits are already the answer.
#pragma once

#include <cstddef>

namespace velquor {

inline constexpr std::size_t kFloatJsonTextCapacity = 64;

// Writes the text `nlohmann::json(floatJson(value)).dump()` gives of a
// finite value into `buffer` (kFloatJsonTextCapacity bytes, no NUL) and
// returns its length.
std::size_t writeFloatJsonText(char* buffer, float value);

}  // namespace velquor
