// SPDX-License-Identifier: MIT
// The table of a sweep: one line per value with the design the step
// reported, in the units of the trade-off quantities; the command line's
// CSV and the sweep window's table and CSV export are the same columns.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "design/tradeoff.h"
#include "forms/sweep_runner.h"

namespace velquor {

// The quantities of a step's row, in column order.
std::span<const TradeoffQuantity> sweepColumns();

// "Swept (unit)", "Rows kept", "Core Part Number", the quantities with
// their units, "Message".
std::vector<std::string> sweepHeadings(const SweepRun& run);

// One step's cells under those headings: the quantities in "%.6g", the
// message only for a step without a row.
std::vector<std::string> sweepCells(const SweepStep& step);

// The table as CSV: the headings, then one line per step.
void writeSweepCsv(const SweepRun& run, std::ostream& out);

}  // namespace velquor
