// SPDX-License-Identifier: MIT
#include "forms/input_form.h"

#include <cstring>

namespace velquor {

InputForm::InputForm() {
  clearFieldList();
  setupFieldList();
}

void InputForm::clearFieldList() { list_.fill(-1); }

void InputForm::setListed(int position, int field) {
  if (position < 0 || position >= kFieldListCapacity) return;
  list_[static_cast<std::size_t>(position)] = field >= 0 && field < kInputFieldSlots ? field : -1;
}

void InputForm::setupFieldList() {
  clearFieldList();
  for (int p = 0; p <= 10; ++p) setListed(p, p + 1);
}

int InputForm::listedField(int p) const {
  if (p < 0 || p >= kFieldListCapacity) return -1;
  return list_[static_cast<std::size_t>(p)];
}

int InputForm::focusedPosition() const {
  int found = -1;
  const int count = fieldCount_ < kFieldListCapacity ? fieldCount_ : kFieldListCapacity;
  for (int p = 0; p < count; ++p) {
    if (list_[static_cast<std::size_t>(p)] >= 0 && list_[static_cast<std::size_t>(p)] == focus_) found = p;
  }
  return found;
}

int InputForm::keyFilter(FormKey key, char character, const char* allowed, int enterCount) {
  if (!isLetterOrDigit(key, character)) return enterCount;
  const int position = focusedPosition();
  if (position < 0) return 0;
  InputField& target = field(listedField(position));
  if (fresh_ != 0) {
    target.text.clear();
    fresh_ = 0;
  }
  std::string text = target.text.substr(0, kFilteredTextCapacity);
  // A character outside the set is the one typed last, so only the last
  // character goes; the OK action rejects anything left over.
  if (std::strspn(text.c_str(), allowed) < text.size()) text.pop_back();
  target.text = text;
  return 0;
}

InputKeyOutcome InputForm::afterEnterCount(int& counter) {
  InputKeyOutcome outcome;
  if (counter >= 2) {
    counter = 0;
    outcome.pressedOk = true;
    okClick();
  }
  return outcome;
}

InputKeyOutcome InputForm::OnCharKey(int sender, FormKey key, char /*character*/) {
  focus_ = sender;
  if (key == FormKey::Up || key == FormKey::Down)
    charKeyEnters_ = 0;
  else if (key == FormKey::Enter)
    ++charKeyEnters_;
  return afterEnterCount(charKeyEnters_);
}

InputKeyOutcome InputForm::OnParamKey(int sender, FormKey key, char character) {
  focus_ = sender;
  if (key == FormKey::Up || key == FormKey::Down)
    paramKeyEnters_ = 0;
  else if (key == FormKey::Enter)
    ++paramKeyEnters_;
  else
    paramKeyEnters_ = keyFilter(key, character, kSignedCharacters, paramKeyEnters_);
  return afterEnterCount(paramKeyEnters_);
}

InputKeyOutcome InputForm::OnParamPosKey(int sender, FormKey key, char character) {
  focus_ = sender;
  if (key == FormKey::Up || key == FormKey::Down)
    posKeyEnters_ = 0;
  else if (key == FormKey::Enter)
    ++posKeyEnters_;
  else
    posKeyEnters_ = keyFilter(key, character, kPositiveCharacters, posKeyEnters_);
  return afterEnterCount(posKeyEnters_);
}

InputKeyOutcome InputForm::OnParamKeyUp(int sender, FormKey key) {
  InputKeyOutcome outcome;
  if (!isNavigationKey(key)) return outcome;
  focus_ = sender;
  const int count = fieldCount_ < kFieldListCapacity ? fieldCount_ : kFieldListCapacity;
  if (count <= 0) return outcome;
  int p = focusedPosition();
  if (p < 0) p = 0;
  const int step = key == FormKey::Up ? count - 1 : 1;
  // At most one lap: a list with no focusable field leaves the focus alone.
  for (int tries = 0; tries < count; ++tries) {
    p = (p + step) % count;
    const int candidate = listedField(p);
    if (candidate >= 0 && field(candidate).canFocus()) {
      focus_ = candidate;
      outcome.focusField = candidate;
      return outcome;
    }
  }
  return outcome;
}

void InputForm::ParamKeyExit(int /*field*/) { fresh_ = 1; }

KeyDownHandler InputForm::keyDownHandler(int field) const {
  if (field == 1) return KeyDownHandler::CharKey;
  if (field == 5) return KeyDownHandler::ParamPosKey;
  if (field == 8) return KeyDownHandler::ParamKey;
  return KeyDownHandler::None;
}

KeyUpHandler InputForm::keyUpHandler(int field) const {
  return field == 5 || field == 8 ? KeyUpHandler::ParamKeyUp : KeyUpHandler::None;
}

InputKeyOutcome InputForm::keyDown(int field, FormKey key, char character) {
  setFocus(field);
  switch (keyDownHandler(field)) {
    case KeyDownHandler::CharKey:
      return OnCharKey(field, key, character);
    case KeyDownHandler::ParamKey:
      return OnParamKey(field, key, character);
    case KeyDownHandler::ParamPosKey:
      return OnParamPosKey(field, key, character);
    case KeyDownHandler::None:
    default:
      return {};
  }
}

InputKeyOutcome InputForm::keyUp(int field, FormKey key, char character) {
  setFocus(field);
  switch (keyUpHandler(field)) {
    case KeyUpHandler::ParamKeyUp:
      return OnParamKeyUp(field, key);
    case KeyUpHandler::Own:
      return ownKeyUp(field, key, character);
    case KeyUpHandler::None:
    default:
      return {};
  }
}

}  // namespace velquor
