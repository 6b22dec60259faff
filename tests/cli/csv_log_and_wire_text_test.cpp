// SPDX-License-Identifier: MIT
// A CSV log is for spreadsheets and says so when opened; a wire-size text
// that names no size of the tables is refused rather than read as the
// nearest aught size.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

TEST(CsvLog, IsRefusedAsASpreadsheetFileWhateverItsName) {
  const testing::ScratchFolder scratch("velquor-csv-log");
  ASSERT_FALSE(scratch.path().empty());
  const std::string csv = (scratch.path() / "x.csv").string();
  const std::string json = (scratch.path() / "x.json").string();
  const auto saved = runCli({"design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12",
                             "--Voff", "5", "--f", "100", "--save-log", csv});
  ASSERT_EQ(saved.status, 0) << saved.err;
  // The same text under a JSON name is known by its heading.
  testing::writeFile(json, testing::readFile(csv));
  for (const std::string& file : {csv, json}) {
    for (const char* format : {"text", "csv", "json"}) {
      const auto read = runCli({"log", file, "--format", format});
      EXPECT_EQ(read.status, 1);
      EXPECT_EQ(read.err, "velquor log: The file " + file +
                              " cannot be used: it is a CSV log, written for spreadsheets only; a log is "
                              "opened again from its JSON form (.json)\n");
      EXPECT_EQ(read.out, "");
    }
  }
}

TEST(WireText, ASizeTheTablesLackIsRefused) {
  struct Case {
    const char* wire;
    bool analysed;
    const char* shown;  // the wire field after OK, or the first message
  };
  const Case cases[] = {
      {"#00000", false, "DATA ENTRY ERROR: Invalid Wire Size"},
      {"000000", false, "DATA ENTRY ERROR: Invalid Wire Size"},
      {"0.000001", false, "DATA ENTRY ERROR: Invalid Wire Size"},
      {"1e-400", false, "DATA ENTRY ERROR: Invalid Wire Size"},
      {"0.5", false, "DATA ENTRY ERROR: Invalid Wire Size"},
      {"0x1A", false, "DATA ENTRY ERROR: Invalid Wire Size"},
      {"#0000", true, "WIRE SIZE: #0000 AWG X 1 STRANDS"},
      {"00", true, "WIRE SIZE: #00 AWG X 1 STRANDS"},
      {"0", true, "WIRE SIZE: #0 AWG X 1 STRANDS"},
      {"#15", true, "WIRE SIZE: # 15 AWG X 1 STRANDS"},
      // The usual names of the aught sizes read as their runs of zeros, never as AWG 4.
      {"4/0", true, "WIRE SIZE: #0000 AWG X 1 STRANDS"},
      {"#3/0", true, "WIRE SIZE: #000 AWG X 1 STRANDS"},
      {"2/0 AWG", true, "WIRE SIZE: #00 AWG X 1 STRANDS"},
      {"1/0", true, "WIRE SIZE: #0 AWG X 1 STRANDS"},
      {"5/0", false, "DATA ENTRY ERROR: Invalid Wire Size"},
      {"1/2", false, "DATA ENTRY ERROR: Invalid Wire Size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wire);
    const auto analysed =
        runCli({"analyze", "--part", "QE-308040-8", "--turns", "5", "--wire", c.wire, "--app", "dcbiased",
                "--I1", "10", "--Von", "12", "--Voff", "5", "--f", "100"});
    EXPECT_EQ(analysed.status, c.analysed ? 0 : 1) << analysed.err;
    const std::string& where = c.analysed ? analysed.out : analysed.err;
    EXPECT_NE(where.find(c.shown), std::string::npos) << where;
    const auto parsed = runCli({"wire", "--parse", c.wire});
    EXPECT_EQ(parsed.status, c.analysed ? 0 : 1) << parsed.err;
  }
}

// --size and --parse read the aught sizes alike: 0000 and 4/0 are one wire.
TEST(WireText, TheLookupBySizeReadsAughtSizesAsParseDoes) {
  const auto bySize = [](const char* size) {
    const auto r = runCli({"wire", "--gauge", "awg", "--size", size, "--format", "json"});
    EXPECT_EQ(r.status, 0) << size << ": " << r.err;
    return r.status == 0 ? nlohmann::json::parse(r.out)["gauge"].get<double>() : 99.0;
  };
  EXPECT_EQ(bySize("0000"), -3);
  EXPECT_EQ(bySize("4/0"), -3);
  EXPECT_EQ(bySize("000"), -2);
  EXPECT_EQ(bySize("0"), 0);
  EXPECT_EQ(bySize("-3"), -3);
  EXPECT_EQ(bySize("12"), 12);
  EXPECT_NE(runCli({"wire", "--gauge", "awg", "--size", "00000"}).status, 0);
}

}  // namespace
}  // namespace velquor
