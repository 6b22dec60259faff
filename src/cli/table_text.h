// SPDX-License-Identifier: MIT
// The texts of table cells as the commands print them: without the blanks
// that pad them, and quoted for CSV when they hold a comma, quote or newline.
#pragma once

#include <string>

#include "util/text_fields.h"

namespace velquor {

inline std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace velquor
