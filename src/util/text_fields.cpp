// SPDX-License-Identifier: MIT
#include "util/text_fields.h"

#include <charconv>
#include <cmath>

namespace velquor {

std::string shortestFloatText(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string csvNumber(float value) { return std::isfinite(value) ? shortestFloatText(value) : std::string(); }

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace velquor
