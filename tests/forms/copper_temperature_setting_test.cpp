// SPDX-License-Identifier: MIT
// The setting "copper at winding temperature" where it is kept: the
// parameters screen's check box, the parameter log and sessions. Off is the
// default, and a log or session written before the setting existed reads
// as off.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "design/params_log.h"
#include "forms/params_form.h"
#include "forms/workbench.h"
#include "forms/workbench_session.h"
#include "support/design_cases.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

constexpr const char* kDate = "Thu Dec 31 10:00:00 2026";

int readText(DesignParams& params, const std::string& text, std::vector<int>* unused = nullptr) {
  std::istringstream in(text);
  return readParamsLog(params, in, unused);
}

TEST(CopperTemperatureSetting, OffByDefault) {
  DesignParams params;
  EXPECT_FALSE(params.copperAtWindingTemperature);
  RecordingMessageService messages;
  Workbench bench(messages);
  EXPECT_FALSE(bench.params.copperAtWindingTemperature);
}

TEST(CopperTemperatureSetting, TheLogWritesItOnlyWhenOnAndReadsItBack) {
  DesignParams off;
  const std::string offLog = formatParamsLog(off, kDate);
  EXPECT_EQ(offLog.find("Cu_T"), std::string::npos);
  // The default block's last line is the one every earlier reader knows.
  EXPECT_NE(offLog.find("            Rho_f: 1, Trise_ex: 0.833, Trise_f: 1\n"), std::string::npos);

  DesignParams on;
  on.copperAtWindingTemperature = true;
  const std::string onLog = formatParamsLog(on, kDate);
  EXPECT_NE(onLog.find("            Rho_f: 1, Trise_ex: 0.833, Trise_f: 1, Cu_T: winding\n"),
            std::string::npos);

  struct Case {
    const char* what;
    std::string text;
    bool expected;
    bool unusedLine;
  };
  const std::string oldBlock =
      "DC BIASED \n     Units: ENG, Wire: AWG, \n    Params: Trise_lim: 40, Cudens: 150 cm/Amp, Fill%: 40, "
      "Min%mu: 40, LeadL: 0.25in, \n            Rho_f: 1, Trise_ex: 0.833, Trise_f: 1";
  const Case cases[] = {
      {"written on", onLog, true, false},
      {"written off", offLog, false, false},
      {"a log from before the setting", oldBlock + "\n", false, false},
      {"ambient said", oldBlock + ", Cu_T: ambient\n", false, false},
      {"a word it does not know", oldBlock + ", Cu_T: hot\n", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignParams params;
    params.copperAtWindingTemperature = !c.expected;
    std::vector<int> unused;
    EXPECT_GT(readText(params, c.text, &unused), 0);
    EXPECT_EQ(params.copperAtWindingTemperature, c.expected);
    EXPECT_EQ(!unused.empty(), c.unusedLine);
    // The other values of the block still read.
    EXPECT_EQ(params.tempRiseFactor(Application::DcBiased), 1.0f);
  }
}

TEST(CopperTemperatureSetting, TheScreensCheckBoxTakesEffectOnOkAndCancelPutsItBack) {
  RecordingMessageService messages;
  DesignParams params;
  ParamsForm form(messages, params);
  form.activate();
  EXPECT_FALSE(form.copperTemperatureChecked());
  form.CopperTemperatureBoxChange(true);
  EXPECT_FALSE(params.copperAtWindingTemperature);  // not before OK
  form.cancel();
  EXPECT_FALSE(form.copperTemperatureChecked());
  EXPECT_FALSE(params.copperAtWindingTemperature);

  form.activate();
  form.CopperTemperatureBoxChange(true);
  ASSERT_TRUE(form.accept());
  EXPECT_TRUE(params.copperAtWindingTemperature);
  form.activate();
  EXPECT_TRUE(form.copperTemperatureChecked());
  // An OK refused by a range check keeps the setting as it was.
  form.CopperTemperatureBoxChange(false);
  form.setFieldText(0, "500");
  EXPECT_FALSE(form.accept());
  EXPECT_TRUE(params.copperAtWindingTemperature);
}

TEST(CopperTemperatureSetting, SessionsKeepItAndOldSessionsReadAsOff) {
  RecordingMessageService messages;
  Workbench saved(messages);
  saved.params.copperAtWindingTemperature = true;
  ASSERT_TRUE(testing::typeRequirement(saved, testing::kDesignCases[0]));
  ASSERT_TRUE(saved.table.result.copperAtWindingTemperature);
  const std::string text =
      sessionJson(captureSession(saved, Application::DcBiased, CoreShape::Toroid, kDate));
  EXPECT_NE(text.find(kSessionCopperTemperatureKey), std::string::npos);

  RecordingMessageService quiet;
  Workbench restored(quiet);
  SessionReading reading = parseSession(text, restored.material);
  ASSERT_TRUE(reading.ok) << reading.problem;
  applySession(reading.session, restored);
  EXPECT_TRUE(restored.params.copperAtWindingTemperature);
  EXPECT_TRUE(restored.table.result.copperAtWindingTemperature);

  // A session of the default settings carries no such key, and reads as off
  // whatever the bench held before.
  Workbench plain(quiet);
  ASSERT_TRUE(testing::typeRequirement(plain, testing::kDesignCases[0]));
  const std::string old = sessionJson(captureSession(plain, Application::DcBiased, CoreShape::Toroid, kDate));
  EXPECT_EQ(old.find(kSessionCopperTemperatureKey), std::string::npos);
  reading = parseSession(old, restored.material);
  ASSERT_TRUE(reading.ok) << reading.problem;
  applySession(reading.session, restored);
  EXPECT_FALSE(restored.params.copperAtWindingTemperature);
  EXPECT_FALSE(restored.table.result.copperAtWindingTemperature);
}

}  // namespace
}  // namespace velquor
