// SPDX-License-Identifier: MIT
// What a kept row meets at its operating points, from `velquor design`:
// the swing chokes' permeability floor, the controlled swing's L2 as a
// ceiling and the wide swing's as a floor, the one-point powerline inductor
// held to L1 at 0 A, and a switch-mode requirement whose ripple would stop
// the current refused. Each case is the requirement that showed the fault.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

using nlohmann::json;
using velquor::testing::runCli;

std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

std::vector<json> keptRows(const json& run) {
  std::vector<json> rows;
  for (const json& row : run["rows"])
    if (row["partNumber"] != "END OF CATALOG") rows.push_back(row);
  return rows;
}

// The factor by which half a turn moves an inductance of N turns at most.
double halfTurn(double N) { return (N + 0.5) * (N + 0.5) / (N * N); }

struct PointCase {
  const char* name;
  std::vector<std::string> args;
  double L1, L2;           // H, as asked (L2 as the search uses it)
  double I2;               // A (rms for the powerline inductor)
  const char* rule;        // the light-load rule the run names
  bool ceiling;            // L2 is a ceiling (controlled swing), else a floor
  std::string lineValues;  // what the text output's "Kept rows" line ends with
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

const PointCase kPointCases[] = {
    // 40 rows at 109-239 µH at 2 A: nothing said that 300 µH is a ceiling.
    {"ctrlswng_ceiling",
     {"--app", "ctrlswng", "--L1", "100", "--I1", "10", "--L2", "300", "--I2", "2", "--Von", "12", "--Voff",
      "5", "--f", "100"},
     100e-6,
     300e-6,
     2,
     "L at I2 \u2264 L2 (controlled swing)",
     true,
     "L at I2 \u2264 L2 (controlled swing), 300 \u00b5H at 2 A"},
    // The same requirement wound as a wide swing: at least 300 µH at 2 A
    // (its turns were those of L1 and kept 122-222 µH there).
    {"wideswng_floor",
     {"--app", "wideswng", "--L1", "100", "--I1", "10", "--L2", "300", "--I2", "2", "--Von", "12", "--Voff",
      "5", "--f", "100"},
     100e-6,
     300e-6,
     2,
     "L at I2 \u2265 L2 (wide swing)",
     false,
     "L at I2 \u2265 L2 (wide swing), 300 \u00b5H at 2 A"},
    {"wideswng_floor_ecore",
     {"--app", "wideswng", "--shape", "ecore", "--L1", "10", "--I1", "20", "--L2", "30", "--I2", "4", "--Von",
      "12", "--Voff", "5", "--f", "100"},
     10e-6,
     30e-6,
     4,
     "L at I2 \u2265 L2 (wide swing)",
     false,
     "L at I2 \u2265 L2 (wide swing), 30 \u00b5H at 4 A"},
    // One point given: the requirement lines showed 0.00 and nothing said
    // why rows stand 5-20 % above L1 at I1.
    {"acinductor_one_point_ecore",
     {"--app", "acinductor", "--L1", "100", "--I1", "10", "--f", "60", "--Ta", "25", "--shape", "ecore"},
     100e-6,
     100e-6,
     0,
     "L at 0 A \u2265 L1 (one operating point given)",
     false,
     "L at 0 A \u2265 L1 (one operating point given), 100 \u00b5H at 0 A rms"},
};

class LightLoadPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(LightLoadPointTest, EveryKeptRowMeetsThePointAsTheRunNamesIt) {
  const PointCase& c = GetParam();
  const auto run = runCli(with(with({"design"}, c.args), {"--format", "json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  const json& points = out["operatingPoints"];
  ASSERT_EQ(points.size(), 2u) << points;
  EXPECT_EQ(points[0]["rule"], "L at I1 \u2265 L1");
  EXPECT_EQ(points[1]["rule"], c.rule);
  EXPECT_NEAR(points[1]["inductance"].get<double>(), c.L2, 1e-9);
  EXPECT_EQ(points[1]["current"].get<double>(), c.I2);
  const std::vector<json> rows = keptRows(out);
  ASSERT_FALSE(rows.empty());
  for (const json& row : rows) {
    SCOPED_TRACE(row["partNumber"].get<std::string>());
    const double N = row["turns"];
    const double atMinimum = row["inductanceAtMinimum"];
    // Within the rounding to the nearest whole turn.
    if (c.ceiling) {
      EXPECT_LE(atMinimum, c.L2 * halfTurn(N - 0.5)) << atMinimum;
    } else {
      EXPECT_GE(atMinimum * halfTurn(N), c.L2) << atMinimum;
      EXPECT_GE(row["inductance"].get<double>() * halfTurn(N), c.L1);
    }
    if (c.I2 == 0) {
      EXPECT_EQ(atMinimum, row["inductanceAtZero"].get<double>());
    }
  }
  // The text output says what the rows were held to.
  const auto text = runCli(with({"design"}, c.args));
  ASSERT_EQ(text.status, 0) << text.err;
  const std::size_t line = text.out.find("Kept rows (turns rounded to the nearest whole turn): ");
  ASSERT_NE(line, std::string::npos) << text.out;
  const std::string said = text.out.substr(line, text.out.find('\n', line) - line);
  EXPECT_EQ(said.substr(said.size() - c.lineValues.size()), c.lineValues) << said;
}

INSTANTIATE_TEST_SUITE_P(Requirements, LightLoadPointTest, ::testing::ValuesIn(kPointCases),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

TEST(LightLoadPoint, TheWideSwingRunsFromTheCommandLineWithTheSwingChecks) {
  const std::vector<std::string> wide = {"--L1", "100",   "--I1", "10",     "--L2", "300", "--I2",
                                         "2",    "--Von", "12",   "--Voff", "5",    "--f", "100"};
  // By its name and by its code.
  for (const char* app : {"wideswng", "WIDESWNG"}) {
    SCOPED_TRACE(app);
    EXPECT_EQ(runCli(with({"design", "--app", app}, wide)).status, 0);
  }
  // The controlled swing's checks of the requirement hold for it too.
  std::vector<std::string> inverted = wide;
  inverted[5] = "100";  // L2 = L1
  const auto refused = runCli(with({"design", "--app", "wideswng"}, inverted));
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(
      refused.err.find("DATA ENTRY ERROR: Inductance at Max current must be < Inductance at Min current"),
      std::string::npos)
      << refused.err;
  // The help says what L2 is for each.
  const auto help = runCli({"design", "--help"});
  EXPECT_NE(
      help.out.find("ctrlswng (L at I2 \u2264 L2 (controlled swing): L2 is a ceiling), wideswng (L at I2 "
                    "\u2265 L2 (wide swing))"),
      std::string::npos)
      << help.out;
  // Its MAS document reads back as a wide swing.
  const auto mas = runCli(with({"design", "--app", "wideswng", "--format", "mas", "--row", "1"}, wide));
  ASSERT_EQ(mas.status, 0) << mas.err;
  const velquor::testing::ScratchFolder folder("velquor-wide");
  const auto back = runCli({"analyze", "--mas", folder.write("wide.json", mas.out)});
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(back.out.rfind("WIDE INDUCTANCE SWING INDUCTOR ANALYSIS\n", 0), 0u) << back.out;
}

TEST(LightLoadPoint, OnePointPowerlineRequirementLinesShowThePointUsed) {
  const auto run = runCli({"design", "--app", "acinductor", "--L1", "100", "--I1", "10", "--f", "60", "--Ta",
                           "25", "--shape", "ecore", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  const json& lines = out["requirementLines"];
  EXPECT_EQ(lines[3]["label"], "Inductance at Minimum Current:");
  EXPECT_EQ(lines[3]["value"], "100");
  EXPECT_EQ(lines[3]["units"], "micro Henries (L1, none given)");
  EXPECT_EQ(lines[4]["value"], "0");
  EXPECT_EQ(lines[4]["units"], "Amperes rms (none given)");
  EXPECT_EQ(out["operatingPoints"][1]["given"], false);
  // EQD-0552821-075 keeps 23 turns, 120 µH at 10 A: 21 turns would give
  // 100.3 µH at 10 A but 99.7 µH at 0 A, below L1 where the rule holds it.
  for (const json& row : keptRows(out)) {
    if (row["partNumber"] != "EQD-0552821-075") continue;
    EXPECT_GE(row["inductanceAtZero"].get<double>(), 100e-6);
    EXPECT_GT(row["inductance"].get<double>(), 110e-6);
  }
  // The MAS document names the second point as it was used.
  const auto mas = runCli({"design", "--app", "acinductor", "--L1", "100", "--I1", "10", "--f", "60", "--Ta",
                           "25", "--shape", "ecore", "--format", "mas", "--row", "1"});
  ASSERT_EQ(mas.status, 0) << mas.err;
  const std::string name = json::parse(mas.out)["inputs"]["designRequirements"]["name"];
  EXPECT_NE(name.find("L at 0 A \u2265 L1 (one operating point given), 100 \u00b5H at 0 A"),
            std::string::npos)
      << name;
}

TEST(LightLoadPoint, SwingChokesKeepNoCoreBelowTheMinimumPermeability) {
  // QC-088160-2 was kept at 29.1 % against the 40 % limit, QC-088147-2 at 32.6 %.
  for (const char* shape : {"toroid", "ecore"}) {
    SCOPED_TRACE(shape);
    for (const char* app : {"ctrlswng", "wideswng"}) {
      SCOPED_TRACE(app);
      const auto run = runCli({"design", "--app",  app,    "--shape", shape,  "--L1",     "10",
                               "--I1",   "20",     "--L2", "30",      "--I2", "4",        "--Von",
                               "12",     "--Voff", "5",    "--f",     "100",  "--format", "json"});
      ASSERT_EQ(run.status, 0) << run.err;
      const std::vector<json> rows = keptRows(json::parse(run.out));
      ASSERT_FALSE(rows.empty());
      for (const json& row : rows) EXPECT_GE(row["percentPerm"].get<double>(), 40.0) << row["partNumber"];
    }
  }
}

TEST(LightLoadPoint, ARippleAboveThePeakCurrentIsRefused) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* says;  // empty: accepted
  };
  const Case cases[] = {
      // 2·48·12/60 = 19.2 V / 20 kHz / 10 µH / 2 = 48 A p-p on 5 A: shown as 5 A p-p before.
      {"ctrlswng",
       {"--app", "ctrlswng", "--L1", "10", "--I1", "5", "--L2", "30", "--I2", "1", "--Von", "48", "--Voff",
        "12", "--f", "20"},
       "RIPPLE CURRENT: 48 Amperes p-p is more than the Maximum Current of 5 Amperes"},
      {"dcbiased",
       {"--app", "dcbiased", "--L1", "10", "--I1", "5", "--Von", "48", "--Voff", "12", "--f", "20"},
       "RIPPLE CURRENT: 48 Amperes p-p is more than the Maximum Current of 5 Amperes"},
      // A boost choke's worst ripple, 400 V / 4 / (250 µH · 65 kHz) = 6.15 A p-p,
      // falls where the line current is below its 4 A peak: designed.
      {"pfcboost",
       {"--app", "pfcboost", "--L1", "250", "--I1", "4", "--Vpfc1", "400", "--Vpfc2", "370", "--f", "65"},
       ""},
      // 48 A p-p on 50 A: continuous, designed.
      {"continuous",
       {"--app", "dcbiased", "--L1", "10", "--I1", "50", "--Von", "48", "--Voff", "12", "--f", "20"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runCli(with({"design"}, c.args));
    if (*c.says == '\0') {
      EXPECT_EQ(run.status, 0) << run.err;
      continue;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(std::string("DATA ENTRY ERROR: ") + c.says), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("(discontinuous conduction)"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Core Part Number"), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace velquor
