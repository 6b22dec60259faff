// SPDX-License-Identifier: MIT
// The texts of table cells as the commands print them: without the blanks
// that pad them, quoted for CSV when they hold a comma, quote or newline,
// and as the plain numbers a spreadsheet reads.
#pragma once

#include <string>

#include "util/text_fields.h"

namespace velquor {

inline std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A cell such as "93.1 m" or "2.5 k" as the plain number a spreadsheet
// reads ("0.0931", "2500"); any other text as it is.
std::string plainNumberText(const std::string& text);

}  // namespace velquor
