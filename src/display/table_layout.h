// SPDX-License-Identifier: MIT
// The layout state and drawing routines of the design data table, the part
// every table window shares (TDataTablProto): heading blocks, the layout
// values recomputed for every paint and print, the title block's creation
// time, the requirement lines, the heading rows and the data rows around the
// scroll position.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "design/design_table.h"
#include "model/requirement_line.h"
#include "toolkit/canvas.h"
#include "util/local_time.h"

namespace velquor {

inline constexpr int kHeaderRows = 4;       // rows of a heading block
inline constexpr int kDrawnHeaderRows = 3;  // rows the table draws
inline constexpr int kHeaderCells = 16;
inline constexpr int kDataColumnWidths = 16;

inline constexpr const char* kPrintTitle = "KANDRIX VELQUOR";
inline constexpr const char* kElectricalCaption = "ELECTRICAL PROPERTIES DATA";
inline constexpr const char* kDimensionCaption = "CORE DIMENSION PROPERTIES DATA";
inline constexpr const char* kWidestRequirementLabel = "INDUCTANCE AT MAX CURRENT";
inline constexpr int kTableFontSize = 11;    // points
inline constexpr int kMinTableFontSize = 6;  // points; a table smaller than this is unreadable
inline constexpr int kTitleFontHeight = 24;  // pixels, the application caption at the 11 point font

struct HeaderCell {
  float width = 0;  // share of the total table width; 0 ends the row
  std::string text;
  float underline = 0;  // share of the cell width underlined; 0 for none
};

using HeaderRow = std::array<HeaderCell, kHeaderCells>;
using HeaderBlock = std::array<HeaderRow, kHeaderRows>;

// Data column widths before scaling: 96 for the part number, then 48 each.
extern const std::array<int, kDataColumnWidths> kDataColumnWidthTable;

// The layout values; margins, offsets, widths and heights are pixels of the
// surface drawn on (screen or printer page).
struct TableLayout {
  int columnCount = 12;
  int visibleRows = 10;
  int rowCount = kInitialRowCount;
  int headerAreaFactor = 14;
  int leftMargin = 0;
  int valueOffset = 0;
  int layoutWidth = 0;
  int topMargin = 0;
  int headerTop = 0;
  int rowHeight = 0;
  int rowsLeft = 0;  // x of the data rows
  double tableWidth = 0;
  float tableScale = 1.0f;
};

// Window position and size in screen pixels.
struct WindowGeometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// What layoutTable reads of the window.
struct TableWindowMetrics {
  int windowWidth = 0;
  int windowHeight = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  int screenHeight = 0;
  int scrollBarWidth = 17;
};

// Where the vertical scroll bar goes, in client pixels.
struct ScrollBarGeometry {
  int left = 0;
  int top = 0;
  int height = 0;
};

// The vertical scroll bar ScrollBar1: its position is the selected row.
struct TableScrollBar {
  int position = 0;
  int maximum = 100;
  static constexpr int kLargeChange = 20;
  static constexpr int kPageSize = 0;
  // A new maximum pulls the position back inside it.
  void setMaximum(int value);
  void setPosition(int value);
};

// A cell text without the blanks its format padded it with on the left.
std::string_view withoutLeadingBlanks(std::string_view text);

class DataTableProto {
 public:
  explicit DataTableProto(const std::tm& created);
  virtual ~DataTableProto() = default;

  // Position and size at creation, for a screen of the given size.
  static WindowGeometry creationGeometry(int screenWidth, int screenHeight);

  // The screen layout of one paint; `canvas` carries the window's font. The
  // returned geometry is the scroll bar's for this layout.
  ScrollBarGeometry layoutTable(Canvas& canvas, const TableWindowMetrics& window);

  // The drawing routines draw in the layout they are given (the window's,
  // or a printed page's) and change nothing.

  // The nine requirement lines in two columns under the title; lines with
  // an empty label are left out.
  void drawRequirementLines(Canvas& canvas, const TableLayout& layout,
                            const std::array<RequirementLine, kRequirementLineCount>& lines) const;
  // The first `rows` heading rows from (x, y) over `width` pixels; returns
  // the y below the last row.
  int drawHeaderRows(Canvas& canvas, const TableLayout& layout, const HeaderBlock& block, int x, int y,
                     double width, int rows = kDrawnHeaderRows) const;
  // The window of rows around the scroll position from y, with the selected
  // row framed in `frame` (the canvas's current pen when empty). `cell`
  // gives the text of (row, column).
  void drawDataRows(Canvas& canvas, const TableLayout& layout,
                    const std::function<const char*(int row, int column)>& cell, int y,
                    std::optional<Color> frame) const;
  // The same for `count` rows from row `first` (a printed page).
  void drawDataRows(Canvas& canvas, const TableLayout& layout,
                    const std::function<const char*(int row, int column)>& cell, int y,
                    std::optional<Color> frame, int first, int count) const;

  // First row and number of rows drawn for the current scroll position, in
  // the window's layout or in `layout`.
  int firstDrawnRow() const { return firstDrawnRow(layout_); }
  int drawnRowCount() const { return drawnRowCount(layout_); }
  int firstDrawnRow(const TableLayout& layout) const;
  int drawnRowCount(const TableLayout& layout) const;

  TableLayout& layout() { return layout_; }
  const TableLayout& layout() const { return layout_; }
  TableScrollBar& scrollBar() { return scrollBar_; }
  const TableScrollBar& scrollBar() const { return scrollBar_; }
  int selectedRow() const { return scrollBar_.position; }

  // The creation time as ctime writes it (ending in a newline) and trimmed.
  const std::string& dateText() const { return dateText_; }
  std::string trimmedDateText() const;
  const std::string& applicationCaption() const { return applicationCaption_; }
  void setApplicationCaption(std::string caption) { applicationCaption_ = std::move(caption); }
  // The sum of the first `columnCount` data column widths (the window
  // layout's when not given).
  int columnWidthSum() const { return columnWidthSum(layout_.columnCount); }
  static int columnWidthSum(int columnCount);

 protected:
  // The font height at which `text` fits `room` pixels: the canvas's own
  // when it fits, else smaller, down to `floorPercent` of it.
  static int fittedFontHeight(Canvas& canvas, std::string_view text, int room, int floorPercent = 67);
  // Text at (x, y) in a smaller font, on the same middle line, when it is
  // wider than `room`.
  static void drawFittedText(Canvas& canvas, int x, int y, std::string_view text, int room);

  TableLayout layout_;
  TableScrollBar scrollBar_;
  std::string dateText_;
  std::string applicationCaption_;
};

}  // namespace velquor
