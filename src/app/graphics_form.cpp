// SPDX-License-Identifier: MIT
#include "app/graphics_form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cctype>

#include "app/figure_writer.h"
#include "app/file_dialogs.h"
#include "app/qt_canvas.h"
#include "app/qt_printer.h"
#include "display/graph_layout.h"
#include "display/graph_paint.h"
#include "display/graph_print.h"
#include "toolkit/message_service.h"
#include "util/shown_text.h"

namespace velquor {

namespace {

// The least size of the buttons; a larger font makes them larger.
constexpr int kButtonHeight = 24;      // pixels
constexpr int kButtonWidth = 100;      // pixels
constexpr int kMinExportWidth = 1200;  // pixels of an exported picture
// The least window, in text lines of the graph's font.
constexpr int kLeastWidthInLines = 34;
constexpr int kLeastHeightInLines = 20;
// Room the frame and the title bar take on the screen.
constexpr int kFrameRoomWidth = 16;
constexpr int kFrameRoomHeight = 100;

QString qText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TGraphicsForm::TGraphicsForm(MessageService& messages, FileDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      messages_(messages),
      dialogs_(dialogs),
      state_(std::make_unique<GraphState>()),
      TitleLabel(new QLabel(this)),
      X_Label(new QLabel(this)),
      Y_label(new QLabel(this)),
      Readout(new QLabel(this)),
      Button_PrintGraph(new QPushButton("PRINT GRAPH", this)),
      Button_Export(new QPushButton("EXPORT", this)) {
  setObjectName("GraphicsForm");
  setWindowTitle(qText(state_->caption));
  TitleLabel->setObjectName("TitleLabel");
  X_Label->setObjectName("X_Label");
  Y_label->setObjectName("Y_label");
  Y_label->setWordWrap(true);
  X_Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  TitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Button_PrintGraph->setObjectName("Button_PrintGraph");
  Button_Export->setObjectName("Button_Export");
  Button_PrintGraph->setGeometry(0, 0, kButtonWidth, kButtonHeight);
  Button_Export->setGeometry(kButtonWidth + 4, 0, kButtonWidth, kButtonHeight);
  Button_PrintGraph->hide();
  Button_Export->hide();
  Y_label->resize(yLabelWidth_, 60);
  Readout->setObjectName("Readout");
  Readout->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Readout->setAttribute(Qt::WA_TransparentForMouseEvents);
  setMouseTracking(true);
  connect(Button_PrintGraph, &QPushButton::clicked, this, [this] { Button_PrintGraphClick(); });
  addPreviewAction(Button_PrintGraph, [this] { previewGraph(); });
  connect(Button_Export, &QPushButton::clicked, this, [this] { Button_ExportClick(); });
  setAttribute(Qt::WA_OpaquePaintEvent);

  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
  // Never so small that the plot is lost between the buttons and the labels
  // (a window of a sixth of a small screen at scale 2), nor larger than the screen.
  QFont graphFont = font();
  graphFont.setPointSize(state_->fontSize);
  const int line = QFontMetrics(graphFont).height();
  setMinimumSize(QSize(kLeastWidthInLines * line, kLeastHeightInLines * line)
                     .boundedTo(area.size() - QSize(kFrameRoomWidth, kFrameRoomHeight)));
  const WindowPlacement place = graphWindowPlacement(area.width(), area.height());
  setGeometry(area.left() + place.left, area.top() + place.top, place.width, place.height);
}

TGraphicsForm::~TGraphicsForm() = default;

void TGraphicsForm::refresh() {
  setWindowTitle(qText(state_->caption));
  TitleLabel->setText(qText(state_->titleLabel));
  X_Label->setText(qText(state_->xLabel));
  Y_label->setText(qText(state_->yLabel));
  placeLabels();
  update();
}

void TGraphicsForm::setYLabelWidth(int width) {
  yLabelWidth_ = std::max(1, width);
  placeLabels();
}

void TGraphicsForm::placeLabels() {
  const int w = width();
  const int h = height();
  TitleLabel->setGeometry(0, 0, w, TitleLabel->sizeHint().height());
  const int xHeight = X_Label->sizeHint().height();
  X_Label->setGeometry(0, h - xHeight - 2, w, xHeight);
  // The y label no wider than its longest line, so that the plot keeps the room.
  const QFontMetrics yMetrics(Y_label->font());
  int lineWidth = 0;
  for (const QString& line : Y_label->text().split('\n'))
    lineWidth = std::max(lineWidth, yMetrics.horizontalAdvance(line));
  Y_label->resize(std::max(1, std::min(yLabelWidth_, lineWidth + 4)), Y_label->height());
  const int yHeight = Y_label->heightForWidth(Y_label->width());
  Y_label->resize(Y_label->width(), yHeight > 0 ? yHeight : Y_label->sizeHint().height());
  Y_label->move(w / 100 + 2, yLabelTop(h, Y_label->height()));
  // The buttons in the window's font, the readout beside them.
  const QSize button = Button_PrintGraph->sizeHint()
                           .expandedTo(Button_Export->sizeHint())
                           .expandedTo({kButtonWidth, kButtonHeight});
  Button_PrintGraph->setGeometry(0, 0, button.width(), button.height());
  Button_Export->setGeometry(button.width() + 4, 0, button.width(), button.height());
  const int readoutLeft = 2 * button.width() + 12;
  Readout->setGeometry(readoutLeft, 2, std::max(1, w - readoutLeft - 8), Readout->fontMetrics().height() + 2);
  Button_PrintGraph->raise();
  Button_Export->raise();
}

GraphControlRoom TGraphicsForm::controlRoom() const {
  GraphControlRoom room;
  room.top = std::max({Button_PrintGraph->geometry().bottom(), Button_Export->geometry().bottom(),
                       Readout->geometry().bottom()}) +
             1;
  if (!TitleLabel->text().isEmpty()) room.top = std::max(room.top, TitleLabel->geometry().bottom() + 1);
  room.bottom = X_Label->text().isEmpty() ? 0 : height() - X_Label->geometry().top();
  room.left = Y_label->text().isEmpty() ? 0 : Y_label->geometry().right() + 1;
  return room;
}

void TGraphicsForm::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const GraphReadout readout = graphReadout(*state_, at.x(), at.y());
  Readout->setText(readout.inside ? QString::fromStdString(readout.text) : QString());
  QWidget::mouseMoveEvent(event);
}

void TGraphicsForm::leaveEvent(QEvent* event) {
  Readout->clear();
  QWidget::leaveEvent(event);
}

void TGraphicsForm::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The strip left of the client area keeps the window colour.
  painter.fillRect(rect(), palette().window());
  QtCanvas canvas(painter, width(), height());
  const GraphControlRoom room = controlRoom();
  paintGraph(*state_, canvas, &room);
  painter.end();
  // Kinds 7 to 9 rescale as they paint; the labels follow the state.
  if (X_Label->text() != qText(state_->xLabel) || Y_label->text() != qText(state_->yLabel) ||
      windowTitle() != qText(state_->caption)) {
    setWindowTitle(qText(state_->caption));
    X_Label->setText(qText(state_->xLabel));
    Y_label->setText(qText(state_->yLabel));
    placeLabels();
    update();  // again, clear of the labels as they are now
  }
  Button_PrintGraph->setVisible(state_->printButtonVisible);
  Button_Export->setVisible(state_->printButtonVisible);
}

void TGraphicsForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeLabels();
  update();
}

void TGraphicsForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

bool TGraphicsForm::printGraphTo(Printer* printer) {
  QtPrinter systemPrinter(&messages_);
  Printer& target = printer != nullptr ? *printer : static_cast<Printer&>(systemPrinter);
  Button_PrintGraph->hide();
  Button_Export->hide();
  const bool printed = printGraph(*state_, target);
  if (!printed && !target.errorText().empty()) messages_.show("PRINT GRAPH", target.errorText());
  // The next ordinary paint shows the buttons again.
  state_->printButtonVisible = false;
  update();
  return printed;
}

void TGraphicsForm::previewGraph() {
  previewPrintout(
      this, messages_, PageOrientation::Landscape, state_->caption,
      [this](Printer& printer) { return printGraph(*state_, printer); }, "PRINT GRAPH");
  // The printout laid the graph out for its page; the next paint lays it out for the window.
  state_->printButtonVisible = false;
  update();
}

bool TGraphicsForm::exportTo(const std::string& path, std::string& error) {
  // The figure paint lays the graph out for the picture's size; the window
  // lays it out again for itself on its next paint.
  // A small window is exported larger, in its own proportions, so that the
  // caption and the labels fit the picture.
  const int w = std::max(1, width());
  const int h = std::max(1, height());
  const double scale = std::max(1.0, static_cast<double>(kMinExportWidth) / w);
  const bool done =
      writeGraphFigure(*state_, path, static_cast<int>(w * scale), static_cast<int>(h * scale), error);
  update();
  return done;
}

void TGraphicsForm::Button_PrintGraphClick() { printGraphTo(nullptr); }

void TGraphicsForm::Button_ExportClick() {
  // The name says what the graph is and of what, so the exports of two
  // families do not overwrite each other.
  std::string path = dialogs_.saveFileName(
      "EXPORT", "SVG picture (*.svg)|*.SVG|PNG image (*.png)|*.PNG|PDF document (*.pdf)|*.PDF",
      graphFileStem(*state_) + ".svg");
  if (path.empty()) return;
  if (figureFormatOf(path) == FigureFormat::Unknown) path += ".svg";
  std::string error;
  if (!exportTo(path, error)) messages_.show("EXPORT", "Cannot write " + shownPath(path) + ": " + error);
}

}  // namespace velquor
