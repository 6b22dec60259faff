// SPDX-License-Identifier: MIT
#include "forms/requirements_form.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "design/design_params.h"
#include "design/design_table.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// A stand-in catalog pointer: the form only passes it on to the design run.
CoreCatalog* const kSomeCatalog = reinterpret_cast<CoreCatalog*>(0x1000);

class RequirementsFormTest : public ::testing::Test {
 protected:
  RequirementsFormTest() : form(messages, params, table) {
    form.setDesignStarter([this](DesignSession& session) { started = session; });
  }

  void openFor(Application application) {
    form.open(application, CoreShape::Toroid, 0, kSomeCatalog, nullptr);
  }

  // Types `keys` into field k as the widget does: the logic sees each key
  // before the character lands in the text.
  void type(int k, const std::string& keys) {
    for (char c : keys) {
      std::string text = form.field(k).text;
      form.ParamKyDown(k, FormKey::Character, c, text);
      text.push_back(c);
      form.setFieldText(k, text);
    }
  }

  void enter(int k, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) form.setFieldText(k + static_cast<int>(i), values[i]);
  }

  std::string lastMessage() const {
    return messages.messages().empty() ? "" : messages.messages().back().text;
  }

  RecordingMessageService messages;
  DesignParams params;
  DesignTable table;
  RequirementsForm form;
  std::optional<DesignSession> started;
};

TEST_F(RequirementsFormTest, TypeOverThenTheFilterDropsALetter) {
  openFor(Application::DcBiased);
  EXPECT_EQ(form.field(0).text, "  0.00");
  EXPECT_TRUE(form.typeOverArmed());
  type(0, "1a2");  // type-over clears the old text; the letter goes when the 2 is pressed
  EXPECT_EQ(form.field(0).text, "12");
  type(8, "x");  // type-over was used up in field 0: field 8 keeps its text
  EXPECT_EQ(form.field(8).text.back(), 'x');
}

TEST_F(RequirementsFormTest, LeavingAnyFieldArmsTypeOverForTheNext) {
  openFor(Application::DcBiased);
  for (int left : {1, 8}) {
    type(left, "5");
    form.fieldExit(left);
    type(2, "10");  // the padded "  0.00" goes; nothing typed is eaten
    EXPECT_EQ(form.field(2).text, "10") << "after leaving Param" << left;
    form.fieldExit(2);
  }
}

TEST_F(RequirementsFormTest, AcceptsARequirementAndStartsTheDesign) {
  openFor(Application::DcBiased);
  enter(0, {"100", "0", "10", "", "", "12", "5", "100", "-40", "2", "3"});
  ASSERT_TRUE(form.accept()) << lastMessage();
  EXPECT_TRUE(messages.messages().empty());
  ASSERT_TRUE(started.has_value());
  EXPECT_FLOAT_EQ(started->L1, 0.1f);  // µH entry kept in mH
  EXPECT_FLOAT_EQ(started->I1, 10.0f);
  EXPECT_FLOAT_EQ(started->Von, 12.0f);
  EXPECT_FLOAT_EQ(started->Voff, 5.0f);
  EXPECT_FLOAT_EQ(started->fk, 100.0f);
  EXPECT_FLOAT_EQ(started->Ta, -40.0f);  // a negative temperature passes the check
  EXPECT_FLOAT_EQ(params.ambientTemperature(Application::DcBiased), -40.0f);
  EXPECT_FLOAT_EQ(started->stack, 2.0f);
  EXPECT_EQ(started->strands, 3);
  EXPECT_EQ(started->catalog, kSomeCatalog);
  EXPECT_STREQ(table.requirementLines[0].label, "Inductance at Maximum Current:");
  EXPECT_STREQ(table.requirementLines[0].value, "100");
  EXPECT_STREQ(table.requirementLines[0].units, "micro Henries");
  EXPECT_STREQ(table.requirementLines[3].label, "");  // hidden for "DC BIASED"

  // The accepted values come back when the application is shown again.
  form.stepApplication();
  EXPECT_EQ(form.application(), Application::ControlledSwing);
  for (int i = 0; i < 4; ++i) form.stepApplication();
  EXPECT_EQ(form.application(), Application::DcBiased);
  EXPECT_EQ(form.field(0).text, "100.00");
  EXPECT_EQ(form.field(9).text, "2");
  EXPECT_EQ(form.field(10).text, " 3");
}

TEST_F(RequirementsFormTest, TheRecordKeepsWhatEachApplicationLastAccepted) {
  openFor(Application::DcBiased);
  enter(0, {"100", "0", "10", "", "", "12", "5", "100"});
  ASSERT_TRUE(form.accept()) << lastMessage();
  form.stepApplication();
  form.stepApplication();
  ASSERT_EQ(form.application(), Application::PfcBoost);
  enter(0, {"500", "0", "5", "", "", "370", "400", "50"});
  ASSERT_TRUE(form.accept()) << lastMessage();
  // Only the PFC quantities changed; the ON voltage of the DC design stays.
  EXPECT_FLOAT_EQ(form.record().L1, 0.5f);
  EXPECT_FLOAT_EQ(form.record().I1, 5.0f);
  EXPECT_FLOAT_EQ(form.record().Vpfc2, 370.0f);  // Param5 is the peak input
  EXPECT_FLOAT_EQ(form.record().Vpfc1, 400.0f);
  EXPECT_FLOAT_EQ(form.record().Von, 12.0f);
  EXPECT_FLOAT_EQ(form.record().I1, 5.0f);
  EXPECT_FLOAT_EQ(form.entered(Application::DcBiased).I1, 10.0f);
  EXPECT_FLOAT_EQ(form.entered(Application::PfcBoost).fk, 50.0f);

  // The second inductance of a powerline inductor is typed in µH and kept in mH too.
  form.stepApplication();
  ASSERT_EQ(form.application(), Application::AcInductor);
  enter(0, {"1000", "0", "5", "2000", "2", "", "", "60"});
  ASSERT_TRUE(form.accept()) << lastMessage();
  EXPECT_FLOAT_EQ(form.record().L2, 2.0f);
  EXPECT_FLOAT_EQ(form.record().I1rms, 5.0f);
  EXPECT_FLOAT_EQ(form.record().fHz, 60.0f);
  for (int i = 0; i < 5; ++i) form.stepApplication();
  ASSERT_EQ(form.application(), Application::AcInductor);
  EXPECT_EQ(form.field(3).text, "2000.00");
}

TEST_F(RequirementsFormTest, OkMessagesInTheirOrder) {
  struct Case {
    Application application;
    std::vector<std::string> texts;  // Param0 .. Param10
    std::string message;
  };
  const std::vector<Case> cases = {
      {Application::DcBiased,
       {"100", "0", "1a", "", "", "12", "5", "100", "25", "1", "1"},
       "INVALID CHARACTER in Maximum Current.  1a "},
      {Application::DcBiased,
       {"100", "0", "10", "", "", "12", "5", "100", "25", "0", "5"},
       "ERROR: STACKED CORES and MIN WIRE STRANDS MUST BE GREATER THAN ZERO"},
      {Application::DcBiased,
       {"100", "0", "0", "", "", "12", "5", "100", "25", "1", "1"},
       "Peak Current must be greater than 1 uA"},
      // zero current and zero inductance: only the later inductance check shows
      {Application::DcBiased,
       {"0", "0", "0", "", "", "12", "5", "100", "25", "1", "1"},
       "SPECIFIED INDUCTANCE:  0.0 nH is beyond the 100 nano H lower Limit "},
      {Application::PfcBoost,
       {"100", "0", "5", "", "", "0", "400", "100", "25", "1", "1"},
       " Invalid voltage and/or frequency for PFC Boost Regulator"},
      {Application::ControlledSwing,
       {"100", "0", "10", "100", "1", "12", "5", "100", "25", "1", "1"},
       "Inductance at Max current must be < Inductance at Min current "},
      {Application::ControlledSwing,
       {"100", "0", "10", "200", "0", "12", "5", "100", "25", "1", "1"},
       "Both Currents must be greater than 1 uA"},
      {Application::ControlledSwing,
       {"100", "0", "10", "200", "10", "12", "5", "100", "25", "1", "1"},
       "Min Current must be less than Max Current"},
      {Application::ControlledSwing,
       {"100", "0", "10", "0.05", "1", "12", "5", "100", "25", "1", "1"},
       "Inductance at Max current must be < Inductance at Min current "},
      {Application::Resonant,
       {"100", "0", "0", "100", "", "", "", "79.6", "25", "1", "1"},
       "Peak Current must be greater than 1 uA"},
      {Application::AcInductor,
       {"100", "0", "0", "200", "1", "", "", "60", "25", "1", "1"},
       "Peak Current must be greater than 1 uA"},
      // Each value within its quantity's range, in the unit it is typed in;
      // the range comes before the requirement's own checks.
      {Application::DcBiased,
       {"99999999999", "0", "0", "", "", "12", "5", "100", "25", "1", "1"},
       "Inductance at Maximum Current must be from 0 to 1e+09 uH.  99999999999 "},
      {Application::DcBiased,
       {"100", "0", "10", "", "", "12", "5", "9999999999", "25", "1", "1"},
       "Frequency must be from 0 to 1e+09 kHz.  9999999999 "},
      {Application::DcBiased,
       {"100", "0", "10", "", "", "12", "5", "100", "300", "1", "1"},
       "Temperature must be from -273.15 to 250 C.  300 "},
      // The construction after its own check.
      {Application::DcBiased,
       {"100", "0", "10", "", "", "12", "5", "100", "25", "200", "0"},
       "ERROR: STACKED CORES and MIN WIRE STRANDS MUST BE GREATER THAN ZERO"},
      {Application::DcBiased,
       {"100", "0", "10", "", "", "12", "5", "100", "25", "200", "1"},
       "Stacked Cores must be from 0.001 to 100.  200 "},
  };
  for (const Case& c : cases) {
    messages.clear();
    started.reset();
    openFor(c.application);
    enter(0, c.texts);
    EXPECT_FALSE(form.accept());
    ASSERT_EQ(messages.messages().size(), 1u) << c.message;
    EXPECT_EQ(messages.messages()[0].caption, "DATA ENTRY ERROR");
    EXPECT_EQ(messages.messages()[0].text, c.message);
    EXPECT_FALSE(started.has_value());
  }
}

TEST_F(RequirementsFormTest, LongAndHugeEntriesAreReadSafely) {
  openFor(Application::DcBiased);
  // Eleven digits are read; a twelfth is refused with the field named, never
  // cut without a word.
  enter(0, {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "999999999999999"});
  EXPECT_FALSE(form.accept());
  EXPECT_EQ(lastMessage(), "Wire Strands. 999999999999999 has more than 11 characters");
  enter(0, {"100", "0", "000000000010", "", "", "12", "5", "100", "25", "1", "1"});
  EXPECT_FALSE(form.accept());
  EXPECT_EQ(lastMessage(), "Maximum Current. 000000000010 has more than 11 characters");
  // An eleven-digit count is read whole, and refused beyond the strands' range.
  enter(0, {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "99999999999"});
  EXPECT_FALSE(form.accept());
  EXPECT_EQ(lastMessage(), "Wire Strands must be from 1 to 10000.  99999999999 ");
  enter(0, {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "10000"});
  ASSERT_TRUE(form.accept()) << lastMessage();
  EXPECT_EQ(started->strands, 10000);
}

TEST_F(RequirementsFormTest, AProgramsNumbersAreTakenWholeAndStoredAsTheFloatTheyRoundTo) {
  // The screen's own texts stay as typed; the others are written as the
  // float the field keeps, so the requirement lines show what was used.
  form.takeProgramNumbers();
  openFor(Application::DcBiased);
  enter(0, {"1e2", "0", "000000000010", "", "", "+12", "5.000000000000001", "100", "-2.5e1", "2e0", "1e1"});
  ASSERT_TRUE(form.accept()) << lastMessage();
  ASSERT_TRUE(started.has_value());
  EXPECT_EQ(started->strands, 10);
  EXPECT_EQ(started->stack, 2.0f);
  EXPECT_EQ(form.record().I1, 10.0f);
  EXPECT_EQ(form.record().Ta, -25.0f);
  const char* lines[] = {"100", "0", "10", "", "", "12", "5", "100", "-25"};
  for (int k = 0; k < kRequirementLineCount; ++k) {
    if (table.requirementLines[static_cast<std::size_t>(k)].label[0] == '\0') continue;
    EXPECT_STREQ(table.requirementLines[static_cast<std::size_t>(k)].value, lines[k]) << k;
  }
}

TEST_F(RequirementsFormTest, MessagesNameTheFieldByLabelOrByOption) {
  // The screen names a field by its label; a front end whose values come as
  // options names the option, and a field no option fills keeps its label.
  struct Case {
    const char* prefix;  // null: the screen's labels
    Application application;
    int field;
    const char* text;
    const char* message;
  } cases[] = {
      {nullptr, Application::DcBiased, 2, "1a", "INVALID CHARACTER in Maximum Current.  1a "},
      {"--", Application::DcBiased, 2, "1a", "INVALID CHARACTER in --I1.  1a "},
      {"", Application::DcBiased, 2, "1a", "INVALID CHARACTER in I1.  1a "},
      {"--", Application::DcBiased, 2, "000000000010", "--I1. 000000000010 has more than 11 characters"},
      {"--", Application::DcBiased, 10, "999999999999",
       "--strands. 999999999999 has more than 11 characters"},
      {"--", Application::Resonant, 3, "000000000010", "--Vpk. 000000000010 has more than 11 characters"},
      {"--", Application::Resonant, 7, "1x", "INVALID CHARACTER in Frequency.  1x "},
      {nullptr, Application::Resonant, 3, "000000000010",
       "Peak inductor voltage. 000000000010 has more than 11 characters"},
  };
  for (const Case& c : cases) {
    RequirementsForm named(messages, params, table);
    if (c.prefix != nullptr) named.nameFieldsByOption(c.prefix);
    named.open(c.application, CoreShape::Toroid, 0, kSomeCatalog, nullptr);
    const char* texts[] = {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"};
    for (int k = 0; k < kRequirementFieldCount; ++k) named.setFieldText(k, texts[k]);
    named.setFieldText(c.field, c.text);
    messages.clear();
    EXPECT_FALSE(named.accept()) << c.message;
    EXPECT_EQ(lastMessage(), c.message);
  }
}

TEST_F(RequirementsFormTest, ResonantFrequencyAndWindingRule) {
  openFor(Application::DcBiased);
  form.WindingBoxChange(0);
  openFor(Application::Resonant);
  EXPECT_EQ(form.windingType(), Winding::SingleLayer);
  EXPECT_FALSE(form.field(4).visible);
  EXPECT_FALSE(form.rippleVisible());
  EXPECT_EQ(form.field(7).unit, "kHertz");
  enter(0, {"100", "0", "2", "100"});
  form.fieldExit(2);
  EXPECT_EQ(form.field(7).text, "79.6");
  form.stepApplication();  // "RESONANT" wraps round to "DC BIASED"
  EXPECT_EQ(form.application(), Application::DcBiased);
  EXPECT_EQ(form.windingType(), Winding::FullWindow);
}

TEST_F(RequirementsFormTest, RelabelsPerApplication) {
  openFor(Application::AcInductor);
  EXPECT_EQ(form.titleCaption(), applicationTitle(Application::AcInductor));
  EXPECT_EQ(form.field(2).unit, "Amperes rms");
  EXPECT_EQ(form.field(7).unit, "Hertz");
  EXPECT_FALSE(form.field(5).visible);
  EXPECT_EQ(form.field(5).label, "");
  openFor(Application::PfcBoost);
  EXPECT_EQ(form.field(5).label, "Peak Regulator Input voltage:");
  EXPECT_EQ(form.field(7).unit, "kHertz");
  EXPECT_TRUE(form.field(5).visible);
  EXPECT_FALSE(form.field(3).visible);
}

TEST_F(RequirementsFormTest, RippleLabelFollowsTheFields) {
  openFor(Application::DcBiased);
  enter(0, {"100", "0", "10", "", "", "12", "5", "100"});
  form.fieldExit(7);
  // V = 2·12·5/17 = 7.06 V; ripple = 7.06 / 100 / 100 × 1000 × 0.5 = 0.353 A
  EXPECT_EQ(form.rippleCaption(), "RIPPLE CURRENT:   0.353 Amperes  p-p");
}

TEST_F(RequirementsFormTest, PfcRippleLabelIsTheBoostRippleOfTheAnalysis) {
  openFor(Application::PfcBoost);
  // 500 µH, 4 A, 325 V peak in (Param5), 400 V out (Param6), 65 kHz:
  // 400 × 0.25 / (500e-6 × 65e3) = 3.077 A, not the buck figure 5.517 A.
  enter(0, {"500", "0", "4", "", "", "325", "400", "65"});
  form.fieldExit(7);
  EXPECT_EQ(form.rippleCaption(), "RIPPLE CURRENT:   3.077 Amperes  p-p");
}

TEST_F(RequirementsFormTest, EnterOnAnEmptyFieldMovesOnWithoutStartingOk) {
  openFor(Application::DcBiased);
  std::string text = "100";
  EXPECT_FALSE(form.ParamKyDown(0, FormKey::Enter, 0, text).startOk);
  std::string empty;  // Rs left open: no limit
  const KeyOutcome outcome = form.ParamKyDown(1, FormKey::Enter, 0, empty);
  EXPECT_FALSE(outcome.startOk);
  EXPECT_EQ(outcome.focusField, 2);
  // The count starts again after the skipped field.
  text = "10";
  EXPECT_FALSE(form.ParamKyDown(2, FormKey::Enter, 0, text).startOk);
  EXPECT_TRUE(form.ParamKyDown(5, FormKey::Enter, 0, text).startOk);
}

TEST_F(RequirementsFormTest, EnterTwiceStartsOkAndTheRingSkipsHiddenFields) {
  openFor(Application::DcBiased);
  std::string text;
  KeyOutcome outcome = form.ParamKyDown(2, FormKey::Enter, 0, text);
  EXPECT_EQ(outcome.focusField, 5);  // Param3 and Param4 are hidden
  EXPECT_FALSE(outcome.startOk);
  text = form.field(5).text;
  form.ParamKyDown(5, FormKey::Character, '3', text);  // a digit resets the count
  text = "3";                                          // as the field now shows
  outcome = form.ParamKyDown(5, FormKey::Enter, 0, text);
  EXPECT_FALSE(outcome.startOk);
  text = "5";
  outcome = form.ParamKyDown(6, FormKey::Enter, 0, text);
  EXPECT_TRUE(outcome.startOk);
  text = "1";
  EXPECT_EQ(form.ParamKyDown(10, FormKey::Enter, 0, text).focusField, 0);  // wraps
  EXPECT_EQ(form.ParamKeyUp(0, FormKey::Up).focusField, 10);
  EXPECT_EQ(form.ParamKeyUp(2, FormKey::Down).focusField, 5);
}

TEST_F(RequirementsFormTest, CancelPutsTheStoredTextsBack) {
  openFor(Application::DcBiased);
  const std::string before = form.field(0).text;
  form.setFieldText(0, "999");
  form.cancel();
  EXPECT_EQ(form.field(0).text, before);
  EXPECT_TRUE(form.closeRequested());
}

}  // namespace
}  // namespace velquor
