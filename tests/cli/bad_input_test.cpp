// SPDX-License-Identifier: MIT
// Hostile and careless command lines: each gives one line naming the input
// and what is accepted, with the status of its kind, and no command ever
// prints nan or inf as a result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

struct BadCase {
  std::vector<std::string> args;
  int status;
  std::string err;  // the whole of standard error
};

const std::vector<std::string> kDesign = {"design", "--app",  "dcbiased", "--I1", "10", "--Von",
                                          "12",     "--Voff", "5",        "--f",  "100"};

std::vector<std::string> designWith(std::initializer_list<std::string> more) {
  std::vector<std::string> args = kDesign;
  args.insert(args.end(), more);
  return args;
}

TEST(BadInput, EachCaseGivesOneLineAndItsStatus) {
  const BadCase cases[] = {
      // Numbers: the same reader and the same status in every command.
      {designWith({"--L1", "abc"}), 2,
       "velquor: --L1: needs a plain number, not \"abc\" (see velquor --help)\n"},
      {designWith({"--L1", "0X1A"}), 2,
       "velquor: --L1: needs a plain number, not \"0X1A\" (see velquor --help)\n"},
      {designWith({"--L1", "1 2"}), 2,
       "velquor: --L1: needs a plain number, not \"1 2\" (see velquor --help)\n"},
      {designWith({"--L1", "12a"}), 2,
       "velquor: --L1: needs a plain number, not \"12a\" (see velquor --help)\n"},
      {designWith({"--L1", "nan"}), 2,
       "velquor: --L1: needs a plain number, not \"nan\" (see velquor --help)\n"},
      {designWith({"--L1", "1e999"}), 2,
       "velquor: --L1: needs a plain number, not \"1e999\" (see velquor --help)\n"},
      {designWith({"--L1", "1e"}), 2,
       "velquor: --L1: needs a plain number, not \"1e\" (see velquor --help)\n"},
      {{"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "abc"},
       2,
       "velquor: --H: needs a number from 0 to 10000 Oe, not \"abc\" (see velquor --help)\n"},
      {{"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "-1"},
       2,
       "velquor: --H: needs a number from 0 to 10000 Oe, not \"-1\" (see velquor --help)\n"},
      {{"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "1e20"},
       2,
       "velquor: --H: needs a number from 0 to 10000 Oe, not \"1e20\" (see velquor --help)\n"},
      {{"material", "freq", "--family", "QA", "--grade", "60", "--f", "-1"},
       2,
       "velquor: --f: needs a number from 0 to 1e+08 Hz, not \"-1\" (see velquor --help)\n"},
      {{"material", "loss", "--family", "QA", "--grade", "60", "--f", "1000", "--B", "1e30"},
       2,
       "velquor: --B: needs a number from 0 to 100000 G, not \"1e30\" (see velquor --help)\n"},
      {{"material", "limits", "--family", "QA", "--grade", "0x3C"},
       2,
       "velquor: --grade: needs a whole number from 1 to 100000, not \"0x3C\" (see velquor --help)\n"},
      {{"material", "limits", "--family", "QZ", "--grade", "60"},
       1,
       "velquor material: no toroid family QZ; the families are QA, QB, QC, QD, QE\n"},
      {{"material", "limits", "--family", "QA", "--grade", "61"},
       1,
       "velquor material: no grade 61 in toroid family QA; the grades are 14, 26, 60, 125, 147, 160, 173, "
       "205, "
       "250\n"},
      {{"wire", "--gauge", "awg", "--size", "inf"},
       2,
       "velquor: --size: needs a number from -3 to 50 (AWG, SWG) or 0.05 to 8 mm (metric), not \"inf\" (see "
       "velquor --help)\n"},
      {{"wire", "--gauge", "awg", "--size", "10", "--temp", "nan"},
       2,
       "velquor: --temp: needs a number from -200 to 250 C, not \"nan\" (see velquor --help)\n"},
      {{"wire", "--parse", "banana"},
       2,
       "velquor wire: --parse needs a wire size such as #22, 0.5 mm or 20 SWG, not \"banana\"\n"},
      // An operating value the computation needs is never taken as 0.
      {{"design", "--app", "dcbiased", "--L1", "100", "--I1", "10"},
       2,
       "velquor design: DC BIASED needs --Von\n"},
      {{"design", "--app", "ctrlswng", "--L1", "100", "--I1", "10", "--L2", "200", "--I2", "1", "--Von", "12",
        "--Voff", "5"},
       2,
       "velquor design: CTRLSWNG needs --f\n"},
      {{"design", "--app", "acinductor", "--L1", "1000", "--I1", "2"},
       2,
       "velquor design: ACINDUCTOR needs --f\n"},
      {{"design", "--app", "pfcboost", "--L1", "100", "--I1", "5", "--Vpfc2", "300", "--f", "100"},
       2,
       "velquor design: PFCBOOST needs --Vpfc1\n"},
      {{"analyze", "--app", "resonant", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--I1",
        "5"},
       2,
       "velquor analyze: RESONANT needs --f\n"},
      {{"analyze", "--app", "dcbiased", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--Von",
        "12", "--Voff", "5", "--f", "100"},
       2,
       "velquor analyze: DC BIASED needs --I1\n"},
      {{"analyze", "--app", "pfcboost", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--I1",
        "5", "--Vpfc2", "300", "--f", "100"},
       2,
       "velquor analyze: PFCBOOST needs --Vpfc1\n"},
      {{"analyze", "--app", "acinductor", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15",
        "--I1rms", "3"},
       2,
       "velquor analyze: ACINDUCTOR needs --f\n"},
      // No design kept is no success.
      {{"design", "--app", "resonant", "--L1", "50", "--I1", "5"},
       1,
       "DATA ENTRY ERROR: --Vpk must be greater than 0\n"},
      // Arguments are escaped and cut before they are echoed.
      {designWith({"--L1", "1\x1b[2J\r\n"}), 2,
       "velquor: --L1: needs a plain number, not \"1\\x1b[2J\\r\\n\" (see velquor --help)\n"},
      {designWith({"--L1", std::string(100000, '9')}), 2,
       "velquor: --L1: needs a plain number, not \"" + std::string(60, '9') + "…\" (see velquor --help)\n"},
      {{"design", "--app", std::string(5000, 'x') + "\n"},
       2,
       "velquor design: unknown application " + std::string(60, 'x') + "…\n"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.args.back().substr(0, 40));
    const auto result = runCli(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, c.err);
  }
}

// Every value of a hostile table in every numeric option of every command:
// whatever the status, nothing printed reads nan or inf.
TEST(BadInput, NoCommandPrintsNanOrInf) {
  const char* const hostile[] = {"0",      "-0",    "-1",          "1e-45",       "1e-300", "3.4e38",
                                 "3.5e38", "1e308", "nan",         "inf",         "-inf",   "1e30",
                                 "-1e30",  "0x10",  "99999999999", "0.0000000001"};
  const std::vector<std::vector<std::string>> commands = {
      {"material", "dcbias", "--family", "QD", "--grade", "60", "--H"},
      {"material", "acflux", "--family", "QD", "--grade", "60", "--B"},
      {"material", "acsolve", "--family", "QD", "--grade", "60", "--B"},
      {"material", "freq", "--family", "QD", "--grade", "60", "--f"},
      {"material", "loss", "--family", "QD", "--grade", "60", "--B", "1000", "--f"},
      {"material", "loss", "--family", "QD", "--grade", "60", "--f", "1000", "--B"},
      {"wire", "--gauge", "awg", "--size"},
      {"wire", "--gauge", "metric", "--size"},
      {"wire", "--gauge", "awg", "--area"},
      {"wire", "--gauge", "awg", "--fit"},
      {"wire", "--gauge", "awg", "--size", "20", "--temp"},
      {"wire", "--table", "--length"},
      {"wire", "--parse"},
      {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f"},
      {"design", "--app", "dcbiased", "--L1", "100", "--Von", "12", "--Voff", "5", "--f", "100", "--I1"},
      {"design", "--app", "acinductor", "--L1", "1000", "--I1", "2", "--f", "60", "--Ta"},
      {"analyze", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--app", "dcbiased", "--Von",
       "12", "--Voff", "5", "--f", "100", "--I1"},
      {"analyze", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--app", "dcbiased", "--I1",
       "10", "--Von", "12", "--Voff", "5", "--f"},
  };
  for (const auto& command : commands) {
    for (const char* value : hostile) {
      std::vector<std::string> args = command;
      args.push_back(value);
      for (const char* format : {"text", "json"}) {
        std::vector<std::string> formatted = args;
        if (command[0] != "wire" || command[1] != "--table")
          formatted.insert(formatted.end(), {"--format", format});
        const auto result = runCli(formatted);
        SCOPED_TRACE(formatted[0] + " " + formatted[1] + " " + command.back() + " " + value + " " + format);
        for (const std::string& text : {result.out}) {
          for (const char* bad : {"nan", "inf", "NaN", "Infinity"}) {
            EXPECT_EQ(text.find(bad), std::string::npos) << text.substr(0, 2000);
          }
        }
        EXPECT_LE(result.status, 2);
      }
    }
  }
}

}  // namespace
}  // namespace velquor
