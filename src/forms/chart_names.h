// SPDX-License-Identifier: MIT
// What the exported and printed charts are called, so that the file name
// says which chart it is and of what ("tradeoff-price-loss.svg").
#pragma once

#include <string>

#include "design/tradeoff.h"
#include "model/core_record.h"

namespace velquor {

class DesignTable;

// "tradeoff-price-loss": the trade-off chart of two quantities by their keys.
std::string tradeoffChartStem(TradeoffQuantity x, TradeoffQuantity y);
// "sweep-I1": the sweep of one requirement value by its option key.
std::string sweepChartStem(const std::string& key);
// "selector-toroids", "selector-e-cores".
std::string selectorChartStem(CoreShape shape);
// The shape as the selector chart's title names it: "toroids", "E-cores".
std::string selectorShapeName(CoreShape shape);

// The row of a design table that a charted point stands for: its item when
// that row still holds the point's part number, else the first of `rows`
// rows that does (the table was sorted since the chart was drawn), else -1.
int chartedTableRow(const DesignTable& table, int rows, int item, const std::string& partNumber);

}  // namespace velquor
