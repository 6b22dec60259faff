// SPDX-License-Identifier: MIT
#include "util/text_fields.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "util/number_text.h"

namespace velquor {

std::string shortestFloatText(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string csvNumber(float value) { return std::isfinite(value) ? shortestFloatText(value) : std::string(); }

bool readsAsFormula(const std::string& text) {
  if (text.empty() || std::string_view("=+-@").find(text.front()) == std::string_view::npos) return false;
  return !readPlainNumber(text);
}

std::string csvField(const std::string& text) {
  const bool formula = readsAsFormula(text);
  if (!formula && text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = formula ? "\"'" : "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace velquor
