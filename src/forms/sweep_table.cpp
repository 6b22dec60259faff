// SPDX-License-Identifier: MIT
#include "forms/sweep_table.h"

#include "display/design_row_fields.h"
#include "util/cformat.h"
#include "util/text_fields.h"

namespace velquor {
namespace {

// Turns a sweep's steps into text cells for a table and into CSV for programs. kSweepColumns sets
// the order of the quantities for sweepHeadings and sweepCells alike, so a change there moves both
// together, while the CSV follows designRowFields instead. In both outputs a chosenRow below zero
// marks a step without a row, whose message is then written.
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
    // Blanks stand in for the part number and the ten quantities, so the line has 2 + 1 + 10 cells
    // before the message, which lands fourteenth, under its heading.
    cells.resize(cells.size() + 1 + std::size(kSweepColumns));
    cells.push_back(step.message);
  }
  return cells;
}

void writeSweepCsv(const SweepRun& run, std::ostream& out) {
  // The swept value in its field's unit, then the fields of the step's row
  // as every command writes a row, then why a step has none.
  out << csvField(machineCsvHeading(run.range.key, run.unit)) << ",rowsKept,row";
  for (const DesignRowField& field : designRowFields()) out << ',' << csvField(designRowCsvHeading(field));
  out << ",message\n";
  for (const SweepStep& step : run.steps) {
    out << csvField(step.valueText) << ',' << step.rowsKept << ',';
    // chosenRow counts from zero and the CSV from one, so row 0 is written as 1; without a row the
    // field stays empty.
    if (step.chosenRow >= 0) out << step.chosenRow + 1;
    // The same field list as in the header line, with an empty field for each when there is no
    // row, keeps the message in its column.
    for (const DesignRowField& field : designRowFields())
      out << ',' << (step.chosenRow >= 0 ? designRowCsvCell(step.row, field) : std::string());
    out << ',' << (step.chosenRow >= 0 ? std::string() : csvField(step.message)) << '\n';
  }
}

}  // namespace velquor
