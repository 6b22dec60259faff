// SPDX-License-Identifier: MIT
// Engineering number text: the short texts that screens, summary lines and
// printed reports show for inductances, currents and counts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velquor {

// Writes `value` in engineering notation with a metric prefix and `unit`, to
// `digits` significant digits ("470.0 uH", "1.500 mH", "12.50 A"). Values
// below 1e-18 in magnitude give "0.0000". `longPrefix` writes the prefix as a
// word ("micro"); every screen uses the short form ("u", "m", "k", "Meg").
// The text is cut to fit `size` bytes including the terminating NUL.
void engFormat(char* buffer, std::size_t size, float value, int digits, const char* unit, bool longPrefix);
std::string engFormat(float value, int digits, std::string_view unit, bool longPrefix = false);

// Writes a non-negative count with at most three decimals and no trailing
// zeros (2, 2.5, 2.25); chiefly the number of stacked cores.
void trimFormat(char* buffer, std::size_t size, float value);
std::string trimFormat(float value);

}  // namespace velquor
