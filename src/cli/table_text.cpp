// SPDX-License-Identifier: MIT
#include "cli/table_text.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "util/cformat.h"

namespace velquor {

std::string plainNumberText(const std::string& text) {
  static constexpr std::pair<char, double> kPrefixes[] = {{'p', 1e-12}, {'n', 1e-9}, {'u', 1e-6}, {'m', 1e-3},
                                                          {'k', 1e3},   {'M', 1e6},  {'G', 1e9}};
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin || !std::isfinite(value)) return text;
  std::string rest(end);
  rest.erase(0, rest.find_first_not_of(' '));
  if (rest.empty()) return text;
  // More than one character left, as in "5 mm", is no lone prefix, so the cell stays unchanged.
  if (rest.size() != 1) return text;
  for (const auto& [prefix, scale] : kPrefixes) {
    if (rest[0] == prefix) return cformat("%.6g", value * scale);
  }
  return text;
}

}  // namespace velquor
