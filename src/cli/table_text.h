// SPDX-License-Identifier: MIT
// The texts of table cells as the commands print them: without the blanks
// that pad them, and quoted for CSV when they hold a comma, quote or newline.
#pragma once

#include <string>

namespace velquor {

inline std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace velquor
