// SPDX-License-Identifier: MIT
// The text of a JSON value as the program writes it: nlohmann's layout
// (`dump(indent)`), with each number as the shortest text that reads back
// as the same value (std::to_chars), so a float stored as the double of its
// shortest text is written as that text, never with a digit search's extra
// digits (0.007855468000000001).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velquor {

// `indent` < 0: one line without spaces, as `dump()`; otherwise one value a
// line, indented by `indent` spaces a level, as `dump(indent)`.
std::string jsonText(const nlohmann::json& value, int indent = -1);
void appendJsonText(std::string& out, const nlohmann::json& value, int indent = -1);

}  // namespace velquor
