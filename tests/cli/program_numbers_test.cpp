// SPDX-License-Identifier: MIT
// Numbers a program writes (an exponent, every digit of a double, a sign)
// and the CSV a spreadsheet saves (a byte-order mark, ';' between the
// columns) give the design their plain forms give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

// `args` with the option changed[0] set to changed[1], added when absent.
std::vector<std::string> changedOption(std::vector<std::string> args,
                                       const std::vector<std::string>& changed) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == changed[0]) {
      args[i + 1] = changed[1];
      return args;
    }
  }
  args.insert(args.end(), changed.begin(), changed.end());
  return args;
}

std::vector<std::string> designWith(const std::vector<std::string>& changed) {
  return changedOption({"design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff",
                        "5", "--f", "100", "--format", "json"},
                       changed);
}

std::vector<std::string> analyzeWith(const std::vector<std::string>& changed) {
  std::vector<std::string> args = {
      "analyze", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--app",    "dcbiased", "--I1",
      "10",      "--Von",  "12",          "--Voff",  "5",  "--f",    "100", "--format", "json"};
  return changedOption(args, changed);
}

TEST(ProgramNumbers, AnOptionInAnyNumberFormGivesTheDesignOfItsPlainForm) {
  struct Case {
    std::vector<std::string> given;
    std::vector<std::string> plain;  // what the screen would take
  };
  const Case designs[] = {
      {{"--L1", "1e2"}, {"--L1", "100"}},
      {{"--L1", "1.0E+2"}, {"--L1", "100"}},
      {{"--L1", "000000000100"}, {"--L1", "100"}},
      // A double's every digit rounds to the float the field stores.
      {{"--I1", "3.3333333333333335"}, {"--I1", "3.3333333"}},
      {{"--Von", "+12"}, {"--Von", "12"}},
      {{"--f", "0.1e3"}, {"--f", "100"}},
      {{"--Ta", "-2.5e1"}, {"--Ta", "-25"}},
      {{"--strands", "2e0"}, {"--strands", "2"}},
      {{"--stack", "2.000000000000"}, {"--stack", "2"}},
  };
  for (const Case& c : designs) {
    SCOPED_TRACE(c.given[0] + " " + c.given[1]);
    const auto given = runCli(designWith(c.given));
    const auto plain = runCli(designWith(c.plain));
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.err, plain.err);
    EXPECT_EQ(given.out, plain.out);
  }
  const Case analyses[] = {
      {{"--turns", "3.7e1"}, {"--turns", "37"}},
      {{"--I1", "1e1"}, {"--I1", "10"}},
      {{"--f", "100.000000000000001"}, {"--f", "100"}},
  };
  for (const Case& c : analyses) {
    SCOPED_TRACE(c.given[0] + " " + c.given[1]);
    const auto given = runCli(analyzeWith(c.given));
    const auto plain = runCli(analyzeWith(c.plain));
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.out, plain.out);
  }
}

std::vector<std::string> sweepWith(const std::vector<std::string>& more) {
  std::vector<std::string> args = designWith({"--format", "json"});
  args[0] = "sweep";
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(ProgramNumbers, AWholeNumberOptionTakesAnyFormOfAWholeValue) {
  struct Case {
    std::vector<std::string> given;
    std::vector<std::string> plain;
  } const cases[] = {
      {{"catalog", "--families", "QA", "--grades", "6e1,1.25E2", "--format", "csv"},
       {"catalog", "--families", "QA", "--grades", "60,125", "--format", "csv"}},
      {{"material", "limits", "--family", "QA", "--grade", "60.0"},
       {"material", "limits", "--family", "QA", "--grade", "60"}},
      {changedOption(designWith({"--format", "mas"}), {"--row", "1e0"}),
       changedOption(designWith({"--format", "mas"}), {"--row", "1"})},
      {{"design", "--batch", "/dev/null", "--jobs", "2.000"},
       {"design", "--batch", "/dev/null", "--jobs", "2"}},
      {sweepWith({"--vary", "I1=2e0:1.4e1:4e0", "--jobs", "2.0"}),
       sweepWith({"--vary", "I1=2:14:4", "--jobs", "2"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given[0] + " " + c.given[c.given.size() - 2] + " " + c.given.back());
    const auto given = runCli(c.given);
    const auto plain = runCli(c.plain);
    EXPECT_EQ(given.status, plain.status) << given.err;
    EXPECT_EQ(given.err, plain.err);
    EXPECT_EQ(given.out, plain.out);
  }
  const auto half = runCli({"material", "limits", "--family", "QA", "--grade", "6.05e1"});
  EXPECT_EQ(half.status, 2);
  EXPECT_EQ(half.err,
            "velquor: --grade: needs a whole number from 1 to 100000, not \"6.05e1\" (see velquor --help)\n");
}

TEST(ProgramNumbers, TheScreensChecksStillJudgeTheValue) {
  struct Case {
    std::vector<std::string> given;
    int status;
    const char* err;
  } cases[] = {
      // No inductance is negative, however it is written.
      {{"--L1", "-1e2"}, 1, "DATA ENTRY ERROR: INVALID CHARACTER in --L1.  -1e2 \n"},
      {{"--Von", "0e0"}, 1, "DATA ENTRY ERROR: --Von must be greater than 0\n"},
      {{"--strands", "2.5e0"}, 1, "DATA ENTRY ERROR: INVALID CHARACTER in --strands.  2.5 \n"},
      // Beyond a float the value is none the field can hold.
      {{"--L1", "1e39"}, 2, "velquor: --L1: needs a plain number, not \"1e39\" (see velquor --help)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given[0] + " " + c.given[1]);
    const auto run = runCli(designWith(c.given));
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
}

// The same requirements as a spreadsheet or a program saves them: every
// form gives the rows of the plain CSV.
TEST(ProgramNumbers, BatchFilesInEveryFormGiveTheRowsOfThePlainOne) {
  const testing::ScratchFolder scratch("velquor-program-numbers");
  ASSERT_FALSE(scratch.path().empty());
  const std::string plain =
      "id,app,L1,I1,Von,Voff,f\n"
      "a,dcbiased,100,3.3333333,12,5,100\n"
      "b,dcbiased,47,10,12,5,200\n";
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"exponents.csv",
       "id,app,L1,I1,Von,Voff,f\n"
       "a,dcbiased,1e2,3.3333333333333335,12,5,100\n"
       "b,dcbiased,4.7E1,1e1,1.2e1,5,2e2\n"},
      {"bom.csv", "\xEF\xBB\xBF" + plain},
      {"semicolons.csv",
       "id;app;L1;I1;Von;Voff;f\r\n"
       "a;dcbiased;100;3.3333333;12;5;100\r\n"
       "b;dcbiased;47;10;12;5;200\r\n"},
      {"bom-semicolons.csv",
       "\xEF\xBB\xBF"
       "id;app;L1;I1;Von;Voff;f\n"
       "\"a\";dcbiased;100;3.3333333;12;5;100\n"
       "b;dcbiased;47;10;12;5;200\n"},
      {"lines.jsonl",
       "{\"id\": \"a\", \"app\": \"dcbiased\", \"L1\": 1e2, \"I1\": 3.3333333333333335, \"Von\": 12, "
       "\"Voff\": 5, \"f\": 100}\n"
       "{\"id\": \"b\", \"app\": \"dcbiased\", \"L1\": \"4.7e1\", \"I1\": 10.0, \"Von\": 12, \"Voff\": 5, "
       "\"f\": 200}\n"},
      {"bom-lines.jsonl",
       "\xEF\xBB\xBF{\"id\": \"a\", \"app\": \"dcbiased\", \"L1\": 100, \"I1\": 3.3333333, \"Von\": 12, "
       "\"Voff\": 5, \"f\": 100}\n"
       "{\"id\": \"b\", \"app\": \"dcbiased\", \"L1\": 47, \"I1\": 10, \"Von\": 12, \"Voff\": 5, \"f\": "
       "200}\n"},
  };
  const auto expected = runCli({"design", "--batch", scratch.write("plain.csv", plain), "--format", "csv"});
  ASSERT_EQ(expected.status, 0) << expected.err;
  ASSERT_GT(expected.out.size(), 200u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runCli({"design", "--batch", scratch.write(c.name, c.text), "--format", "csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected.out);
  }
}

TEST(ProgramNumbers, ABatchNamesANumberItCannotTakeByColumnAndLine) {
  const testing::ScratchFolder scratch("velquor-program-numbers");
  ASSERT_FALSE(scratch.path().empty());
  struct Case {
    const char* name;
    std::string text;
    const char* err;
  } cases[] = {
      {"beyond.csv", "app,L1,I1,Von,Voff,f\ndcbiased,1e999,10,12,5,100\n",
       "velquor design: line 2: DATA ENTRY ERROR: INVALID NUMBER in L1.  1e999 \n"},
      {"text.csv", "app,L1,I1,Von,Voff,f\ndcbiased,100,ten,12,5,100\n",
       "velquor design: line 2: DATA ENTRY ERROR: INVALID NUMBER in I1.  ten \n"},
      // The decimal mark stays a point, whatever separates the columns.
      {"comma.csv", "app;L1;I1;Von;Voff;f\ndcbiased;100;3,5;12;5;100\n",
       "velquor design: line 2: DATA ENTRY ERROR: INVALID NUMBER in I1.  3,5 \n"},
      {"negative.csv", "app,L1,I1,Von,Voff,f\ndcbiased,-1e2,10,12,5,100\n",
       "velquor design: line 2: DATA ENTRY ERROR: INVALID CHARACTER in L1.  -1e2 \n"},
      {"beyond.jsonl",
       "{\"app\": \"dcbiased\", \"L1\": 100, \"I1\": 1e400, \"Von\": 12, \"Voff\": 5, \"f\": 100}\n",
       "velquor design: line 1: the value of \"I1\" is no finite number; skipped\n"},
      {"float.jsonl",
       "{\"app\": \"dcbiased\", \"L1\": 100, \"I1\": 1e300, \"Von\": 12, \"Voff\": 5, \"f\": 100}\n",
       "velquor design: line 1: DATA ENTRY ERROR: INVALID NUMBER in I1.  1e+300 \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runCli({"design", "--batch", scratch.write(c.name, c.text), "--format", "csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
}  // namespace velquor
