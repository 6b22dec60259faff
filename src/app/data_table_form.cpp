// SPDX-License-Identifier: MIT
#include "app/data_table_form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "app/analysis_form_widget.h"
#include "app/graph_windows.h"
#include "app/qt_canvas.h"
#include "app/qt_printer.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

TDataTablPFE::TDataTablPFE(Workbench& bench, QWidget* parent, const std::tm& created)
    : QWidget(parent, Qt::Window),
      bench_(bench),
      logic_(bench.table, bench.params, bench.requirements, created),
      ScrollBar1(new QScrollBar(Qt::Vertical, this)),
      PrintBtn(makeButton(this, "PrintBtn", "PRINT")),
      CloseBtn(makeButton(this, "CloseBtn", "CLOSE")),
      Button1(makeButton(this, "Button1", "DISPLAY ELECTRICAL")),
      Button2(makeButton(this, "Button2", "DISPLAY DIMENSIONS")),
      Button3(makeButton(this, "Button3", "INDUCTANCE")),
      Button5(makeButton(this, "Button5", "ANALYSIS")) {
  setObjectName("TDataTablPFE");
  setWindowTitle(QString::fromUtf8(logic_.caption().c_str()));
  QFont tableFont = font();
  tableFont.setPointSize(kTableFontSize);
  setFont(tableFont);

  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1280, 1024);
  const WindowGeometry g = DataTableProto::creationGeometry(area.width(), area.height());
  setGeometry(area.left() + g.left, area.top() + g.top, g.width, g.height);

  ScrollBar1->setObjectName("ScrollBar1");
  ScrollBar1->setRange(0, logic_.scrollBar().maximum);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setPageStep(TableScrollBar::kLargeChange);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int value) {
    logic_.setScrollPosition(value);
    update();
  });

  DesignTableHooks hooks;
  hooks.repaint = [this] {
    setWindowTitle(QString::fromUtf8(logic_.caption().c_str()));
    setEnabled(true);
    update();
  };
  hooks.close = [this] { close(); };
  hooks.inductanceGraph = [this](int row, int application) {
    if (graphs_ != nullptr) graphs_->showInductanceVsCurrent(row, application);
  };
  hooks.analysis = [this](int application, int row) {
    if (analysis_ != nullptr) analysis_->showAnalysis(static_cast<ApplicationType>(application), row);
  };
  logic_.setHooks(std::move(hooks));

  connect(Button1, &QPushButton::clicked, this, [this] { logic_.ElectricalClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { logic_.DimensionClick(); });
  connect(Button3, &QPushButton::clicked, this, [this] { logic_.InductanceClick(); });
  connect(Button5, &QPushButton::clicked, this, [this] { logic_.AnalysisBtnClick(); });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, [this] { logic_.OnClose(); });
}

TDataTablPFE::~TDataTablPFE() = default;

void TDataTablPFE::showDesignTable() {
  setEnabled(true);
  setWindowTitle(QString::fromUtf8(logic_.caption().c_str()));
  show();
  raise();
  activateWindow();
  update();
}

void TDataTablPFE::PrintBtnClick() {
  QtPrinter systemPrinter(&bench_.messages);
  Printer& printer = printer_ != nullptr ? *printer_ : systemPrinter;
  if (!logic_.PrintBtnClick(printer) && !printer.errorText().empty())
    bench_.messages.show("PRINT", printer.errorText());
  update();
}

void TDataTablPFE::applyPlacement(const TablePlacement& placement) {
  const int barWidth = ScrollBar1->sizeHint().width();
  const QRect bar(placement.scrollBar.left, placement.scrollBar.top, barWidth, placement.scrollBar.height);
  if (ScrollBar1->geometry() != bar) ScrollBar1->setGeometry(bar);
  if (ScrollBar1->maximum() != placement.scrollMaximum) {
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setMaximum(placement.scrollMaximum);
  }
  if (ScrollBar1->value() != logic_.selectedRow()) {
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setValue(logic_.selectedRow());
  }

  // The buttons in one row along the top, above the title block: the
  // layout's place for PRINT and CLOSE (four button heights above the
  // bottom) is covered by the data rows on screens between 720 and about
  // 920 pixels high, where the rows grow with the window.
  const int margin = logic_.layout().leftMargin;
  const int gap = 8;
  const int buttonHeight = PrintBtn->sizeHint().height();
  const int top = std::max(2, (logic_.layout().topMargin - buttonHeight) / 2);
  int x = margin;
  for (QPushButton* button : {Button1, Button2, Button3, Button5}) {
    const QRect place(x, top, button->sizeHint().width() + 16, buttonHeight);
    if (button->geometry() != place) button->setGeometry(place);
    x += place.width() + gap;
  }
  const int sideWidth = CloseBtn->sizeHint().width() + 16;
  const QRect closeRect(std::max(x + sideWidth + gap, width() - margin - sideWidth), top, sideWidth,
                        buttonHeight);
  const QRect print(closeRect.left() - gap - sideWidth, top, sideWidth, buttonHeight);
  if (PrintBtn->geometry() != print) PrintBtn->setGeometry(print);
  if (CloseBtn->geometry() != closeRect) CloseBtn->setGeometry(closeRect);
}

void TDataTablPFE::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setFont(font());
  QtCanvas canvas(painter, width(), height());
  TableWindowMetrics window;
  window.windowWidth = width();
  window.windowHeight = isWindow() ? frameGeometry().height() : height();
  window.clientWidth = width();
  window.clientHeight = height();
  const QScreen* current = screen();
  window.screenHeight = current != nullptr ? current->geometry().height() : 1024;
  window.scrollBarWidth = ScrollBar1->sizeHint().width();
  const TablePlacement placement = logic_.paint(canvas, window, PrintBtn->sizeHint().height());
  painter.end();
  applyPlacement(placement);
}

}  // namespace velquor
