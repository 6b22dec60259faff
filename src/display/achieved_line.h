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

// What the last search held its rows to, one point after the other, e.g.
// "Kept rows (turns rounded to the nearest whole turn): L at I1 ≥ L1, 10 µH
// at 20 A; L at I2 ≤ L2 (controlled swing), 30 µH at 4 A"; "" before any
// search.
std::string requiredPointsLine(const DesignTableResult& result);

// The points alone, each as its rule, inductance and current:
// "L at I1 ≥ L1, 100 µH at 10 A rms; L at 0 A ≥ L1 (one operating point given), 100 µH at 0 A".
std::string requiredPointsText(Application application, const RequiredPoints& required);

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
