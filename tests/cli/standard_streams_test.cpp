// SPDX-License-Identifier: MIT
// "-" for a file option: a file a command reads comes from standard input,
// one it writes goes to standard output, in place of the command's own
// results there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design/design_params.h"
#include "design/params_log.h"
#include "forms/workbench.h"
#include "forms/workbench_session.h"
#include "support/ci_skip.h"
#include "support/cli_runner.h"
#include "support/design_cases.h"
#include "support/program_runner.h"
#include "support/scratch_folder.h"
#include "support/standard_input.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

// Holds no command name, so each test puts its own in front and adds further options behind.
const std::vector<std::string> kRequirement = {"--app", "dcbiased", "--L1",   "100", "--I1", "10",
                                               "--Von", "12",       "--Voff", "5",   "--f",  "100"};

// Takes its first list by value, so the shared kRequirement stays as it is. Nested calls build
// from the inside out: requirement plus options first, then the command in front.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Only a word equal to the whole of from is changed, and every such word is; the path must
// therefore be an argument by itself, not part of a longer one.
std::vector<std::string> replaced(std::vector<std::string> args, const std::string& from,
                                  const std::string& to) {
  for (std::string& word : args)
    if (word == from) word = to;
  return args;
}

// Each case runs twice, first with the file named and then with "-" in its place and the file's
// content on standard input; both runs must print the same results and messages.
TEST(StandardStreams, EveryFileACommandReadsMayComeFromStandardInput) {
  const testing::ScratchFolder scratch("velquor-standard-input");
  ASSERT_FALSE(scratch.path().empty());
  // The files, as the program writes them.
  DesignParams metric;
  // A setting other than the default gives the log a visible effect, which the last comparison of
  // this test needs.
  metric.units = kUnitsMetric;
  const std::string params = scratch.write("params.log", formatParamsLog(metric, "Thu Dec 31 10:00:00 2026"));
  const auto mas = runCli(with({"design"}, with(kRequirement, {"--row", "1", "--format", "mas"})));
  const std::string masFile = scratch.write("choke.json", mas.out);
  const std::string logFile = (scratch / "design.json").string();
  // Run for the log file it leaves behind, which the log case below reads.
  ASSERT_EQ(runCli(with({"design"}, with(kRequirement, {"--save-log", logFile}))).status, 0);
  RecordingMessageService messages;
  Workbench bench(messages);
  ASSERT_TRUE(testing::typeRequirement(bench, testing::kDesignCases[0]));
  const std::string sessionFile = scratch.write(
      "session.json", sessionJson(captureSession(bench, Application::DcBiased, CoreShape::Toroid,
                                                 "Thu Dec 31 10:00:00 2026")));
  const std::string batchFile =
      scratch.write("batch.csv", "id,app,L1,I1,Von,Voff,f\na,dcbiased,100,10,12,5,100\n");

  struct Case {
    std::vector<std::string> args;  // naming the file
    std::string file;
  } cases[] = {
      {with({"design"}, with(kRequirement, {"--params", params})), params},
      {with({"sweep"}, with(kRequirement, {"--vary", "I1=5:10:2", "--params", params})), params},
      {{"design", "--batch", batchFile, "--format", "csv"}, batchFile},
      {{"analyze", "--mas", masFile}, masFile},
      {{"log", logFile, "--format", "json"}, logFile},
      {{"session", sessionFile}, sessionFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.file);
    const auto named = runCli(c.args);
    // The named run is the reference and must succeed, or two failures with equal texts would
    // count as agreement.
    ASSERT_EQ(named.status, 0) << named.err;
    // A named object lives to the end of the loop body and so through the run below; a temporary
    // would be gone before the command started.
    const testing::StandardInputFrom input(testing::readFile(c.file));
    ASSERT_TRUE(input.ok());
    const auto piped = runCli(replaced(c.args, c.file, "-"));
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.err, named.err);
    EXPECT_EQ(piped.out, named.out);
  }
  // The metric log was read: the table is in millimetres.
  EXPECT_NE(runCli(with({"design"}, with(kRequirement, {"--params", params, "--view", "dimensions"}))).out,
            runCli(with({"design"}, with(kRequirement, {"--view", "dimensions"}))).out);
}

// Each command gets content it cannot use. The status is 1, as for a file that cannot be used, not
// the 2 of wrongly combined options, and the message says "standard input" where a file's name
// would stand.
TEST(StandardStreams, WhatStandardInputHoldsIsCheckedAsAFileIs) {
  struct Case {
    std::vector<std::string> args;
    // May hold zero bytes: the binary case gives its length of 2 outright, because a string made
    // from the bare literal would end at the first zero and be empty.
    std::string input;
    int status;
    // Only the beginning of the message, so the reason that follows it in some cases is left open.
    std::string err;
  } cases[] = {
      {{"log", "-"}, "", 1, "velquor log: The file standard input cannot be used: "},
      {{"session", "-"}, "{\"format\": 3}", 1, "velquor session: The file standard input cannot be used: "},
      {{"analyze", "--mas", "-"},
       std::string("\0\1", 2),
       1,
       "velquor analyze: cannot read standard input: line 1: it is not a text file (it holds binary data)"},
      {with({"design"}, with(kRequirement, {"--params", "-"})), "nothing\n", 1,
       "velquor design: the parameter log standard input holds no parameter block that could be used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const testing::StandardInputFrom input(c.input);
    ASSERT_TRUE(input.ok());
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, c.status);
    // rfind with position 0 tries only the start of the text, so this holds just when the message
    // begins with the expected words.
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// The log's own dates are those of the moment it was written.
nlohmann::json withoutDates(nlohmann::json log) {
  // Works on its own copy. One date is at the top level and the other inside the table; whatever
  // else the log holds stays in and has to match.
  log.erase("saved");
  log["table"].erase("date");
  return log;
}

// The same design is saved to a file and to "-". Parsing the whole of standard output is itself a
// check, since the parser throws if table text stands before or after the log.
TEST(StandardStreams, TheLogGoesToStandardOutputInPlaceOfTheTable) {
  const testing::ScratchFolder scratch("velquor-standard-output");
  ASSERT_FALSE(scratch.path().empty());
  const std::string file = (scratch / "design.json").string();
  ASSERT_EQ(runCli(with({"design"}, with(kRequirement, {"--save-log", file}))).status, 0);
  const auto piped = runCli(with({"design"}, with(kRequirement, {"--save-log", "-"})));
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(withoutDates(nlohmann::json::parse(piped.out)),
            withoutDates(nlohmann::json::parse(testing::readFile(file))));
  // Taken as an ordinary name, "-" would have made a file of that name in the working folder.
  EXPECT_FALSE(std::filesystem::exists("-"));
}

// Covers two outputs on one stream, an output together with a --format for results it replaces,
// and two inputs from one stream. All are usage errors with status 2, and the whole message is
// compared, so a second line would fail too.
TEST(StandardStreams, TwoUsesOfOneStreamAreRefused) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {with({"design"}, with(kRequirement, {"--save-log", "-", "--print", "-"})),
       "velquor design: only one of --save-log and --print can write to standard output (-)\n"},
      {with({"design"}, with(kRequirement, {"--save-log", "-", "--format", "json"})),
       "velquor design: --save-log - writes to standard output in place of the table; leave out --format\n"},
      {{"design", "--batch", "-", "--params", "-"},
       "velquor design: --batch - and --params - cannot both read standard input\n"},
      {{"analyze", "--part",   "QE-096125-8", "--turns", "37",    "--wire",   "#15",
        "--app",   "dcbiased", "--I1",        "10",      "--Von", "12",       "--Voff",
        "5",       "--f",      "100",         "--pdf",   "-",     "--format", "json"},
       "velquor analyze: --pdf - writes the report to standard output; leave out --format\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const auto run = runCli(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

// The program itself, whose printer and picture writer write the files: a
// PDF or picture written to "-" is the whole of standard output.
TEST(StandardStreams, PrintoutsAndPicturesGoToStandardOutputWhole) {
  // The expected first and last bytes of the output. A table or note printed around the file would
  // shift them and fail the case.
  struct Case {
    std::vector<std::string> args;
    std::string starts;
    std::string ends;
  } cases[] = {
      {with({"design"}, with(kRequirement, {"--print", "-"})), "%PDF-", "%%EOF\n"},
      {{"analyze", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--app", "dcbiased", "--I1",
        "10", "--Von", "12", "--Voff", "5", "--f", "100", "--pdf", "-"},
       "%PDF-",
       "%%EOF\n"},
      {{"plot", "percent", "--family", "QC", "--out", "-"}, "<?xml", "</svg>\n"},
      {{"plot", "percent", "--family", "QC", "--out", "-", "--format", "png"},
       "\x89PNG\r\n\x1a\n",
       "IEND\xae\x42\x60\x82"},
      {{"plot", "percent", "--family", "QC", "--print", "-"}, "%PDF-", "%%EOF\n"},
      {with({"plot", "tradeoff"}, with(kRequirement, {"--out", "-", "--format", "pdf"})), "%PDF-", "%%EOF\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    // The offscreen platform lets Qt paint without a display, as on a build machine.
    const testing::ProgramResult run = testing::runProgram(c.args, {"QT_QPA_PLATFORM=offscreen"});
    // Has to come before the status check, because a build without Qt refuses these commands and
    // would fail there instead of being skipped.
    VELQUOR_SKIP_IF_REFUSED_WITHOUT_QT(run.err.find("desktop build") != std::string::npos);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(c.starts, 0), 0u) << run.out.substr(0, 40);
    // The subtraction below is unsigned: for an output shorter than the ending it would wrap to a
    // huge position and substr would throw.
    ASSERT_GE(run.out.size(), c.ends.size());
    EXPECT_EQ(run.out.substr(run.out.size() - c.ends.size()), c.ends);
    EXPECT_EQ(testing::withoutQtNotes(run.err), "");
  }
}

}  // namespace
}  // namespace velquor
