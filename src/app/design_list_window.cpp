// SPDX-License-Identifier: MIT
#include "app/design_list_window.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "display/design_table.h"

namespace velquor {
namespace {

constexpr int kElectricalColumns = 12;

QStringList headings(int application) {
  QStringList head = {"Core Part Number", "Price", "AL nH", "Turns", "Wire", "%Fill", "Rdc Ohms"};
  if (application == kResonantApplicationCode) {
    head << "Rac Ohms" << "Bac Gauss";
  } else {
    head << "Bac Gauss" << "%Perm";
  }
  head << "Core Loss W" << "Copper Loss W" << "Temp Rise C";
  return head;
}

}  // namespace

DesignListWindow::DesignListWindow(const DesignTable& table, QWidget* parent)
    : QWidget(parent, Qt::Window), table_(table) {
  setObjectName("DataTablPFE");
  setWindowTitle("ELECTRICAL PROPERTIES DATA");
  auto* layout = new QVBoxLayout(this);
  requirement_ = new QLabel(this);
  requirement_->setObjectName("RequirementLines");
  requirement_->setTextFormat(Qt::PlainText);
  requirement_->setFont(QFont("Monospace"));
  layout->addWidget(requirement_);
  rows_ = new QTableWidget(this);
  rows_->setObjectName("DesignRows");
  rows_->setColumnCount(kElectricalColumns);
  rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
  rows_->setSelectionMode(QAbstractItemView::SingleSelection);
  rows_->verticalHeader()->setVisible(false);
  layout->addWidget(rows_, 1);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(static_cast<int>(0.025 * s.width()), static_cast<int>(0.175 * s.height()));
    resize(static_cast<int>(0.62 * s.width()),
           static_cast<int>((s.height() <= 720 ? 0.8 : 0.67) * s.height()));
  }
  reload();
}

void DesignListWindow::reload() {
  QStringList lines;
  for (const RequirementLine& line : table_.requirementLines) {
    if (line.label[0] == '\0') continue;
    lines << QString("%1 %2 %3").arg(QString(line.label), -34).arg(QString(line.value).trimmed(), 12).arg(line.units);
  }
  requirement_->setText(lines.join('\n'));
  requirement_->setVisible(!lines.isEmpty());

  rows_->setHorizontalHeaderLabels(headings(table_.result.application));
  int count = 0;
  for (int r = 0; r < table_.result.rowCount && r < kDesignRowSlots; ++r) {
    if (table_.cell(TableView::Electrical, r, 0)[0] != '\0') count = r + 1;
  }
  rows_->setRowCount(count);
  for (int r = 0; r < count; ++r) {
    for (int c = 0; c < kElectricalColumns; ++c) {
      auto* item = new QTableWidgetItem(QString(table_.cell(TableView::Electrical, r, c)).trimmed());
      item->setTextAlignment(c == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
      rows_->setItem(r, c, item);
    }
  }
  rows_->resizeColumnsToContents();
  rows_->horizontalHeader()->setStretchLastSection(true);
}

int DesignListWindow::selectedRow() const { return rows_->currentRow() > 0 ? rows_->currentRow() : 0; }

void DesignListWindow::showRows() {
  reload();
  setEnabled(true);
  show();
  raise();
}

}  // namespace velquor
