// SPDX-License-Identifier: MIT
// The logic of the design data table window TDataTablPFE: the three views
// with their heading blocks and captions, the paint routine on a canvas, the
// printout on one landscape page, and the button actions. The widget hands
// in its metrics, places its scroll bar and buttons as paint says, and
// forwards clicks.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "design/design_table.h"
#include "display/table_layout.h"
#include "model/application.h"

namespace velquor {

class Printer;
struct DesignParams;

inline constexpr int kElectricalColumns = 12;
inline constexpr int kToroidDimensionColumns = 12;
inline constexpr int kECoreDimensionColumns = 15;
inline constexpr const char* kStackedMarkText = " ( # Stacked ) ";
inline constexpr const char* kShortLabelReplacement = "Inductance At Max Current:";
inline constexpr int kMinShownRows = 8;  // rows a window keeps in view before its font shrinks

// What a table button asks of the other windows.
struct DesignTableHooks {
  // INDUCTANCE: the graph of design row `row` for `application`.
  std::function<void(int row, Application application)> inductanceGraph;
  // ANALYSIS: load the analysis form for `application` (taking row `row`
  // when the table holds results) and show it.
  std::function<void(Application application, int row)> analysis;
  // The window should repaint (a view changed).
  std::function<void()> repaint;
  std::function<void()> close;
};

// Where the widget places its controls after a paint, and where the paint
// put the headings and rows (for clicks), in client pixels.
struct TablePlacement {
  ScrollBarGeometry scrollBar;
  int scrollMaximum = 0;
  int printButtonTop = 0;
  int closeButtonTop = 0;
  int headingsTop = 0;     // the first heading row
  int headingsBottom = 0;  // below the last heading row
  int rowsTop = 0;         // the first data row drawn
  int rowHeight = 0;
  int firstRow = 0;  // design row drawn at rowsTop
  int drawnRows = 0;
  std::vector<int> columnLefts;   // x of each data column, then the table's right end
  int fontSize = kTableFontSize;  // points, the font the rows and headings were drawn in
};

// The keys that move the selected row.
enum class TableKey { Up, Down, PageUp, PageDown, Home, End };

// The row under pixel row y of the last paint, or -1 (headings, margins,
// rows not drawn).
int rowAt(const TablePlacement& placement, int y);
// The column under pixel column x within the headings, or -1.
int headingColumnAt(const TablePlacement& placement, int x, int y);

class DesignTableView : public DataTableProto {
 public:
  // `created` is the local time shown as the table's date.
  DesignTableView(DesignTable& table, const DesignParams& params, const std::tm& created);

  // The requirements screen's application and title caption: the title block
  // shows the caption, ANALYSIS opens the application. The window hands them
  // over before it paints, prints or starts an analysis.
  void setApplication(Application application, std::string caption);

  // --- buttons
  void showElectrical();
  // Selects the dimension view of `shape` (0 or 3 toroid, 1 E-core); other
  // shapes keep the current view.
  void showDimensions();
  void showInductance();
  void analyseSelectedRow();
  // Prints the current view in a layout of its own, leaving the window's as
  // it was; false when the printer could not print.
  bool print(Printer& printer);
  void OnClose();

  // The window's layout for `window`, measured on `canvas` (which carries
  // the window's font): the headings from the current units, the dimension
  // view of the searched shape, the largest font in which the table fits,
  // the margins, rows and scroll bar. The window lays out before it paints.
  void layOut(Canvas& canvas, const TableWindowMetrics& window);

  // The paint routine (OnActivate): the whole window on `canvas`, whose
  // size is the client area, in the last layout. `buttonHeight` is the
  // PRINT button's height. Painting changes nothing, so the window, a
  // second paint and the printout all see the same state.
  TablePlacement paint(Canvas& canvas, const TableWindowMetrics& window, int buttonHeight) const;

  // Headings from the current units, wire standard and application.
  void refreshHeadings();

  // Called before the window shows or paints: after a new search the first
  // row is selected, the rows are in search order and the date is `now`,
  // the time of the search. False when no new search has run.
  bool noteSearch(const std::tm& now);

  // --- selection: the scroll position, never the end row
  void selectRow(int row);
  // Moves the selection as a key does (a page is the rows drawn less one);
  // true when it moved.
  bool moveSelection(TableKey key);
  // The last row that can be selected.
  int lastSelectableRow() const;

  // --- sorting: a click on a column's heading sorts the rows by it,
  // ascending, and a second click on the same heading descending. The
  // selected design stays selected; the end row stays last.
  void sortByColumn(int column);
  int sortColumn() const { return sortColumn_; }
  bool sortDescending() const { return sortDescending_; }

  // --- copying, as tab-separated text with one heading line: the selected
  // row, or every design row (without the end row), each with every field
  // of designRowFields() as the CSV of the row has it (SI units, full
  // precision), so a paste gives the numbers an export gives.
  std::string selectedRowText();
  std::string tableText();
  // One heading per column of `view`, its heading lines joined by blanks
  // (a dimension view's group name first: "Wound, Overall OD in").
  std::vector<std::string> columnHeadings(TableView view) const;

  // The largest font, at most 11 points and at least 6, in which every
  // heading and row of the current view fits its column on a table
  // `tableWidth` pixels wide and, when `clientHeight` is above 0, at least
  // kMinShownRows rows (or all of them) fit that height below the headings.
  int fittingFontSize(Canvas& canvas, double tableWidth, int clientHeight = 0) const;

  void setHooks(DesignTableHooks hooks) { hooks_ = std::move(hooks); }
  void setScrollPosition(int position);

  const std::string& caption() const { return caption_; }
  TableView view() const { return view_; }
  const HeaderBlock& headings(TableView view) const { return headings_.at(static_cast<std::size_t>(view)); }
  const HeaderBlock& currentHeadings() const { return headings(view_); }
  bool enabled() const { return enabled_; }
  DesignTable& table() { return table_; }
  const DesignTable& table() const { return table_; }

 private:
  void selectView(TableView view);
  // Notes the date, view, sort and selection in the table, where logs and
  // sessions find them.
  void keepShown();
  // What a log or session brought back becomes what the window shows.
  void takeOverRestoredShown(const std::tm& now);
  // The dimension view of the searched shape; other shapes keep the view.
  void selectDimensionView();
  void buildHeadings();
  void drawTitleBlock(Canvas& canvas) const;
  // The requirement lines as the window and the printout show them.
  std::array<RequirementLine, kRequirementLineCount> shownRequirementLines() const;
  void drawRows(Canvas& canvas, int y, std::optional<Color> frame) const;
  // A cell as the window and the printout draw it: the part number of a row
  // that falls short of L1 carries kBelowAskedMark.
  const char* shownCell(TableView view, int row, int column) const;
  // Whether any of rows first .. first + count - 1 carries the mark.
  bool anyBelowAsked(int first, int count) const;
  void drawSortMark(Canvas& canvas, int x, int y, double width) const;
  // Rows 0 to n - 1 are designs; the end row follows them.
  int designRowCount() const;
  // One copied row and the heading line over copied rows: numbers as plain
  // decimals, the wire's gauge number beside its text.
  std::string rowText(int row) const;
  std::string copyHeadingLine() const;
  // One printed page of `count` rows from `first`: title block, requirement
  // lines, headings, rows and the page number.
  void printPage(Canvas& canvas, TableLayout layout, int P, int Q, int first, int count, int page,
                 int pages) const;

  DesignTable& table_;
  const DesignParams& params_;
  Application application_ = Application::DcBiased;
  DesignTableHooks hooks_;
  std::array<HeaderBlock, kTableViews> headings_{};
  TableView view_ = TableView::Electrical;
  std::string caption_ = kElectricalCaption;
  bool enabled_ = true;
  unsigned seenSearch_ = 0;   // the search whose rows the window shows
  unsigned seenRestore_ = 0;  // the last shown state a file brought back that the window took over
  int sortColumn_ = -1;       // -1: the rows are in search order
  bool sortDescending_ = false;
  // What the last layout found: the font of headings and rows, and where
  // the scroll bar goes.
  int layoutFontSize_ = kTableFontSize;
  ScrollBarGeometry scrollBarGeometry_;
  // The marked part numbers shownCell hands out, one slot a row.
  mutable std::array<std::string, kDesignRowSlots> markedParts_;
};

}  // namespace velquor
