// SPDX-License-Identifier: MIT
// Readers of the part-number grammar. Each follows one scanf-style pattern of
// the catalog exactly (a field count, blanks where the pattern allows them,
// %d with its optional sign), but is bounded: the family run stops after 18
// letters, a digit run after 31 characters, and an integer too large for int
// saturates instead of overflowing. Any text is safe to read.
#pragma once

#include <string_view>

#include "model/core_record.h"

namespace velquor {

inline constexpr int kFamilyTextMax = 18;  // letters kept of a family run (CoreRecord::family holds 19 bytes)

// The letters that make up the five family codes.
bool isFamilyLetter(char c);

// E-core when the first character is "E" and the second is not; else toroid.
CoreShape partNumberShape(std::string_view partNumber);

// The part number with the "E" of an E-core skipped.
std::string_view withoutECorePrefix(std::string_view partNumber);

// Toroid grammar: family letters, blanks, "-", integer, blanks, "-", integer.
struct ToroidReading {
  int fields = 0;                        // 0 to 3
  char family[kFamilyTextMax + 1] = {};  // the family run
  int first = 0;                         // SSSPPP: size code × 1000 + permeability
  int second = 0;                        // finish code
};
ToroidReading readToroidPartNumber(std::string_view text);

// The E-core grammar of the size code: "E", family letters, blanks, "-",
// integer, blanks, "-", integer. Fields count the family and the integers.
ToroidReading readECorePartNumber(std::string_view text);

// The lookup key of lookUpCore (after the "E" of an E-core): family
// letters, blanks, "-", blanks, a run of digits and "-".
struct LookupKey {
  int fields = 0;  // 0 to 2
  char family[kFamilyTextMax + 1] = {};
};
LookupKey readLookupKey(std::string_view text);

// Family letters, "-", digits, with no blanks: the family field of partFamily.
LookupKey readFamilyField(std::string_view text);

// E-core row text from its second character: family letters, "-", integer.
struct ECoreReading {
  int fields = 0;  // 0 to 2
  char family[kFamilyTextMax + 1] = {};
  int sizeNumber = 0;
};
ECoreReading readECoreRow(std::string_view partNumber);

// An integer (blanks, sign, digits) at `offset`; false when none can be read
// there or the text is shorter.
bool readIntegerAt(std::string_view text, std::size_t offset, int& value);

}  // namespace velquor
