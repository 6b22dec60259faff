// SPDX-License-Identifier: MIT
// How a message names an entry field: by the caption of its label as the
// screen shows it, not by its number.
#pragma once

#include <string>
#include <string_view>

#include "util/cformat.h"

namespace velquor {

// The label without its surrounding blanks and its closing colon
// ("Maximum Current:" gives "Maximum Current"); "Parameter  k" for a field
// without a label.
inline std::string fieldCaption(std::string_view label, int k) {
  const std::size_t first = label.find_first_not_of(' ');
  if (first == std::string_view::npos) return cformat("Parameter%2d", k);
  std::string_view name = label.substr(first, label.find_last_not_of(' ') - first + 1);
  if (!name.empty() && name.back() == ':') name.remove_suffix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name.empty() ? cformat("Parameter%2d", k) : std::string(name);
}

}  // namespace velquor
