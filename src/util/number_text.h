// SPDX-License-Identifier: MIT
// Numbers read from the screens' entry texts as the C library reads them
// (leading blanks skipped, reading stops at the first character that does
// not fit), but never past what the result type holds.
#pragma once

#include <cstdint>
#include <string>

namespace velquor {

// The float the text starts with, as strtof reads it; 0 when it starts with
// no number.
float leadingFloat(const std::string& text);

// The integer the text starts with, as strtol reads it; 0 when it starts
// with no number. A count beyond the 32-bit range reads as the nearest end
// of it instead of overflowing.
std::int32_t leadingInt(const std::string& text);

// `value` truncated toward zero, or 0 when no int can hold it (a NaN, an
// infinity, a float beyond the int range), where the cast would be undefined.
int truncatedInt(float value);

}  // namespace velquor
