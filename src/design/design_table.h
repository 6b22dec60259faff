// SPDX-License-Identifier: MIT
// The design table: the fixed array of design rows the search fills, the
// text tables of the three views, the stacked mark and the result state the
// search hands over. A row's texts are written from what the search handed
// over when a view of the row is first read, so the views of rows nobody
// shows or prints cost nothing; a table is read by one thread at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/required_points.h"
#include "model/application.h"
#include "model/core_record.h"
#include "model/design_row.h"
#include "model/requirement_line.h"

namespace velquor {

inline constexpr int kDesignRowSlots = 120;  // rows of the array, indexed from 0
inline constexpr int kTableCells = 16;       // cells of one text row
inline constexpr int kCellCapacity = 32;     // a cell holds at most 31 characters
inline constexpr int kInitialRowCount = 80;  // rows shown before the first search

enum class TableView : int { Electrical = 0, ToroidDimensions = 1, ECoreDimensions = 2 };
inline constexpr int kTableViews = 3;

// Length unit of the design parameters: 0 metric (mm), 1 and 2 inches.
inline constexpr int kLengthUnitMetric = 0;

// What the last search left for the table window and the inductance graph.
struct DesignTableResult {
  std::uint8_t hasResults = 0;                      // 1 once a search accepted at least one row
  Application application = Application::DcBiased;  // application of the last search
  CoreShape shape = CoreShape::Toroid;              // shape of the last core examined
  char wireStandardName[11] = {};                   // standard name of the last accepted row's wire
  int rowCount = kInitialRowCount;                  // rows to show
  float operatingCurrent = 0;                       // A, the session's first current
  float operatingAcCurrent = 0;                     // A, the session's first AC current
  float operatingResonantPeak = 0;                  // A, the session's resonant peak current
  float operatingMinCurrent = 0;                    // A, the session's minimum current (controlled swing)
  float operatingAcMinCurrent = 0;                  // A rms, the session's second AC current ("ACINDUCTOR")
  Winding winding = Winding::FullWindow;            // the winding the rows were sized for
  float askedInductance = 0;                        // henry, the L1 the search was asked for (0 unknown)
  unsigned searchSerial = 0;                        // counts the searches that accepted a row
  // The rows' resistance at ambient + rise rather than at the ambient.
  bool copperAtWindingTemperature = false;
  // The points the last search held its rows to, set when it starts: the
  // light-load point as it was used (a one-point powerline inductor's L1 at 0 A).
  RequiredPoints required;
};

// How the table window last showed the rows: kept with them, so a log or a
// session saved and opened again shows the table as it was shown.
struct DesignTableShown {
  std::string date;     // the table's date line: when its search ran ("" not yet shown)
  int view = 0;         // TableView of the window
  int sortColumn = -1;  // column of `view` the rows are sorted by; -1 search order
  bool sortDescending = false;
  int selectedRow = 0;  // the selected design row
};

class DesignTable {
 public:
  using Cell = std::array<char, kCellCapacity>;

  DesignTable();

  // Called by the search before its first candidate: sets the stacked mark
  // and clears every cell of every text table.
  void beginDesignTable(float stackedCores);

  // Gives row `rowNumber` its cells in all three text tables. `core` is the
  // core record the search used (stacked), `lengthUnit` the length unit in
  // force and `application` the Application code of the search. The
  // values are kept; each view's texts are written when first read.
  void formatDesignRow(int rowNumber, std::uint8_t catalogKind, const CoreRecord& core, float stackedCores,
                       const BobbinRecord& bobbin, const DesignRow& row, int lengthUnit,
                       Application application);

  // Makes the table what a new one is, keeping its storage: a batch runs
  // one design after another on the same table.
  void reset();

  // Puts rows 0 to order.size() - 1 in a new order, the design rows and
  // their texts together: row i becomes the old row order[i]. `order` must
  // be a permutation of 0 to n - 1.
  void reorderRows(const std::vector<int>& order);

  // Puts back a cell a log or session file kept (cut to 31 characters);
  // a place outside the table is ignored.
  void restoreCell(TableView view, int row, int column, const std::string& text);

  // The text of one cell; "" outside the table.
  const char* cell(TableView view, int row, int column) const;

  // The kTableCells cells of one row of a view, each NUL-terminated: what
  // cell() gives column by column, for writers of whole rows. Empty
  // outside the table.
  std::span<const Cell> rowCells(TableView view, int row) const;
  const std::string& stackedMark() const { return stackedMark_; }

  DesignRow& row(int index) { return rows_->at(static_cast<std::size_t>(index)); }
  const DesignRow& row(int index) const { return rows_->at(static_cast<std::size_t>(index)); }

  DesignTableResult result;
  // Written by the table window as the user works; a file brings it back by
  // `restoreShown`, which the window takes over at its next paint.
  DesignTableShown shown;
  void restoreShown(const DesignTableShown& kept) {
    shown = kept;
    ++shownRestores_;
  }
  unsigned shownRestores() const { return shownRestores_; }
  // The requirement block the requirements form copies on OK.
  std::array<RequirementLine, kRequirementLineCount> requirementLines{};

 private:
  using TextRow = std::array<Cell, kTableCells>;
  using TextTable = std::array<TextRow, kDesignRowSlots>;

  // What one formatDesignRow handed over, kept until its views are written.
  struct RowValues {
    CoreRecord core;
    BobbinRecord bobbin;
    DesignRow row;
    float stackedCores = 1;
    int lengthUnit = 0;
    Application application = Application::DcBiased;
  };

  void setCell(TableView view, int row, int column, std::string_view text) const;
  // The cell holds value as "%*.*f" writes it.
  void setFixedCell(TableView view, int row, int column, double value, int width, int precision) const;
  // Writes the texts of `view` of `row` if they are still to be written.
  void writePendingView(TableView view, int row) const;
  void writePendingRow(int row) const;
  void writeView(TableView view, int rowNumber, const RowValues& values) const;

  // Heap storage keeps the table object small: 120 rows and three tables of
  // 120 × 16 cells.
  std::unique_ptr<std::array<DesignRow, kDesignRowSlots>> rows_;
  std::unique_ptr<std::array<TextTable, kTableViews>> texts_;
  // The values of rows whose views are not all written yet (made on the
  // first formatDesignRow), and per row one bit for each view still to write.
  std::unique_ptr<std::array<RowValues, kDesignRowSlots>> values_;
  mutable std::array<std::uint8_t, kDesignRowSlots> pendingViews_{};
  // Rows 0 .. writtenRows_-1 may hold text or pending views; the rest are
  // empty (every writer of texts_ and of pendingViews_ raises it).
  mutable int writtenRows_ = 0;
  std::string stackedMark_;
  unsigned shownRestores_ = 0;
};

// The wire size as the table shows it: "#%3d" for gauge numbers, "# 0   "
// to "# 0000" for 1/0 to 4/0, "%4.2f" millimetres for metric wire.
std::string tableWireText(const WireRecord& wire);

}  // namespace velquor
