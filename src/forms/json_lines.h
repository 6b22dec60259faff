// SPDX-License-Identifier: MIT
// Where each value of a JSON text stands: the line of every value by its
// JSON pointer ("/rows/3/turns"), so a value a reader refuses is named with
// its line as well as its place.
#pragma once

#include <map>
#include <string>

namespace velquor {

// Lines (from 1) of the values of a well-formed JSON text, by JSON pointer;
// the whole text is "".
std::map<std::string, int> jsonValueLines(const std::string& text);

// The line of `pointer`, or of the nearest enclosing value that has one.
int jsonLineOf(const std::map<std::string, int>& lines, std::string pointer);

}  // namespace velquor
