// SPDX-License-Identifier: MIT
// The design data table window TDataTablPFE: paints the table logic through
// QtCanvas, keeps its scroll bar ScrollBar1 and buttons where the logic puts
// them, and forwards the button clicks.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "display/design_table_view.h"

class QPushButton;
class QScrollBar;

namespace velquor {

class GraphWindows;
class Printer;
class TAnalysForm05;
struct Workbench;

class TDataTablPFE final : public QWidget {
  Q_OBJECT
 public:
  // Placed and sized for the primary screen as at start-up; `created` is
  // the time the table shows as its date.
  explicit TDataTablPFE(Workbench& bench, QWidget* parent = nullptr, const std::tm& created = localTimeNow());
  ~TDataTablPFE() override;

  // After a design run or from the menu: enabled, shown, raised, repainted.
  void showDesignTable();

  // Where INDUCTANCE and ANALYSIS go; without them the buttons do nothing.
  void setGraphWindows(GraphWindows* graphs) { graphs_ = graphs; }
  void setAnalysisForm(TAnalysForm05* analysis) { analysis_ = analysis; }
  // Prints on `printer` instead of the system's printer (tests).
  void setPrinter(Printer* printer) { printer_ = printer; }

  DesignTableView& logic() { return logic_; }
  QScrollBar* scrollBar() const { return ScrollBar1; }

  void PrintBtnClick();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyPlacement(const TablePlacement& placement);

  Workbench& bench_;
  DesignTableView logic_;
  GraphWindows* graphs_ = nullptr;
  TAnalysForm05* analysis_ = nullptr;
  Printer* printer_ = nullptr;
  QScrollBar* ScrollBar1;
  QPushButton* PrintBtn;
  QPushButton* CloseBtn;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button5;
};

}  // namespace velquor
