// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "forms/workbench.h"
#include "forms/workbench_session.h"
#include "support/cli_runner.h"
#include "support/design_cases.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

// One session text serves both halves: as captured it must print and exit with 0, and with a
// single value spoiled it must exit with 1 and name the file, a line and the field.
TEST(SessionCommand, PrintsTheRequirementLinesAndParametersOrNamesTheFirstBadLine) {
  const testing::ScratchFolder scratch("velquor-session-command");
  const std::filesystem::path folder = scratch.path();
  ASSERT_FALSE(folder.empty());
  RecordingMessageService messages;
  Workbench bench(messages);
  ASSERT_TRUE(testing::typeRequirement(bench, testing::kDesignCases[0]));
  bench.notes = "Check the leads.";
  const std::string text = sessionJson(
      captureSession(bench, Application::DcBiased, CoreShape::Toroid, "Thu Dec 31 10:00:00 2026"));
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // command reads it.
  std::ofstream(folder / "good.json") << text;
  const auto good = runCli({"session", (folder / "good.json").string()});
  ASSERT_EQ(good.status, 0) << good.err;
  EXPECT_NE(good.out.find("DC BIASED, L1: 100.0 uH"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("Inductance at Maximum Current: 100 micro Henries"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("PFCBOOST:  Trise_lim 40"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("Check the leads."), std::string::npos);

  std::string bad = text;
  // The 13 is the length of the text searched for, quotes and blank included. The search relies on
  // the session's exact spacing and on 150 being the value; if it found nothing, replace would
  // throw.
  bad.replace(bad.find("\"Cudens\": 150"), 13, "\"Cudens\": -3");
  std::ofstream(folder / "bad.json") << bad;
  const auto refused = runCli({"session", (folder / "bad.json").string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("bad.json cannot be used: line "), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("Cudens"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace velquor
