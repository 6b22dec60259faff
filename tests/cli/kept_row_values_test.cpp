// SPDX-License-Identifier: MIT
// The values of kept rows that once misled, each on the requirement that
// showed it: an E-core's fill, the permeability of the whole turns, the
// shape of an E-core row, the end row's values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace velquor {
namespace {

using nlohmann::json;
using velquor::testing::runCli;

// The analysis of a design row, by the command line, at the operating point `op`.
json analysisOf(const json& row, const std::string& application, const std::vector<std::string>& op) {
  const double gage = row["wire"]["gauge"].get<double>();
  std::vector<std::string> args = {"analyze",
                                   "--app",
                                   application,
                                   "--part",
                                   row["partNumber"].get<std::string>(),
                                   "--turns",
                                   std::to_string(row["turns"].get<int>()),
                                   "--wire",
                                   "#" + std::to_string(static_cast<int>(gage)),
                                   "--strands",
                                   std::to_string(row["strands"].get<int>()),
                                   "--format",
                                   "json"};
  args.insert(args.end(), op.begin(), op.end());
  const auto result = runCli(args);
  EXPECT_EQ(result.status, 0) << result.err;
  return json::parse(result.out);
}

const json* rowOf(const json& rows, const std::string& part) {
  for (const json& row : rows)
    if (row["partNumber"] == part) return &row;
  return nullptr;
}

struct Case {
  const char* name;
  std::string application;
  std::vector<std::string> requirement;  // the design's options
  std::vector<std::string> extra;        // more design options: shape, limits, materials
  std::function<void(const json& rows, const Case& c)> check;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // EQD-0723619-026 was kept at 58.8 % fill: its window was taken in square
    // mils against wire in circular mils (46.2 %), above the 40 % maximum.
    {"ecore_fill_within_the_maximum",
     "acinductor",
     {"--L1", "50000", "--I1", "1", "--f", "400", "--Ta", "25"},
     {"--shape", "ecore"},
     [](const json& rows, const Case&) {
       ASSERT_GT(rows.size(), 1u);
       for (const json& row : rows) {
         if (row["partNumber"] == "END OF CATALOG") continue;
         EXPECT_LE(std::atof(row["texts"]["electrical"][5].get<std::string>().c_str()), 40.0)
             << row["partNumber"];
       }
       const json* row = rowOf(rows, "EQD-0723619-026");
       ASSERT_NE(row, nullptr);
       EXPECT_EQ((*row)["texts"]["electrical"][5], "  36.4");
     }},
    // QB-187125-8 showed 45.40 % from before the turns were rounded; its analysis gives 42.93 %.
    {"dc_biased_percent_perm_at_the_whole_turns",
     "dcbiased",
     {"--L1", "10", "--I1", "50", "--Von", "48", "--Voff", "12", "--f", "20"},
     {},
     [](const json& rows, const Case& c) {
       const json* row = rowOf(rows, "QB-187125-8");
       ASSERT_NE(row, nullptr);
       const json analysis =
           analysisOf(*row, c.application, {"--I1", "50", "--Von", "48", "--Voff", "12", "--f", "20"});
       EXPECT_NEAR((*row)["percentPerm"].get<double>(), analysis["percentPerm"].get<double>(), 1e-4);
       EXPECT_EQ((*row)["texts"]["electrical"][8], "  42.9");
     }},
    // Resonant rows showed 100 % whatever the core.
    {"resonant_percent_perm_of_the_analysis",
     "resonant",
     {"--L1", "50", "--I1", "5", "--Vpk", "100", "--Ta", "25"},
     {},
     [](const json& rows, const Case& c) {
       ASSERT_GT(rows.size(), 1u);
       // The design found the resonant frequency of L1 and Vpk; the analysis is told it.
       const std::string f = std::to_string(rows[0]["frequency"].get<double>());
       const json analysis =
           analysisOf(rows[0], c.application, {"--Ipk", "5", "--Vpk", "100", "--Ta", "25", "--f", f});
       EXPECT_NEAR(rows[0]["percentPerm"].get<double>(), analysis["percentPerm"].get<double>(), 1e-4);
       EXPECT_NE(rows[0]["percentPerm"].get<double>(), 100.0);
     }},
    // E-core rows carried shape 0.
    {"ecore_rows_carry_their_shape",
     "dcbiased",
     {"--L1", "300", "--I1", "5", "--Von", "12", "--Voff", "5", "--f", "100"},
     {"--shape", "ecore"},
     [](const json& rows, const Case&) {
       ASSERT_GT(rows.size(), 1u);
       for (const json& row : rows) {
         if (row["partNumber"] != "END OF CATALOG") {
           EXPECT_EQ(row["shape"], 1) << row["partNumber"];
         }
       }
     }},
    // Every candidate fails the resistance limit after it was wound: the end
    // row carried the last one's turns, resistance and wire.
    {"end_row_carries_no_rejected_candidate",
     "dcbiased",
     {"--L1", "1000", "--I1", "1", "--Von", "12", "--Voff", "5", "--f", "100"},
     {"--Rs", "0.00001", "--families", "QA"},
     [](const json& rows, const Case&) {
       ASSERT_EQ(rows.size(), 1u);
       const json& end = rows[0];
       EXPECT_EQ(end["partNumber"], "END OF CATALOG");
       for (const char* field : {"turns", "rdc", "rac", "tempRise", "copperLoss", "wireLength"})
         EXPECT_EQ(end[field].get<double>(), 0.0) << field;
       EXPECT_EQ(end["wire"]["gauge"].get<double>(), 0.0);
       EXPECT_EQ(end["wire"]["copperArea"].get<double>(), 0.0);
     }},
};

class KeptRowValues : public ::testing::TestWithParam<Case> {};

TEST_P(KeptRowValues, AreTheValuesOfTheRowsOwnDesign) {
  const Case& c = GetParam();
  std::vector<std::string> args = {"design", "--app", c.application, "--format", "json"};
  args.insert(args.end(), c.requirement.begin(), c.requirement.end());
  args.insert(args.end(), c.extra.begin(), c.extra.end());
  const auto design = runCli(args);
  ASSERT_TRUE(design.status == 0 || design.status == 1) << design.err;
  c.check(json::parse(design.out)["rows"], c);
}

INSTANTIATE_TEST_SUITE_P(Faults, KeptRowValues, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velquor
