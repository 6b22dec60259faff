// SPDX-License-Identifier: MIT
#include "app/tradeoff_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "design/design_table.h"
#include "display/design_charts.h"
#include "forms/chart_names.h"

namespace velquor {
namespace {

QComboBox* quantityBox(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const TradeoffQuantityInfo& info : tradeoffQuantities()) {
    QString text = QString::fromUtf8(info.label.data(), static_cast<int>(info.label.size()));
    if (!info.unit.empty())
      text += " (" + QString::fromUtf8(info.unit.data(), static_cast<int>(info.unit.size())) + ")";
    box->addItem(text, static_cast<int>(info.quantity));
  }
  return box;
}

int indexOf(TradeoffQuantity quantity) {
  const auto all = tradeoffQuantities();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].quantity == quantity) return static_cast<int>(i);
  return 0;
}

}  // namespace

TradeoffWindow::TradeoffWindow(const DesignTable& table, MessageService& messages, FileDialogs& dialogs,
                               std::function<int()> selectedRow, std::function<void(int)> selectRow,
                               QWidget* parent)
    : ChartWindow(messages, dialogs, parent),
      table_(table),
      selectedRow_(std::move(selectedRow)),
      selectRow_(std::move(selectRow)),
      xBox_(quantityBox(this, "XAxisBox")),
      yBox_(quantityBox(this, "YAxisBox")) {
  setObjectName("TradeoffWindow");
  auto* across = new QLabel("&Across:", this);
  across->setBuddy(xBox_);
  auto* up = new QLabel("&Up:", this);
  up->setBuddy(yBox_);
  controls()->insertWidget(0, across);
  controls()->insertWidget(1, xBox_);
  controls()->insertSpacing(2, 12);
  controls()->insertWidget(3, up);
  controls()->insertWidget(4, yBox_);
  xBox_->setCurrentIndex(indexOf(TradeoffQuantity::Price));
  yBox_->setCurrentIndex(indexOf(TradeoffQuantity::TotalLoss));
  connect(xBox_, &QComboBox::currentIndexChanged, this, [this] { refreshChart(); });
  connect(yBox_, &QComboBox::currentIndexChanged, this, [this] { refreshChart(); });
  setPickHandler([this](const ChartPick& pick) {
    const int row = chartedTableRow(table_, keptRows(table_), pick.point.item, pick.point.name);
    if (row < 0) return;
    if (selectRow_) selectRow_(row);
    refreshChart();
  });
  refreshChart();
}

int TradeoffWindow::keptRows(const DesignTable& table) {
  if (table.result.hasResults != 1) return 0;
  return std::clamp(table.result.rowCount - 1, 0, kDesignRowSlots - 1);
}

TradeoffQuantity TradeoffWindow::xQuantity() const {
  return static_cast<TradeoffQuantity>(xBox_->currentData().toInt());
}

TradeoffQuantity TradeoffWindow::yQuantity() const {
  return static_cast<TradeoffQuantity>(yBox_->currentData().toInt());
}

void TradeoffWindow::chooseAxes(TradeoffQuantity x, TradeoffQuantity y) {
  {
    const QSignalBlocker blockX(xBox_);
    const QSignalBlocker blockY(yBox_);
    xBox_->setCurrentIndex(indexOf(x));
    yBox_->setCurrentIndex(indexOf(y));
  }
  refreshChart();
}

void TradeoffWindow::refreshChart() {
  const int rows = keptRows(table_);
  const int selected = selectedRow_ ? selectedRow_() : -1;
  const TradeoffQuantity x = xQuantity();
  const TradeoffQuantity y = yQuantity();
  setCharts({tradeoffChart(table_, rows, x, y, selected >= 0 && selected < rows ? selected : -1)}, 1,
            tradeoffChartStem(x, y));
}

}  // namespace velquor
