// SPDX-License-Identifier: MIT
// What each kept design row achieves, checked against the analysis of that
// row over the five applications, both shapes and a few requirements each,
// low-turn designs among them: the analysis gives the row's inductance, field,
// flux and ripple, and an AC inductor's turns are the fewest whole turns that
// meet both of its inductances (so at most +5 % over L1 where L1 decides).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/analyze_design.h"
#include "cli/material_filter.h"
#include "forms/workbench.h"
#include "support/design_cases.h"
#include "support/sample_records.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

struct AcceptanceCase {
  const char* name;
  Application application;
  CoreShape shape;
  std::vector<std::string> texts;  // requirements screen Param0 .. Param10 as typed
};

// L1 µH, Rs, I1, L2, I2, Von, Voff, f, Ta, stack, strands.
const AcceptanceCase kCases[] = {
    {"dc_sample",
     Application::DcBiased,
     CoreShape::Toroid,
     {"100", "0", "10", "", "", "12", "5", "100", "25"}},
    {"dc_low_turns",
     Application::DcBiased,
     CoreShape::Toroid,
     {"5", "0", "40", "", "", "12", "5", "200", "25"}},
    {"dc_ecore", Application::DcBiased, CoreShape::ECore, {"300", "0", "5", "", "", "12", "5", "100", "40"}},
    {"dc_ecore_low_turns",
     Application::DcBiased,
     CoreShape::ECore,
     {"5", "0", "40", "", "", "12", "5", "200", "25"}},
    {"swing",
     Application::ControlledSwing,
     CoreShape::Toroid,
     {"200", "0", "8", "400", "2", "24", "12", "50", "25"}},
    {"swing_ecore",
     Application::ControlledSwing,
     CoreShape::ECore,
     {"100", "0", "10", "200", "2", "12", "5", "100", "25"}},
    {"pfc", Application::PfcBoost, CoreShape::Toroid, {"500", "0", "4", "", "", "325", "400", "65", "25"}},
    {"pfc_ecore",
     Application::PfcBoost,
     CoreShape::ECore,
     {"500", "0", "5", "", "", "300", "400", "100", "25"}},
    {"ac_two_points",
     Application::AcInductor,
     CoreShape::Toroid,
     {"5000", "0", "5", "5000", "1", "", "", "60", "55"}},
    {"ac_low_second_point",
     Application::AcInductor,
     CoreShape::Toroid,
     {"2000", "0", "5", "1000", "6", "", "", "60", "25"}},
    {"ac_few_turns",
     Application::AcInductor,
     CoreShape::Toroid,
     {"100", "0", "20", "", "", "", "", "400", "25"}},
    {"ac_ecore", Application::AcInductor, CoreShape::ECore, {"2000", "0", "3", "", "", "", "", "60", "25"}},
    {"resonant", Application::Resonant, CoreShape::Toroid, {"50", "0", "5", "100"}},
    {"resonant_ecore", Application::Resonant, CoreShape::ECore, {"100", "0", "2", "100"}},
};

// A case prints as its name, so a failure and the test list name it
// whatever the bytes of its texts.
void PrintTo(const AcceptanceCase& c, std::ostream* os) { *os << c.name; }

class AchievedValuesTest : public ::testing::TestWithParam<AcceptanceCase> {
 protected:
  RecordingMessageService messages;
  Workbench bench{messages};

  // The analysis of `designed` at the run's operating point, with the first
  // AC current replaced by `acCurrent` when it is not negative.
  DesignRow analyse(const DesignRow& designed, float turns, float acCurrent = -1) {
    const AcceptanceCase& c = GetParam();
    const RequirementRecord& r = bench.requirements.record();
    RequirementRecord op;
    op.I1 = r.I1;
    op.I1rms = acCurrent >= 0 ? acCurrent : r.I1rms;
    op.Ipk = r.Ipk;
    op.fHz = r.fHz;
    op.fk = r.fk;
    op.Ta = r.Ta;
    op.Von = r.Von;
    op.Voff = r.Voff;
    op.Vpfc1 = r.Vpfc1;
    op.Vpfc2 = r.Vpfc2;
    DesignRow row = testing::analysisInputOf(designed, turns);
    CoreRecord core;
    BobbinRecord bobbin;
    AnalysisContext context{
        messages, bench.params,      &bench.catalog, &bench.material, bench.requirements.windingType(),
        0,        designed.wire.gage};
    EXPECT_EQ(analyseDesign(context, c.application, core, bobbin, row, op), 1);
    return row;
  }
};

bool near(double a, double b) { return std::fabs(a - b) <= 1e-4 * std::fabs(b) + 1e-9; }

TEST_P(AchievedValuesTest, EveryKeptRowCarriesWhatItsAnalysisGives) {
  const AcceptanceCase& c = GetParam();
  std::string error;
  ASSERT_TRUE(applyMaterialFilter(bench.materials, c.shape, {}, {}, error)) << error;
  ASSERT_TRUE(testing::typeRequirementTexts(bench, c.application, c.shape, c.texts));
  const int count = bench.lastSearch.count;
  ASSERT_GT(count, 0);
  const RequirementRecord& r = bench.requirements.record();
  const double L1 = r.L1 * 1e-3;  // H
  const double L2 = (r.L2 > 0 ? r.L2 : r.L1) * 1e-3;

  for (int k = 0; k < count; ++k) {
    const DesignRow& designed = bench.table.row(k);
    SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(k) + " " + designed.partNumber + ", " +
                 std::to_string(static_cast<int>(designed.turns)) + " turns");
    messages.clear();
    const DesignRow row = analyse(designed, designed.turns);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_GT(designed.inductance, 0.0f);
    EXPECT_PRED2(near, designed.inductance, row.inductance);
    EXPECT_PRED2(near, designed.hdc, row.hdc);
    EXPECT_PRED2(near, designed.bac, row.bac);
    EXPECT_PRED2(near, designed.rippleCurrent, row.rippleCurrent);
    EXPECT_GE(designed.inductanceAtZero, 0.0f);
    if (c.application == Application::DcBiased || c.application == Application::PfcBoost ||
        c.application == Application::ControlledSwing) {
      EXPECT_GT(designed.hdc, 0.0f);
      EXPECT_GT(designed.rippleCurrent, 0.0f);
      // Bias lowers the permeability: no more at the current than at none.
      EXPECT_LE(designed.inductance, designed.inductanceAtZero * 1.0001f);
      EXPECT_EQ(designed.inductanceAtMinimum > 0, c.application == Application::ControlledSwing);
    }
    if (c.application == Application::ControlledSwing) {
      EXPECT_GE(designed.inductanceAtMinimum, designed.inductance);
    }
    if (c.application != Application::AcInductor) continue;

    // Both points met with these turns, and one turn fewer misses one of them.
    const double N = designed.turns;
    const DesignRow second = analyse(designed, designed.turns, r.I2rms);
    // With no second current the second point is 0 A, where L1 must hold.
    EXPECT_PRED2(near, designed.inductanceAtMinimum, r.I2rms > 0 ? second.inductance : row.inductanceAtZero);
    EXPECT_PRED2(near, designed.percentPerm, row.percentPerm);  // the permeability at the final turns
    EXPECT_GE(row.inductance, L1 * 0.99999);
    EXPECT_GE(second.inductance, L2 * 0.99999);
    const DesignRow fewer = analyse(designed, designed.turns - 1);
    const DesignRow fewerSecond = analyse(designed, designed.turns - 1, r.I2rms);
    const bool firstDecides = fewer.inductance < L1;
    EXPECT_TRUE(firstDecides || fewerSecond.inductance < L2);
    // Where L1 decides, never above +5 % (or one turn's step on very few turns).
    if (firstDecides) {
      EXPECT_LE(row.inductance, L1 * std::max(1.05, N * N / ((N - 1) * (N - 1))));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Requirements, AchievedValuesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velquor
