// SPDX-License-Identifier: MIT
// "SWEEP…" of the requirements screen: a small dialog chooses one of the
// application's requirement values, its range and the row each step
// reports; the sweep runs from the screen's own entries and shows the four
// panels of its results with a table of them beside, exportable as CSV.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "app/chart_window.h"
#include "forms/sweep_request.h"
#include "forms/sweep_runner.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace velquor {

class RequirementsForm;
struct Workbench;

class SweepDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit SweepDialog(QWidget* parent = nullptr);

  // The values of `form`'s application, the current one's text as From.
  void offer(const RequirementsForm& form);
  SweepEntries entries() const;
  // The range of the entries; shows why not and returns none when they do not make one.
  std::optional<SweepRange> checkedRange();

  QComboBox* valueBox() const { return valueBox_; }
  QLineEdit* fromEdit() const { return from_; }
  QLineEdit* toEdit() const { return to_; }
  QLineEdit* countEdit() const { return count_; }
  QCheckBox* logBox() const { return log_; }
  QComboBox* bestBox() const { return best_; }
  QLabel* problem() const { return problem_; }

 private:
  // From and To of choice `index`: its entry on the screen, and twice it.
  void fillRange(int index);

  std::vector<SweepChoice> choices_;
  std::vector<QString> entryTexts_;  // the screen's entry of each choice when offered
  QComboBox* valueBox_;
  QLineEdit* from_;
  QLineEdit* to_;
  QLineEdit* count_;
  QCheckBox* log_;
  QComboBox* best_;
  QLabel* problem_;
};

class SweepWindow final : public ChartWindow {
  Q_OBJECT
 public:
  SweepWindow(const Workbench& bench, MessageService& messages, FileDialogs& dialogs,
              QWidget* parent = nullptr);

  // Offers the dialog for the screen's application; Run sweeps and shows.
  void openDialog(const RequirementsForm& form);
  // Sweeps from the screen's entries and shows the charts and the table.
  void runSweep(const RequirementsForm& form, const SweepRange& range, std::optional<TradeoffQuantity> best);

  const SweepRun& run() const { return run_; }
  SweepDialog* dialog() const { return dialog_; }
  QTableWidget* table() const { return table_; }
  QPushButton* csvButton() const { return csvButton_; }
  // "EXPORT CSV" without the dialog.
  bool exportCsvTo(const std::string& path, std::string& error) const;

 private:
  void exportCsvClick();

  const Workbench& bench_;
  const RequirementsForm* form_ = nullptr;
  SweepRun run_;
  SweepDialog* dialog_;
  QTableWidget* table_;
  QPushButton* csvButton_;
};

}  // namespace velquor
