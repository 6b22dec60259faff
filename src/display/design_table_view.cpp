// SPDX-License-Identifier: MIT
#include "display/design_table_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

#include "design/design_params.h"
#include "display/achieved_line.h"
#include "display/design_row_fields.h"
#include "model/core_record.h"
#include "toolkit/printer.h"
#include "util/cformat.h"
#include "util/fixed_text.h"

namespace velquor {

namespace {

constexpr Color kTableBackground{255, 255, 255};
constexpr float kGroupUnderline = 0.9f;

// Any view not named here gets the electrical count. The count bounds the sort column, the width
// loops and the headings, so a new view needs its own case.
int columnsOf(TableView view) {
  return view == TableView::ECoreDimensions    ? kECoreDimensionColumns
         : view == TableView::ToroidDimensions ? kToroidDimensionColumns
                                               : kElectricalColumns;
}

// Widths of one view's column rows: cell 0, then the same width up to the
// column count.
void setColumnWidths(HeaderBlock& block, int firstRow, float first, float others, int columns) {
  // A width of 0 marks a cell as past the end of its row, and fittingFontSize stops measuring
  // there. The dimension views pass firstRow 1 because setGroupRow gives their row 0 widths of its
  // own.
  for (int r = firstRow; r < kHeaderRows; ++r)
    for (int c = 0; c < kHeaderCells; ++c)
      block[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].width = c == 0        ? first
                                                                              : c < columns ? others
                                                                                            : 0;
}

// The caller must see that from plus the number of texts stays within the row, as nothing is
// checked here. An empty text holds the place of a column whose heading refreshHeadings fills in.
void setTexts(HeaderRow& row, int from, std::initializer_list<const char*> texts) {
  int c = from;
  for (const char* text : texts) row[static_cast<std::size_t>(c++)].text = text;
}

// The group row of a dimension view: part number, then four groups.
void setGroupRow(HeaderRow& row, const std::array<float, 5>& widths) {
  static constexpr const char* kGroups[5] = {"Core Part Number", "Core", "Magnetic", "Wire",
                                             "Wound, Overall"};
  // Cells past the five groups are reset too, so they have neither width nor text. The widths are
  // fractions of the table width, and each group's must be a whole multiple of the view's column
  // width, because columnHeadings works out the spans from that ratio.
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

// A text of blanks gives an empty string, which sortByColumn puts last and columnHeadings leaves
// out.
std::string trimmedText(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// These are the columns refreshHeadings heads with the wire standard's name. If the column order
// changes, both places and the texts in buildHeadings must change together.
bool isWireColumn(TableView view, int column) {
  return (view == TableView::Electrical && column == 4) ||
         (view == TableView::ToroidDimensions && column == 7) ||
         (view == TableView::ECoreDimensions && column == 10);
}

// The number a cell shows, with the metric prefix of an engineering text
// ("1.23 m"); empty for a cell without a number.
std::optional<double> cellNumber(const char* text) {
  if (text == nullptr) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  // No digits read, or an infinity or NaN, counts as no number. Keeping NaN out matters to
  // sortByColumn, whose comparison would not be a valid order with it.
  if (end == text || !std::isfinite(value)) return std::nullopt;
  while (*end == ' ') ++end;
  // The match is case sensitive and looks at the start of what follows the number, so "1.23 m" and
  // "1.23 mH" both give 0.00123 while "1.23 Meg" gives 1230000.
  static constexpr std::pair<const char*, double> kPrefixes[] = {
      {"Meg", 1e6}, {"a", 1e-18}, {"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9},
      {"u", 1e-6},  {"m", 1e-3},  {"k", 1e3},   {"g", 1e9},   {"t", 1e12}};
  for (const auto& [prefix, factor] : kPrefixes)
    if (std::strncmp(end, prefix, std::strlen(prefix)) == 0) return value * factor;
  return value;
}

// The two ends of a triangle's base and its tip.
void drawTriangle(Canvas& canvas, int x, int y, int size, bool up) {
  // y grows downwards, so a tip that points up lies at the smaller y.
  const int tipY = up ? y - size : y + size;
  for (int i = 0; i <= size; ++i) {
    // Filled by lines from the base to the tip.
    canvas.moveTo(x - size + i, y);
    // Each pass draws one line from either end of the base, moving inwards. With x 20 and size 4
    // the base runs from 16 to 24, and the two lines meet at 20 when i is 4.
    canvas.lineTo(x, tipY);
    canvas.moveTo(x + size - i, y);
    canvas.lineTo(x, tipY);
  }
}

}  // namespace

// Turns a mouse position into a row of the table, using the placement paint returned; -1 means no
// row is there.
int rowAt(const TablePlacement& placement, int y) {
  // The height test guards the division below, and the y test keeps the dividend from going
  // negative, where integer division would round towards row 0.
  if (placement.rowHeight <= 0 || y < placement.rowsTop - 1) return -1;
  // Each row's area starts one pixel above its top. With rowsTop 100 and rowHeight 20, y 99 to 118
  // give index 0 and y 119 gives 1; with firstRow 5 that is row 6 of the table.
  const int index = (y - placement.rowsTop + 1) / placement.rowHeight;
  if (index >= placement.drawnRows) return -1;
  return placement.firstRow + index;
}

// columnLefts has one entry more than there are columns, the last being the right edge, so an
// empty list gives -1. An x on a shared edge belongs to the column on its right.
int headingColumnAt(const TablePlacement& placement, int x, int y) {
  if (y < placement.headingsTop || y >= placement.headingsBottom) return -1;
  for (std::size_t c = 0; c + 1 < placement.columnLefts.size(); ++c)
    if (x >= placement.columnLefts[c] && x < placement.columnLefts[c + 1]) return static_cast<int>(c);
  return -1;
}

// The serial of the search already in the table is taken as seen, so noteSearch reports a search
// only once the serial changes.
DesignTableView::DesignTableView(DesignTable& table, const DesignParams& params, const std::tm& created)
    : DataTableProto(created), table_(table), params_(params), seenSearch_(table.result.searchSerial) {
  // Building comes before refreshing because it blanks the wire headings of the dimension views,
  // which refreshHeadings then fills.
  buildHeadings();
  refreshHeadings();
  layout_.columnCount = kElectricalColumns;
}

void DesignTableView::setApplication(Application application, std::string caption) {
  application_ = application;
  applicationCaption_ = std::move(caption);
}

void DesignTableView::buildHeadings() {
  HeaderBlock& electrical = headings_[static_cast<std::size_t>(TableView::Electrical)];
  // The eleven other columns share what the part number leaves, so the widths add up to 1.
  setColumnWidths(electrical, 0, 0.154f, (1.0f - 0.154f) / 11.0f, kElectricalColumns);
  setTexts(electrical[0], 0, {"Core Part Number", "Price", "AL", "Turns", "Wire", "%Fill", "Rdc"});
  at(electrical, 1, 2).text = "nH";
  at(electrical, 1, 6).text = "Ohms";

  HeaderBlock& toroid = headings_[static_cast<std::size_t>(TableView::ToroidDimensions)];
  setColumnWidths(toroid, 1, 0.142f, 0.077f, kToroidDimensionColumns);
  // In column widths of 0.077 the groups span 3, 2, 3 and 3 columns, which makes the eleven texts
  // set below.
  setGroupRow(toroid[0], {0.142f, 0.231f, 0.154f, 0.231f, 0.231f});
  // The texts start at column 1 because cell 0 of this row takes the stacked mark in
  // refreshHeadings.
  setTexts(toroid[1], 1, {"OD", "ID", "Height", "Ac", "Lm", "Turns", "", "Dia", "OD", "ID", "Height"});
  at(toroid, 2, 4).text = "sq cm";
  at(toroid, 2, 5).text = "cm";

  HeaderBlock& ecore = headings_[static_cast<std::size_t>(TableView::ECoreDimensions)];
  setColumnWidths(ecore, 1, 0.142f, 0.061f, kECoreDimensionColumns);
  // In column widths of 0.061 the groups span 6, 2, 3 and 3 columns, fourteen in all; the empty
  // text below is the wire column, number 10.
  setGroupRow(ecore[0], {0.142f, 0.366f, 0.122f, 0.183f, 0.183f});
  setTexts(ecore[1], 1,
           {"A", "B", "C", "D", "F", "G", "Ac", "Lm", "Turns", "", "Dia", "Build", "Height", "Flange"});
  at(ecore, 2, 7).text = "sq cm";
  at(ecore, 2, 8).text = "cm";
}

// Rewrites the headings that depend on the search result or on the chosen dimension unit. layOut
// and print call it before they measure or draw, since paint is const and draws what it finds.
void DesignTableView::refreshHeadings() {
  const std::string wire(fieldText(table_.result.wireStandardName));
  const char* metricMark = wire == "Metric" ? "mm" : "";
  const char* unit = params_.dimensionUnit();
  const std::string& stacked = table_.stackedMark();

  HeaderBlock& electrical = headings_[static_cast<std::size_t>(TableView::Electrical)];
  at(electrical, 1, 0).text = stacked;
  at(electrical, 1, 4).text = wire;
  at(electrical, 2, 4).text = metricMark;
  // Columns 7 and 8 hold other quantities for a resonant design. Both branches write every text,
  // the empty one included, so nothing of the last application's headings remains.
  const bool resonant = table_.result.application == Application::Resonant;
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
  // These are the lengths in the user's unit. Ac and Lm, columns 4 and 5, keep the "sq cm" and
  // "cm" from buildHeadings, and Turns has no unit.
  for (int c : {1, 2, 3, 8, 9, 10, 11}) at(toroid, 2, c).text = unit;

  HeaderBlock& ecore = headings_[static_cast<std::size_t>(TableView::ECoreDimensions)];
  at(ecore, 1, 0).text = stacked;
  at(ecore, 1, 10).text = wire;
  at(ecore, 2, 10).text = metricMark;
  for (int c : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14}) at(ecore, 2, c).text = unit;
}

// The column count changes together with the view, because the layout and the font fitting read it
// from layout_.
void DesignTableView::selectView(TableView view) {
  view_ = view;
  layout_.columnCount = columnsOf(view);
  keepShown();
}

void DesignTableView::keepShown() {
  // A state a file brought back is the table's until the window has taken it over.
  if (table_.shownRestores() != seenRestore_) return;
  // Each change of view, sort or selection ends here, so the table carries the window's present
  // state with it.
  DesignTableShown& shown = table_.shown;
  shown.date = dateText_;
  shown.view = static_cast<int>(view_);
  shown.sortColumn = sortColumn_;
  shown.sortDescending = sortDescending_;
  shown.selectedRow = selectedRow();
}

void DesignTableView::takeOverRestoredShown(const std::tm& now) {
  // Marking the restore as seen comes first, as keepShown writes nothing until then. The search
  // serial is marked too, or the next noteSearch would take the file's search for a new one and
  // reset the date, sort and selection just restored.
  seenRestore_ = table_.shownRestores();
  seenSearch_ = table_.result.searchSerial;
  // This must be a copy: selectView below calls keepShown, which overwrites table_.shown before
  // the sort and the row have been read from it.
  const DesignTableShown kept = table_.shown;
  // A file from before the table kept its date: the time it was opened.
  dateText_ = kept.date.empty() ? ctimeText(now) : kept.date;
  if (kept.view == static_cast<int>(TableView::Electrical)) {
    caption_ = kElectricalCaption;
    selectView(TableView::Electrical);
  } else {
    // The core shape decides which dimension view is shown, not the number kept in the file.
    selectDimensionView();
  }
  // A column number means a different quantity in each view, so the sort is kept only when the
  // view now shown is the one it was made in.
  const bool sortFits =
      kept.sortColumn >= 0 && kept.sortColumn < columnsOf(view_) && kept.view == static_cast<int>(view_);
  sortColumn_ = sortFits ? kept.sortColumn : -1;
  sortDescending_ = sortFits && kept.sortDescending;
  // Selecting comes last because it ends in keepShown, which writes the sort fields set above back
  // to the table.
  selectRow(std::clamp(kept.selectedRow, 0, lastSelectableRow()));
}

void DesignTableView::showElectrical() {
  caption_ = kElectricalCaption;
  selectView(TableView::Electrical);
  enabled_ = true;
  if (hooks_.repaint) hooks_.repaint();
}

// It asks for no repaint, so layOut and takeOverRestoredShown can call it on the way to one.
void DesignTableView::selectDimensionView() {
  caption_ = kDimensionCaption;
  const CoreShape shape = table_.result.shape;
  if (isToroidal(shape))
    selectView(TableView::ToroidDimensions);
  else if (shape == CoreShape::ECore)
    selectView(TableView::ECoreDimensions);
  enabled_ = true;
}

void DesignTableView::showDimensions() {
  selectDimensionView();
  if (hooks_.repaint) hooks_.repaint();
}

void DesignTableView::showInductance() {
  if (hooks_.inductanceGraph) hooks_.inductanceGraph(selectedRow(), table_.result.application);
}

void DesignTableView::analyseSelectedRow() {
  if (hooks_.analysis) hooks_.analysis(application_, selectedRow());
}

void DesignTableView::OnClose() {
  if (hooks_.close) hooks_.close();
}

void DesignTableView::drawTitleBlock(Canvas& canvas) const {
  // The height is read before it is changed, as the basis of the proportion and to set it back for
  // the date. A font height of 10 gives a title height of 16.
  const int fontHeight = canvas.fontHeight();
  // 24 pixels over the 15 of the 11 point font, and in that proportion to
  // a smaller or larger table font.
  canvas.setFontHeight(
      static_cast<int>(std::lround(static_cast<double>(kTitleFontHeight) * fontHeight / 15)));
  canvas.textOut(layout_.leftMargin, layout_.topMargin, applicationCaption_);
  // The date in the window's font, as on the printout, so it stays clear of
  // a long caption.
  canvas.setFontHeight(fontHeight);
  const std::string date = trimmedDateText();
  // The width is measured after the font is set back, so the date ends two left margins short of
  // the right edge.
  canvas.textOut(layout_.layoutWidth - 2 * layout_.leftMargin - canvas.textWidth(date), layout_.topMargin,
                 date);
}

const char* DesignTableView::shownCell(TableView view, int row, int column) const {
  const char* text = table_.cell(view, row, column);
  // The mark goes on the part number alone. The range test must stand before the shortfall test,
  // which reads the row, and before the row is used as an index below.
  if (column != 0 || text[0] == '\0' || row < 0 || row >= kDesignRowSlots ||
      !(inductanceShortfallPercent(table_.row(row), table_.result) > 0))
    return text;
  // The marked text lives in a slot of its own for each row, so the pointer returned stays good
  // until the same row is asked for again.
  std::string& marked = markedParts_[static_cast<std::size_t>(row)];
  marked = std::string(text) + kBelowAskedMark;
  return marked.c_str();
}

bool DesignTableView::anyBelowAsked(int first, int count) const {
  // The range is cut to the design rows, so a count that reaches past them, or takes in the end
  // row, is harmless.
  for (int row = std::max(first, 0); row < std::min(first + count, designRowCount()); ++row)
    if (inductanceShortfallPercent(table_.row(row), table_.result) > 0) return true;
  return false;
}

void DesignTableView::drawRows(Canvas& canvas, int y, std::optional<Color> frame) const {
  const TableView view = view_;
  drawDataRows(
      canvas, layout_, [this, view](int row, int column) { return shownCell(view, row, column); }, y, frame);
}

std::array<RequirementLine, kRequirementLineCount> DesignTableView::shownRequirementLines() const {
  // A first label too short to say what it is reads as the inductance at
  // the maximum current; the search's lines themselves stay as they are.
  std::array<RequirementLine, kRequirementLineCount> lines = table_.requirementLines;
  RequirementLine& first = lines[0];
  if (fieldText(first.label).size() < 10) copyBounded(first.label, kShortLabelReplacement);
  return lines;
}

// Works out all that paint needs and stores it, so it has to run before paint whenever the window,
// the view or the table has changed.
void DesignTableView::layOut(Canvas& canvas, const TableWindowMetrics& window) {
  const int saved = canvas.fontSize();
  canvas.setFontSize(kTableFontSize);
  layout_.rowCount = table_.result.rowCount;
  // Set before the font is fitted, as fittingFontSize measures this many columns.
  // selectDimensionView below sets it again if the view changes.
  layout_.columnCount = columnsOf(view_);

  refreshHeadings();
  // A search of the other shape leaves the wrong dimension view current.
  const CoreShape shape = table_.result.shape;
  if ((view_ == TableView::ECoreDimensions && isToroidal(shape)) ||
      (view_ == TableView::ToroidDimensions && shape == CoreShape::ECore))
    selectDimensionView();

  // One font for headings and rows: the largest in which they fit.
  layoutFontSize_ = fittingFontSize(canvas, window.clientWidth * 0.92, window.clientHeight);
  canvas.setFontSize(layoutFontSize_);
  scrollBarGeometry_ = layoutTable(canvas, window);
  // This must be the width given to fittingFontSize above, or the font is fitted to a table of
  // another size.
  layout_.tableWidth = window.clientWidth * 0.92;
  layout_.rowsLeft = 0;
  const int sum = columnWidthSum();
  // With a client width of 1000 the table is 920 wide, and a column width sum of 115 gives a scale
  // of 8.
  if (sum > 0) layout_.tableScale = static_cast<float>(layout_.tableWidth / sum);
  if (layout_.rowCount > 1) scrollBar_.setMaximum(layout_.rowCount - 2);  // the end row stays unselectable
  canvas.setFontSize(saved);
}

// Draws from what layOut stored and returns where things landed; rowAt and headingColumnAt use
// that placement to find what a mouse position means.
TablePlacement DesignTableView::paint(Canvas& canvas, const TableWindowMetrics& window,
                                      int buttonHeight) const {
  canvas.setFontColor(colors::kBlack);
  canvas.setPenColor(colors::kBlack);
  TablePlacement placement;
  placement.fontSize = layoutFontSize_;
  canvas.setFontSize(placement.fontSize);
  placement.scrollBar = scrollBarGeometry_;
  canvas.fillRect(0, 0, window.clientWidth, window.clientHeight, kTableBackground);

  // With a window height of 600 and a button height of 20, the print button's top is at 520 and
  // the close button's at 550.
  placement.printButtonTop = window.windowHeight - 4 * buttonHeight;
  placement.closeButtonTop = placement.printButtonTop + buttonHeight * 3 / 2;

  drawTitleBlock(canvas);
  drawRequirementLines(canvas, layout_, shownRequirementLines());

  const int end =
      drawHeaderRows(canvas, layout_, currentHeadings(), 0, layout_.headerTop, layout_.tableWidth);
  const int rowsTop = end + layout_.rowHeight / 2;
  canvas.setPenColor(colors::kRed);
  drawRows(canvas, rowsTop, colors::kRed);
  canvas.setPenColor(colors::kBlack);
  placement.scrollMaximum = scrollBar_.maximum;

  placement.headingsTop = layout_.headerTop;
  placement.headingsBottom = end;
  placement.rowsTop = rowsTop;
  placement.rowHeight = layout_.rowHeight;
  placement.firstRow = firstDrawnRow();
  placement.drawnRows = drawnRowCount();
  const int sum = columnWidthSum();
  const double scale = sum > 0 ? layout_.tableWidth / sum : 0;
  // The running edge stays a double and is cut to a pixel for each column, so rounding does not
  // add up across the table.
  double left = 0;
  for (int c = 0; c < layout_.columnCount; ++c) {
    placement.columnLefts.push_back(static_cast<int>(left));
    left += scale * kDataColumnWidthTable[static_cast<std::size_t>(c)];
  }
  // The right edge of the last column closes the list. headingColumnAt and the width of the sort
  // mark below both read one entry past the column they deal with.
  placement.columnLefts.push_back(static_cast<int>(left));
  if (sortColumn_ >= 0 && sortColumn_ < layout_.columnCount) {
    const int c = sortColumn_;
    const int columnLeft = placement.columnLefts[static_cast<std::size_t>(c)];
    const double width = placement.columnLefts[static_cast<std::size_t>(c) + 1] - columnLeft;
    drawSortMark(canvas, columnLeft, end, width);
  }
  return placement;
}

void DesignTableView::drawSortMark(Canvas& canvas, int x, int y, double width) const {
  // A small triangle under the sorted column's headings: up for ascending.
  const int size = std::max(2, layout_.rowHeight / 5);
  canvas.setPenColor(colors::kBlue);
  canvas.setPenWidth(1);
  // With width 100 and size 4 the base runs from 78 to 86 within the column. The base lies one
  // size below y, so a tip that points up ends at y and one that points down at y plus 8.
  drawTriangle(canvas, static_cast<int>(x + 0.9 * width - 2 * size), y + size, size, !sortDescending_);
  canvas.setPenColor(colors::kBlack);
}

// Tries sizes from kTableFontSize downwards and returns the first that fits. If none does, the
// result is kMinTableFontSize, which is not itself tested. The canvas gets its own size back.
int DesignTableView::fittingFontSize(Canvas& canvas, double tableWidth, int clientHeight) const {
  const int saved = canvas.fontSize();
  const int sum = columnWidthSum();
  const int columns = std::clamp(layout_.columnCount, 0, kDataColumnWidths);
  const int rows = std::min(std::max(table_.result.rowCount, 0), kDesignRowSlots);
  const double scale = sum > 0 ? tableWidth / sum : 0;
  const HeaderBlock& block = currentHeadings();

  auto fits = [&]() {
    const int underscore = canvas.textWidth("_");
    // A height of 0 or less leaves this test out. Otherwise a limited number of rows has to fit,
    // since the rest can be scrolled to.
    if (clientHeight > 0) {
      // The rows start 21 font heights down (title block, three heading
      // rows and the half rows between), each 1.4 font heights.
      const double h = canvas.fontHeight();
      const int shown = std::min(rows, kMinShownRows);
      // With a font height of 15 and 5 rows shown, the window needs 15 × (21 + 7) = 420 pixels.
      if (h * (21 + 1.4 * shown) > clientHeight) return false;
    }
    if (scale <= 0) return true;
    for (int r = 0; r < kDrawnHeaderRows; ++r) {
      for (int c = 0; c < kHeaderCells && c < columns; ++c) {
        const HeaderCell& cell = block[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        // Width 0 marks the end of the row's cells, as setColumnWidths and setGroupRow leave it.
        if (cell.width <= 0) break;
        const double cellWidth = tableWidth * cell.width;
        if (!cell.text.empty() && canvas.textWidth(cell.text) > cellWidth) return false;
      }
    }
    for (int row = 0; row < rows; ++row) {
      for (int c = 0; c < columns; ++c) {
        const char* text = table_.cell(view_, row, c);
        if (text[0] == '\0') continue;
        const double column = scale * kDataColumnWidthTable[static_cast<std::size_t>(c)];
        if (c == 0) {
          // The part number must leave a tenth of the column and one underscore free. The other
          // cells leave half an underscore more, and their leading blanks do not count: in a
          // column of 100 with an underscore of 7 the limit is 90 - 7 - 3 = 80.
          if (canvas.textWidth(text) > 0.9 * column - underscore) return false;
        } else if (canvas.textWidth(withoutLeadingBlanks(text)) >
                   0.9 * column - underscore - underscore / 2) {
          return false;
        }
      }
    }
    return true;
  };

  int size = kTableFontSize;
  for (; size > kMinTableFontSize; --size) {
    canvas.setFontSize(size);
    if (fits()) break;
  }
  canvas.setFontSize(saved);
  return size;
}

bool DesignTableView::noteSearch(const std::tm& now) {
  // A restored state is looked at before the serial, because takeOverRestoredShown also marks the
  // search as seen and no reset may follow it.
  if (table_.shownRestores() != seenRestore_) {
    takeOverRestoredShown(now);
    return true;
  }
  if (table_.result.searchSerial == seenSearch_) return false;
  seenSearch_ = table_.result.searchSerial;
  // A new search arrives in its own order, so the old sort no longer holds. The date and sort are
  // set before selectRow, whose keepShown then stores them together.
  dateText_ = ctimeText(now);
  sortColumn_ = -1;
  sortDescending_ = false;
  selectRow(0);
  return true;
}

int DesignTableView::lastSelectableRow() const {
  const int rows = std::min(table_.result.rowCount, kDesignRowSlots);
  // The last row of the count is the end row, not a design. With 6 rows the designs are 0 to 4 and
  // the result is 4; with one row or none it is 0.
  return rows > 1 ? rows - 2 : 0;
}

void DesignTableView::selectRow(int row) {
  scrollBar_.setMaximum(lastSelectableRow());
  scrollBar_.setPosition(row);
  keepShown();
}

void DesignTableView::setScrollPosition(int position) {
  scrollBar_.setPosition(position);
  keepShown();
}

bool DesignTableView::moveSelection(TableKey key) {
  const int before = selectedRow();
  // A page is one row less than is visible, so a row of the old page stays in sight; the minimum
  // of 1 keeps the keys working when few rows show.
  const int page = std::max(1, layout_.visibleRows - 1);
  int target = before;
  switch (key) {
    case TableKey::Up:
      target = before - 1;
      break;
    case TableKey::Down:
      target = before + 1;
      break;
    case TableKey::PageUp:
      target = before - page;
      break;
    case TableKey::PageDown:
      target = before + page;
      break;
    case TableKey::Home:
      target = 0;
      break;
    case TableKey::End:
      target = lastSelectableRow();
      break;
  }
  selectRow(target);
  // A target may lie outside the table, such as -1 from row 0, so the selection is read back to
  // tell whether it really moved.
  return selectedRow() != before;
}

int DesignTableView::designRowCount() const {
  if (table_.result.hasResults != 1) return 0;
  // Leaves out the end row, and the clamp turns the -1 of an empty table into 0.
  return std::clamp(table_.result.rowCount - 1, 0, kDesignRowSlots);
}

void DesignTableView::sortByColumn(int column) {
  const int n = designRowCount();
  if (column < 0 || column >= columnsOf(view_) || n < 1) return;
  // A second call for the same column turns ascending into descending, and a third turns it back;
  // another column starts ascending.
  const bool descending = column == sortColumn_ && !sortDescending_;
  const TableView view = view_;

  struct Key {
    std::optional<double> number;
    std::string text;
  };
  std::vector<Key> keys(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    Key& key = keys[static_cast<std::size_t>(r)];
    const char* text = table_.cell(view, r, column);
    if (column == 0) {
      // Part numbers compare as text, character by character, so "10" comes before "9".
      key.text = trimmedText(text);
    } else if (isWireColumn(view, column)) {
      const DesignRow& row = table_.row(r);
      // Wire sorts by total copper area, not by its text, since a gauge number falls as the wire
      // gets thicker. Four strands of 100 circular mils count as 400.
      if (text[0] != '\0') key.number = static_cast<double>(row.wire.area_cmil) * row.strands;
    } else {
      key.number = cellNumber(text);
    }
  }
  std::vector<int> order(static_cast<std::size_t>(n));
  // After sorting, order[i] is the row that moves to place i. The keys stay at their old row
  // numbers, which the comparison looks up.
  std::iota(order.begin(), order.end(), 0);
  // Empty cells go last either way; equal keys keep their search order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Key& ka = keys[static_cast<std::size_t>(a)];
    const Key& kb = keys[static_cast<std::size_t>(b)];
    if (column == 0) {
      // Tested before the direction is looked at, so a descending sort does not bring the empty
      // cells to the top.
      if (ka.text.empty() != kb.text.empty()) return kb.text.empty();
      return descending ? kb.text < ka.text : ka.text < kb.text;
    }
    if (ka.number.has_value() != kb.number.has_value()) return ka.number.has_value();
    // Two cells without a number count as equal, which stable_sort needs for a valid order.
    if (!ka.number) return false;
    return descending ? *kb.number < *ka.number : *ka.number < *kb.number;
  });

  // Read before the rows move, so that the same design can be found and selected in its new place.
  const int selected = selectedRow();
  table_.reorderRows(order);
  for (int i = 0; i < n; ++i)
    if (order[static_cast<std::size_t>(i)] == selected) selectRow(i);
  sortColumn_ = column;
  sortDescending_ = descending;
  // selectRow above stored the sort of before, so the state is stored again now that both sort
  // fields are set.
  keepShown();
  if (hooks_.repaint) hooks_.repaint();
}

std::vector<std::string> DesignTableView::columnHeadings(TableView view) const {
  const HeaderBlock& block = headings(view);
  const int columns = columnsOf(view);
  std::vector<std::string> out(static_cast<std::size_t>(columns));
  const bool grouped = view != TableView::Electrical;
  // A dimension view's group row spans several columns: the columns of a
  // group are those whose widths add up to the group's width.
  std::vector<std::string> groupOf(static_cast<std::size_t>(columns));
  if (grouped) {
    const float columnWidth = block[1][1].width;
    int c = 1;
    for (int g = 1; g < 5 && columnWidth > 0; ++g) {
      const HeaderCell& group = block[0][static_cast<std::size_t>(g)];
      // Rounding takes up the float error of the division: 0.231 / 0.077 must give 3 even if it
      // comes out just below.
      const int span = static_cast<int>(std::lround(group.width / columnWidth));
      for (int k = 0; k < span && c < columns; ++k, ++c) groupOf[static_cast<std::size_t>(c)] = group.text;
    }
  }
  for (int c = 0; c < columns; ++c) {
    std::string heading;
    auto add = [&heading](const std::string& part) {
      const std::string text = trimmedText(part);
      if (text.empty()) return;
      if (!heading.empty()) heading += ' ';
      heading += text;
    };
    if (c == 0) {
      add("Core Part Number");
      add(block[1][0].text);
    } else {
      if (grouped) add(groupOf[static_cast<std::size_t>(c)]);
      // The group text has already been added, so a dimension view skips row 0. Toroid column 4
      // reads "Magnetic Ac sq cm", and electrical column 2 reads "AL nH".
      for (int r = grouped ? 1 : 0; r < kDrawnHeaderRows; ++r)
        add(block[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].text);
    }
    out[static_cast<std::size_t>(c)] = heading;
  }
  return out;
}

// The copy is what the CSV of the row is, tab-separated: every field of the
// row in SI units under its key and unit, as every command writes a row.
std::string DesignTableView::rowText(int row) const {
  std::string line;
  for (const DesignRowField& field : designRowFields()) {
    if (!line.empty()) line += '\t';
    line += designRowCsvCell(table_.row(row), field);
  }
  return line + '\n';
}

std::string DesignTableView::copyHeadingLine() const {
  std::string text;
  // The headings come from the same field list as the cells of rowText, so a field added to
  // designRowFields appears in both.
  for (const DesignRowField& field : designRowFields())
    text += (text.empty() ? "" : "\t") + designRowCsvHeading(field);
  return text + '\n';
}

std::string DesignTableView::selectedRowText() {
  // The result is empty when there are no designs, as selectedRow is then not below the count.
  if (selectedRow() >= designRowCount()) return {};
  return copyHeadingLine() + rowText(selectedRow());
}

std::string DesignTableView::tableText() {
  const int n = designRowCount();
  if (n < 1) return {};
  std::string text = copyHeadingLine();
  // The rows go out in the order the table now has, so a sort shows in the copy; the end row is
  // left out.
  for (int r = 0; r < n; ++r) text += rowText(r);
  return text;
}

bool DesignTableView::print(Printer& printer) {
  if (!printer.beginDocument(PageOrientation::Landscape, "Design data table")) return false;
  const int P = printer.pageWidth();
  const int Q = printer.pageHeight();
  // Printing does not pass through layOut, so the headings are brought up to date here.
  refreshHeadings();
  // The page measures go into a copy, and the window's own layout stays as it is.
  TableLayout layout = layout_;
  layout.rowCount = table_.result.rowCount;
  layout.columnCount = columnsOf(view_);

  // Every row, as many to a page as fit between the headings and the
  // bottom margin; each page repeats the title block and the headings.
  const int rows = std::clamp(layout.rowCount, 0, kDesignRowSlots);
  const int rowHeight = std::max(1, Q / 50);
  const bool grouped = view_ != TableView::Electrical;
  // Reckons where printPage will start the rows: the heading top at Q / 4, three heading rows,
  // half a row more under a group row, and the half row of space. A change to the page layout
  // there must be made here too.
  const int rowsTop = Q / 4 + 3 * rowHeight + (grouped ? rowHeight / 2 : 0) + rowHeight / 2;
  // With Q 6000 the rows are 120 high and start at 1920 in the electrical view, which leaves (6000
  // - 500 - 1920) / 120 = 29 to a page.
  const int perPage = std::max(1, (Q - Q / 12 - rowsTop) / rowHeight);
  // Rounds up, so 60 rows at 29 to a page take 3 pages, the last with 2. A table without rows
  // still prints one page of headings.
  const int pages = std::max(1, (rows + perPage - 1) / perPage);
  for (int page = 0; page < pages; ++page) {
    // beginDocument has already opened the first page. If a later one fails, the document is still
    // ended before the failure is reported.
    if (page > 0 && !printer.newPage()) {
      printer.endDocument();
      return false;
    }
    const int first = page * perPage;
    printPage(printer.canvas(), layout, P, Q, first, std::min(perPage, rows - first), page, pages);
  }
  return printer.endDocument();
}

void DesignTableView::printPage(Canvas& canvas, TableLayout layout, int P, int Q, int first, int count,
                                int page, int pages) const {
  layout.layoutWidth = P;
  layout.leftMargin = P / 22;
  layout.valueOffset = static_cast<int>(0.3 * P);
  layout.rowHeight = Q / 60;
  layout.topMargin = Q / 10;
  layout.headerTop = Q / 4;

  // Set afresh on every page, as the page before leaves the canvas at its fitted font.
  canvas.setFontSize(kTableFontSize);
  canvas.setFontColor(colors::kBlack);
  canvas.setPenColor(colors::kBlack);
  canvas.setFontSize(fittingFontSize(canvas, 0.9 * P));
  const int h = canvas.fontHeight();
  canvas.setFontHeight(static_cast<int>(1.25 * h));
  canvas.textOut((P - canvas.textWidth(kPrintTitle)) / 2, layout.topMargin - 3 * layout.rowHeight,
                 kPrintTitle);

  canvas.setFontHeight(h);
  canvas.textOut((P - canvas.textWidth(applicationCaption_)) / 2,
                 static_cast<int>(layout.topMargin - 1.5 * layout.rowHeight), applicationCaption_);
  canvas.textOut(layout.leftMargin, layout.topMargin, caption_);

  const int sum = columnWidthSum(layout.columnCount);
  if (sum > 0.001) layout.tableScale = static_cast<float>(0.9 * P / sum);
  layout.tableWidth = 0.9 * P;
  // From here a row is Q / 50 high, the height print counted the rows per page with; the title
  // lines above use the closer Q / 60.
  layout.rowHeight = Q / 50;

  canvas.textOut(P - 2 * layout.leftMargin - canvas.textWidth(dateText_), layout.topMargin,
                 trimmedDateText());
  drawRequirementLines(canvas, layout, shownRequirementLines());
  const int end = drawHeaderRows(canvas, layout, currentHeadings(), layout.leftMargin, layout.headerTop,
                                 layout.tableWidth);
  // The rows start at the left margin like the headings drawn above, where the window has both at
  // 0.
  layout.rowsLeft = layout.leftMargin;
  const TableView view = view_;
  drawDataRows(
      canvas, layout, [this, view](int row, int column) { return shownCell(view, row, column); },
      end + layout.rowHeight / 2, std::nullopt, first, count);
  // The footnote explains the mark shownCell adds, so it stands only on a page that has a marked
  // row.
  if (anyBelowAsked(first, count))
    canvas.textOut(layout.leftMargin, Q - Q / 20 - h, "* the inductance achieved is below the L1 asked");
  if (pages > 1) {
    const std::string number = "Page " + std::to_string(page + 1) + " of " + std::to_string(pages);
    canvas.textOut(P - 2 * layout.leftMargin - canvas.textWidth(number), Q - Q / 20 - h, number);
  }
}

}  // namespace velquor
