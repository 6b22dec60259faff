// SPDX-License-Identifier: MIT
#include "design/design_table.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "util/aught_text.h"
#include "util/autoformat.h"
#include "util/cformat.h"
#include "util/constants.h"
#include "util/fixed_point_text.h"
#include "util/fixed_text.h"
#include "util/number_text.h"
#include "wire/winding.h"

namespace velquor {
namespace {

constexpr const char* kStackedMark = " ( # Stacked ) ";

// Appends an integer as "%*d" writes it; the table writes these for every
// row shown.
void appendRightAligned(std::string& text, int value, int width) {
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  const auto length = static_cast<int>(written.ptr - digits);
  text.append(static_cast<std::size_t>(std::max(0, width - length)), ' ');
  text.append(digits, written.ptr);
}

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
  shown = DesignTableShown{};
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

std::span<const DesignTable::Cell> DesignTable::rowCells(TableView view, int row) const {
  const int v = static_cast<int>(view);
  if (v < 0 || v >= kTableViews || row < 0 || row >= kDesignRowSlots) return {};
  writePendingView(view, row);
  return (*texts_)[static_cast<std::size_t>(v)][static_cast<std::size_t>(row)];
}

void DesignTable::restoreCell(TableView view, int row, int column, const std::string& text) {
  const int v = static_cast<int>(view);
  if (v < 0 || v >= kTableViews || row < 0 || row >= kDesignRowSlots || column < 0 || column >= kTableCells)
    return;
  writePendingView(view, row);
  setCell(view, row, column, text);
}

void DesignTable::setCell(TableView view, int row, int col, std::string_view text) const {
  Cell& c =
      (*texts_)[static_cast<std::size_t>(view)][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  // A cell keeps at most 31 characters; longer texts are cut.
  copyBounded(c.data(), c.size(), text);
  writtenRows_ = std::max(writtenRows_, row + 1);
}

void DesignTable::setFixedCell(TableView view, int row, int col, double value, int width,
                               int precision) const {
  char text[kCellCapacity];
  fixedPointInto(text, sizeof text, value, width, precision);
  setCell(view, row, col, text);
}

std::string tableWireText(const WireRecord& wire) {
  if (wire.gage_std == kGaugeAwg || wire.gage_std == kGaugeSwg) {
    const int n = truncatedInt(wire.gage);
    if (n > 0) {
      std::string text = "#";
      appendRightAligned(text, n, 3);
      return text;
    }
    return cformat("# %s", aughtField(static_cast<float>(n)).c_str());
  }
  char text[kCellCapacity];
  fixedPointInto(text, sizeof text, static_cast<double>(wire.gage), 4, 2);
  return text;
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
                                  int lengthUnit, Application application) {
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
  auto setDimension = [&](TableView inView, int column, double inches) {
    setFixedCell(inView, rowNumber, column, inches * u, 6, u > 1.0 ? 2 : 3);
  };

  using enum TableView;
  const std::string_view part = fieldText(core.partNumber);
  if (part.find("END") != std::string_view::npos) {
    setCell(view, rowNumber, 0, part);  // the end row has only its part number
    return;
  }
  if (values.stackedCores != 1.0f)
    setCell(view, rowNumber, 0, std::string(part).append(" x").append(trimFormat(values.stackedCores)));
  else
    setCell(view, rowNumber, 0, part);

  std::string wireCell;
  if (row.strands > 1) {
    appendRightAligned(wireCell, row.strands, 3);
    wireCell += " x ";
  }
  wireCell += tableWireText(row.wire);

  if (view == Electrical) {
    if (core.price > 0)
      setFixedCell(Electrical, rowNumber, 1, static_cast<double>(core.price), 6, 2);
    else
      setCell(Electrical, rowNumber, 1, "");
    setFixedCell(Electrical, rowNumber, 2, static_cast<double>(core.AL), 6, 0);
    setFixedCell(Electrical, rowNumber, 3, static_cast<double>(row.turns), 4, 0);
    setCell(Electrical, rowNumber, 4, wireCell);
    // Percent of the window filled by copper, both in circular mils.
    if (core.Aw > 0) setFixedCell(Electrical, rowNumber, 5, windowFillPercent(row, core), 6, 1);
    setCell(Electrical, rowNumber, 6, engFormat(row.rdc, 3, ""));
    if (values.application == Application::Resonant) {
      setCell(Electrical, rowNumber, 7, engFormat(row.rac, 3, ""));
      setFixedCell(Electrical, rowNumber, 8, static_cast<double>(row.bac), 6, 1);
    } else {
      setFixedCell(Electrical, rowNumber, 7, static_cast<double>(row.bac), 6, 1);
      setFixedCell(Electrical, rowNumber, 8, static_cast<double>(row.percentPerm), 6, 1);
    }
    setFixedCell(Electrical, rowNumber, 9, row.coreLoss * 0.001, 6, 2);
    setFixedCell(Electrical, rowNumber, 10, row.copperLoss * 0.001, 6, 2);
    setFixedCell(Electrical, rowNumber, 11, static_cast<double>(row.tempRise), 6, 1);
    return;
  }

  // The E-core dimension view holds only the part number for a toroid.
  if (view == ECoreDimensions && core.shape != CoreShape::ECore) return;
  // The magnetic and wire columns of the toroid dimension view serve
  // E-cores too, in both dimension views.
  const int magneticColumn = view == ToroidDimensions ? 4 : 7;
  setFixedCell(view, rowNumber, magneticColumn, static_cast<double>(core.Ae), 6, 2);
  setFixedCell(view, rowNumber, magneticColumn + 1, static_cast<double>(core.le), 6, 2);
  setFixedCell(view, rowNumber, magneticColumn + 2, static_cast<double>(row.turns), 6, 0);
  setCell(view, rowNumber, magneticColumn + 3, wireCell);
  setDimension(view, magneticColumn + 4, row.wire.dia_nom);

  if (view == ToroidDimensions) {
    if (core.shape != CoreShape::ECore) {
      setDimension(ToroidDimensions, 1, core.OD);
      setDimension(ToroidDimensions, 2, core.ID);
      setDimension(ToroidDimensions, 3, core.Ht);
      setDimension(ToroidDimensions, 9, row.woundOd);
      setDimension(ToroidDimensions, 10, row.woundId);
      setDimension(ToroidDimensions, 11, row.woundHeight);
    }
    return;
  }

  // A to G are the overall width, the height of one half, the depth, the
  // window height, the centre leg and the inside width.
  const float eCoreDimensions[6] = {core.eWidth,        core.eHeight,   core.eDepth,
                                    core.eWindowHeight, core.eLegWidth, core.eInsideWidth};
  for (int i = 0; i < 6; ++i) setDimension(ECoreDimensions, 1 + i, eCoreDimensions[i]);
  setDimension(ECoreDimensions, 12, row.build);
  // The wound height across the leg: the bobbin tube with the winding build on both sides.
  setDimension(ECoreDimensions, 13, 2.0 * row.build + values.bobbin.tubeWidth);
  setDimension(ECoreDimensions, 14, values.bobbin.flangeWidth);
}

}  // namespace velquor
