// SPDX-License-Identifier: MIT
// The table of a sweep: one line per value with the design the step
// reported, in the units of the trade-off quantities, for the sweep
// window; the CSV the command line and the window's export write carries
// every field of the row instead.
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

// The sweep as CSV for programs: the swept value, the rows kept, the row
// chosen and every field of its design row as design writes it (SI units,
// full precision), and the message of a step without a row.
void writeSweepCsv(const SweepRun& run, std::ostream& out);

}  // namespace velquor
