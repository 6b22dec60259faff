// SPDX-License-Identifier: MIT
// Key and focus handling of the entry fields of the requirements and
// parameters screens: the Qt events go to the screen's form logic, and the
// window only moves the focus and presses OK where the logic says.
#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "forms/form_keys.h"

namespace velquor {

// The form key of a Qt key event, with its character for a character key.
FormKey formKeyOf(const QKeyEvent& event, char& character);

// A decimal comma typed into an entry field goes in as the decimal point
// ("1,5" is 1.5, never 15): the point is sent to `edit` in the comma's place,
// through the same filters. True when `event` was that comma (consumed).
bool retypeDecimalComma(QLineEdit& edit, QEvent& event);

// What a window does for its fields.
struct FieldEventActions {
  std::function<void(int from, int to)> moveFocus;  // leave `from` by key and focus `to` (-1: stay)
  std::function<void()> pressOk;                    // the second Enter in a row
  std::function<void(int field)> leaveField;        // the focus left a field by other means
};

// Handles one event of entry field k through `logic` (anything with the
// key-down and key-up operations of the screen logics). Key-down reaches the
// logic before the character goes in, so the logic may clear the text or drop
// its last character; Enter moves the focus and, the second time, presses OK;
// Up and Down move it on key-up. Returns whether the event was consumed, or
// nothing for an event the window passes on. `movingFocus` is true while the
// window itself moves the focus, so that move is not a second exit.
template <typename Logic>
std::optional<bool> handleFieldEvent(Logic& logic, int k, QLineEdit& edit, QEvent& event, bool movingFocus,
                                     const FieldEventActions& actions) {
  switch (event.type()) {
    case QEvent::KeyPress: {
      if (retypeDecimalComma(edit, event)) return true;
      auto& keyEvent = static_cast<QKeyEvent&>(event);
      char character = 0;
      const FormKey key = formKeyOf(keyEvent, character);
      std::string text = edit.text().toStdString();
      const std::string before = text;
      const KeyOutcome outcome = logic.ParamKyDown(k, key, character, text);
      if (text != before) edit.setText(QString::fromStdString(text));  // the caret goes to the end
      if (key == FormKey::Enter) {
        actions.moveFocus(k, outcome.focusField);
        if (outcome.startOk) actions.pressOk();
        return true;
      }
      return key == FormKey::Up || key == FormKey::Down;
    }
    case QEvent::KeyRelease: {
      auto& keyEvent = static_cast<QKeyEvent&>(event);
      if (keyEvent.isAutoRepeat()) return false;
      char character = 0;
      const FormKey key = formKeyOf(keyEvent, character);
      if (key != FormKey::Up && key != FormKey::Down) return false;
      actions.moveFocus(k, logic.ParamKeyUp(k, key).focusField);
      return true;
    }
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
      if (!movingFocus && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        actions.leaveField(k);
      return false;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace velquor
