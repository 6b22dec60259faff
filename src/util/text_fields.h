// SPDX-License-Identifier: MIT
// Texts of values written to files and tables that other programs read:
// floats that read back exactly, and CSV fields.
#pragma once

#include <string>

namespace velquor {

// The shortest decimal text that reads back as the same float, so 0.1019
// stays 0.1019 (printf's %g would give 0.101900004). For a finite value;
// "nan", "inf" or "-inf" otherwise.
std::string shortestFloatText(float value);

// A number in a CSV file: the shortest text, or an empty field for a value
// that is not finite (a spreadsheet reads it as missing, never as text).
std::string csvNumber(float value);

// Whether a spreadsheet would take `text` as a formula: it starts with '=',
// '+', '-' or '@' and is not a plain number ("-0.5" stays a number).
bool readsAsFormula(const std::string& text);

// A CSV field: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line end; as it is otherwise. A text a spreadsheet would run as
// a formula ("=HYPERLINK(...)", "=1+1", "@SUM(A1)") is quoted with an
// apostrophe before it, the usual form that shows it as text.
std::string csvField(const std::string& text);

}  // namespace velquor
