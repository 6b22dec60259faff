// SPDX-License-Identifier: MIT
#include "app/field_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace velquor {

FormKey formKeyOf(const QKeyEvent& event, char& character) {
  character = 0;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return FormKey::Enter;
    case Qt::Key_Up:
      return FormKey::Up;
    case Qt::Key_Down:
      return FormKey::Down;
    default:
      break;
  }
  const QString text = event.text();
  if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7f) {
    character = static_cast<char>(text[0].unicode());
    return FormKey::Character;
  }
  return FormKey::Other;
}

bool retypeDecimalComma(QLineEdit& edit, QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& keyEvent = static_cast<const QKeyEvent&>(event);
  if (keyEvent.text() != QStringLiteral(",")) return false;
  QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, keyEvent.modifiers(), QStringLiteral("."));
  QCoreApplication::sendEvent(&edit, &point);
  return true;
}

}  // namespace velquor
