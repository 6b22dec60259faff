// SPDX-License-Identifier: MIT
// The skin-depth strands of a resonant winding: as many strands of the
// thinner wire as keep the copper of the wire they replace, and the
// resistance limit judged on the stranded winding that is kept.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "design/select_wire.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

struct StrandCase {
  const char* name;
  const char* part;
  float turns;
  int strands;  // as the requirement asks
  Winding winding;
};

void PrintTo(const StrandCase& c, std::ostream* os) { *os << c.name; }

// Rows the design of 50 µH at 5 A peak and 63.7 kHz keeps.
const StrandCase kCases[] = {
    {"single_layer", "QA-134014-8", 45, 1, Winding::SingleLayer},
    {"single_layer_few_turns", "QB-240075-8", 14, 1, Winding::SingleLayer},
    {"single_layer_two_strands", "QB-240075-8", 14, 2, Winding::SingleLayer},
    {"full_window", "QD-145026-6", 34, 1, Winding::FullWindow},
};

class SelectWireStrandsTest : public ::testing::TestWithParam<StrandCase> {
 protected:
  // The wire of the case at `kHz`, with the resistance limit `Rs` (0: none).
  int select(DesignRow& row, float kHz, float Rs) {
    const StrandCase& c = GetParam();
    row = DesignRow{};
    row.wire.gage_std = kGaugeAwg;
    row.turns = c.turns;
    row.strands = c.strands;
    row.stackedCores = 1;
    row.frequency = kHz;
    const WireSelectionContext context{bench.params, messages};
    const BobbinRecord bobbin;
    return selectWire(row, WireJob{Application::Resonant, core, bobbin, c.winding, 3.54f, 25, Rs}, context);
  }
  void SetUp() override { ASSERT_GE(bench.catalog.lookUpCore(core, GetParam().part), 1); }

  RecordingMessageService messages;
  Workbench bench{messages};
  CoreRecord core;
};

TEST_P(SelectWireStrandsTest, StrandsKeepTheCopperAndTheLimitJudgesThem) {
  const StrandCase& c = GetParam();
  constexpr float kHz = 63.7f;
  // At 1 kHz the skin depth is far beyond the wire: the wire stays whole.
  DesignRow solid;
  ASSERT_EQ(select(solid, 1, 0), kWireChosen);
  ASSERT_EQ(solid.strands, c.strands);
  const double copper = static_cast<double>(solid.wire.area_cmil) * solid.strands;

  // At 63.7 kHz it is three skin depths, 3 × 0.0111 in, at most.
  DesignRow stranded;
  ASSERT_EQ(select(stranded, kHz, 0), kWireChosen);
  const double skinDepth = 2.795275590551181 / std::sqrt(1000.0 * kHz);
  EXPECT_LE(stranded.wire.dia_bare, 3 * skinDepth);
  ASSERT_GT(stranded.strands, c.strands);
  const double strand = stranded.wire.area_cmil;
  EXPECT_GE(stranded.strands * strand, copper);
  EXPECT_LT((stranded.strands - 1) * strand, copper);
  // The strands hold the copper: the resistance stays about the solid wire's.
  EXPECT_NEAR(stranded.rdc, solid.rdc, 0.15 * solid.rdc);
  EXPECT_GT(stranded.rac, stranded.rdc);

  // The limit is judged on the stranded winding.
  DesignRow judged;
  EXPECT_EQ(select(judged, kHz, 1.001f * stranded.rdc), kWireChosen);
  EXPECT_EQ(judged.strands, stranded.strands);
  EXPECT_EQ(select(judged, kHz, 0.999f * stranded.rdc), kWireResistanceTooHigh);
  EXPECT_TRUE(messages.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Windings, SelectWireStrandsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velquor
