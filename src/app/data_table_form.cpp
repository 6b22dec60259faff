// SPDX-License-Identifier: MIT
#include "app/data_table_form.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>

#include "app/analysis_form_widget.h"
#include "app/file_dialogs.h"
#include "app/graph_windows.h"
#include "app/qt_canvas.h"
#include "app/qt_printer.h"
#include "app/tradeoff_window.h"
#include "display/achieved_line.h"
#include "exchange/mas_files.h"
#include "forms/analysis_mas.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "util/fixed_text.h"

namespace velquor {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

// The width at which the electrical view fits in the table's 11 point
// font: a value of six places and its gap in 90 % of a 48-unit column.
int naturalTableWidth(const QFont& font, int scrollBarWidth) {
  const QFontMetrics metrics(font);
  const double perUnit =
      (metrics.horizontalAdvance("000.00") + 1.5 * metrics.horizontalAdvance("_")) / 0.9 / 48;
  return static_cast<int>(perUnit * 624 / 0.92) + scrollBarWidth;
}

}  // namespace

TDataTablPFE::TDataTablPFE(Workbench& bench, QWidget* parent, const std::tm& created)
    : QWidget(parent, Qt::Window),
      bench_(bench),
      logic_(bench.table, bench.params, created),
      ScrollBar1(new QScrollBar(Qt::Vertical, this)),
      PrintBtn(makeButton(this, "PrintBtn", "PRINT")),
      CloseBtn(makeButton(this, "CloseBtn", "CLOSE")),
      Button1(makeButton(this, "Button1", "DISPLAY ELECTRICAL")),
      Button2(makeButton(this, "Button2", "DISPLAY DIMENSIONS")),
      Button3(makeButton(this, "Button3", "INDUCTANCE")),
      Button5(makeButton(this, "Button5", "ANALYSIS")),
      TradeoffsBtn(makeButton(this, "TradeoffsBtn", "TRADE-OFFS")),
      AchievedLabel(new QLabel(this)),
      MasBtn(makeButton(this, "MasBtn", kMasExportTitle)) {
  setObjectName("TDataTablPFE");
  AchievedLabel->setObjectName("AchievedLabel");
  setWindowTitle(QString::fromUtf8(logic_.caption().c_str()));
  QFont tableFont = font();
  tableFont.setPointSize(kTableFontSize);
  setFont(tableFont);
  // The buttons keep the desktop's font; the table's larger one would make
  // their row wider than a small screen.
  QFont buttonFont = QApplication::font();
  buttonFont.setPointSizeF(buttonFont.pointSizeF());
  for (QPushButton* button : {PrintBtn, CloseBtn, Button1, Button2, Button3, Button5, TradeoffsBtn, MasBtn})
    button->setFont(buttonFont);
  TradeoffsBtn->setToolTip("Chart two quantities of the kept designs against each other");
  AchievedLabel->setFont(buttonFont);
  MasBtn->hide();

  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1280, 1024);
  const QRect available = screen != nullptr ? screen->availableGeometry() : area;
  const WindowGeometry g = DataTableProto::creationGeometry(area.width(), area.height());
  // Wide enough for the table in its own font where the screen allows, and
  // never wider or taller than the screen (a frame of some 40 pixels).
  const int width = std::min(std::max(g.width, naturalTableWidth(tableFont, ScrollBar1->sizeHint().width())),
                             available.width());
  const int height = std::min(g.height, available.height() - 40);
  const int left = std::clamp(available.left() + g.left, available.left(), available.right() - width + 1);
  const int top = std::clamp(available.top() + g.top, available.top(), available.bottom() - height - 39);
  setGeometry(left, top, width, height);
  setFocusPolicy(Qt::StrongFocus);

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
  hooks.inductanceGraph = [this](int row, Application application) {
    if (graphs_ != nullptr) graphs_->showInductanceVsCurrent(row, application);
  };
  hooks.analysis = [this](Application application, int row) {
    if (analysis_ != nullptr) analysis_->showAnalysis(application, row);
  };
  logic_.setHooks(std::move(hooks));

  connect(Button1, &QPushButton::clicked, this, [this] { logic_.showElectrical(); });
  connect(Button2, &QPushButton::clicked, this, [this] { logic_.showDimensions(); });
  connect(Button3, &QPushButton::clicked, this, [this] { logic_.showInductance(); });
  connect(Button5, &QPushButton::clicked, this, [this] {
    syncApplication();
    logic_.analyseSelectedRow();
  });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
  addPreviewAction(PrintBtn, [this] { PrintPreviewClick(); });
  connect(TradeoffsBtn, &QPushButton::clicked, this, [this] { TradeoffsBtnClick(); });
  connect(MasBtn, &QPushButton::clicked, this, [this] { ExportMasClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, [this] { logic_.OnClose(); });
}

TDataTablPFE::~TDataTablPFE() = default;

void TDataTablPFE::setFileDialogs(FileDialogs* dialogs) {
  dialogs_ = dialogs;
  MasBtn->setVisible(dialogs_ != nullptr);
  placeButtons();
}

void TDataTablPFE::ExportMasClick() {
  if (dialogs_ == nullptr) return;
  const int row = logic_.selectedRow();
  if (bench_.table.result.hasResults == 0 || row < 0 || row >= bench_.lastSearch.count) {
    bench_.messages.show(kMasMessageCaption, "Select a design row of the table to write as MAS.");
    return;
  }
  const DesignRow& design = bench_.table.row(row);
  const std::string file = dialogs_->saveFileName(kMasExportTitle, kMasFileFilter,
                                                  masFileName(std::string(fieldText(design.partNumber))));
  if (file.empty()) return;
  exportDesignRowMas(bench_, row, file, bench_.messages);
  update();
}

void TDataTablPFE::showDesignTable() {
  logic_.noteSearch(clock_());
  setEnabled(true);
  setWindowTitle(QString::fromUtf8(logic_.caption().c_str()));
  show();
  raise();
  activateWindow();
  update();
  if (tradeoffs_ != nullptr && tradeoffs_->isVisible()) tradeoffs_->refreshChart();
}

void TDataTablPFE::TradeoffsBtnClick() {
  if (dialogs_ == nullptr) return;
  if (TradeoffWindow::keptRows(bench_.table) == 0) {
    bench_.messages.show("TRADE-OFFS", "No design has been kept yet: run a design first.");
    return;
  }
  if (tradeoffs_ == nullptr) {
    tradeoffs_ = new TradeoffWindow(
        bench_.table, bench_.messages, *dialogs_, [this] { return logic_.selectedRow(); },
        [this](int row) {
          logic_.selectRow(row);
          selectionMoved();
        },
        this);
  }
  tradeoffs_->refreshChart();
  tradeoffs_->show();
  tradeoffs_->raise();
  tradeoffs_->activateWindow();
}

void TDataTablPFE::syncApplication() {
  // The rows' own requirement, not the title the requirements screen shows now.
  logic_.setApplication(bench_.requirements.accepted().application, bench_.requirements.acceptedTitle());
}

void TDataTablPFE::PrintBtnClick() {
  QtPrinter systemPrinter(&bench_.messages);
  Printer& printer = printer_ != nullptr ? *printer_ : systemPrinter;
  syncApplication();
  if (!logic_.print(printer) && !printer.errorText().empty())
    bench_.messages.show("PRINT", printer.errorText());
  update();
}

void TDataTablPFE::PrintPreviewClick() {
  syncApplication();
  previewPrintout(this, bench_.messages, PageOrientation::Landscape, "Design data table",
                  [this](Printer& printer) { return logic_.print(printer); });
  update();
}

int TDataTablPFE::placeButtons() {
  // Left to right along the top, PRINT and CLOSE at the right end; a
  // window too narrow for one row wraps them into more.
  const int margin = std::max(4, width() / 40);
  const int gap = 8;
  const int buttonHeight = PrintBtn->sizeHint().height();
  int x = margin;
  int y = 4;
  auto place = [&](QPushButton* button, int buttonWidth) {
    if (x > margin && x + buttonWidth > width() - margin) {
      x = margin;
      y += buttonHeight + 4;
    }
    const QRect rect(x, y, buttonWidth, buttonHeight);
    if (button->geometry() != rect) button->setGeometry(rect);
    x += buttonWidth + gap;
  };
  for (QPushButton* button : {Button1, Button2, Button3, Button5, TradeoffsBtn, MasBtn})
    if (!button->isHidden()) place(button, button->sizeHint().width() + 16);
  const int sideWidth = std::max(PrintBtn->sizeHint().width(), CloseBtn->sizeHint().width()) + 16;
  // PRINT and CLOSE at the right end of the last row when they fit there.
  const int rightStart = width() - margin - 2 * sideWidth - gap;
  if (x <= rightStart) x = rightStart;
  place(PrintBtn, sideWidth);
  place(CloseBtn, sideWidth);
  // The selected row's achieved values, one line below the buttons.
  y += buttonHeight + 4;
  const QString text = achievedText();
  if (AchievedLabel->text() != text) AchievedLabel->setText(text);
  AchievedLabel->setVisible(!text.isEmpty());
  if (text.isEmpty()) return y;
  const int lineHeight = AchievedLabel->fontMetrics().height() + 2;
  const QRect line(margin, y, std::max(1, width() - 2 * margin), lineHeight);
  if (AchievedLabel->geometry() != line) AchievedLabel->setGeometry(line);
  return y + lineHeight + 2;
}

QString TDataTablPFE::achievedText() const {
  const DesignTable& table = bench_.table;
  const int row = logic_.selectedRow();
  if (table.result.hasResults != 1 || row < 0 || row >= table.result.rowCount - 1 || row >= kDesignRowSlots)
    return {};
  return QString::fromStdString(achievedLine(table.row(row), table.result));
}

void TDataTablPFE::applyPlacement(const TablePlacement& placement) {
  const int barWidth = ScrollBar1->sizeHint().width();
  const QRect bar(placement.scrollBar.left, placement.scrollBar.top + buttonsHeight_, barWidth,
                  placement.scrollBar.height);
  if (ScrollBar1->geometry() != bar) ScrollBar1->setGeometry(bar);
  if (ScrollBar1->maximum() != placement.scrollMaximum) {
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setMaximum(placement.scrollMaximum);
  }
  if (ScrollBar1->value() != logic_.selectedRow()) {
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setValue(logic_.selectedRow());
  }
}

void TDataTablPFE::paintEvent(QPaintEvent* /*event*/) {
  logic_.noteSearch(clock_());
  // The buttons take a strip along the top (the layout's place for PRINT
  // and CLOSE, four button heights above the bottom, is under the rows of
  // a tall window); the table is painted below it.
  buttonsHeight_ = placeButtons();
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.translate(0, buttonsHeight_);
  painter.setFont(font());
  const int tableHeight = std::max(1, height() - buttonsHeight_);
  QtCanvas canvas(painter, width(), tableHeight);
  TableWindowMetrics window;
  window.windowWidth = width();
  window.windowHeight = tableHeight;
  window.clientWidth = width();
  window.clientHeight = tableHeight;
  const QScreen* current = screen();
  window.screenHeight = current != nullptr ? current->geometry().height() : 1024;
  window.scrollBarWidth = ScrollBar1->sizeHint().width();
  syncApplication();
  logic_.layOut(canvas, window);
  TablePlacement placement = logic_.paint(canvas, window, PrintBtn->sizeHint().height());
  painter.end();
  // Window pixels, for the clicks.
  placement.headingsTop += buttonsHeight_;
  placement.headingsBottom += buttonsHeight_;
  placement.rowsTop += buttonsHeight_;
  placement_ = placement;
  applyPlacement(placement);
}

void TDataTablPFE::selectionMoved() {
  if (tradeoffs_ != nullptr && tradeoffs_->isVisible()) tradeoffs_->refreshChart();
  if (ScrollBar1->value() != logic_.selectedRow()) {
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setMaximum(std::max(ScrollBar1->maximum(), logic_.selectedRow()));
    ScrollBar1->setValue(logic_.selectedRow());
  }
  update();
}

void TDataTablPFE::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
  if (event->key() == Qt::Key_C && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    copyTable();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    copySelectedRow();
    return;
  }
  static constexpr std::pair<int, TableKey> kKeys[] = {
      {Qt::Key_Up, TableKey::Up},         {Qt::Key_Down, TableKey::Down},
      {Qt::Key_PageUp, TableKey::PageUp}, {Qt::Key_PageDown, TableKey::PageDown},
      {Qt::Key_Home, TableKey::Home},     {Qt::Key_End, TableKey::End}};
  for (const auto& [key, move] : kKeys) {
    if (event->key() == key) {
      logic_.moveSelection(move);
      selectionMoved();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void TDataTablPFE::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  const int row = rowAt(placement_, at.y());
  if (row >= 0) {
    logic_.selectRow(row);
    selectionMoved();
    return;
  }
  const int column = headingColumnAt(placement_, at.x(), at.y());
  if (column >= 0) {
    logic_.sortByColumn(column);
    selectionMoved();
  }
}

void TDataTablPFE::wheelEvent(QWheelEvent* event) {
  // One row per notch (120 eighths of a degree); a notch down moves down.
  wheelRemainder_ += event->angleDelta().y();
  const int steps = wheelRemainder_ / 120;
  wheelRemainder_ -= steps * 120;
  for (int i = 0; i < std::abs(steps); ++i) logic_.moveSelection(steps > 0 ? TableKey::Up : TableKey::Down);
  if (steps != 0) selectionMoved();
  event->accept();
}

void TDataTablPFE::copySelectedRow() {
  const std::string text = logic_.selectedRowText();
  if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TDataTablPFE::copyTable() {
  const std::string text = logic_.tableText();
  if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace velquor
