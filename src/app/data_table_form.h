// SPDX-License-Identifier: MIT
// The design data table window TDataTablPFE: paints the table logic through
// QtCanvas, keeps its scroll bar ScrollBar1 and buttons where the logic puts
// them, and forwards the button clicks.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "display/design_table_view.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace velquor {

class FileDialogs;
class GraphWindows;
class Printer;
class TAnalysForm05;
class TradeoffWindow;
struct Workbench;

class TDataTablPFE final : public QWidget {
  Q_OBJECT
 public:
  // Placed and sized for the primary screen as at start-up; `created` is
  // the time the table shows as its date.
  explicit TDataTablPFE(Workbench& bench, QWidget* parent = nullptr, const std::tm& created = localTimeNow());
  ~TDataTablPFE() override;

  // After a design run or from the menu: enabled, shown, raised, repainted.
  // The rows of a new search show with their first row selected.
  void showDesignTable();
  // The clock that dates a new search (tests fix it).
  void setClock(std::function<std::tm()> clock) { clock_ = std::move(clock); }

  // Ctrl+C and Ctrl+Shift+C: the selected row or the whole table on the
  // clipboard as tab-separated text.
  void copySelectedRow();
  void copyTable();
  // Where the last paint put the headings and rows, in window pixels.
  const TablePlacement& placement() const { return placement_; }

  // Where INDUCTANCE and ANALYSIS go; without them the buttons do nothing.
  void setGraphWindows(GraphWindows* graphs) { graphs_ = graphs; }
  void setAnalysisForm(TAnalysForm05* analysis) { analysis_ = analysis; }
  // Prints on `printer` instead of the system's printer (tests).
  void setPrinter(Printer* printer) { printer_ = printer; }
  // Where "Export MAS…" and the trade-off chart's EXPORT ask for their file
  // names; without them the MAS button is hidden and TRADE-OFFS does nothing.
  void setFileDialogs(FileDialogs* dialogs);

  // "TRADE-OFFS": the trade-off chart of the kept rows, beside the table.
  void TradeoffsBtnClick();
  // The trade-off chart window, once TRADE-OFFS opened it.
  TradeoffWindow* tradeoffWindow() const { return tradeoffs_; }

  DesignTableView& logic() { return logic_; }
  // The achieved values of the selected row as the window shows them.
  QString achievedText() const;
  QScrollBar* scrollBar() const { return ScrollBar1; }

  void PrintBtnClick();
  // The pages PRINT prints, in a print preview that can print them.
  void PrintPreviewClick();
  // "Export MAS…": the selected row as a MAS document.
  void ExportMasClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void applyPlacement(const TablePlacement& placement);
  // Lays the buttons out in rows along the top; returns the height they take.
  int placeButtons();
  void selectionMoved();
  // The table shows the requirements screen's application and title.
  void syncApplication();

  Workbench& bench_;
  DesignTableView logic_;
  GraphWindows* graphs_ = nullptr;
  TAnalysForm05* analysis_ = nullptr;
  Printer* printer_ = nullptr;
  FileDialogs* dialogs_ = nullptr;
  TradeoffWindow* tradeoffs_ = nullptr;
  std::function<std::tm()> clock_ = localTimeNow;
  TablePlacement placement_;
  int buttonsHeight_ = 0;  // the strip of buttons above the table
  int wheelRemainder_ = 0;
  QScrollBar* ScrollBar1;
  QPushButton* PrintBtn;
  QPushButton* CloseBtn;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button5;
  QPushButton* TradeoffsBtn;
  QLabel* AchievedLabel;  // what the selected row achieves, one line under the buttons
  QPushButton* MasBtn;
};

}  // namespace velquor
