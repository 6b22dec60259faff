// SPDX-License-Identifier: MIT
#include "app/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace velquor {

void paintProgramIcon(QPainter& painter, int size) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double c = size / 2.0;
  const double outer = size * 0.44;
  const double inner = size * 0.22;
  // The core: a grey ring.
  QPainterPath ring;
  ring.addEllipse(QPointF(c, c), outer, outer);
  ring.addEllipse(QPointF(c, c), inner, inner);
  painter.setPen(QPen(QColor(60, 60, 60), std::max(1.0, size / 48.0)));
  painter.setBrush(QColor(120, 120, 130));
  painter.drawPath(ring);
  // The winding: copper turns across the ring.
  painter.setPen(QPen(QColor(200, 110, 30), std::max(1.5, size / 20.0), Qt::SolidLine, Qt::RoundCap));
  constexpr int kTurns = 12;
  for (int t = 0; t < kTurns; ++t) {
    const double a = 2 * std::numbers::pi * t / kTurns;
    painter.drawLine(
        QPointF(c + (inner - size * 0.03) * std::cos(a), c + (inner - size * 0.03) * std::sin(a)),
        QPointF(c + (outer + size * 0.03) * std::cos(a), c + (outer + size * 0.03) * std::sin(a)));
  }
}

QPixmap programPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paintProgramIcon(painter, size);
  return pixmap;
}

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(programPixmap(size));
  return icon;
}

}  // namespace velquor
