// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/cli_runner.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

// Each test passes an argument list to runCli and judges the command by three results: its exit
// status, standard output and standard error. A printed design ends with 0. A refused requirement,
// a search that keeps no core or an unreadable parameter log ends with 1, and a faulty option with
// 2. The tests share no state, so they can run in any order; csvCells serves only the CSV test,
// which splits the heading and the rows with it and pairs them by position.
TEST(DesignCommand, EveryApplicationPrintsATableAndParsesAsJson) {
  const std::vector<std::vector<std::string>> requirements = {
      {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f",
       "100"},
      {"design", "--app", "CTRLSWNG", "--L1", "100", "--I1", "10", "--L2", "200", "--I2", "2", "--Von", "12",
       "--Voff", "5", "--f", "100"},
      {"design", "--app", "pfcboost", "--L1", "500", "--I1", "5", "--Vpfc1", "400", "--Vpfc2", "300", "--f",
       "100"},
      {"design", "--app", "acinductor", "--L1", "5000", "--I1", "5", "--f", "60"},
      {"design", "--app", "resonant", "--L1", "100", "--I1", "2", "--Vpk", "100"},
      {"design", "--app", "DC BIASED", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f",
       "100", "--shape", "ecore", "--view", "dimensions", "--units", "metric"},
  };
  for (const auto& args : requirements) {
    const auto text = runCli(args);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Core Part Number"), std::string::npos);
    EXPECT_NE(text.out.find("Inductance at Maximum Current:"), std::string::npos);

    // The JSON run repeats the text run's arguments with only the format added, so both outputs
    // belong to the same requirement.
    std::vector<std::string> withJson(args);
    withJson.push_back("--format");
    withJson.push_back("json");
    const auto jsonRun = runCli(withJson);
    ASSERT_EQ(jsonRun.status, 0) << jsonRun.err;
    const auto json = nlohmann::json::parse(jsonRun.out);
    EXPECT_EQ(json["requirementLines"].size(), 9u);
    const int count = json["rowCount"];
    EXPECT_GT(count, 0);
    // rowCount leaves out the closing row, which still takes a place in rows: with 40 kept rows
    // and endRow true, rows holds 41 entries.
    EXPECT_EQ(json["rows"].size(), static_cast<std::size_t>(count + (json["endRow"] ? 1 : 0)));
    EXPECT_EQ(json["rows"][0]["texts"]["electrical"].size(), 12u);
    EXPECT_EQ(json["rows"][0]["texts"]["ecoreDimensions"].size(), 15u);
    EXPECT_TRUE(json["rows"][0]["wire"].contains("copperArea"));
    // The search covers the whole text, headings included, so a lower-case word such as "info"
    // anywhere in the table would fail it too.
    EXPECT_EQ(text.out.find("nan"), std::string::npos);
    EXPECT_EQ(text.out.find("inf"), std::string::npos);
  }
}

TEST(DesignCommand, ChecksFailAsOnTheScreen) {
  auto result = runCli({"design", "--app", "dcbiased", "--L1", "100", "--I1", "0", "--Von", "12", "--Voff",
                        "5", "--f", "100", "--format", "json"});
  // A refused requirement still writes its JSON to standard output, which is why the text can be
  // parsed although the status is 1.
  EXPECT_EQ(result.status, 1);
  const auto json = nlohmann::json::parse(result.out);
  ASSERT_EQ(json["messages"].size(), 1u);
  EXPECT_EQ(json["messages"][0]["text"], "Peak Current must be greater than 1 uA");
  EXPECT_EQ(json["rowCount"], 0);
}

TEST(DesignCommand, SearchMessagesGoToStandardError) {
  const auto result = runCli({"design", "--app", "dcbiased", "--L1", "100000000", "--I1", "100", "--Von",
                              "12", "--Voff", "5", "--f", "100", "--format", "csv"});
  // No core kept: no design, and no table.
  EXPECT_EQ(result.status, 1);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the message stays open.
  EXPECT_EQ(result.err.rfind("  ...END OF CATALOG REACHED ...: Energy Product", 0), 0u) << result.err;
  EXPECT_EQ(result.out, "");
}

// Splits one CSV line written without quoted commas inside numbers.
std::vector<std::string> csvCells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  // Quotes switch this flag and are dropped, and a comma inside them belongs to the cell: a,"b,c",
  // gives the cells a, b,c and an empty one.
  bool quoted = false;
  for (char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
    } else if (ch == ',' && !quoted) {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += ch;
    }
  }
  // The last cell has no comma after it, so it is added here. A line then has one cell more than
  // its separating commas, which the comparison with the heading's size relies on.
  cells.push_back(cell);
  return cells;
}

TEST(DesignCommand, CsvCellsArePlainNumbersInTheUnitOfTheirHeading) {
  const std::vector<std::vector<std::string>> runs = {
      {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f", "100",
       "--format", "csv"},
      {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f", "100",
       "--format", "csv", "--view", "dimensions", "--units", "metric"},
      {"design", "--app", "acinductor", "--L1", "5000", "--I1", "5", "--L2", "5000", "--I2", "1", "--f", "60",
       "--format", "csv"},
  };
  for (const auto& args : runs) {
    // Only the dimensions run has more than 16 arguments: it has 19, the other two 15 each. Adding
    // options to those runs would mislabel them in the trace.
    SCOPED_TRACE(args[2] + (args.size() > 16 ? " dimensions" : ""));
    const auto result = runCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const std::vector<std::string> head = csvCells(line);
    // The checks below index from the end, and a heading of fewer than seven cells would make the
    // unsigned subtraction wrap round.
    ASSERT_GE(head.size(), 7u);
    EXPECT_EQ(head[head.size() - 7], "Inductance H");
    EXPECT_EQ(head[head.size() - 2], "Peak AC flux G");
    EXPECT_EQ(head.back(), "Copper at ambient C");
    int rows = 0;
    while (std::getline(lines, line)) {
      const std::vector<std::string> cells = csvCells(line);
      if (cells[0] == "END OF CATALOG") continue;
      // Stops the test before a short row is read out of range, as the heading and the row share
      // the index c below.
      ASSERT_EQ(cells.size(), head.size()) << line;
      ++rows;
      for (std::size_t c = 1; c < cells.size(); ++c) {
        if (cells[c].empty() || head[c].rfind("Wire AWG", 0) == 0) continue;  // "# 15" names a size
        // strtod stops at the first character that is not part of a number, so "93.1 m" leaves end
        // at the space and fails. An empty cell would pass this test unread, hence the skip above.
        char* end = nullptr;
        std::strtod(cells[c].c_str(), &end);
        EXPECT_EQ(*end, '\0') << head[c] << ": \"" << cells[c] << "\"";
      }
      // The inductance is the one asked for, within the rounding of the turns.
      const double L = std::stod(cells[head.size() - 7]);
      // L1 is given in microhenries and the column is in henries: 5000 becomes 5e-3 and 100
      // becomes 100e-6. The bounds then allow 4.25 to 6 mH, or 85 to 120 uH.
      const double asked = args[2] == "acinductor" ? 5e-3 : 100e-6;
      EXPECT_GT(L, 0.85 * asked);
      EXPECT_LT(L, 1.2 * asked);
    }
    // Without a minimum, an output of the heading alone would pass, since the loop would check
    // nothing.
    EXPECT_GT(rows, 10);
  }
}

TEST(DesignCommand, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {{"design", "--app", "buck"},
                                                       {"design", "--app", "resonant", "--Von", "1"},
                                                       {"design", "--app", "dcbiased", "--shape", "pot"},
                                                       {"design", "--app", "dcbiased", "--families", "QZ"},
                                                       {"design", "--L1", "100"}};
  for (const auto& args : cases) {
    const auto result = runCli(args);
    EXPECT_EQ(result.status, 2) << result.err;
    // The first newline must also be the last character, so a message of two lines fails.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

}  // namespace
}  // namespace velquor

namespace velquor {
namespace {

TEST(DesignCommand, AParameterLogThatCannotBeReadIsNamed) {
  // /dev/zero never comes to an end, so the kind of file has to be settled before the log is read
  // through.
  const std::pair<std::string, std::string> cases[] = {
      {"/nonexistent/velquor/params.log", "No such file or directory"},
      {"/tmp", "it is a folder"},
      {"/dev/zero", "it is not a regular file"},
  };
  for (const auto& [path, reason] : cases) {
    // Von, Voff and f are left out, yet the whole error expected is about the log, so its failure
    // must be reported before any complaint about the requirement.
    const auto result = velquor::testing::runCli(
        {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--params", path});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "velquor design: the parameter log " + path + " cannot be read: " + reason + ".\n");
    EXPECT_TRUE(result.out.empty());
  }
}

}  // namespace
}  // namespace velquor
