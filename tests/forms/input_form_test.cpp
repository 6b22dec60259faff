// SPDX-License-Identifier: MIT
// The parameter input form's keyboard: type-over, the key filter, Enter and
// the arrow keys, and the second Enter that presses OK. Keys are typed as a
// widget delivers them: key down, the character inserted, key up.
#include "forms/input_form.h"

#include <gtest/gtest.h>

#include <string>

namespace velquor {
namespace {

class TestForm : public InputForm {
 public:
  void okClick() override { ++okPresses; }
  int okPresses = 0;
};

enum class Filter { Positive, Signed, None };

// Types `keys` into field k: each character goes down through the field's
// handler, is inserted unless it is Enter, and comes up through navigation.
// '\n' is Enter, '^' Up and 'v' Down.
void type(TestForm& form, int k, const std::string& keys, Filter filter = Filter::Positive) {
  for (char ch : keys) {
    const FormKey key = ch == '\n'  ? FormKey::Enter
                        : ch == '^' ? FormKey::Up
                        : ch == 'v' ? FormKey::Down
                                    : FormKey::Character;
    const int field = form.focus() >= 0 ? form.focus() : k;
    if (filter == Filter::Positive)
      form.OnParamPosKey(field, key, ch);
    else if (filter == Filter::Signed)
      form.OnParamKey(field, key, ch);
    else
      form.OnCharKey(field, key, ch);
    if (!isNavigationKey(key)) form.field(field).text += ch;
    const InputKeyOutcome up = form.OnParamKeyUp(field, key);
    if (up.focusField >= 0) form.setFocus(up.focusField);
  }
}

TEST(InputFormTest, KeyFilterCases) {
  struct Case {
    const char* note;
    std::string before;
    bool leftField;  // the fresh flag is set, as after leaving a field
    std::string keys;
    Filter filter;
    std::string after;
  };
  const Case cases[] = {
      {"a bad character goes when the next key goes down", "", false, "12a3", Filter::Positive, "123"},
      {"Enter does not filter", "", false, "12a\n", Filter::Positive, "12a"},
      {"type-over of a field just entered", "1.5", true, "2", Filter::Positive, "2"},
      {"the fresh flag is spent after one key", "1.5", true, "22", Filter::Positive, "22"},
      {"minus in a signed field", "", false, "-40", Filter::Signed, "-40"},
      {"minus in a positive field", "", false, "-40", Filter::Positive, "40"},
      {"a minus is no letter or digit key: it waits for the next", "", false, "1-", Filter::Positive, "1-"},
      {"no filter at all", "", false, "QE-096", Filter::None, "QE-096"},
      {"the filter reads at most 12 characters", "1234567890123", false, "4", Filter::Positive,
       "1234567890124"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    TestForm form;
    form.setFocus(3);
    form.field(3).text = c.before;
    if (c.leftField)
      form.ParamKeyExit(3);
    else {
      // A fresh form types over its first field; start from a spent flag.
      form.OnParamPosKey(3, FormKey::Character, '0');
      form.field(3).text = c.before;
    }
    type(form, 3, c.keys, c.filter);
    EXPECT_EQ(form.field(3).text, c.after);
  }
}

TEST(InputFormTest, SecondEnterInARowPressesOk) {
  struct Case {
    std::string keys;
    int presses;
  };
  const Case cases[] = {
      {"\n\n", 1},     {"\nv\n", 0},  // Down resets the count
      {"\n^\n", 0},    {"\n5\n", 0},  // a digit starts the count again
      {"\n\n\n\n", 2},
  };
  for (const Case& c : cases) {
    TestForm form;
    form.setFocus(1);
    type(form, 1, c.keys);
    EXPECT_EQ(form.okPresses, c.presses) << c.keys.size();
  }
  // OnCharKey counts Enter too, with its own counter.
  TestForm form;
  form.setFocus(1);
  type(form, 1, "\n", Filter::Positive);
  type(form, 1, "\n", Filter::None);
  EXPECT_EQ(form.okPresses, 0);
  type(form, 1, "\n", Filter::None);
  EXPECT_EQ(form.okPresses, 1);
}

TEST(InputFormTest, NavigationSkipsWhatCannotTakeTheFocusAndWraps) {
  TestForm form;
  form.field(2).visible = false;
  form.field(4).enabled = false;
  struct Step {
    int from;
    FormKey key;
    int to;
  };
  // The base lists Param1 .. Param11 in positions 0 .. 10; positions 11 to
  // 13 are empty slots of the 14 in use.
  const Step steps[] = {
      {1, FormKey::Enter, 3}, {1, FormKey::Down, 3},       {3, FormKey::Down, 5},
      {5, FormKey::Up, 3},    {1, FormKey::Up, 11},  // wrap-around from the first to the last focusable
      {11, FormKey::Down, 1}, {1, FormKey::Character, -1},  // other keys do nothing
  };
  for (const Step& s : steps) {
    form.setFocus(s.from);
    EXPECT_EQ(form.OnParamKeyUp(s.from, s.key).focusField, s.to) << s.from << " " << static_cast<int>(s.key);
  }
}

TEST(InputFormTest, NoFocusableFieldEndsTheSearchWithoutMoving) {
  TestForm form;
  for (int k = 0; k < kInputFieldSlots; ++k) form.field(k).visible = false;
  form.setFocus(1);
  EXPECT_EQ(form.OnParamKeyUp(1, FormKey::Down).focusField, -1);
}

TEST(InputFormTest, LetterAndDigitKeys) {
  for (char c : {'0', '9', 'A', 'Z', 'a', 'z'}) EXPECT_TRUE(isLetterOrDigit(FormKey::Character, c)) << c;
  for (char c : {'-', '.', ' ', '/', ':', '@', '[', '`', '{'})
    EXPECT_FALSE(isLetterOrDigit(FormKey::Character, c)) << c;
  // Only a character key types: Enter, Up, Down and other keys never do.
  for (FormKey key : {FormKey::Enter, FormKey::Up, FormKey::Down, FormKey::Other})
    EXPECT_FALSE(isLetterOrDigit(key, 'A')) << static_cast<int>(key);
}

TEST(InputFormTest, AFieldOutsideTheListIsNotFiltered) {
  TestForm form;
  form.setFocus(14);  // not listed
  form.field(14).text = "1a";
  form.OnParamPosKey(14, FormKey::Character, '2');
  EXPECT_EQ(form.field(14).text, "1a");
  EXPECT_TRUE(form.fresh());
}

}  // namespace
}  // namespace velquor
