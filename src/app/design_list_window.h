// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

namespace velquor {

class DesignTable;

// A plain list of the design rows with the requirement block, shown after a
// design run and by the Data Display menu.
class DesignListWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit DesignListWindow(const DesignTable& table, QWidget* parent = nullptr);

  // Reloads the requirement lines and the rows from the table and shows the window.
  void showRows();
  void reload();
  QTableWidget* rows() const { return rows_; }
  // The row the graphs and the analysis take: the selected one, else the first.
  int selectedRow() const;
  QLabel* requirementBlock() const { return requirement_; }

 private:
  const DesignTable& table_;
  QLabel* requirement_;
  QTableWidget* rows_;
};

}  // namespace velquor
