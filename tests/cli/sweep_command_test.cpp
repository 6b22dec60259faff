// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

// Options and values alternate, which the tests below rely on: they find an option's word and
// overwrite the word after it.
const std::vector<std::string> kRequirement = {"--app", "dcbiased", "--L1",   "100", "--I1", "10",
                                               "--Von", "12",       "--Voff", "5",   "--f",  "100"};

std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// A sweep's steps are checked against `velquor design` run alone at each step's value, so the
// expected rows come from the program's single search and not from numbers kept here.
TEST(SweepCommand, EachStepIsTheDesignOfASeparateSearch) {
  struct Case {
    std::vector<std::string> vary;
    const char* key;
    const char* best;  // the quantity that picks the row, or "" for the first row
  };
  // The first range gives 2, 6, 10 and 14 in equal differences. The second, with --log, gives 20,
  // 100 and 500, each 5 times the one before.
  const std::vector<Case> cases = {
      {{"--vary", "I1=2:14:4"}, "I1", ""},
      {{"--vary", "f=20:500:3", "--log", "--best", "price"}, "f", "price"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vary[1]);
    std::vector<std::string> args = with(with({"sweep"}, kRequirement), c.vary);
    args.insert(args.end(), {"--format", "json", "--jobs", "2"});
    const auto sweep = runCli(args);
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const nlohmann::json steps = nlohmann::json::parse(sweep.out)["steps"];
    for (const nlohmann::json& step : steps) {
      std::vector<std::string> design = with({"design"}, kRequirement);
      // Puts the step's value in the place of the requirement's own, for example over the 10 after
      // --I1. Stopping one word early keeps i + 1 inside the list.
      for (std::size_t i = 0; i + 1 < design.size(); ++i)
        if (design[i] == std::string("--") + c.key) design[i + 1] = step["valueText"];
      design.insert(design.end(), {"--format", "json"});
      const auto alone = runCli(design);
      ASSERT_EQ(alone.status, 0) << alone.err;
      const nlohmann::json rows = nlohmann::json::parse(alone.out)["rows"];
      // The row the step reports: the first, or the cheapest.
      std::size_t chosen = 0;
      if (*c.best != '\0') {
        // The strict comparison keeps the earlier of two rows with equal prices, so the sweep must
        // settle a tie the same way. The row that marks the end of the catalog is no design and
        // cannot win.
        for (std::size_t i = 1; i < rows.size(); ++i)
          if (rows[i]["partNumber"] != "END OF CATALOG" && rows[i]["price"] < rows[chosen]["price"])
            chosen = i;
      }
      EXPECT_EQ(step["rowsKept"], nlohmann::json::parse(alone.out)["rowCount"]);
      // The step's row is the design's row, field for field.
      nlohmann::json row = rows[chosen];
      // The design command's rows carry display texts that a step's design does not have; left in,
      // they would make the whole-object comparison fail.
      row.erase("texts");
      EXPECT_EQ(step["design"], row);
    }
  }
}

// Where the test above goes back through valueText, this one uses the number in sweptValue: it
// must be the float that valueText reads as, and a design at that number must give the same part
// and turns.
TEST(SweepCommand, AStepReportsTheValueItDesignedAt) {
  // I1 from 1 to 20 A in four steps: 13.6667 A was reported with the 39
  // turns of 13.67 A, where a design at 13.6666667 A gives 38.
  struct Case {
    const char* vary;
    const char* key;
  };
  // Ranges whose steps are mostly not whole: I1 moves by 19/3, giving 1, 7.33, 13.67 and 20 when
  // rounded, and L1 by 109.25, giving 33, 142.25, 251.5, 360.75 and 470.
  const Case cases[] = {{"I1=1:20:4", "I1"}, {"L1=33:470:5", "L1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vary);
    const auto sweep = runCli(with(with({"sweep"}, kRequirement), {"--vary", c.vary, "--format", "json"}));
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const nlohmann::json steps = nlohmann::json::parse(sweep.out)["steps"];
    for (const nlohmann::json& step : steps) {
      const std::string text = step["valueText"];
      SCOPED_TRACE(text);
      // The value reported is the one the requirement field read.
      EXPECT_EQ(step["sweptValue"].get<float>(), std::strtof(text.c_str(), nullptr));
      // A design at the reported value, all its digits, gives the step's design.
      std::vector<std::string> design = with({"design"}, kRequirement);
      // dump() writes a number with enough digits to read back as the same double, so nothing is
      // rounded between the sweep's report and the separate design.
      for (std::size_t i = 0; i + 1 < design.size(); ++i)
        if (design[i] == std::string("--") + c.key) design[i + 1] = step["sweptValue"].dump();
      design.insert(design.end(), {"--format", "json"});
      const auto alone = runCli(design);
      ASSERT_EQ(alone.status, 0) << alone.err;
      const nlohmann::json rows = nlohmann::json::parse(alone.out)["rows"];
      // Row 0 is the one to compare with, as these sweeps name no --best and so take the first
      // row.
      EXPECT_EQ(step["design"]["partNumber"], rows[0]["partNumber"]);
      EXPECT_EQ(step["design"]["turns"], rows[0]["turns"]);
    }
  }
}

// Status 2 means the options were refused, and 1 that the sweep ran but a step found no design.
TEST(SweepCommand, BadOptionsAreUsageErrorsAndAStepWithoutADesignFails) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{}, 2, "--vary is needed"},
      {{"--vary", "I1"}, 2, "KEY=FROM:TO:COUNT"},
      {{"--vary", "I1=1:2:1"}, 2, "COUNT must be a whole number from 2 to 1000"},
      {{"--vary", "I1=1:2:2.5"}, 2, "COUNT must be"},
      {{"--vary", "I1=1:nan:3"}, 2, "finite"},
      // Ends beyond a float, which each step's requirement field holds, and
      // whose steps would overflow on the way.
      {{"--vary", "I1=-1.7e308:1.7e308:3"}, 2, "FROM and TO must be plain finite numbers"},
      {{"--vary", "I1=1:3.5e38:3"}, 2, "FROM and TO must be plain finite numbers"},
      {{"--vary", "I1=0:2:3", "--log"}, 2, "above 0"},
      {{"--vary", "Vpk=1:2:3"}, 2, "Vpk is not a value of DC BIASED; one of L1"},
      {{"--vary", "I1=1:2:3", "--best", "colour"}, 2, "unknown --best colour"},
      {{"--vary", "I1=1:2:3", "--format", "xml"}, 2, "unknown format xml"},
      {{"--vary", "I1=1:2:3", "--jobs", "-1"}, 2, "--jobs"},
      // A current beyond the largest core: that step says why and the sweep fails.
      {{"--vary", "I1=10:5000:2"}, 1, ""},
  };
  for (const Case& c : cases) {
    // The case's words follow a complete requirement, so the fault lies in the sweep's own
    // options; the empty first case leaves out --vary altogether.
    std::vector<std::string> args = with(with({"sweep"}, kRequirement), c.args);
    const auto run = runCli(args);
    SCOPED_TRACE(run.err);
    EXPECT_EQ(run.status, c.status);
    // An empty message is found in any text, so the last case is judged by its status alone.
    EXPECT_NE(run.err.find(c.message), std::string::npos);
    if (c.status == 2) {
      // The first line break being the last character means that the message is exactly one line.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
    }
  }
  // A missing operating value is named once, as `velquor design` names it.
  const auto missing =
      runCli({"sweep", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--f", "100", "--vary", "I1=1:2:2"});
  EXPECT_EQ(missing.status, 2);
  // Comparing the whole text shows that the message is not repeated for each of the two steps.
  EXPECT_EQ(missing.err, "velquor sweep: DC BIASED needs --Von\n");
  EXPECT_EQ(missing.out, "");
  const auto failing =
      runCli(with(with({"sweep"}, kRequirement), {"--vary", "I1=10:5000:2", "--format", "csv"}));
  // The step without a design keeps its line in the CSV: its value 5000, then 0, then an empty
  // cell.
  EXPECT_NE(failing.out.find("\n5000,0,,"), std::string::npos) << failing.out;
}

// Runs `velquor plot` with a figure writer that paints on a recording canvas.
struct ChartExport {
  int status = 0;
  std::string err;
  std::vector<std::string> texts;
};
// Runs the command in this process and hands it a writer that keeps the painted texts and makes no
// file, so names such as t.svg only satisfy --out.
ChartExport plotChart(const std::vector<std::string>& args) {
  std::vector<std::string> words = with({"velquor", "plot"}, args);
  // Holds pointers into the strings of words, which must stay unchanged until runCommandLine has
  // returned. The first word is the program's name, as in main.
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  ChartExport result;
  // Captures result by reference, which holds because the writer is used only during the call
  // below, while result is still alive. Returning true reports the figure as written.
  FigureWriter writer = [&result](const std::string&, int width, int height, const FigurePainter& paint,
                                  std::string&) {
    RecordingCanvas canvas(width, height);
    paint(canvas);
    for (const CanvasOp& op : canvas.texts()) result.texts.push_back(op.text);
    return true;
  };
  std::ostringstream out;
  std::ostringstream err;
  result.status = runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err, nullptr, writer);
  result.err = err.str();
  return result;
}

// Looks for a whole text, so a label with anything added to it does not count.
bool has(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts)
    if (t == text) return true;
  return false;
}

// The charts are checked by the words painted on them, not by their pixels: axis titles with
// units, the names of series and, for the sweep, the quantity varied.
TEST(PlotCharts, TradeoffAndSweepChartsNameTheirAxesAndSeries) {
  const ChartExport tradeoff =
      plotChart(with({"tradeoff", "--x", "price", "--y", "temprise", "--out", "t.svg"}, kRequirement));
  ASSERT_EQ(tradeoff.status, 0) << tradeoff.err;
  EXPECT_TRUE(has(tradeoff.texts, "Price ($)"));
  EXPECT_TRUE(has(tradeoff.texts, "Temperature rise (°C)"));
  EXPECT_TRUE(has(tradeoff.texts, "Pareto-optimal"));

  const ChartExport sweep =
      plotChart(with({"sweep", "--vary", "f=50:200:4", "--out", "s.png"}, kRequirement));
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  // The sweep's chart has to show four result quantities, the swept value f with its unit, and the
  // two parts of the loss as series of their own.
  for (const char* text : {"Core volume (cm³)", "Loss (W)", "Temperature rise (°C)", "Price ($)",
                           "f (kHertz)", "Copper loss", "Core loss"})
    EXPECT_TRUE(has(sweep.texts, text)) << text;

  // An unknown quantity is a usage error whose message lists the accepted names; only the first
  // two are compared, so the list may grow behind them.
  const ChartExport unknown = plotChart(with({"tradeoff", "--x", "colour", "--out", "t.svg"}, kRequirement));
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown --x colour; one of price, loss"), std::string::npos) << unknown.err;
}

}  // namespace
}  // namespace velquor
