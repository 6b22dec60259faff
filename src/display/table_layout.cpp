// SPDX-License-Identifier: MIT
#include "display/table_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "util/cformat.h"
#include "util/fixed_text.h"

namespace velquor {

const std::array<int, kDataColumnWidths> kDataColumnWidthTable = {96, 48, 48, 48, 48, 48, 48, 48,
                                                                  48, 48, 48, 48, 48, 48, 48, 48};

// Negative input is stored as 0, which keeps the bounds of the clamp in setPosition in order;
// std::clamp is undefined when its upper bound is below its lower one.
void TableScrollBar::setMaximum(int value) {
  maximum = value < 0 ? 0 : value;
  // Setting the position again clamps it to the new range: position 50 under a new maximum of 20
  // becomes 20.
  setPosition(position);
}

void TableScrollBar::setPosition(int value) { position = std::clamp(value, 0, maximum); }

DataTableProto::DataTableProto(const std::tm& created) : dateText_(ctimeText(created)) {}

WindowGeometry DataTableProto::creationGeometry(int screenWidth, int screenHeight) {
  WindowGeometry g;
  g.top = static_cast<int>(0.175 * screenHeight);
  g.left = static_cast<int>(0.025 * screenWidth);
  // Low screens give the window a larger share of their height: 720 lines give 576 pixels, while
  // 1080 give 723.
  g.height = static_cast<int>((screenHeight <= 720 ? 0.8 : 0.67) * screenHeight);
  g.width = static_cast<int>(0.62 * screenWidth);
  return g;
}

// Only the ends are trimmed, blanks inside the text stay; text that is empty or all whitespace
// gives an empty string.
std::string DataTableProto::trimmedDateText() const {
  const auto first = dateText_.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = dateText_.find_last_not_of(" \t\r\n");
  return dateText_.substr(first, last - first + 1);
}

int DataTableProto::columnWidthSum(int columnCount) {
  // The clamp keeps the index inside the table whatever count is passed. Twelve columns give 96 +
  // 11 * 48 = 624.
  const int count = std::clamp(columnCount, 0, kDataColumnWidths);
  int sum = 0;
  for (int c = 0; c < count; ++c) sum += kDataColumnWidthTable[static_cast<std::size_t>(c)];
  return sum;
}

// Works from the font height down: row height, then header top, then visible rows, then the scroll
// bar, so the order of the steps matters. It leaves rowsLeft and tableWidth alone, though
// drawDataRows reads both from the layout it is given.
ScrollBarGeometry DataTableProto::layoutTable(Canvas& canvas, const TableWindowMetrics& window) {
  const int h = std::abs(canvas.fontHeight());
  // The layout is as wide as the window: laid out wider (as 3.6 times the
  // widest requirement label would make a small window) the right column of
  // requirement lines and the scroll bar fall outside it.
  layout_.layoutWidth = window.clientWidth > 0 ? window.clientWidth : window.windowWidth;

  const int sum = columnWidthSum();
  // Makes the columns together span 92 % of the client width: 1000 pixels and a sum of 624 give
  // about 1.474. With no columns the previous scale is kept, which avoids a division by zero.
  if (sum > 0.001) layout_.tableScale = static_cast<float>(window.clientWidth * 0.92 / sum);

  layout_.leftMargin = static_cast<int>(0.028 * layout_.layoutWidth);
  layout_.valueOffset = static_cast<int>(0.3 * layout_.layoutWidth);
  // Truncated to whole pixels: a font height of 16 gives rows of 22.
  layout_.rowHeight = static_cast<int>(1.4 * h);
  layout_.topMargin = 3 * h;
  layout_.headerTop = layout_.headerAreaFactor * h;

  // The rows fill the window below the headings (three heading rows, the
  // half row under a group row's underline and the half row before the
  // data), with one row's height left free at the bottom.
  if (layout_.rowHeight > 0 && window.clientHeight > 0) {
    const int rowsTop = layout_.headerTop + 4 * layout_.rowHeight;
    // With rows of 22, a header top of 224 and a client height of 700, rowsTop is 312 and the room
    // is 366 / 22 = 16 rows.
    const int room = (window.clientHeight - rowsTop - layout_.rowHeight) / layout_.rowHeight;
    // A window too low for any row still shows one. The inner maximum keeps the clamp's bounds in
    // order when rowCount is 0.
    layout_.visibleRows = std::clamp(room, 1, std::max(1, std::min(layout_.rowCount, kDesignRowSlots)));
  }

  ScrollBarGeometry bar;
  bar.height = static_cast<int>((layout_.visibleRows + 0.5) * layout_.rowHeight);
  bar.top = 3 * layout_.rowHeight + layout_.headerTop;
  // Right of the table (92 % of the width), inside the window.
  const int tableEnd = static_cast<int>(std::ceil(window.clientWidth * 0.92)) + 1;
  bar.left = std::max(tableEnd, layout_.layoutWidth - 4 * window.scrollBarWidth);
  // The window edge wins over clearing the table: at a width of 100 with a 17 pixel bar, tableEnd
  // is 93 but the bar goes to 83.
  bar.left = std::max(0, std::min(bar.left, layout_.layoutWidth - window.scrollBarWidth));
  return bar;
}

void DataTableProto::drawRequirementLines(
    Canvas& canvas, const TableLayout& layout,
    const std::array<RequirementLine, kRequirementLineCount>& lines) const {
  for (int k = 0; k < kRequirementLineCount; ++k) {
    const RequirementLine& line = lines[static_cast<std::size_t>(k)];
    const std::string label(fieldText(line.label));
    if (label.empty()) continue;
    const std::string value(fieldText(line.value));
    const std::string units(fieldText(line.units));
    const bool left = k < 5;
    const int x = left ? layout.leftMargin : layout.layoutWidth / 2;
    const int index = left ? k : k - 5;
    const int y = static_cast<int>(layout.topMargin + layout.rowHeight * (index + 1.5));
    const int valueWidth = canvas.textWidth(value);
    // The value ends at valueOffset from the column's x, so the label may use what is left before
    // it, less the width of one underscore as a gap.
    drawFittedText(canvas, x, y, label, layout.valueOffset - valueWidth - canvas.textWidth("_"));
    canvas.textOut(x + layout.valueOffset - valueWidth, y, value);
    canvas.textOut(x + layout.valueOffset + layout.leftMargin / 2, y, units);
  }
}

// The parameter y serves as the running position. Three rows of 22 pixels with an underline in the
// first return y + 77, the extra 11 being the half row after that underline.
int DataTableProto::drawHeaderRows(Canvas& canvas, const TableLayout& layout, const HeaderBlock& block, int x,
                                   int y, double width, int rows) const {
  const int count = std::clamp(rows, 0, kHeaderRows);
  for (int r = 0; r < count; ++r) {
    const HeaderRow& row = block[static_cast<std::size_t>(r)];
    double left = x;
    bool underlined = false;
    for (int c = 0; c < kHeaderCells && c < layout.columnCount; ++c) {
      const HeaderCell& cell = row[static_cast<std::size_t>(c)];
      // A cell with a width but no text does not end the row; it still moves the following cells
      // to the right.
      if (cell.width <= 0) break;
      const double cellWidth = width * cell.width;
      if (!cell.text.empty()) {
        // A heading wider than its cell is drawn smaller rather than run
        // into its neighbours.
        const int fontHeight = canvas.fontHeight();
        const int fitted = fittedFontHeight(canvas, cell.text, static_cast<int>(cellWidth));
        canvas.setFontHeight(fitted);
        // The width has to be measured after the fitted font is set, otherwise the smaller text
        // would be centred by its full-size width.
        const int textX = static_cast<int>(left + (cellWidth - canvas.textWidth(cell.text)) / 2);
        canvas.textOut(textX, y + (fontHeight - fitted) / 2, cell.text);
        canvas.setFontHeight(fontHeight);
      }
      if (cell.underline > 0) {
        const int lineY = y + layout.rowHeight;
        // Centres the line under the cell: a share of 0.5 in a cell 100 pixels wide runs from 25
        // to 75.
        const int from = static_cast<int>(left + cellWidth * (1 - cell.underline) / 2);
        canvas.moveTo(from, lineY);
        canvas.lineTo(static_cast<int>(from + cellWidth * cell.underline), lineY);
        underlined = true;
      }
      left += cellWidth;
    }
    y += layout.rowHeight;
    if (r == 0 && underlined) y += layout.rowHeight / 2;
  }
  return y;
}

int DataTableProto::firstDrawnRow(const TableLayout& layout) const {
  const int rowCount = std::min(layout.rowCount, kDesignRowSlots);
  // Puts the selected row near the middle. With 50 rows and 10 visible, position 20 starts at row
  // 15, position 48 at row 40 and position 2 at row 0.
  int first = scrollBar_.position - layout.visibleRows / 2;
  first = std::min(first, rowCount - layout.visibleRows);
  // This limit must come last: with fewer rows than fit, the step before it gives a negative
  // start.
  return std::max(first, 0);
}

int DataTableProto::drawnRowCount(const TableLayout& layout) const {
  const int rowCount = std::min(layout.rowCount, kDesignRowSlots);
  if (rowCount < 1) return 0;
  const int first = firstDrawnRow(layout);
  return std::clamp(std::min(layout.visibleRows, rowCount - first), 0, rowCount);
}

// Strips spaces only, not tabs. The result points into the caller's text, so that text must
// outlive it.
std::string_view withoutLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// Assumes that width grows in proportion to font height: height 20, width 150 and room 120 give
// 16. With room 60 the ratio gives 8, but the floor of 67 % holds it at 13, so the text can still
// overrun its room. It only measures and leaves the canvas font as it was.
int DataTableProto::fittedFontHeight(Canvas& canvas, std::string_view text, int room, int floorPercent) {
  const int fontHeight = canvas.fontHeight();
  const int width = canvas.textWidth(text);
  // Without positive room the full height is returned, and the width test also guards the division
  // below.
  if (width <= room || room <= 0 || width <= 0) return fontHeight;
  // Never below the floor: smaller still would be unreadable.
  return std::max(fontHeight * floorPercent / 100,
                  static_cast<int>(static_cast<long long>(fontHeight) * room / width));
}

void DataTableProto::drawFittedText(Canvas& canvas, int x, int y, std::string_view text, int room) {
  const int fontHeight = canvas.fontHeight();
  const int fitted = fittedFontHeight(canvas, text, room);
  if (fitted == fontHeight) {
    canvas.textOut(x, y, text);
    return;
  }
  canvas.setFontHeight(fitted);
  // Half the height difference moves the smaller text down to the same middle line: from 20 to 13
  // that is 3 pixels.
  canvas.textOut(x, y + (fontHeight - fitted) / 2, text);
  canvas.setFontHeight(fontHeight);
}

void DataTableProto::drawDataRows(Canvas& canvas, const TableLayout& layout,
                                  const std::function<const char*(int row, int column)>& cell, int y,
                                  std::optional<Color> frame) const {
  if (layout.rowCount < 1) return;
  drawDataRows(canvas, layout, cell, y, frame, firstDrawnRow(layout), drawnRowCount(layout));
}

// Runs in two passes over the same rows, the first to find the fonts and the second to draw. The
// callback is therefore asked twice for each cell and should give the same text both times; each
// pointer is used only until the next call.
void DataTableProto::drawDataRows(Canvas& canvas, const TableLayout& layout,
                                  const std::function<const char*(int row, int column)>& cell, int y,
                                  std::optional<Color> frame, int first, int count) const {
  if (layout.rowCount < 1 || count < 1) return;

  const int sum = columnWidthSum(layout.columnCount);
  // Positions use the unrounded scale, so the last column ends at the table width.
  const double scale = sum > 0 ? layout.tableWidth / sum : layout.tableScale;
  const int columns = std::clamp(layout.columnCount, 0, kDataColumnWidths);
  const int underscore = canvas.textWidth("_");
  const int x = layout.rowsLeft;
  const int frameLeft = static_cast<int>(x + 0.1 * scale * kDataColumnWidthTable[0]);
  first = std::clamp(first, 0, kDesignRowSlots);
  // Depends on first being clamped already; together the two limits keep each row passed to the
  // callback below kDesignRowSlots.
  count = std::clamp(count, 0, kDesignRowSlots - first);

  // On a narrow window the values of the 15 E-core columns, and the long
  // E-core part numbers, would run into the column before: the values of
  // the window are drawn in the one font in which each fits its column,
  // the part numbers in the one font in which the widest of them fits.
  const int fontHeight = canvas.fontHeight();
  // Part numbers start a tenth into their column, which leaves nine tenths: at scale 1.5 the
  // column is 144 wide, so 129 pixels less one underscore.
  const int partRoom = static_cast<int>(0.9 * scale * kDataColumnWidthTable[0]) - underscore;
  int valueFont = fontHeight;
  int partFont = fontHeight;
  for (int i = 0; i < count; ++i) {
    for (int c = 0; c < columns; ++c) {
      const char* text = cell(first + i, c);
      if (text == nullptr || text[0] == '\0') continue;
      if (c == 0) {
        // Part numbers may shrink to 55 % of the font, further than the default floor used for the
        // values.
        partFont = std::min(partFont, fittedFontHeight(canvas, text, partRoom, 55));
      } else {
        // Half a blank clear of the column's left edge.
        const int room = static_cast<int>(0.9 * scale * kDataColumnWidthTable[static_cast<std::size_t>(c)]) -
                         underscore - underscore / 2;
        valueFont = std::min(valueFont, fittedFontHeight(canvas, withoutLeadingBlanks(text), room));
      }
    }
  }
  // Part numbers are never drawn larger than the values beside them.
  partFont = std::min(partFont, valueFont);
  canvas.setFontHeight(valueFont);
  // Measured in the value font because the second pass subtracts it from positions of text drawn
  // in that font.
  const int valueUnderscore = canvas.textWidth("_");
  canvas.setFontHeight(fontHeight);

  for (int i = 0; i < count; ++i) {
    const int row = first + i;
    // Counts from i, not row, so the first row drawn lands at y whatever its number.
    const int rowY = y + i * layout.rowHeight;
    double columnLeft = x;
    for (int c = 0; c < columns; ++c) {
      const double columnWidth = scale * kDataColumnWidthTable[static_cast<std::size_t>(c)];
      const char* text = cell(row, c);
      if (text != nullptr && text[0] != '\0') {
        if (c == 0) {
          canvas.setFontHeight(partFont);
          canvas.textOut(frameLeft, rowY + (fontHeight - partFont) / 2, text);
          canvas.setFontHeight(fontHeight);
        } else {
          // Right-aligned values end where their padding would have ended them.
          const std::string_view value = withoutLeadingBlanks(text);
          // Set before the width is measured below, so that the right edge is worked out from the
          // size actually drawn.
          canvas.setFontHeight(valueFont);
          const int cellX =
              static_cast<int>(columnLeft + 0.9 * columnWidth - canvas.textWidth(value) - valueUnderscore);
          canvas.textOut(cellX, rowY + (fontHeight - valueFont) / 2, value);
          canvas.setFontHeight(fontHeight);
        }
      }
      columnLeft += columnWidth;
    }
    // A selected row outside the range drawn gets no frame. The frame is two horizontal lines
    // exactly one row height apart, the upper one a pixel above the row.
    if (row == scrollBar_.position) {
      if (frame) canvas.setPenColor(*frame);
      const int frameRight = static_cast<int>(frameLeft + scale * sum);
      canvas.moveTo(frameLeft, rowY - 1);
      canvas.lineTo(frameRight, rowY - 1);
      canvas.moveTo(frameLeft, rowY + layout.rowHeight - 1);
      canvas.lineTo(frameRight, rowY + layout.rowHeight - 1);
    }
  }
}

}  // namespace velquor
