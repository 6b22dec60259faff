// SPDX-License-Identifier: MIT
// Where each value of a JSON text stands: the line of a value by its JSON
// pointer ("/rows/3/turns"), so a value a reader refuses is named with its
// line as well as its place, and how deep its values nest, so a reader can
// refuse a text nested beyond any file it writes before it parses it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velquor {

// The line (from 1) of the value at `pointer` in a well-formed JSON text, or
// of the nearest enclosing value that the text holds; the whole text is "".
// The text is scanned once, keeping one key per open level, so the work and
// the memory grow with the text, however deep it nests.
int jsonLineOf(std::string_view text, const std::string& pointer);

// The deepest nesting of objects and arrays in `text` (brackets inside
// texts not counted), up to `limit` + 1: the scan stops as soon as the text
// goes deeper than `limit`, with `line` the line where it does.
std::size_t jsonNestingDepth(std::string_view text, std::size_t limit, int& line);

}  // namespace velquor
