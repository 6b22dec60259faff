// SPDX-License-Identifier: MIT
// Numbers read from texts: the one strict reader every option, entry field
// and file field goes through, and the screens' leading-number readers for
// what is shown while typing (leading blanks skipped, reading stops at the
// first character that does not fit), never past what the result type holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velquor {

// A plain decimal number ("12", "-0.5", "1e3"): digits with one optional
// sign, point and exponent, nothing before or after, finite and within the
// range of a float. nullopt for anything else: an empty text, trailing text
// ("12a", "1 2"), hexadecimal ("0x1A"), "nan", "inf", "1e999".
std::optional<double> readPlainNumber(std::string_view text);

// Whether `value` rounds to a finite float: anything short of the largest
// float plus half its last step, so the shortest text of the largest float
// (3.4028235e+38, a little above it) reads back to it.
bool roundsToFiniteFloat(double value);

// The same for the text of an entry field, which the screens write padded
// ("  1.00"): blanks before and after the number are allowed, none inside.
std::optional<double> readEntryNumber(std::string_view text);

// A whole number read as readPlainNumber reads it, of digits and one
// optional sign only ("12", "-3"; not "1e2", "1.0", "0x1A"), within `lowest`
// to `highest`.
std::optional<long long> readWholeNumber(std::string_view text, long long lowest, long long highest);

// The text an entry field of `width` characters is given for a number a
// program passed (an option, a batch cell) in a form the screen does not
// take ("1e2", "3.3333333333333335"): the value as the field stores it, a
// float, written as the shortest text that reads back to that float, in
// fixed notation when that fits `width` ("100", "3.3333333"), else with an
// exponent ("1.2345678e-08"). A negative zero is written "0".
std::string floatEntryText(double value, std::size_t width);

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
