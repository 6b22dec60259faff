// SPDX-License-Identifier: MIT
#include "forms/chart_names.h"

#include <algorithm>

#include "design/design_table.h"

namespace velquor {

std::string tradeoffChartStem(TradeoffQuantity x, TradeoffQuantity y) {
  return "tradeoff-" + std::string(tradeoffInfo(x).key) + "-" + std::string(tradeoffInfo(y).key);
}

std::string sweepChartStem(const std::string& key) { return "sweep-" + key; }

std::string selectorChartStem(CoreShape shape) {
  return shape == CoreShape::ECore ? "selector-e-cores" : "selector-toroids";
}

std::string selectorShapeName(CoreShape shape) { return shape == CoreShape::ECore ? "E-cores" : "toroids"; }

int chartedTableRow(const DesignTable& table, int rows, int item, const std::string& partNumber) {
  // Keeps the loop and the item check within the table's slots.
  rows = std::min(rows, kDesignRowSlots);
  // The item is tried first because a part number may occur in several rows: with the same part in
  // rows 0 and 2, item 2 returns 2, where the search below would return 0.
  if (item >= 0 && item < rows && partNumber == table.row(item).partNumber) return item;
  for (int row = 0; row < rows; ++row)
    if (partNumber == table.row(row).partNumber) return row;
  return -1;
}

}  // namespace velquor
