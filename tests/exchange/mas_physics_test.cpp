// SPDX-License-Identifier: MIT
// The physics of exported MAS documents: the core's flux density is the
// waveform the core loss was computed for, with its own rms and the DC flux
// of the bias; a two-point design keeps both operating points and what the
// turns give at each; a row below its required inductance says so.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "exchange/mas_fixtures.h"

namespace velquor {
namespace {

using nlohmann::json;
using testing::designOf;
using testing::joined;
using testing::masOfDesign;
using testing::runCli;

// Equal to within the rounding of single-precision values.
void expectClose(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 2e-6 * std::fabs(expected) + 1e-12) << what;
}

// Row `row` (from 1) of a design's JSON table.
json designRow(const std::vector<std::string>& design, int row) {
  const auto result = runCli(joined(joined({"design"}, design), {"--format", "json"}));
  EXPECT_EQ(result.status, 0) << result.err;
  return json::parse(result.out, nullptr, false)["rows"].at(static_cast<std::size_t>(row - 1));
}

struct FluxCase {
  const char* name;
  std::vector<std::string> design;
  const char* label;
  bool biased;  // the DC flux L·I/(N·Ae) of the operating current is the offset
};

void PrintTo(const FluxCase& c, std::ostream* os) { *os << c.name; }

class MasCoreFlux : public ::testing::TestWithParam<FluxCase> {};

// The 10 A choke's flux was written as a sinusoid's rms about zero; its
// core carries about 0.48 T of DC flux under the ripple.
TEST_P(MasCoreFlux, IsTheWaveformOfTheCoreLossWithItsDcFlux) {
  const FluxCase& c = GetParam();
  const json row = designRow(c.design, 1);
  const json doc = masOfDesign(c.design, 1);
  const json& b = doc["outputs"].at(0)["coreLosses"]["magneticFluxDensity"]["processed"];
  EXPECT_EQ(b["label"], c.label);
  const double ae = row["ac"].get<double>();  // m²
  // The operating current is the offset of the excitation's current.
  const double current =
      doc["inputs"]["operatingPoints"][0]["excitationsPerWinding"][0]["current"]["processed"]["offset"];
  const double dc =
      c.biased ? row["inductance"].get<double>() * current / (row["turns"].get<double>() * ae) : 0.0;
  expectClose(b["offset"], dc, "offset");
  const double swing = b["peakToPeak"];
  if (std::string(c.label) == "sinusoidal") {
    expectClose(swing, 2 * row["bac"].get<double>(), "peak to peak");  // T
    expectClose(b["rms"], swing / 2 / std::sqrt(2.0), "rms");
  } else {
    // A triangle of swing ΔB has the rms ΔB / (2√3) about its offset.
    const double ac = swing / (2 * std::sqrt(3.0));
    expectClose(b["rms"], std::sqrt(dc * dc + ac * ac), "rms");
  }
  expectClose(b["peak"], dc + swing / 2, "peak");
}

INSTANTIATE_TEST_SUITE_P(Applications, MasCoreFlux,
                         ::testing::Values(
                             // QE-104090-8, 40 turns: 100.6 µH × 10 A / (40 × 0.578 cm²) = 0.435 T.
                             FluxCase{"dcbiased", designOf("dcbiased"), "triangular", true},
                             FluxCase{"ctrlswng", designOf("ctrlswng"), "triangular", true},
                             FluxCase{"pfcboost", designOf("pfcboost"), "triangular", true},
                             FluxCase{"acinductor", designOf("acinductor"), "sinusoidal", false},
                             FluxCase{"resonant", designOf("resonant"), "sinusoidal", false}),
                         [](const ::testing::TestParamInfo<FluxCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(MasCoreFluxValue, TenAmpereChokeCarriesItsDcFlux) {
  const json doc = masOfDesign(designOf("dcbiased"), 1);
  const json& b = doc["outputs"].at(0)["coreLosses"]["magneticFluxDensity"]["processed"];
  // The row: QE-104090-8 with 40 turns, 100.63 µH at 10 A on 0.578 cm².
  EXPECT_NEAR(b["offset"].get<double>(), 0.4353, 0.001);
  // Its switching swing: 2 × 12 × 5 / 17 V × 0.25 / (40 × 0.578 × 100 kHz) × 1e5 G, twice, in tesla.
  EXPECT_NEAR(b["peakToPeak"].get<double>(), 2 * 0.25 * (120.0 / 17) / (40 * 0.578 * 100) * 1e5 * 1e-4, 1e-6);
  EXPECT_GT(b["rms"].get<double>(), 0.435);
}

struct TwoPointCase {
  const char* name;
  std::vector<std::string> design;
  bool acCurrent;       // the second current is rms (powerline) or DC (swinging choke)
  const char* wording;  // how the requirement's label states the second point
};

void PrintTo(const TwoPointCase& c, std::ostream* os) { *os << c.name; }

class MasTwoPoint : public ::testing::TestWithParam<TwoPointCase> {};

// Only L1 at I1 was written; L2 at I2 was lost.
TEST_P(MasTwoPoint, KeepsBothOperatingPointsAndWhatTheTurnsGive) {
  const TwoPointCase& c = GetParam();
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const json row = designRow(c.design, r);
    const json doc = masOfDesign(c.design, r);
    const json& points = doc["inputs"]["operatingPoints"];
    ASSERT_EQ(points.size(), 2u);
    const json& e = points[1]["excitationsPerWinding"][0];
    if (c.acCurrent) {
      expectClose(e["current"]["processed"]["rms"], 1.0, "I2rms");
      EXPECT_TRUE(e.contains("magneticFluxDensity"));
    } else {
      EXPECT_EQ(e["current"]["processed"]["offset"], 2.0);
      EXPECT_EQ(e["voltage"]["processed"]["positivePeak"], 12.0);
    }
    ASSERT_EQ(doc["outputs"].size(), 2u);
    const json& second = doc["outputs"][1]["inductance"]["magnetizingInductance"];
    expectClose(second["magnetizingInductance"]["nominal"], row["inductanceAtMinimum"].get<double>(),
                "L at I2");
    const json& condition = second["measurementCondition"];
    EXPECT_EQ(condition.value(c.acCurrent ? "currentRms" : "dcBiasCurrent", 0.0), c.acCurrent ? 1.0 : 2.0);
    const std::string name = doc["inputs"]["designRequirements"]["name"];
    EXPECT_NE(name.find(c.wording), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, MasTwoPoint,
    ::testing::Values(TwoPointCase{"ctrlswng",
                                   {"--app", "ctrlswng", "--L1", "100", "--I1", "10", "--L2", "300", "--I2",
                                    "2", "--Von", "12", "--Voff", "5", "--f", "100"},
                                   false,
                                   "L at I2 ≤ L2 (controlled swing): 300 µH at 2 A"},
                      TwoPointCase{"acinductor",
                                   {"--app", "acinductor", "--L1", "5000", "--I1", "5", "--L2", "6000",
                                    "--I2", "1", "--f", "60"},
                                   true,
                                   "L at I2 ≥ L2: 6000 µH at 1 A rms"}),
    [](const ::testing::TestParamInfo<TwoPointCase>& info) { return std::string(info.param.name); });

TEST(MasTwoPointDesigns, OnePointDesignsKeepOneOperatingPoint) {
  for (const char* app : {"dcbiased", "pfcboost", "resonant"}) {
    SCOPED_TRACE(app);
    const json doc = masOfDesign(designOf(app));
    EXPECT_EQ(doc["inputs"]["operatingPoints"].size(), 1u);
    EXPECT_EQ(doc["outputs"].size(), 1u);
  }
}

// A row whose whole turns leave it below L1 was written against
// `minimum: L1` without a word. In the sample, row 4 (QD-113075-6, 46 turns)
// gives 98.99 µH at 10 A; row 1 gives 100.14 µH.
TEST(MasAchievement, RowBelowL1SaysSo) {
  const auto result = runCli(joined(joined({"design"}, designOf("dcbiased")), {"--format", "json"}));
  ASSERT_EQ(result.status, 0) << result.err;
  const json rows = json::parse(result.out)["rows"];
  int below = 0;
  for (int r = 1; r <= 12; ++r) {
    SCOPED_TRACE(r);
    const bool shortOfL1 = rows.at(static_cast<std::size_t>(r - 1))["inductance"].get<double>() < 100e-6;
    below += shortOfL1 ? 1 : 0;
    const json doc = masOfDesign(designOf("dcbiased"), r);
    const std::string name = doc["inputs"]["designRequirements"]["name"];
    EXPECT_EQ(doc["inputs"]["designRequirements"]["magnetizingInductance"]["minimum"], 100e-6);
    EXPECT_NE(name.find("L ≥ 100 µH at 10 A"), std::string::npos) << name;
    EXPECT_NE(name.find("This design: "), std::string::npos) << name;
    EXPECT_EQ(name.find("below the required minimum") != std::string::npos, shortOfL1) << name;
  }
  EXPECT_GT(below, 0) << "no row of the sample lies below L1";
}

}  // namespace
}  // namespace velquor
