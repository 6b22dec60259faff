// SPDX-License-Identifier: MIT
#include "forms/params_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/design_params.h"
#include "design/params_log.h"
#include "files/params_log_file.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

class ParamsFormTest : public ::testing::Test {
 protected:
  ParamsFormTest() : form(messages, params) { form.activate(); }

  // Types into field k as the widget does: the logic sees each key before
  // the character lands in the text.
  void type(int k, const std::string& keys) {
    for (char c : keys) {
      std::string text = form.field(k).text;
      form.ParamKyDown(k, FormKey::Character, c, text);
      text.push_back(c);
      form.setFieldText(k, text);
    }
  }

  void enter(const std::vector<std::string>& texts) {
    for (std::size_t k = 0; k < texts.size(); ++k) form.setFieldText(static_cast<int>(k), texts[k]);
  }

  RecordingMessageService messages;
  DesignParams params;
  ParamsForm form;
};

TEST_F(ParamsFormTest, ActivationWritesTheBlock) {
  EXPECT_EQ(form.titleCaption(), "DC BIASED OUTPUT FILTER INDUCTOR");
  const std::vector<std::string> texts = {" 40.00", "150.00", " 40.00", " 40.00", "  1.00",
                                          "  1.00", "0.8330", "  0.25", " 55.00"};
  for (int k = 0; k <= 8; ++k) EXPECT_EQ(form.field(k).text, texts[static_cast<std::size_t>(k)]) << k;
  EXPECT_EQ(form.field(2).label, "MAXIMUM WINDOW FILL FACTOR");
  EXPECT_EQ(form.field(kParamsField1A).name, "Param1A");
  EXPECT_EQ(form.field(kParamsField1A).unit, "AMPERES / Cm Sq");
  EXPECT_TRUE(form.field(1).visible);
  EXPECT_FALSE(form.field(kParamsField1A).visible);
  EXPECT_TRUE(form.typeOverArmed());
  EXPECT_EQ(form.unitsIndex(), kUnitsEnglish);
  EXPECT_EQ(form.gaugeIndex(), kGaugeAwg);
}

TEST_F(ParamsFormTest, TitleCyclesSevenApplications) {
  const std::vector<Application> order = {Application::ControlledSwing, Application::WideSwing,
                                          Application::PfcBoost,        Application::AcInductor,
                                          Application::Resonant,        Application::TesselonDcBiased,
                                          Application::DcBiased};
  for (Application a : order) {
    form.stepApplication();
    EXPECT_EQ(form.application(), a);
    EXPECT_EQ(form.titleCaption(), applicationTitle(a));
  }
}

TEST_F(ParamsFormTest, OkChecksInFieldOrder) {
  struct Case {
    std::vector<std::string> texts;  // Param0 .. Param8
    RecordedMessage message;
  };
  const std::vector<Case> cases = {
      // fill factor 0: the field by its label, the value and the range in "%6.2f"
      {{"40", "150", "0", "40", "1", "1", "0.833", "0.25", "55"},
       {"PARAMETER OUT OF RANGE ERROR",
        "MAXIMUM WINDOW FILL FACTOR. (  0.00) Must Be In The Range:   0.10 To  99.00"}},
      {{"40", "9", "40", "40", "1", "1", "0.833", "0.25", "55"},
       {"PARAMETER OUT OF RANGE ERROR",
        "MINIMUM COPPER AREA. (  9.00) Must Be In The Range:  10.00 To 9999.00"}},
      {{"40", "150", "40", "40", "1", "1", "0.833", "0.25", "251"},
       {"PARAMETER OUT OF RANGE ERROR",
        "AMBIENT TEMPERATURE. (251.00) Must Be In The Range: -200.00 To 250.00"}},
      // the character check runs first, over every field, numbered from 0
      {{"40", "150", "0", "40", "1x", "1", "0.833", "0.25", "55"},
       {"DATA ENTRY ERROR", "INVALID CHARACTER in WIRE RESISTIVITY ADJUST FACTOR.  1x "}},
      {{"40", "150", "40", "40", "1", "1", "0.833", "-0.25", "55"},
       {"DATA ENTRY ERROR", "INVALID CHARACTER in LEAD LENGTH ALLOWANCE.  -0.25 "}},
  };
  for (const Case& c : cases) {
    messages.clear();
    form.activate();
    enter(c.texts);
    EXPECT_FALSE(form.accept());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0], c.message) << messages.messages()[0].text;
    EXPECT_FALSE(form.closeRequested());
  }
}

TEST_F(ParamsFormTest, ValuesBeforeAFailingFieldStayStored) {
  enter({"55", "200", "0", "40", "1", "1", "0.833", "0.25", "55"});
  EXPECT_FALSE(form.accept());
  EXPECT_FLOAT_EQ(params.tempRiseLimit(Application::DcBiased), 55.0f);
  EXPECT_FLOAT_EQ(params.circularMilsPerAmpere(Application::DcBiased), 200.0f);
  EXPECT_FLOAT_EQ(params.windowFillFraction(Application::DcBiased), 0.4f);
}

TEST_F(ParamsFormTest, NegativeAmbientIsTypedAndAccepted) {
  type(8, "40");  // type-over clears the old text
  EXPECT_EQ(form.field(8).text, "40");
  form.setFieldText(8, "-40");
  type(8, "5");  // the minus is allowed in Param8 while typing
  EXPECT_EQ(form.field(8).text, "-405");
  form.setFieldText(8, "-40");
  EXPECT_TRUE(form.accept()) << (messages.messages().empty() ? "" : messages.messages()[0].text);
  EXPECT_FLOAT_EQ(params.ambientTemperature(Application::DcBiased), -40.0f);
  EXPECT_TRUE(form.closeRequested());

  form.activate();
  type(7, "1-");
  type(7, "2");  // elsewhere the minus goes when the next key is pressed
  EXPECT_EQ(form.field(7).text, "12");
}

TEST_F(ParamsFormTest, MetricGaugeConvertsTheCopperArea) {
  form.GaugeBoxChange(0);
  EXPECT_EQ(params.gaugeStd, kGaugeMetric);
  EXPECT_EQ(form.copperField(), kParamsField1A);
  EXPECT_FALSE(form.field(1).visible);
  EXPECT_TRUE(form.field(kParamsField1A).visible);
  EXPECT_EQ(form.field(kParamsField1A).text, "1316.00");  // 1.974e5 / 150
  // 1316 A/cm² is stored as about 150 circular mils per ampere.
  form.setFieldText(kParamsField1A, "1316");
  ASSERT_TRUE(form.accept());
  EXPECT_NEAR(params.circularMilsPerAmpere(Application::DcBiased), 150.0f, 0.01f);

  // Metric and back to AWG: the same circular mils within the rounding;
  // AWG to SWG keeps the field as it is.
  form.activate();
  form.GaugeBoxChange(1);
  EXPECT_EQ(form.field(1).text, "150.00");
  EXPECT_TRUE(form.field(1).visible);
  form.setFieldText(1, "137.5");
  form.GaugeBoxChange(2);
  EXPECT_EQ(form.field(1).text, "137.5");
  form.GaugeBoxChange(5);  // index mod 3
  EXPECT_EQ(params.gaugeStd, kGaugeSwg);
}

TEST_F(ParamsFormTest, ADensityFailingLaterIsNeverStoredAsCircularMils) {
  form.GaugeBoxChange(0);
  form.setFieldText(kParamsField1A, "1974");
  form.setFieldText(2, "0");  // fails after the copper area was stored
  EXPECT_FALSE(form.accept());
  EXPECT_NEAR(params.circularMilsPerAmpere(Application::DcBiased), 100.0f, 0.01f);
}

TEST_F(ParamsFormTest, ADensityIsCheckedAgainstTheCircularMilsRangeItStandsFor) {
  // 10 to 9999 cmil/A are 19.74 to 19740 A/cm²: 15000 A/cm² (13.2 cmil/A) is
  // a limit an engineer may set; 10 A/cm² would be 19740 cmil/A, above the
  // largest copper area the design accepts.
  const struct {
    const char* density;
    bool accepted;
  } cases[] = {{"15000", true},  {"19740", true}, {"19.75", true},
               {"19741", false}, {"10", false},   {"0", false}};
  for (const auto& c : cases) {
    form.activate();
    form.GaugeBoxChange(kGaugeMetric);
    form.setFieldText(kParamsField1A, c.density);
    EXPECT_EQ(form.accept(), c.accepted) << c.density;
    const float stored = params.circularMilsPerAmpere(Application::DcBiased);
    EXPECT_TRUE(stored >= 10.0f && stored <= 9999.0f) << c.density << " stored as " << stored;
    params.gaugeStd = kGaugeAwg;
  }
  ASSERT_FALSE(messages.messages().empty());
  EXPECT_NE(messages.messages().back().text.find("Must Be In The Range:  19.74 To 19740.00"),
            std::string::npos)
      << messages.messages().back().text;
}

TEST_F(ParamsFormTest, ZeroCopperAreaConvertsToZeroNotInfinity) {
  form.setFieldText(1, "0");
  form.GaugeBoxChange(0);
  EXPECT_EQ(form.field(kParamsField1A).text, "  0.00");
}

TEST_F(ParamsFormTest, UnitsTakeEffectOnOk) {
  form.UnitsBoxChange(0);
  EXPECT_EQ(params.units, kUnitsEnglish);
  ASSERT_TRUE(form.accept());
  EXPECT_EQ(params.units, kUnitsMetric);
  EXPECT_FLOAT_EQ(params.dimensionFactor(), 25.4f);
}

TEST_F(ParamsFormTest, CancelPutsBackTheTextsOfTheLastActivationOrOk) {
  form.setFieldText(0, "77");
  form.cancel();
  EXPECT_EQ(form.field(0).text, " 40.00");
  form.setFieldText(0, "60");
  ASSERT_TRUE(form.accept());
  form.setFieldText(0, "99");
  form.cancel();
  EXPECT_EQ(form.field(0).text, "60");
  EXPECT_EQ(form.field(kParamsField1A).text, form.field(1).text);
  EXPECT_TRUE(form.closeRequested());
}

TEST_F(ParamsFormTest, CancelTakesBackAGaugeSwitchExactly) {
  // Switching to the metric gauge converts the copper area into a density;
  // CANCEL restores the gauge, the units choice and the circular mils, and a
  // later OK stores the 150 cmil/A it shows, not 1316.
  form.activate();
  form.GaugeBoxChange(kGaugeMetric);
  form.UnitsBoxChange(kUnitsMetric);
  EXPECT_EQ(form.copperField(), kParamsField1A);
  form.cancel();
  EXPECT_EQ(form.gaugeIndex(), kGaugeAwg);
  EXPECT_EQ(form.unitsIndex(), kUnitsEnglish);
  EXPECT_EQ(form.copperField(), 1);
  EXPECT_TRUE(form.field(1).visible);
  EXPECT_FALSE(form.field(kParamsField1A).visible);
  EXPECT_EQ(form.field(1).text, "150.00");
  form.clearCloseRequest();
  ASSERT_TRUE(form.accept());
  EXPECT_EQ(params.circularMilsPerAmpere(Application::DcBiased), 150.0f);
  EXPECT_EQ(params.gaugeStd, kGaugeAwg);
  EXPECT_EQ(params.units, kUnitsEnglish);
}

TEST_F(ParamsFormTest, KeysNavigateTheVisibleFieldsAndTwoEntersPressOk) {
  std::string text;
  EXPECT_EQ(form.ParamKyDown(0, FormKey::Enter, 0, text).focusField, 1);
  EXPECT_TRUE(form.ParamKyDown(1, FormKey::Enter, 0, text).startOk);
  EXPECT_EQ(form.ParamKeyUp(1, FormKey::Down).focusField, 2);  // Param1A is hidden
  EXPECT_EQ(form.ParamKeyUp(0, FormKey::Up).focusField, 8);
  form.GaugeBoxChange(0);
  EXPECT_EQ(form.ParamKeyUp(0, FormKey::Down).focusField, kParamsField1A);
  EXPECT_EQ(form.ParamKeyUp(kParamsField1A, FormKey::Down).focusField, 2);
  text = "1";
  form.ParamKyDown(2, FormKey::Character, '5', text);  // a digit resets the count
  EXPECT_FALSE(form.ParamKyDown(2, FormKey::Enter, 0, text).startOk);
  EXPECT_FALSE(form.ParamKyDown(2, FormKey::Up, 0, text).startOk);
  EXPECT_FALSE(form.ParamKyDown(2, FormKey::Enter, 0, text).startOk);
}

TEST(ParamsFormCreateTest, CreationReadsTheLogOfTheFolder) {
  const testing::ScratchFolder scratch("velquor-params-form");
  const std::filesystem::path folder = scratch.path();
  ASSERT_FALSE(folder.empty());
  RecordingMessageService messages;
  DesignParams written;
  written.units = kUnitsMixed;
  written.gaugeStd = kGaugeSwg;
  ASSERT_TRUE(writeParamsLog(written, folder, "Thu Dec 31 04:40:51 2026", messages));

  DesignParams params;
  ParamsForm form(messages, params);
  EXPECT_EQ(form.create(folder), folder / kParamsLogWriteName);
  EXPECT_EQ(params.units, kUnitsMixed);
  EXPECT_EQ(form.gaugeIndex(), kGaugeSwg);
  std::filesystem::remove_all(folder);

  DesignParams defaults;
  ParamsForm fresh(messages, defaults);
  EXPECT_TRUE(fresh.create(folder).empty());  // no log: the defaults, no message
  EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
}  // namespace velquor
