// SPDX-License-Identifier: MIT
// Every number is read whole by one reader: an option, an entry field or a
// file field with trailing text, no text or a hexadecimal number is refused
// with its name, never read in part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/requirement_file_reader.h"
#include "support/cli_runner.h"
#include "util/number_text.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

// Checks number reading at three levels: through the command line with runCli, by calling the
// readers directly, and inside the lines of a requirement summary. A bad text is added as the last
// argument of an otherwise usable command, and the exit status, the error text and the empty
// output together show that it was refused. The last suite covers texts that do read as numbers
// but are zero where the calculation can't use zero. Those end with status 1, while an unreadable
// text ends with status 2. This helper joins argument lists in order and keeps each string as one
// argument, even when it is empty or holds a blank.
std::vector<std::string> words(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Already holds --L1, so the table row that adds --L1 again gives the option twice, and the
// unreadable second text must still be refused.
const std::vector<std::string> kDesign = {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10",
                                          "--Von",  "12",    "--Voff",   "5",    "--f", "100"};
// Also repeats options under test: --turns and --f appear here with good values before the bad one
// is added.
const std::vector<std::string> kAnalyze = {"analyze", "--part", "QB-096060-8", "--wire", "15", "--turns",
                                           "12",      "--app",  "dcbiased",    "--I1",   "10", "--Von",
                                           "12",      "--Voff", "5",           "--f",    "100"};

TEST(WholeNumber, EveryNumericOptionRefusesAHalfReadText) {
  struct Option {
    std::vector<std::string> before;  // the command up to the option
    std::string option;
  };
  // --grades, --stack, --strands, --row and --jobs come up under more than one command, because a
  // refusal in one command does not prove that another reads the option the same way.
  const Option options[] = {
      {kDesign, "--L1"},
      {kDesign, "--stack"},
      {kDesign, "--strands"},
      {kDesign, "--grades"},
      {words({kDesign, {"--format", "mas"}}), "--row"},
      {{"design", "--batch", "/dev/null"}, "--jobs"},
      {kAnalyze, "--turns"},
      {kAnalyze, "--stack"},
      {kAnalyze, "--strands"},
      {kAnalyze, "--f"},
      {{"catalog"}, "--grades"},
      {{"list"}, "--grades"},
      {{"material", "limits", "--family", "QA"}, "--grade"},
      {words({{"plot", "selector"}, kDesign}), "--ripple"},
      {words({{"sweep"}, kDesign, {"--vary", "I1=1:2:3"}}), "--jobs"},
      {words({{"plot", "inductance"}, kDesign}), "--row"},
      {{"wire", "--gauge", "awg"}, "--size"},
  };
  // A reader that stops at the first odd character would take 12 from "12 37" and "12a", 0 from
  // "0x1A" and 1 from "1,5". The empty text and the lone point have no digit at all.
  const char* const bad[] = {"12 37", "12a", "", ".", "0x1A", "0X10", "1,5"};
  for (const Option& o : options) {
    for (const char* text : bad) {
      // A comma separates the grades of a list: "1,5" is two grades.
      if (o.option == "--grades" && std::string(text) == "1,5") continue;
      SCOPED_TRACE(o.before[0] + " " + o.option + " \"" + text + "\"");
      // The text is passed as a single argument, so "12 37" is not split and "" is an empty value,
      // not a missing one.
      const auto result = runCli(words({o.before, {o.option, text}}));
      EXPECT_EQ(result.status, 2) << result.err;
      // Searching backwards from position 0 can match only at the start, so 0 means that the
      // message begins with the program and option names.
      EXPECT_EQ(result.err.rfind("velquor: " + o.option + ": needs a", 0), 0u) << result.err;
      // The message must quote the text in full: for "12 37", quoting only 12 would fail here.
      EXPECT_NE(result.err.find("not \"" + std::string(text) + "\""), std::string::npos) << result.err;
      EXPECT_EQ(result.out, "");
    }
  }
}

TEST(WholeNumber, AWholeTextReadsAndAPartOfOneDoesNot) {
  struct Case {
    const char* text;
    // An empty optional stands for a refusal, which keeps it apart from a text that reads as 0.
    std::optional<double> plain;  // readPlainNumber
    std::optional<double> entry;  // readEntryNumber: blanks around allowed
  };
  // The limits are those of a float, although the results are doubles: 3.5e38 is above the largest
  // float and 1e-46 below the smallest, so both are refused. "0e-400" is a true zero and is
  // accepted despite its exponent. The entry reader allows spaces around a number, but not a tab.
  const Case cases[] = {
      {"12", 12, 12},    {"-0.5", -0.5, -0.5}, {"1e2", 100, 100},  {"+3.", 3, 3},     {"  1.00", {}, 1},
      {"1.00  ", {}, 1}, {"12 37", {}, {}},    {"1 2", {}, {}},    {"", {}, {}},      {"   ", {}, {}},
      {".", {}, {}},     {"1.2.3", {}, {}},    {"0x1A", {}, {}},   {"0X10", {}, {}},  {"1,5", {}, {}},
      {"1e", {}, {}},    {"nan", {}, {}},      {"inf", {}, {}},    {"1e999", {}, {}}, {"1e-400", {}, {}},
      {"1e-46", {}, {}}, {"0e-400", 0, 0},     {"3.5e38", {}, {}}, {"\t1", {}, {}},   {"12a", {}, {}},
      {"--1", {}, {}},
  };
  for (const Case& c : cases) {
    // Comparing optionals checks both whether the text was read and which value it gave.
    EXPECT_EQ(readPlainNumber(c.text), c.plain) << '"' << c.text << '"';
    EXPECT_EQ(readEntryNumber(c.text), c.entry) << '"' << c.text << '"';
  }
  // The bounds belong to the range: -3 passes with a minimum of -3, while 0 and 101 fall just
  // outside 1 to 100. "1e1" and "2.0" are refused for their form, though their values are whole.
  EXPECT_EQ(readWholeNumber("26", 1, 100), 26);
  EXPECT_EQ(readWholeNumber("-3", -3, 100), -3);
  for (const char* text : {"0x1A", "1e1", "2.0", "", "101", "0"})
    EXPECT_FALSE(readWholeNumber(text, 1, 100)) << text;
}

TEST(WholeNumber, ARequirementFileValueIsReadWhole) {
  const std::string construction = "    Shape: T, Stack: 1, Windg: Full, Strands: 1 ";
  struct Case {
    std::string l1;
    std::string stack;
    bool read;
    // Compared only when the line is read; the 0 in refused rows is a filler. 100 uH is expected
    // as 0.1.
    float mH;
  };
  const Case cases[] = {
      {"100.0 uH", "1", true, 0.1f},  {"1e2 uH", "1", true, 0.1f}, {"0x10 uH", "1", false, 0},
      {"0X10 uH", "1", false, 0},     {"16uH", "1", false, 0},     {"12 37 uH", "1", false, 0},
      {"100.0 uH", "1.", true, 0.1f}, {"100.0 uH", ".", false, 0}, {"100.0 uH", "1..2", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.l1 + " / " + c.stack);
    AcceptedRequirement requirement;
    std::string why;
    const std::string line =
        "DC BIASED, L1: " + c.l1 + ", Rs: 0, I1: 10.00 A, Von: 12, Voff: 5, f: 100 k, Ta: 25 C ";
    std::string stackLine = construction;
    // The 8 characters of "Stack: 1" are swapped for the case's text, so the construction line
    // must keep exactly that wording. With "1..2" it becomes "Stack: 1..2" and the rest is
    // untouched.
    stackLine.replace(stackLine.find("Stack: 1"), 8, "Stack: " + c.stack);
    EXPECT_EQ(parseRequirementSummary(line, stackLine, requirement, why), c.read) << why;
    if (c.read) {
      EXPECT_FLOAT_EQ(requirement.record.L1, c.mH);
    }
  }
  // The frequency and the voltages are suffixed or plain: read whole as well.
  for (const char* f : {"0x64 k", "100k", "1 00 k"}) {
    AcceptedRequirement requirement;
    std::string why;
    const std::string line =
        std::string("DC BIASED, L1: 100.0 uH, Rs: 0, I1: 10.00 A, Von: 12, Voff: 5, f: ") + f + ", Ta: 25 C ";
    // "100k" fails for want of a blank before the suffix, as "16uH" does above, and "1 00 k"
    // because its digits are split.
    EXPECT_FALSE(parseRequirementSummary(line, construction, requirement, why)) << f;
  }
}

// An operating value that makes the physics meaningless is refused by the
// requirement's checks, naming the field; optional values stay optional.
TEST(ZeroOperatingValues, AreRefusedNamingTheFieldAndOptionalOnesStayOptional) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // the first line of standard error, or empty for a success
  };
  // Leaves out the voltages and the frequency, so each row supplies them and chooses which one is
  // zero.
  const std::vector<std::string> dc = {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10"};
  const std::vector<std::string> analyzeDc = {"analyze", "--part", "QE-096125-8", "--turns", "37", "--wire",
                                              "#15",     "--app",  "dcbiased",    "--I1",    "10"};
  // With --Von and --Voff both 0 the error names --Von, so that check comes first. Design errors
  // name the option, while analyze errors name the field, such as FREQUENCY for --f.
  const Case cases[] = {
      {words({dc, {"--Von", "12", "--Voff", "5", "--f", "0"}}), 1,
       "DATA ENTRY ERROR: --f must be greater than 0"},
      {words({dc, {"--Von", "0", "--Voff", "0", "--f", "100"}}), 1,
       "DATA ENTRY ERROR: --Von must be greater than 0"},
      {words({dc, {"--Von", "12", "--Voff", "0", "--f", "100"}}), 1,
       "DATA ENTRY ERROR: --Voff must be greater than 0"},
      {{"design", "--app", "ctrlswng", "--L1", "100", "--I1", "10", "--L2", "200", "--I2", "2", "--Von", "12",
        "--Voff", "5", "--f", "0"},
       1,
       "DATA ENTRY ERROR: --f must be greater than 0"},
      {{"design", "--app", "acinductor", "--L1", "100", "--I1", "10", "--f", "0"},
       1,
       "DATA ENTRY ERROR: --f must be greater than 0"},
      {{"design", "--app", "resonant", "--L1", "50", "--I1", "5", "--Vpk", "0"},
       1,
       "DATA ENTRY ERROR: --Vpk must be greater than 0"},
      {words({analyzeDc, {"--Von", "12", "--Voff", "5", "--f", "0"}}), 1,
       "DATA ENTRY ERROR: FREQUENCY must be greater than 0"},
      {words({analyzeDc, {"--Von", "0", "--Voff", "5", "--f", "100"}}), 1,
       "DATA ENTRY ERROR: PEAK INDUCTOR VOLTAGE must be greater than 0"},
      {{"analyze", "--part", "QA-221026-8", "--turns", "184", "--wire", "#15", "--app", "acinductor", "--I1",
        "5", "--f", "0"},
       1,
       "DATA ENTRY ERROR: FREQUENCY must be greater than 0"},
      // Optional: no resistance limit, no second AC point, a resonant
      // analysis without its peak voltage (it computes from --f).
      {words({dc, {"--Von", "12", "--Voff", "5", "--f", "100", "--Rs", "0"}}), 0, ""},
      {{"design", "--app", "acinductor", "--L1", "5000", "--I1", "5", "--f", "60"}, 0, ""},
      {{"analyze", "--part", "QD-134014-6", "--turns", "45", "--wire", "#21", "--app", "resonant", "--I1",
        "5", "--f", "63.7"},
       0,
       ""},
  };
  for (const Case& c : cases) {
    // The third argument is the application for design and the part number for analyze; with the
    // last value it tells the rows apart.
    SCOPED_TRACE(c.args[2] + " " + c.args.back());
    const auto result = runCli(c.args);
    EXPECT_EQ(result.status, c.status) << result.err;
    if (c.err.empty()) {
      EXPECT_NE(result.out, "");
    } else {
      // Only the first line is compared. If there is no line break, find returns npos and substr
      // takes the whole text.
      EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.err);
      EXPECT_EQ(result.out, "");
    }
  }
}

}  // namespace
}  // namespace velquor
