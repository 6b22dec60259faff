// SPDX-License-Identifier: MIT
// "TRADE-OFFS" of the design table window: the kept rows on two quantities
// the user chooses, the Pareto-optimal rows joined; hovering names the row
// and a click selects it in the table.
#pragma once

#include <functional>

#include "app/chart_window.h"
#include "design/tradeoff.h"

class QComboBox;

namespace velquor {

class DesignTable;

class TradeoffWindow final : public ChartWindow {
  Q_OBJECT
 public:
  // `selectedRow` says which row the table has selected; `selectRow` selects one.
  TradeoffWindow(const DesignTable& table, MessageService& messages, FileDialogs& dialogs,
                 std::function<int()> selectedRow, std::function<void(int)> selectRow,
                 QWidget* parent = nullptr);

  // The chart again from the table's kept rows, on the chosen quantities.
  void refreshChart();
  // Chooses the quantities (the combo boxes follow) and redraws.
  void chooseAxes(TradeoffQuantity x, TradeoffQuantity y);
  TradeoffQuantity xQuantity() const;
  TradeoffQuantity yQuantity() const;
  QComboBox* xBox() const { return xBox_; }
  QComboBox* yBox() const { return yBox_; }

  // The kept rows of the table: none before a search has kept one.
  static int keptRows(const DesignTable& table);

 private:
  const DesignTable& table_;
  std::function<int()> selectedRow_;
  std::function<void(int)> selectRow_;
  QComboBox* xBox_;
  QComboBox* yBox_;
};

}  // namespace velquor
