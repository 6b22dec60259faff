// SPDX-License-Identifier: MIT
// The charts of the design space built from the engine's results: the
// trade-offs of a design table (and later the core selector and sweeps).
#pragma once

#include <vector>

#include "design/tradeoff.h"
#include "display/chart.h"

namespace velquor {

class DesignTable;

// The kept rows 0 .. rowCount-1 of `table` on the two quantities, with the
// Pareto-optimal rows joined and marked; each point's item is its row index
// and its name the part number. The selected row, when there is one, is
// named in the title.
Chart tradeoffChart(const DesignTable& table, int rowCount, TradeoffQuantity x, TradeoffQuantity y,
                    int selectedRow = -1);

struct SweepStep;
struct SweepRange;

// The four panels of a sweep against the swept value: core volume, the
// losses (total, copper, core), temperature rise and price of the row each
// step reports; steps without a row leave gaps. `unit` is the swept field's.
std::vector<Chart> sweepCharts(const SweepRange& range, const std::string& unit,
                               const std::vector<SweepStep>& steps);

struct SelectorResult;

// The core selector: each core's largest L·I² against its volume, one
// series per family and grade on logarithmic axes; the smallest cores of
// each grade that hold the requirement highlighted and the requirement
// marked. Each point's item is the core's candidate-list entry.
Chart selectorChart(const SelectorResult& result, const std::string& shapeName);

}  // namespace velquor
