// SPDX-License-Identifier: MIT
// The requirements screen's sweep gives what `velquor sweep` gives for the
// same entries, and its dialog's checks.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/sweep_run.h"
#include "forms/sweep_request.h"
#include "forms/sweep_runner.h"
#include "forms/sweep_table.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// Both sweeps go through the same writer into memory, so a difference between the two texts comes
// from the runs and not from how they are written.
std::string csvOf(const SweepRun& run) {
  std::ostringstream out;
  writeSweepCsv(run, out);
  return out.str();
}

// The same entries are given twice, as option texts for runSweep and typed into the form for
// runScreenSweep, and the two runs are compared step by step. One bench and one start serve all
// the cases, so a sweep that left changes in the bench could show up in a later case.
TEST(ScreenSweep, EqualsTheCommandLineSweepOfTheSameEntries) {
  struct Case {
    SweepRange range;
    std::optional<TradeoffQuantity> best;
  };
  // A range is key, from, to, count and whether the ratios are equal: I1 from 2 to 20 in 5 values
  // gives 2, 6.5, 11, 15.5 and 20, while f from 20 to 400 in 4 multiplies by about 2.71 each time.
  const std::vector<Case> cases = {
      {{"I1", 2, 20, 5, false}, std::nullopt},
      {{"f", 20, 400, 4, true}, TradeoffQuantity::Price},
      // Inductances the screen refuses at the low end: the same reasons.
      {{"L1", 0, 300, 3, false}, TradeoffQuantity::TotalLoss},
  };
  DesignOptions options;
  options.app = "dcbiased";
  options.values = {{"L1", "100"}, {"I1", "10"}, {"Von", "12"}, {"Voff", "5"}, {"f", "100"}};

  RecordingMessageService messages;
  Workbench bench(messages);
  bench.params.applyUnitSystem();
  RequirementsForm& form = bench.requirements;
  form.open(Application::DcBiased, CoreShape::Toroid, 0, &bench.catalog, &bench.material);
  // The lookup's result is used unchecked, so each key in options.values must be one that DC
  // biased has a field for.
  for (const auto& [key, text] : options.values)
    form.setFieldText(requirementFieldOfOption(Application::DcBiased, key)->field, text);
  // Made only after the loop above, so that it starts from a form that already holds the entries.
  const ScreenSweepStart start = screenSweepStart(form);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.range.key);
    const SweepRun command = runSweep(options, c.range, c.best, 3);
    const SweepRun screen = runScreenSweep(bench, start, c.range, c.best, 3);
    // The loop below indexes both lists with one counter, so unequal lengths must end the test
    // here.
    ASSERT_EQ(screen.steps.size(), command.steps.size());
    EXPECT_EQ(screen.unit, command.unit);
    int designed = 0;
    for (std::size_t i = 0; i < screen.steps.size(); ++i) {
      const SweepStep& a = screen.steps[i];
      const SweepStep& b = command.steps[i];
      EXPECT_EQ(a.valueText, b.valueText);
      EXPECT_EQ(a.rowsKept, b.rowsKept);
      EXPECT_EQ(a.chosenRow, b.chosenRow);
      // The part number is a C string; EXPECT_EQ would compare the two addresses, not the
      // characters.
      EXPECT_STREQ(a.row.partNumber, b.row.partNumber);
      EXPECT_EQ(a.message, b.message);
      if (a.chosenRow >= 0) ++designed;
    }
    // Two sweeps that failed alike at every step would also agree, so at least one step must have
    // chosen a row.
    EXPECT_GT(designed, 0);
    EXPECT_EQ(csvOf(screen), csvOf(command));
  }
}

TEST(SweepRequest, TheDialogsEntriesMakeARangeOrSayWhyNot) {
  const std::vector<SweepChoice> choices = sweepChoices(Application::DcBiased);
  std::vector<std::string> keys;
  for (const SweepChoice& choice : choices) keys.push_back(choice.key);
  EXPECT_NE(std::find(keys.begin(), keys.end(), "I1"), keys.end());
  EXPECT_NE(std::find(keys.begin(), keys.end(), "f"), keys.end());

  // An empty error stands for two expectations at once: no message, and a range returned.
  struct Case {
    SweepEntries entries;
    std::string error;  // empty: a range
  };
  // Each refused case spoils one entry, which ties the message to that entry. The counts 1 and
  // 1001 lie just outside the limits. The 300 nines and 3.402824e38 both fit a double but not a
  // float, whose largest value is about 3.4028235e38, so a check for a finite double alone would
  // let them through.
  const std::vector<Case> cases = {
      {{"I1", "1", "20", "40", false, {}}, ""},
      {{"I1", " 2.5 ", "+20", "2", true, {}}, ""},
      {{"I1", "20", "1", "3", false, {}}, ""},  // downwards
      {{"Vpk", "1", "2", "3", false, {}}, "Choose the value to vary."},
      {{"I1", "", "2", "3", false, {}}, "From must be a plain number, such as 2.5."},
      {{"I1", "1e3", "2", "3", false, {}}, "From must be a plain number, such as 2.5."},
      {{"I1", "1", "abc", "3", false, {}}, "To must be a plain number, such as 20."},
      // Beyond a float, which each step's requirement field holds: no plain number of an entry.
      {{"I1", "-" + std::string(300, '9'), "1", "3", false, {}}, "From must be a plain number, such as 2.5."},
      {{"I1", "1", "340282400000000000000000000000000000000", "3", false, {}},
       "To must be a plain number, such as 20."},
      {{"I1", "1", "2", "1", false, {}}, "Values must be a whole number from 2 to 1000."},
      {{"I1", "1", "2", "1001", false, {}}, "Values must be a whole number from 2 to 1000."},
      {{"I1", "1", "2", "2.5", false, {}}, "Values must be a whole number from 2 to 1000."},
      {{"I1", "0", "2", "3", true, {}}, "Equal ratios need From and To above 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries.key + " " + c.entries.from + " " + c.entries.to + " " + c.entries.count);
    std::string error;
    const std::optional<SweepRange> range = sweepRangeOf(c.entries, choices, error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(range.has_value(), c.error.empty());
  }
  std::string error;
  // Blanks around a number and a leading plus are accepted and dropped. 2.5 and 20 have exact
  // binary values, so the plain comparisons below need no tolerance.
  const std::optional<SweepRange> range = sweepRangeOf({"I1", " 2.5 ", "+20", "2", true, {}}, choices, error);
  ASSERT_TRUE(range);
  EXPECT_EQ(range->from, 2.5);
  EXPECT_EQ(range->to, 20);
  EXPECT_EQ(range->count, 2);
  EXPECT_TRUE(range->logarithmic);
}

}  // namespace
}  // namespace velquor
