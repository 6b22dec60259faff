// SPDX-License-Identifier: MIT
#include "app/chart_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "app/figure_writer.h"
#include "app/file_dialogs.h"
#include "app/qt_canvas.h"
#include "app/qt_printer.h"
#include "app/window_placer.h"
#include "toolkit/message_service.h"
#include "toolkit/printer.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

constexpr int kMinExportWidth = 1200;  // pixels of an exported picture

// The painted charts: paints the window's panel, and tells the window
// where the pointer moves and clicks.
class ChartArea final : public QWidget {
 public:
  ChartArea(ChartWindow& window, ChartPanel& panel) : QWidget(&window), window_(window), panel_(panel) {
    setObjectName("ChartArea");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(480, 320);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtCanvas canvas(painter, width(), height());
    panel_.paint(canvas);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    window_.pointerMovedTo(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) window_.clickedAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
  }
  void leaveEvent(QEvent* event) override {
    window_.pointerMovedTo(QPoint(-1, -1));
    QWidget::leaveEvent(event);
  }

 private:
  ChartWindow& window_;
  ChartPanel& panel_;
};

}  // namespace

ChartWindow::ChartWindow(MessageService& messages, FileDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      messages_(messages),
      dialogs_(dialogs),
      controls_(new QHBoxLayout),
      body_(new QSplitter(Qt::Horizontal, this)),
      area_(new ChartArea(*this, panel_)),
      readout_(new QLabel(this)),
      printButton_(new QPushButton("PRINT", this)),
      exportButton_(new QPushButton("EXPORT", this)) {
  setObjectName("ChartWindow");
  printButton_->setObjectName("PrintBtn");
  exportButton_->setObjectName("ExportBtn");
  printButton_->setToolTip("Prints the chart on a landscape page");
  exportButton_->setToolTip("Saves the chart as an SVG, PNG or PDF file");
  readout_->setObjectName("Readout");
  readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  readout_->setMinimumHeight(readout_->fontMetrics().height() + 4);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 6, 8, 6);
  controls_->addStretch(1);
  controls_->addWidget(printButton_);
  controls_->addWidget(exportButton_);
  outer->addLayout(controls_);
  body_->setObjectName("ChartBody");
  body_->setChildrenCollapsible(false);
  body_->addWidget(area_);
  outer->addWidget(body_, 1);
  outer->addWidget(readout_);

  connect(printButton_, &QPushButton::clicked, this, [this] { printTo(nullptr); });
  addPreviewAction(printButton_, [this] { previewPrint(); });
  connect(exportButton_, &QPushButton::clicked, this, &ChartWindow::exportClick);

  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
  // On a small screen (1366 x 768 at scale 2) the charts give up height so the window stays on it.
  area_->setMinimumSize(std::min(480, available.width() / 2), std::min(320, available.height() / 2));
  resize(std::min(960, available.width() - 40), std::min(680, available.height() - 60));
  // Beside the window it came from the first time, then where it was left.
  WindowPlacer::manage(this, parent);
}

void ChartWindow::setCharts(std::vector<Chart> charts, int columns, const std::string& fileStem) {
  const std::string title = charts.empty() ? std::string() : charts.front().title;
  panel_.setCharts(std::move(charts), columns);
  fileStem_ = fileStem;
  setWindowTitle(QString::fromStdString(title));
  readout_->clear();
  area_->update();
}

void ChartWindow::setSideWidget(QWidget* widget) {
  body_->addWidget(widget);
  body_->setStretchFactor(0, 3);
  body_->setStretchFactor(1, 2);
}

void ChartWindow::pointerMovedTo(QPoint at) {
  const std::string text = panel_.readoutAt(at.x(), at.y());
  readout_->setText(QString::fromStdString(text));
}

void ChartWindow::clickedAt(QPoint at) {
  const std::optional<ChartPick> pick = panel_.pickAt(at.x(), at.y());
  if (pick && onPick_) onPick_(*pick);
}

std::string ChartWindow::printTitle() const {
  const std::string title = windowTitle().toStdString();
  return title.empty() ? fileStem_ : title;
}

bool ChartWindow::printOn(Printer& target) const {
  if (!target.beginDocument(PageOrientation::Landscape, printTitle())) return false;
  paintChartGrid(panel_.charts(), panel_.columns(), target.canvas());
  return target.endDocument();
}

bool ChartWindow::printTo(Printer* printer) {
  QtPrinter systemPrinter(&messages_);
  Printer& target = printer != nullptr ? *printer : static_cast<Printer&>(systemPrinter);
  const bool printed = printOn(target);
  if (!printed && !target.errorText().empty()) messages_.show("PRINT", target.errorText());
  return printed;
}

void ChartWindow::previewPrint() {
  previewPrintout(this, messages_, PageOrientation::Landscape, printTitle(),
                  [this](Printer& printer) { return printOn(printer); });
}

bool ChartWindow::exportTo(const std::string& path, std::string& error) {
  const int w = std::max(1, area_->width());
  const int h = std::max(1, area_->height());
  const double scale = std::max(1.0, static_cast<double>(kMinExportWidth) / w);
  const std::vector<Chart>& charts = panel_.charts();
  const int columns = panel_.columns();
  return writeFigure(
      path, static_cast<int>(w * scale), static_cast<int>(h * scale),
      [&](Canvas& canvas) { paintChartGrid(charts, columns, canvas); }, error);
}

void ChartWindow::exportClick() {
  std::string path = dialogs_.saveFileName(
      "EXPORT", "SVG picture (*.svg)|*.SVG|PNG image (*.png)|*.PNG|PDF document (*.pdf)|*.PDF",
      exportFileName());
  if (path.empty()) return;
  if (figureFormatOf(path) == FigureFormat::Unknown) path += ".svg";
  std::string error;
  if (!exportTo(path, error)) messages_.show("EXPORT", "Cannot write " + shownPath(path) + ": " + error);
}

}  // namespace velquor
