// SPDX-License-Identifier: MIT
#include "forms/sweep_table.h"

#include "util/cformat.h"
#include "util/text_fields.h"

namespace velquor {
namespace {

constexpr TradeoffQuantity kSweepColumns[] = {
    TradeoffQuantity::CoreVolume, TradeoffQuantity::TotalLoss, TradeoffQuantity::CopperLoss,
    TradeoffQuantity::CoreLoss,   TradeoffQuantity::TempRise,  TradeoffQuantity::Price,
    TradeoffQuantity::Turns,      TradeoffQuantity::WoundOd,   TradeoffQuantity::WoundHeight,
    TradeoffQuantity::Weight,
};

std::string heading(const TradeoffQuantityInfo& info) {
  return info.unit.empty() ? std::string(info.label)
                           : std::string(info.label) + " (" + std::string(info.unit) + ")";
}

}  // namespace

std::span<const TradeoffQuantity> sweepColumns() { return kSweepColumns; }

std::vector<std::string> sweepHeadings(const SweepRun& run) {
  std::vector<std::string> headings{run.range.key + (run.unit.empty() ? "" : " (" + run.unit + ")"),
                                    "Rows kept", "Core Part Number"};
  for (const TradeoffQuantity q : kSweepColumns) headings.push_back(heading(tradeoffInfo(q)));
  headings.emplace_back("Message");
  return headings;
}

std::vector<std::string> sweepCells(const SweepStep& step) {
  std::vector<std::string> cells{step.valueText, std::to_string(step.rowsKept)};
  if (step.chosenRow >= 0) {
    cells.emplace_back(step.row.partNumber);
    for (const TradeoffQuantity q : kSweepColumns)
      cells.push_back(cformat("%.6g", tradeoffValue(step.row, q)));
    cells.emplace_back();
  } else {
    cells.resize(cells.size() + 1 + std::size(kSweepColumns));
    cells.push_back(step.message);
  }
  return cells;
}

void writeSweepCsv(const SweepRun& run, std::ostream& out) {
  const std::vector<std::string> headings = sweepHeadings(run);
  for (std::size_t i = 0; i < headings.size(); ++i) out << (i > 0 ? "," : "") << headings[i];
  out << '\n';
  for (const SweepStep& step : run.steps) {
    std::vector<std::string> cells = sweepCells(step);
    // A step without a row has its message quoted, its own quotes turned
    // into apostrophes.
    std::string& message = cells.back();
    if (step.chosenRow < 0) {
      for (char& c : message)
        if (c == '"') c = '\'';
      message = "\"" + std::string(readsAsFormula(message) ? "'" : "") + message + "\"";
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
      out << (i > 0 ? "," : "") << (i + 1 < cells.size() ? csvField(cells[i]) : cells[i]);
    out << '\n';
  }
}

}  // namespace velquor
