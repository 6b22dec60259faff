// SPDX-License-Identifier: MIT
#include "display/design_table_view.h"

#include <cstring>

#include "design/design_params.h"
#include "forms/requirements_form.h"
#include "toolkit/printer.h"

namespace velquor {

namespace {

constexpr Color kTableBackground{255, 255, 255};
constexpr float kGroupUnderline = 0.9f;

int columnsOf(TableView view) {
  return view == TableView::ECoreDimensions    ? kECoreDimensionColumns
         : view == TableView::ToroidDimensions ? kToroidDimensionColumns
                                               : kElectricalColumns;
}

// Widths of one view's column rows: cell 0, then the same width up to the
// column count.
void setColumnWidths(HeaderBlock& block, int firstRow, float first, float others, int columns) {
  for (int r = firstRow; r < kHeaderRows; ++r)
    for (int c = 0; c < kHeaderCells; ++c)
      block[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].width = c == 0        ? first
                                                                              : c < columns ? others
                                                                                            : 0;
}

void setTexts(HeaderRow& row, int from, std::initializer_list<const char*> texts) {
  int c = from;
  for (const char* text : texts) row[static_cast<std::size_t>(c++)].text = text;
}

// The group row of a dimension view: part number, then four groups.
void setGroupRow(HeaderRow& row, const std::array<float, 5>& widths) {
  static constexpr const char* kGroups[5] = {"Core Part Number", "Core", "Magnetic", "Wire",
                                             "Wound, Overall"};
  for (int c = 0; c < kHeaderCells; ++c) {
    HeaderCell& cell = row[static_cast<std::size_t>(c)];
    cell = HeaderCell{};
    if (c < 5) {
      cell.width = widths[static_cast<std::size_t>(c)];
      cell.text = kGroups[c];
      cell.underline = c == 0 ? 0.0f : kGroupUnderline;
    }
  }
}

HeaderCell& at(HeaderBlock& block, int row, int column) {
  return block[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

}  // namespace

DesignTableView::DesignTableView(DesignTable& table, const DesignParams& params,
                                 const RequirementsForm& requirements, const std::tm& created)
    : DataTableProto(created), table_(table), params_(params), requirements_(requirements) {
  buildHeadings();
  refreshHeadings();
  layout_.columnCount = kElectricalColumns;
}

void DesignTableView::buildHeadings() {
  HeaderBlock& electrical = headings_[static_cast<std::size_t>(TableView::Electrical)];
  setColumnWidths(electrical, 0, 0.154f, (1.0f - 0.154f) / 11.0f, kElectricalColumns);
  setTexts(electrical[0], 0, {"Core Part Number", "Price", "AL", "Turns", "Wire", "%Fill", "Rdc"});
  at(electrical, 1, 2).text = "nH";
  at(electrical, 1, 6).text = "Ohms";

  HeaderBlock& toroid = headings_[static_cast<std::size_t>(TableView::ToroidDimensions)];
  setColumnWidths(toroid, 1, 0.142f, 0.077f, kToroidDimensionColumns);
  setGroupRow(toroid[0], {0.142f, 0.231f, 0.154f, 0.231f, 0.231f});
  setTexts(toroid[1], 1, {"OD", "ID", "Height", "Ac", "Lm", "Turns", "", "Dia", "OD", "ID", "Height"});
  at(toroid, 2, 4).text = "sq cm";
  at(toroid, 2, 5).text = "cm";

  HeaderBlock& ecore = headings_[static_cast<std::size_t>(TableView::ECoreDimensions)];
  setColumnWidths(ecore, 1, 0.142f, 0.061f, kECoreDimensionColumns);
  setGroupRow(ecore[0], {0.142f, 0.366f, 0.122f, 0.183f, 0.183f});
  setTexts(ecore[1], 1,
           {"A", "B", "C", "D", "F", "G", "Ac", "Lm", "Turns", "", "Dia", "Build", "Height", "Flange"});
  at(ecore, 2, 7).text = "sq cm";
  at(ecore, 2, 8).text = "cm";
}

void DesignTableView::refreshHeadings() {
  const std::string wire(table_.result.wireStandardName,
                         strnlen(table_.result.wireStandardName, sizeof table_.result.wireStandardName));
  const char* metricMark = wire == "Metric" ? "mm" : "";
  const char* unit = params_.dimensionUnit();
  const std::string& stacked = table_.stackedMark();

  HeaderBlock& electrical = headings_[static_cast<std::size_t>(TableView::Electrical)];
  at(electrical, 1, 0).text = stacked;
  at(electrical, 1, 4).text = wire;
  at(electrical, 2, 4).text = metricMark;
  const bool resonant = table_.result.application == kResonantApplicationCode;
  at(electrical, 0, 7).text = resonant ? "Rac" : "Bac";
  at(electrical, 1, 7).text = resonant ? "Ohms" : "Gauss";
  at(electrical, 0, 8).text = resonant ? "Bac" : "%Perm";
  at(electrical, 1, 8).text = resonant ? "Gauss" : "";
  static constexpr const char* kLossHeads[3][3] = {
      {"Core", "Loss", "Watts"}, {"Copper", "Loss", "Watts"}, {"Temp", "Rise", "deg C"}};
  for (int c = 9; c <= 11; ++c)
    for (int r = 0; r < 3; ++r) at(electrical, r, c).text = kLossHeads[c - 9][r];

  HeaderBlock& toroid = headings_[static_cast<std::size_t>(TableView::ToroidDimensions)];
  at(toroid, 1, 0).text = stacked;
  at(toroid, 1, 7).text = wire;
  at(toroid, 2, 7).text = metricMark;
  for (int c : {1, 2, 3, 8, 9, 10, 11}) at(toroid, 2, c).text = unit;

  HeaderBlock& ecore = headings_[static_cast<std::size_t>(TableView::ECoreDimensions)];
  at(ecore, 1, 0).text = stacked;
  at(ecore, 1, 10).text = wire;
  at(ecore, 2, 10).text = metricMark;
  for (int c : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14}) at(ecore, 2, c).text = unit;
}

void DesignTableView::selectView(TableView view) {
  view_ = view;
  layout_.columnCount = columnsOf(view);
}

void DesignTableView::ElectricalClick() {
  caption_ = kElectricalCaption;
  selectView(TableView::Electrical);
  enabled_ = true;
  if (hooks_.repaint) hooks_.repaint();
}

void DesignTableView::DimensionClick() {
  caption_ = kDimensionCaption;
  const int shape = table_.result.shape;
  if (shape == kShapeToroid || shape == 3)
    selectView(TableView::ToroidDimensions);
  else if (shape == kShapeECore)
    selectView(TableView::ECoreDimensions);
  enabled_ = true;
  if (hooks_.repaint) hooks_.repaint();
}

void DesignTableView::InductanceClick() {
  if (hooks_.inductanceGraph) hooks_.inductanceGraph(selectedRow(), table_.result.application);
}

void DesignTableView::AnalysisBtnClick() {
  if (hooks_.analysis) hooks_.analysis(static_cast<int>(requirements_.application()), selectedRow());
}

void DesignTableView::OnClose() {
  if (hooks_.close) hooks_.close();
}

void DesignTableView::drawTitleBlock(Canvas& canvas) {
  const int fontHeight = canvas.fontHeight();
  canvas.setFontHeight(kTitleFontHeight);
  canvas.textOut(layout_.leftMargin, layout_.topMargin, applicationCaption_);
  // The date in the window's font, as on the printout, so it stays clear of
  // a long caption.
  canvas.setFontHeight(fontHeight);
  const std::string date = trimmedDateText();
  canvas.textOut(layout_.layoutWidth - 2 * layout_.leftMargin - canvas.textWidth(date), layout_.topMargin,
                 date);
}

void DesignTableView::drawRows(Canvas& canvas, int y, std::optional<Color> frame) {
  const TableView view = view_;
  drawDataRows(
      canvas, [this, view](int row, int column) { return table_.cell(view, row, column); }, y, frame);
}

TablePlacement DesignTableView::paint(Canvas& canvas, const TableWindowMetrics& window, int buttonHeight) {
  canvas.setFontSize(kTableFontSize);
  canvas.setFontColor(colors::kBlack);
  canvas.setPenColor(colors::kBlack);
  layout_.rowCount = table_.result.rowCount;
  layout_.columnCount = columnsOf(view_);

  TablePlacement placement;
  placement.scrollBar = layoutTable(canvas, window);
  canvas.fillRect(0, 0, window.clientWidth, window.clientHeight, kTableBackground);
  layout_.tableWidth = window.clientWidth * 0.92;
  layout_.rowsLeft = 0;

  RequirementLine& first = table_.requirementLines[0];
  if (strnlen(first.label, sizeof first.label) < 10) {
    std::strncpy(first.label, kShortLabelReplacement, sizeof first.label - 1);
    first.label[sizeof first.label - 1] = '\0';
  }

  placement.printButtonTop = window.windowHeight - 4 * buttonHeight;
  placement.closeButtonTop = placement.printButtonTop + buttonHeight * 3 / 2;

  applicationCaption_ = requirements_.titleCaption();
  refreshHeadings();

  drawTitleBlock(canvas);
  drawRequirementLines(canvas, table_.requirementLines);

  // A search of the other shape leaves the wrong dimension view current.
  const int shape = table_.result.shape;
  if ((view_ == TableView::ECoreDimensions && (shape == kShapeToroid || shape == 3)) ||
      (view_ == TableView::ToroidDimensions && shape == kShapeECore))
    DimensionClick();

  const int end = drawHeaderRows(canvas, currentHeadings(), 0, layout_.headerTop, layout_.tableWidth);
  canvas.setPenColor(colors::kRed);
  drawRows(canvas, end + layout_.rowHeight / 2, colors::kRed);
  canvas.setPenColor(colors::kBlack);
  placement.scrollMaximum = scrollBar_.maximum;
  return placement;
}

bool DesignTableView::PrintBtnClick(Printer& printer) {
  if (!printer.beginDocument(PageOrientation::Landscape, "Design data table")) return false;
  Canvas& canvas = printer.canvas();
  const int P = printer.pageWidth();
  const int Q = printer.pageHeight();

  layout_.rowCount = table_.result.rowCount;
  layout_.columnCount = columnsOf(view_);
  layout_.layoutWidth = P;
  layout_.leftMargin = P / 22;
  layout_.valueOffset = static_cast<int>(0.3 * P);
  layout_.rowHeight = Q / 60;
  layout_.topMargin = Q / 10;
  layout_.headerTop = Q / 4;

  canvas.setFontSize(kTableFontSize);
  canvas.setFontColor(colors::kBlack);
  canvas.setPenColor(colors::kBlack);
  const int h = canvas.fontHeight();
  canvas.setFontHeight(static_cast<int>(1.25 * h));
  canvas.textOut((P - canvas.textWidth(kPrintTitle)) / 2, layout_.topMargin - 3 * layout_.rowHeight,
                 kPrintTitle);

  canvas.setFontHeight(h);
  applicationCaption_ = requirements_.titleCaption();
  refreshHeadings();
  canvas.textOut((P - canvas.textWidth(applicationCaption_)) / 2,
                 static_cast<int>(layout_.topMargin - 1.5 * layout_.rowHeight), applicationCaption_);
  canvas.textOut(layout_.leftMargin, layout_.topMargin, caption_);

  const int sum = columnWidthSum();
  if (sum > 0.001) layout_.tableScale = static_cast<float>(0.9 * P / sum);
  layout_.tableWidth = 0.9 * P;
  layout_.rowHeight = Q / 50;

  canvas.textOut(P - 2 * layout_.leftMargin - canvas.textWidth(dateText_), layout_.topMargin,
                 trimmedDateText());
  drawRequirementLines(canvas, table_.requirementLines);
  const int end =
      drawHeaderRows(canvas, currentHeadings(), layout_.leftMargin, layout_.headerTop, layout_.tableWidth);
  layout_.rowsLeft = layout_.leftMargin;
  drawRows(canvas, end + layout_.rowHeight / 2, std::nullopt);
  return printer.endDocument();
}

}  // namespace velquor
