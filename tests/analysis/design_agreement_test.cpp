// SPDX-License-Identifier: MIT
// Design, then analysis of the same design: the analysis of an accepted row
// of the automatic design (same part, stack, turns, wire, strands and
// operating point) must give that row's losses, surface and temperature rise,
// and at least the required inductance within the rounding of the turns.
#include <gtest/gtest.h>

#include <cmath>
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

struct DesignCase {
  const char* name;
  Application application;
  std::vector<std::string> texts;  // requirements screen Param0 .. Param10 as typed
  CoreShape shape;
};

// L1 µH, Rs, I1, L2, I2, Von, Voff, f, Ta, stack, strands.
const DesignCase kCases[] = {
    // The README's sample.
    {"dc_biased",
     Application::DcBiased,
     {"100", "0", "10", "", "", "12", "5", "100", "25"},
     CoreShape::Toroid},
    {"dc_biased_stacked",
     Application::DcBiased,
     {"400", "0", "10", "", "", "12", "5", "50", "25", "2", "2"},
     CoreShape::Toroid},
    {"dc_biased_ecore",
     Application::DcBiased,
     {"300", "0", "5", "", "", "12", "5", "100", "40"},
     CoreShape::ECore},
    {"ctrl_swing",
     Application::ControlledSwing,
     {"200", "0", "8", "400", "2", "24", "12", "50", "25"},
     CoreShape::Toroid},
    {"pfc_boost",
     Application::PfcBoost,
     {"500", "0", "4", "", "", "370", "400", "100", "25"},
     CoreShape::Toroid},
    // The search rates the AC permeability at the whole turns it keeps, as the analysis does.
    {"ac_inductor",
     Application::AcInductor,
     {"2000", "0", "5", "1000", "6", "", "", "60", "25"},
     CoreShape::Toroid},
    // Both take the peak flux at the permeability the turns were found at.
    {"resonant", Application::Resonant, {"50", "0", "5", "100"}, CoreShape::Toroid},
    {"resonant_ecore", Application::Resonant, {"50", "0", "5", "100"}, CoreShape::ECore},
};

// A case prints as its name, so a failure and the test list name it
// whatever the bytes of its texts.
void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

class DesignAgreementTest : public ::testing::TestWithParam<DesignCase> {};

TEST_P(DesignAgreementTest, AnalysisOfAnAcceptedRowGivesItsResults) {
  const DesignCase& c = GetParam();
  RecordingMessageService messages;
  Workbench bench(messages);
  std::string error;
  ASSERT_TRUE(applyMaterialFilter(bench.materials, c.shape, {}, {}, error)) << error;
  ASSERT_TRUE(testing::typeRequirementTexts(bench, c.application, c.shape, c.texts));
  const int count = bench.lastSearch.count;
  ASSERT_GT(count, 0);
  const RequirementRecord& r = bench.requirements.record();

  RequirementRecord op;
  op.I1 = r.I1;
  op.I1rms = r.I1rms;
  op.I2rms = r.I2rms;
  op.Ipk = r.Ipk;
  op.fHz = r.fHz;
  op.fk = r.fk;
  op.Ta = r.Ta;
  op.Von = r.Von;
  op.Voff = r.Voff;
  op.Vpfc1 = r.Vpfc1;
  op.Vpfc2 = r.Vpfc2;
  op.Vpk = r.Vpk;
  const double required = r.L1 * 1e-3;  // H

  for (int k = 0; k < count && k < 8; ++k) {
    const DesignRow& designed = bench.table.row(k);
    SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(k) + " " + designed.partNumber);
    DesignRow row = testing::analysisInputOf(designed, designed.turns);
    CoreRecord core;
    BobbinRecord bobbin;
    messages.clear();
    AnalysisContext context{
        messages, bench.params,      &bench.catalog, &bench.material, bench.requirements.windingType(),
        0,        designed.wire.gage};
    ASSERT_EQ(analyseDesign(context, c.application, core, bobbin, row, op), 1);
    EXPECT_TRUE(messages.messages().empty());

    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * std::fabs(b) + 1e-6f; };
    EXPECT_PRED2(near, row.coreLoss, designed.coreLoss);
    EXPECT_PRED2(near, row.tempRise, designed.tempRise);
    EXPECT_PRED2(near, row.bac, designed.bac);
    // A resonant row's turns are found at the permeability of its own peak flux.
    if (c.application == Application::Resonant) {
      EXPECT_PRED2(near, row.percentPerm, designed.percentPerm);
    }
    EXPECT_PRED2(near, row.copperLoss, designed.copperLoss);
    EXPECT_PRED2(near, row.surfaceArea, designed.surfaceArea);
    EXPECT_PRED2(near, row.rdc, designed.rdc);
    EXPECT_FLOAT_EQ(row.al, designed.al);
    EXPECT_FLOAT_EQ(row.ac, designed.ac);
    // Turns are rounded to the nearest whole turn: half a turn less may miss.
    const double N = designed.turns;
    EXPECT_GE(row.inductance, required * (N - 0.5) * (N - 0.5) / (N * N));
  }
}

INSTANTIATE_TEST_SUITE_P(Applications, DesignAgreementTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velquor
