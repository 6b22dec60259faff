// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/cli_runner.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

int lineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  return lines;
}

TEST(CatalogCommand, CsvListsEveryToroidAndECoreOfTheCandidateLists) {
  const auto toroids = runCli({"list", "--shape", "toroid"});
  const auto eCores = runCli({"list", "--shape", "ecore"});
  const auto csv = runCli({"catalog", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(lineCount(csv.out), 1 + lineCount(toroids.out) + lineCount(eCores.out));
  EXPECT_EQ(csv.out.rfind("partNumber,shape (1),family,permeability (1),price (USD),al (H),od (m),", 0), 0u)
      << csv.out.substr(0, 200);
}

TEST(CatalogCommand, FiltersAndFormats) {
  const auto json =
      runCli({"catalog", "--shape", "toroid", "--families", "qb", "--grades", "26,60", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto rows = nlohmann::json::parse(json.out);
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    EXPECT_EQ(row["family"], "QB");
    EXPECT_TRUE(row["permeability"] == 26 || row["permeability"] == 60) << row.dump();
    EXPECT_TRUE(row["od"].is_number());
    EXPECT_FALSE(row.contains("eWidth")) << "a toroid has no E-core dimensions";
  }
  const auto text = runCli({"catalog", "--shape", "ecore", "--families", "QD"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.rfind("Cores Catalog, E-Cores\n", 0), 0u);
  EXPECT_NE(text.out.find("Part Number"), std::string::npos);

  const auto unknown = runCli({"catalog", "--families", "QZ"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("no family QZ"), std::string::npos) << unknown.err;
}

TEST(WireTableCommand, ListsTheStandardWithTheResistanceOfALength) {
  const auto table = runCli({"wire", "--table", "--gauge", "awg", "--length", "100", "--temp", "100"});
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(table.out.rfind("Magnet Wire Table, AMERICAN, AWG\n", 0), 0u) << table.out;
  EXPECT_NE(table.out.find("Ohm, 100.0 ft"), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("#0000 AWG"), std::string::npos);
  EXPECT_NE(table.out.find("# 50 AWG"), std::string::npos);

  const auto metric = runCli({"wire", "--table", "--gauge", "metric", "--units", "metric"});
  ASSERT_EQ(metric.status, 0) << metric.err;
  EXPECT_NE(metric.out.find("Ohm/km"), std::string::npos);

  struct Bad {
    std::initializer_list<std::string> args;
    int status;
    const char* says;
  } bad[] = {
      {{"wire", "--table", "--length", "-1"}, 2, "--length: needs a number from above 0"},
      {{"wire", "--table", "--length", "10", "--temp", "900"},
       2,
       "--temp: needs a number from -200 to 250 C"},
      {{"wire", "--gauge", "awg", "--size", "10", "--length", "10"}, 2, "--length goes with --table"},
      {{"wire", "--table", "--size", "10"}, 2, "exactly one"},
  };
  for (const Bad& b : bad) {
    const auto result = runCli(b.args);
    EXPECT_EQ(result.status, b.status) << result.err;
    EXPECT_NE(result.err.find(b.says), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace velquor
