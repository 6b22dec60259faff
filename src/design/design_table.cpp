// SPDX-License-Identifier: MIT
#include "design/design_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "util/aught_text.h"
#include "util/autoformat.h"
#include "util/cformat.h"
#include "util/constants.h"
#include "util/fixed_text.h"
#include "util/number_text.h"

namespace velquor {
namespace {

constexpr const char* kStackedMark = " ( # Stacked ) ";

}  // namespace

DesignTable::DesignTable()
    : rows_(std::make_unique<std::array<DesignRow, kDesignRowSlots>>()),
      texts_(std::make_unique<std::array<TextTable, kTableViews>>()) {}

void DesignTable::beginDesignTable(float stackedCores) {
  stackedMark_ = stackedCores != 1.0f ? kStackedMark : "";
  // Only the rows a run wrote hold text: a run of one core clears one row,
  // not all 120 of the three views.
  for (TextTable& table : *texts_)
    for (int row = 0; row < writtenRows_; ++row)
      for (Cell& c : table[static_cast<std::size_t>(row)]) c.fill('\0');
  for (int row = 0; row < writtenRows_; ++row) pendingViews_[static_cast<std::size_t>(row)] = 0;
  writtenRows_ = 0;
}

void DesignTable::reset() {
  // Only the written rows hold texts or pending views; the rows and the
  // rest are set as a new table has them.
  beginDesignTable(1.0f);
  std::fill(rows_->begin(), rows_->end(), DesignRow{});
  result = DesignTableResult{};
  requirementLines = {};
}

void DesignTable::reorderRows(const std::vector<int>& order) {
  // The texts move with their rows, so every row is written first.
  for (int row = 0; row < writtenRows_; ++row) writePendingRow(row);
  const std::size_t n = std::min(order.size(), static_cast<std::size_t>(kDesignRowSlots));
  std::vector<DesignRow> rows(n);
  std::vector<TextRow> texts(n * kTableViews);
  for (std::size_t i = 0; i < n; ++i) {
    const auto from = static_cast<std::size_t>(std::clamp(order[i], 0, kDesignRowSlots - 1));
    rows[i] = (*rows_)[from];
    for (std::size_t v = 0; v < kTableViews; ++v) texts[i * kTableViews + v] = (*texts_)[v][from];
  }
  for (std::size_t i = 0; i < n; ++i) {
    (*rows_)[i] = rows[i];
    for (std::size_t v = 0; v < kTableViews; ++v) (*texts_)[v][i] = texts[i * kTableViews + v];
  }
  writtenRows_ = std::max(writtenRows_, static_cast<int>(n));
}

const char* DesignTable::cell(TableView view, int row, int col) const {
  const int v = static_cast<int>(view);
  if (v < 0 || v >= kTableViews || row < 0 || row >= kDesignRowSlots || col < 0 || col >= kTableCells)
    return "";
  writePendingView(view, row);
  return (*texts_)[static_cast<std::size_t>(v)][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]
      .data();
}

void DesignTable::restoreCell(TableView view, int row, int column, const std::string& text) {
  const int v = static_cast<int>(view);
  if (v < 0 || v >= kTableViews || row < 0 || row >= kDesignRowSlots || column < 0 || column >= kTableCells)
    return;
  writePendingView(view, row);
  setCell(view, row, column, text);
}

void DesignTable::setCell(TableView view, int row, int col, const std::string& text) const {
  Cell& c =
      (*texts_)[static_cast<std::size_t>(view)][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  // A cell keeps at most 31 characters; longer texts are cut.
  copyBounded(c.data(), c.size(), text);
  writtenRows_ = std::max(writtenRows_, row + 1);
}

std::string tableWireText(const WireRecord& wire) {
  if (wire.gage_std == kGaugeAwg || wire.gage_std == kGaugeSwg) {
    const int n = truncatedInt(wire.gage);
    if (n > 0) return cformat("#%3d", n);
    return cformat("# %s", aughtField(static_cast<float>(n)).c_str());
  }
  return cformat("%4.2f", static_cast<double>(wire.gage));
}

void DesignTable::writePendingView(TableView view, int row) const {
  if (row < 0 || row >= kDesignRowSlots) return;
  std::uint8_t& pending = pendingViews_[static_cast<std::size_t>(row)];
  const auto bit = static_cast<std::uint8_t>(1u << static_cast<int>(view));
  if ((pending & bit) == 0) return;
  pending = static_cast<std::uint8_t>(pending & ~bit);
  writeView(view, row, (*values_)[static_cast<std::size_t>(row)]);
}

void DesignTable::writePendingRow(int row) const {
  for (TableView view : {TableView::Electrical, TableView::ToroidDimensions, TableView::ECoreDimensions})
    writePendingView(view, row);
}

void DesignTable::formatDesignRow(int rowNumber, std::uint8_t /*catalogKind*/, const CoreRecord& core,
                                  float stackedCores, const BobbinRecord& bobbin, const DesignRow& row,
                                  int lengthUnit, int application) {
  if (rowNumber < 0 || rowNumber >= kDesignRowSlots) return;
  // Texts a row got before are overwritten, as by writing them at once.
  writePendingRow(rowNumber);
  if (!values_) values_ = std::make_unique<std::array<RowValues, kDesignRowSlots>>();
  RowValues& values = (*values_)[static_cast<std::size_t>(rowNumber)];
  values.core = core;
  values.bobbin = bobbin;
  values.row = row;
  values.stackedCores = stackedCores;
  values.lengthUnit = lengthUnit;
  values.application = application;
  pendingViews_[static_cast<std::size_t>(rowNumber)] = (1u << kTableViews) - 1;
  writtenRows_ = std::max(writtenRows_, rowNumber + 1);
}

void DesignTable::writeView(TableView view, int rowNumber, const RowValues& values) const {
  const CoreRecord& core = values.core;
  const DesignRow& row = values.row;
  const bool metric = values.lengthUnit == kLengthUnitMetric;
  const double u = metric ? 25.4 : 1.0;
  // Millimetres get two decimals, inches three.
  auto dimension = [&](double inches) {
    return u > 1.0 ? cformat("%6.2f", inches * u) : cformat("%6.3f", inches * u);
  };

  using enum TableView;
  std::string part(fieldText(core.partNumber));
  if (part.find("END") != std::string::npos) {
    setCell(view, rowNumber, 0, part);  // the end row has only its part number
    return;
  }
  setCell(view, rowNumber, 0,
          values.stackedCores != 1.0f
              ? cformat("%s x%s", part.c_str(), trim_format(values.stackedCores).c_str())
              : part);

  const std::string wireText = tableWireText(row.wire);
  const std::string wireCell =
      row.strands > 1 ? cformat("%3d x %s", row.strands, wireText.c_str()) : wireText;

  if (view == Electrical) {
    setCell(Electrical, rowNumber, 1,
            core.price > 0 ? cformat("%6.2f", static_cast<double>(core.price)) : "");
    setCell(Electrical, rowNumber, 2, cformat("%6.0f", static_cast<double>(core.AL)));
    setCell(Electrical, rowNumber, 3, cformat("%4.0f", static_cast<double>(row.turns)));
    setCell(Electrical, rowNumber, 4, wireCell);
    // Percent of the window filled by copper: the window is held in thousands of circular mils.
    if (core.Aw > 0) {
      const double fill = 0.1 * row.wire.area_cmil * row.turns * row.strands / core.Aw;
      setCell(Electrical, rowNumber, 5, cformat("%6.1f", fill));
    }
    setCell(Electrical, rowNumber, 6, eng_format(row.rdc, 3, ""));
    if (values.application == kResonantApplicationCode) {
      setCell(Electrical, rowNumber, 7, eng_format(row.rac, 3, ""));
      setCell(Electrical, rowNumber, 8, cformat("%6.1f", static_cast<double>(row.bac)));
    } else {
      setCell(Electrical, rowNumber, 7, cformat("%6.1f", static_cast<double>(row.bac)));
      setCell(Electrical, rowNumber, 8, cformat("%6.1f", static_cast<double>(row.percentPerm)));
    }
    setCell(Electrical, rowNumber, 9, cformat("%6.2f", row.coreLoss * 0.001));
    setCell(Electrical, rowNumber, 10, cformat("%6.2f", row.copperLoss * 0.001));
    setCell(Electrical, rowNumber, 11, cformat("%6.1f", static_cast<double>(row.tempRise)));
    return;
  }

  // The E-core dimension view holds only the part number for a toroid.
  if (view == ECoreDimensions && core.shape != kShapeECore) return;
  // The magnetic and wire columns of the toroid dimension view serve
  // E-cores too, in both dimension views.
  const int magneticColumn = view == ToroidDimensions ? 4 : 7;
  setCell(view, rowNumber, magneticColumn, cformat("%6.2f", static_cast<double>(core.Ae)));
  setCell(view, rowNumber, magneticColumn + 1, cformat("%6.2f", static_cast<double>(core.le)));
  setCell(view, rowNumber, magneticColumn + 2, cformat("%6.0f", static_cast<double>(row.turns)));
  setCell(view, rowNumber, magneticColumn + 3, wireCell);
  setCell(view, rowNumber, magneticColumn + 4, dimension(row.wire.dia_nom));

  if (view == ToroidDimensions) {
    if (core.shape != kShapeECore) {
      setCell(ToroidDimensions, rowNumber, 1, dimension(core.OD));
      setCell(ToroidDimensions, rowNumber, 2, dimension(core.ID));
      setCell(ToroidDimensions, rowNumber, 3, dimension(core.Ht));
      setCell(ToroidDimensions, rowNumber, 9, dimension(row.woundOd));
      setCell(ToroidDimensions, rowNumber, 10, dimension(row.woundId));
      setCell(ToroidDimensions, rowNumber, 11, dimension(row.woundHeight));
    }
    return;
  }

  // A to G are the overall width, the height of one half, the depth, the
  // window height, the centre leg and the inside width.
  const float eCoreDimensions[6] = {core.eWidth,        core.eHeight,   core.eDepth,
                                    core.eWindowHeight, core.eLegWidth, core.eInsideWidth};
  for (int i = 0; i < 6; ++i) setCell(ECoreDimensions, rowNumber, 1 + i, dimension(eCoreDimensions[i]));
  setCell(ECoreDimensions, rowNumber, 12, dimension(row.build));
  // The wound height across the leg: the bobbin tube with the winding build on both sides.
  setCell(ECoreDimensions, rowNumber, 13, dimension(2.0 * row.build + values.bobbin.tubeWidth));
  setCell(ECoreDimensions, rowNumber, 14, dimension(values.bobbin.flangeWidth));
}

}  // namespace velquor
