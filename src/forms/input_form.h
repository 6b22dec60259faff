// SPDX-License-Identifier: MIT
// The logic of the generic parameter input screen TInputForm: up to sixteen
// entry fields in a navigation list, type-over of a field's old text, the
// key filter of numeric fields, Enter and the arrow keys between fields, and
// a second Enter in a row pressing OK. The widget copies texts in, forwards
// key events with the field that sent them, and moves the focus as told.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/form_keys.h"

namespace velquor {

inline constexpr const char* kSignedCharacters = "-.0123456789";
inline constexpr const char* kPositiveCharacters = ".0123456789";

inline constexpr int kInputFieldSlots = 16;    // entry fields of a form, Param0 .. Param15
inline constexpr int kFieldListCapacity = 16;  // positions of the navigation list
inline constexpr int kInitialFieldCount = 14;
inline constexpr int kFilteredTextCapacity = 12;  // characters the filter reads of a field

// One entry field as the widget shows it.
struct InputField {
  std::string text;
  bool visible = true;
  bool enabled = true;
  bool canFocus() const { return visible && enabled; }
};

// What the widget does after a key.
struct InputKeyOutcome {
  int focusField = -1;  // field (Param number) to give the focus, or -1
  bool pressedOk = false;
};

// The key handlers a field's key-down and key-up events go to.
enum class KeyDownHandler { None, CharKey, ParamKey, ParamPosKey };
enum class KeyUpHandler { None, ParamKeyUp, Own };

class InputForm {
 public:
  InputForm();
  virtual ~InputForm() = default;
  InputForm(const InputForm&) = delete;
  InputForm& operator=(const InputForm&) = delete;

  // --- overridable operations
  // The base lists Param1 to Param11 in positions 0 to 10.
  virtual void setupFieldList();
  virtual void okClick() {}
  // Returns the new Enter count: 0 after a letter or digit key (whose field
  // may be emptied or lose a bad last character), else `enterCount`.
  virtual int keyFilter(FormKey key, char character, const char* allowed, int enterCount);
  // Which handlers field k's keys go to. The base: Param1 counts Enter,
  // Param5 takes positive and Param8 signed numbers, and both move on key-up.
  virtual KeyDownHandler keyDownHandler(int field) const;
  virtual KeyUpHandler keyUpHandler(int field) const;
  // The key-up of a field whose handler is the form's own.
  virtual InputKeyOutcome ownKeyUp(int /*field*/, FormKey /*key*/, char /*character*/) { return {}; }

  // --- events of field k, sent to its handlers
  InputKeyOutcome keyDown(int field, FormKey key, char character = 0);
  InputKeyOutcome keyUp(int field, FormKey key, char character = 0);

  // --- handlers; `field` is the Param number of the field that sent the key
  InputKeyOutcome OnCharKey(int field, FormKey key, char character = 0);
  InputKeyOutcome OnParamKey(int field, FormKey key, char character = 0);
  InputKeyOutcome OnParamPosKey(int field, FormKey key, char character = 0);
  InputKeyOutcome OnParamKeyUp(int field, FormKey key);
  void ParamKeyExit(int field);

  // --- state the widget mirrors
  InputField& field(int k) { return fields_.at(static_cast<std::size_t>(k)); }
  const InputField& field(int k) const { return fields_.at(static_cast<std::size_t>(k)); }
  void setFocus(int k) { focus_ = k; }
  int focus() const { return focus_; }
  bool fresh() const { return fresh_ != 0; }
  void setFresh() { fresh_ = 1; }
  int fieldCount() const { return fieldCount_; }
  // The Param number at list position p, or -1 for an empty slot.
  int listedField(int p) const;

 protected:
  void clearFieldList();
  void setListed(int position, int field);
  void setFieldCount(int count) { fieldCount_ = count; }
  // The list position of the focused field below the field count, or -1.
  int focusedPosition() const;

  std::array<InputField, kInputFieldSlots> fields_;

 private:
  InputKeyOutcome afterEnterCount(int& counter);

  std::array<int, kFieldListCapacity> list_{};
  int fieldCount_ = kInitialFieldCount;
  std::uint8_t fresh_ = 1;
  int focus_ = -1;
  // One Enter counter per key-down handler.
  int charKeyEnters_ = 0;
  int paramKeyEnters_ = 0;
  int posKeyEnters_ = 0;
};

}  // namespace velquor
