// SPDX-License-Identifier: MIT
// The keys every screen's logic reacts to, as one vocabulary: the widgets map
// their toolkit's key events to a FormKey and, for a character key, its
// character; the logics never see a toolkit's key code.
#pragma once

namespace velquor {

// A character key carries its character beside the FormKey.
enum class FormKey { Enter, Up, Down, Character, Other };

// The keys that count as typing: a letter or a digit. They end a run of
// Enter presses and are the ones the key filters judge.
inline bool isLetterOrDigit(FormKey key, char c) {
  return key == FormKey::Character &&
         ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
}

inline bool isNavigationKey(FormKey key) {
  return key == FormKey::Enter || key == FormKey::Up || key == FormKey::Down;
}

// What the widget does after a key.
struct KeyOutcome {
  int focusField = -1;   // field to move the focus to, or -1 to keep it
  bool startOk = false;  // run the OK action (the second Enter in a row)
};

// Enter, Up and Down on a screen's entry field: Enter moves the focus to
// `nextField` and counts a press, and a second counted Enter asks for OK;
// Up and Down reset the count (the focus moves on their key-up). True when
// `key` was one of the three, with `outcome` set.
inline bool navigationKeyDown(FormKey key, int nextField, int& enterCount, KeyOutcome& outcome) {
  if (key == FormKey::Enter) {
    outcome.focusField = nextField;
    if (++enterCount >= 2) {
      enterCount = 0;
      outcome.startOk = true;
    }
    return true;
  }
  if (key == FormKey::Up || key == FormKey::Down) {
    enterCount = 0;
    return true;
  }
  return false;
}

}  // namespace velquor
