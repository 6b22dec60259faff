// SPDX-License-Identifier: MIT
#include "app/qt_canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>

namespace velquor {
namespace {

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toQColor(Color color) { return QColor(color.red, color.green, color.blue); }

}  // namespace

QtCanvas::QtCanvas(QPainter& painter)
    : QtCanvas(painter, painter.device() ? painter.device()->width() : 0,
               painter.device() ? painter.device()->height() : 0) {}

QtCanvas::QtCanvas(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {}

int QtCanvas::deviceDpi() const {
  const QPaintDevice* device = painter_.device();
  const int dpi = device ? device->logicalDpiY() : 96;
  return dpi > 0 ? dpi : 96;
}

void QtCanvas::textOut(int x, int y, std::string_view text) {
  const QFontMetrics metrics(painter_.font(), painter_.device());
  const QPen linePen = painter_.pen();
  painter_.setPen(toQColor(fontColor_));
  // (x, y) is the top-left corner of the text, as on every canvas here.
  painter_.drawText(x, y + metrics.ascent(), toQString(text));
  painter_.setPen(linePen);
}

int QtCanvas::textWidth(std::string_view text) {
  const QFontMetrics metrics(painter_.font(), painter_.device());
  return metrics.horizontalAdvance(toQString(text));
}

int QtCanvas::textHeight(std::string_view /*text*/) {
  const QFontMetrics metrics(painter_.font(), painter_.device());
  return metrics.height();
}

int QtCanvas::fontHeight() const {
  const QFont font = painter_.font();
  if (font.pixelSize() > 0) return font.pixelSize();
  return static_cast<int>(std::lround(font.pointSizeF() * deviceDpi() / 72.0));
}

void QtCanvas::setFontHeight(int pixels) {
  QFont font = painter_.font();
  font.setPixelSize(pixels < 0 ? -pixels : (pixels == 0 ? 1 : pixels));
  painter_.setFont(font);
}

int QtCanvas::fontSize() const {
  const QFont font = painter_.font();
  if (font.pointSize() > 0) return font.pointSize();
  return static_cast<int>(std::lround(font.pixelSize() * 72.0 / deviceDpi()));
}

void QtCanvas::setFontSize(int points) {
  QFont font = painter_.font();
  // Points on this device, so a printer page at 600 dpi gets a readable font.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * deviceDpi() / 72.0))));
  painter_.setFont(font);
}

void QtCanvas::setFontColor(Color color) { fontColor_ = color; }

void QtCanvas::setPenColor(Color color) {
  QPen pen = painter_.pen();
  pen.setColor(toQColor(color));
  painter_.setPen(pen);
}

int QtCanvas::penWidth() const { return painter_.pen().width(); }

void QtCanvas::setPenWidth(int pixels) {
  QPen pen = painter_.pen();
  pen.setWidth(pixels);
  painter_.setPen(pen);
}

void QtCanvas::moveTo(int x, int y) { penPosition_ = QPoint(x, y); }

void QtCanvas::lineTo(int x, int y) {
  const QPoint target(x, y);
  painter_.drawLine(penPosition_, target);
  penPosition_ = target;
}

void QtCanvas::fillRect(int left, int top, int right, int bottom, Color color) {
  painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), toQColor(color));
}

}  // namespace velquor
