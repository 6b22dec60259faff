// SPDX-License-Identifier: MIT
// What every finished design run must leave in the table, shared by the fuzz
// targets that run the search: no cell with "nan" or "inf", no cell a number
// overflowed (a run of '*' or a text cut at the cell's 31 characters), and
// every kept row within the temperature-rise limit.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "design/design_params.h"
#include "design/design_search.h"
#include "design/design_table.h"

namespace velquor::fuzzing {

inline bool containsWord(std::string_view text, std::string_view word) {
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
    std::size_t k = 0;
    while (k < word.size() && std::tolower(static_cast<unsigned char>(text[at + k])) == word[k]) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

// Null when the table is sound, else what is wrong.
inline const char* tableFault(const DesignTable& table, const DesignSearchOutcome& outcome,
                              const DesignParams& params, Application application) {
  const int shown = table.result.rowCount < kDesignRowSlots ? table.result.rowCount : kDesignRowSlots;
  for (int view = 0; view < kTableViews; ++view) {
    for (int r = 0; r < shown; ++r) {
      for (int c = 0; c < kTableCells; ++c) {
        const std::string_view text = table.cell(static_cast<TableView>(view), r, c);
        const char* fault = nullptr;
        if (containsWord(text, "nan")) fault = "a cell shows nan";
        if (containsWord(text, "inf")) fault = "a cell shows inf";
        if (text.find("**") != std::string_view::npos) fault = "a cell shows an overflowed number";
        if (text.size() >= kCellCapacity - 1) fault = "a cell is cut at its capacity";
        if (fault != nullptr) {
          std::fprintf(stderr, "view %d row %d cell %d: \"%s\"\n", view, r, c,
                       table.cell(static_cast<TableView>(view), r, c));
          return fault;
        }
      }
    }
  }
  if (outcome.count < 0 || outcome.count > kMaxKeptCores) return "the count of kept cores is out of range";
  const float limit = params.tempRiseLimit(application);
  for (int i = 0; i < outcome.count; ++i) {
    const float rise = table.row(i).tempRise;
    if (!(rise <= limit)) return "a kept row is beyond the temperature-rise limit";
  }
  return nullptr;
}

}  // namespace velquor::fuzzing
