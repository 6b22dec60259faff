// SPDX-License-Identifier: MIT
// The one line the design table window shows for its selected row: what the
// design achieves at the run's operating point, e.g.
// "QE-096125-8: 100.7 µH at 10 A, 210.9 µH at 0 A, H 84 Oe, ripple 0.353 A p-p, Bac 76 G",
// and, for a row whose inductance falls short of the one asked, by how much ("2.1 % below L1").
#pragma once

#include <string>

#include "design/design_table.h"
#include "model/design_row.h"

namespace velquor {

// The achieved values of `row` with the operating currents of `result`
// (the application decides which are named); "" for a row without turns.
std::string achievedLine(const DesignRow& row, const DesignTableResult& result);

// How far, in percent of the L1 the search was asked for, the row's inductance at the operating
// current falls below it; 0 when it does not, or when the asked inductance is not known (a log of
// an older version). A float's rounding of the same value is no shortfall.
double inductanceShortfallPercent(const DesignRow& row, const DesignTableResult& result);

// The table's mark after the part number of a row that falls short of L1.
inline constexpr const char* kBelowAskedMark = " *";

// An inductance in henries as "100.7 µH" (four significant digits, the
// prefix of its size: nH, µH, mH or H).
std::string inductanceText(double henries);

}  // namespace velquor
