// SPDX-License-Identifier: MIT
#include "app/sweep_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>
#include <thread>

#include "app/file_dialogs.h"
#include "display/design_charts.h"
#include "forms/chart_names.h"
#include "forms/requirements_form.h"
#include "forms/sweep_table.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "util/shown_text.h"
#include "util/staged_file.h"

namespace velquor {
namespace {

constexpr int kDefaultSweepValues = 10;

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

SweepDialog::SweepDialog(QWidget* parent)
    : QDialog(parent),
      valueBox_(new QComboBox(this)),
      from_(new QLineEdit(this)),
      to_(new QLineEdit(this)),
      count_(new QLineEdit(this)),
      log_(new QCheckBox("Equal &ratios (logarithmic steps)", this)),
      best_(new QComboBox(this)),
      problem_(new QLabel(this)) {
  setObjectName("SweepDialog");
  setWindowTitle("Sweep");
  valueBox_->setObjectName("SweepValueBox");
  from_->setObjectName("SweepFrom");
  to_->setObjectName("SweepTo");
  count_->setObjectName("SweepCount");
  log_->setObjectName("SweepLog");
  best_->setObjectName("SweepBestBox");
  problem_->setObjectName("SweepProblem");
  problem_->setStyleSheet("color: #b00000");
  problem_->setWordWrap(true);
  best_->addItem("The first kept row", -1);
  for (const TradeoffQuantityInfo& info : tradeoffQuantities())
    best_->addItem("The lowest " + qText(info.label).toLower(), static_cast<int>(info.quantity));

  auto* form = new QFormLayout;
  form->addRow("&Vary:", valueBox_);
  form->addRow("&From:", from_);
  form->addRow("&To:", to_);
  form->addRow("Va&lues:", count_);
  form->addRow("", log_);
  form->addRow("&Report:", best_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* run = buttons->addButton("R&un", QDialogButtonBox::AcceptRole);
  run->setObjectName("SweepRunBtn");
  run->setDefault(true);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName("SweepCancelBtn");
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(form);
  outer->addWidget(problem_);
  outer->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (checkedRange()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Another value to vary starts at its own entry on the screen, not at the range of the one before.
  connect(valueBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    problem_->clear();
    fillRange(index);
  });
}

void SweepDialog::fillRange(int index) {
  if (index < 0 || index >= static_cast<int>(entryTexts_.size())) return;
  const QString text = entryTexts_[static_cast<std::size_t>(index)];
  bool number = false;
  const double value = text.toDouble(&number);
  from_->setText(number ? text : QString());
  to_->setText(number && value > 0 ? QString::fromStdString(sweepValueText(2 * value)) : QString());
}

void SweepDialog::offer(const RequirementsForm& form) {
  const QString previous = valueBox_->currentData().toString();
  choices_ = sweepChoices(form.application());
  const QSignalBlocker block(valueBox_);
  valueBox_->clear();
  for (const SweepChoice& choice : choices_) {
    QString text = qText(choice.label).trimmed();
    if (text.endsWith(':')) text.chop(1);
    text += " (" + qText(choice.key) + (choice.unit.empty() ? "" : ", " + qText(choice.unit)) + ")";
    valueBox_->addItem(text, qText(choice.key));
  }
  entryTexts_.clear();
  for (const SweepChoice& choice : choices_)
    entryTexts_.push_back(QString::fromStdString(form.field(choice.field).text).trimmed());
  const int kept = valueBox_->findData(previous);
  valueBox_->setCurrentIndex(kept >= 0 ? kept : 0);
  if (kept < 0 && !choices_.empty()) {
    // A new value starts at the screen's entry, up to twice it.
    fillRange(valueBox_->currentIndex());
    count_->setText(QString::number(kDefaultSweepValues));
  }
  problem_->clear();
}

SweepEntries SweepDialog::entries() const {
  SweepEntries entries;
  entries.key = valueBox_->currentData().toString().toStdString();
  entries.from = from_->text().toStdString();
  entries.to = to_->text().toStdString();
  entries.count = count_->text().toStdString();
  entries.logarithmic = log_->isChecked();
  const int best = best_->currentData().toInt();
  if (best >= 0) entries.best = static_cast<TradeoffQuantity>(best);
  return entries;
}

std::optional<SweepRange> SweepDialog::checkedRange() {
  std::string error;
  std::optional<SweepRange> range = sweepRangeOf(entries(), choices_, error);
  problem_->setText(QString::fromStdString(error));
  return range;
}

SweepWindow::SweepWindow(const Workbench& bench, MessageService& messages, FileDialogs& dialogs,
                         QWidget* parent)
    : ChartWindow(messages, dialogs, parent),
      bench_(bench),
      dialog_(new SweepDialog(this)),
      table_(new QTableWidget(this)),
      csvButton_(new QPushButton("EXPORT CSV", this)) {
  setObjectName("SweepWindow");
  table_->setObjectName("SweepTable");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setSideWidget(table_);
  csvButton_->setObjectName("ExportCsvBtn");
  csvButton_->setToolTip("Saves the table of the sweep as a CSV file");
  controls()->addWidget(csvButton_);
  connect(csvButton_, &QPushButton::clicked, this, &SweepWindow::exportCsvClick);
  connect(dialog_, &QDialog::accepted, this, [this] {
    const std::optional<SweepRange> range = dialog_->checkedRange();
    if (range && form_ != nullptr) runSweep(*form_, *range, dialog_->entries().best);
  });
  // A click on a point shows its step's line in the table.
  setPickHandler([this](const ChartPick& pick) {
    if (pick.point.item >= 0 && pick.point.item < table_->rowCount()) {
      table_->selectRow(pick.point.item);
      table_->scrollToItem(table_->item(pick.point.item, 0));
    }
  });
  resize(std::max(width(), 1200), height());
}

void SweepWindow::openDialog(const RequirementsForm& form) {
  form_ = &form;
  dialog_->offer(form);
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

void SweepWindow::runSweep(const RequirementsForm& form, const SweepRange& range,
                           std::optional<TradeoffQuantity> best) {
  form_ = &form;
  const int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  run_ = runScreenSweep(bench_, screenSweepStart(form), range, best, jobs);
  std::vector<Chart> charts = sweepCharts(run_.range, run_.unit, run_.steps);
  setCharts(std::move(charts), 2, sweepChartStem(range.key));
  setWindowTitle("Sweep of " + QString::fromStdString(range.key) + ": " + QString::number(range.count) +
                 " values from " + QString::fromStdString(sweepValueText(range.from)) + " to " +
                 QString::fromStdString(sweepValueText(range.to)) +
                 (range.logarithmic ? ", equal ratios" : ""));

  const std::vector<std::string> headings = sweepHeadings(run_);
  table_->clear();
  table_->setColumnCount(static_cast<int>(headings.size()));
  table_->setRowCount(static_cast<int>(run_.steps.size()));
  QStringList labels;
  for (const std::string& heading : headings) labels << QString::fromStdString(heading);
  table_->setHorizontalHeaderLabels(labels);
  for (int row = 0; row < table_->rowCount(); ++row) {
    const std::vector<std::string> cells = sweepCells(run_.steps[static_cast<std::size_t>(row)]);
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(column)]));
      // Numbers right-aligned, texts (the part number, the message) left.
      const bool text = column == 2 || column + 1 == static_cast<int>(cells.size());
      item->setTextAlignment((text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      table_->setItem(row, column, item);
    }
  }
  table_->resizeColumnsToContents();
  show();
  raise();
  activateWindow();
}

bool SweepWindow::exportCsvTo(const std::string& path, std::string& error) const {
  std::ostringstream text;
  writeSweepCsv(run_, text);
  StagedFile staged;
  if (!staged.open(path, error)) return false;
  if (!staged.write(text.str())) {
    error = "the file could not be written";
    return false;
  }
  return staged.commit(error);
}

void SweepWindow::exportCsvClick() {
  std::string path = dialogs_.saveFileName("EXPORT CSV", "CSV file (*.csv)|*.CSV", fileStem() + ".csv");
  if (path.empty()) return;
  std::string error;
  if (!exportCsvTo(path, error))
    messages_.show("EXPORT CSV", "Cannot write " + shownPath(path) + ": " + error);
}

}  // namespace velquor
