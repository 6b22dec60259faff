// SPDX-License-Identifier: MIT
// The copper at the winding's own temperature: with the setting on, the
// search and the analysis take the resistance at ambient + rise, solved
// together with the copper loss and the rise. A row whose rise crosses the
// limit only with the hot resistance is kept with the setting off and
// rejected with it on, and the analysis of a row designed with it on gives
// that row's resistance, losses and rise.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/analyze_design.h"
#include "cli/material_filter.h"
#include "design/design_params.h"
#include "forms/workbench.h"
#include "support/design_cases.h"
#include "support/sample_records.h"
#include "toolkit/message_service.h"
#include "wire/temperature_rise.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

// The rows one search keeps, by part number.
struct Search {
  std::map<std::string, DesignRow> rows;
  RequirementRecord record;
  Winding winding = Winding::FullWindow;
};

Search design(Workbench& bench, Application application, CoreShape shape,
              const std::vector<std::string>& texts, bool hot) {
  bench.params.copperAtWindingTemperature = hot;
  Search search;
  std::string error;
  EXPECT_TRUE(applyMaterialFilter(bench.materials, shape, {}, {}, error)) << error;
  EXPECT_TRUE(testing::typeRequirementTexts(bench, application, shape, texts));
  for (int k = 0; k < bench.lastSearch.count; ++k)
    search.rows[std::string(fieldText(bench.table.row(k).partNumber))] = bench.table.row(k);
  search.record = bench.requirements.record();
  search.winding = bench.requirements.windingType();
  return search;
}

// The analysis of a designed row, with the copper taken as `hot` says.
DesignRow analyse(Workbench& bench, Application application, const Search& search, const DesignRow& designed,
                  bool hot) {
  bench.params.copperAtWindingTemperature = hot;
  RecordingMessageService messages;
  DesignRow row = testing::analysisInputOf(designed, designed.turns);
  CoreRecord core;
  BobbinRecord bobbin;
  AnalysisContext context{messages, bench.params,      &bench.catalog, &bench.material, search.winding,
                          0,        designed.wire.gage};
  EXPECT_EQ(analyseDesign(context, application, core, bobbin, row, search.record), 1);
  EXPECT_TRUE(messages.messages().empty());
  return row;
}

struct HotCase {
  const char* name;
  Application application;
  CoreShape shape;
  std::vector<std::string> texts;  // L1 µH, Rs, I1, L2, I2, Von, Voff, f, Ta, stack, strands
};

void PrintTo(const HotCase& c, std::ostream* os) { *os << c.name; }

const HotCase kHotCases[] = {
    // The README's sample at the default ambient: QE-104090-8 at 38.25 °C with the copper at 55 °C.
    {"dc_biased",
     Application::DcBiased,
     CoreShape::Toroid,
     {"100", "0", "10", "", "", "12", "5", "100", "55"}},
    {"dc_biased_ecore",
     Application::DcBiased,
     CoreShape::ECore,
     {"300", "0", "5", "", "", "12", "5", "100", "40"}},
    {"ctrl_swing",
     Application::ControlledSwing,
     CoreShape::Toroid,
     {"200", "0", "8", "400", "2", "24", "12", "50", "25"}},
    {"pfc_boost",
     Application::PfcBoost,
     CoreShape::Toroid,
     {"500", "0", "4", "", "", "370", "400", "100", "25"}},
    {"ac_inductor",
     Application::AcInductor,
     CoreShape::Toroid,
     {"2000", "0", "5", "1000", "6", "", "", "60", "25"}},
    // 50 µH at 2 A peak, 100 V: QA-088014-8 at 39.2 °C with the copper at 25 °C.
    {"resonant", Application::Resonant, CoreShape::Toroid, {"50", "0", "2", "100", "", "", "", "", "25"}},
};

class CopperTemperature : public ::testing::TestWithParam<HotCase> {};

// A row kept with the copper at the ambient but too hot at its own
// temperature is not kept with the setting on; its analysis says why.
TEST_P(CopperTemperature, ARowTooHotAtItsWindingTemperatureIsRejected) {
  const HotCase& c = GetParam();
  RecordingMessageService messages;
  Workbench bench(messages);
  const Search cold = design(bench, c.application, c.shape, c.texts, false);
  const float limit = bench.params.tempRiseLimit(c.application);
  const Search hot = design(bench, c.application, c.shape, c.texts, true);
  ASSERT_FALSE(cold.rows.empty());
  ASSERT_FALSE(hot.rows.empty());
  const bool full = static_cast<int>(hot.rows.size()) == kMaxKeptCores;
  int crossing = 0;
  for (const auto& [part, row] : cold.rows) {
    SCOPED_TRACE(part);
    EXPECT_LE(row.tempRise, limit);
    const DesignRow heated = analyse(bench, c.application, cold, row, true);
    if (heated.tempRise > limit) {
      EXPECT_EQ(hot.rows.count(part), 0u);
      ++crossing;
    } else if (!full) {
      // Cool enough either way: kept either way (a run of 40 rows may end
      // before it reaches the part).
      EXPECT_EQ(hot.rows.count(part), 1u);
    }
  }
  EXPECT_GT(crossing, 0) << "no row of this requirement crosses the limit with the hot copper";
}

// The analysis with the setting on gives the row the search kept with it on.
TEST_P(CopperTemperature, AnalysisOfAHotRowGivesItsResults) {
  const HotCase& c = GetParam();
  RecordingMessageService messages;
  Workbench bench(messages);
  const Search hot = design(bench, c.application, c.shape, c.texts, true);
  const float limit = bench.params.tempRiseLimit(c.application);
  ASSERT_FALSE(hot.rows.empty());
  int checked = 0;
  for (const auto& [part, designed] : hot.rows) {
    if (++checked > 10) break;
    SCOPED_TRACE(part);
    EXPECT_LE(designed.tempRise, limit);
    const DesignRow row = analyse(bench, c.application, hot, designed, true);
    // The resonant search takes its flux, and so its core loss and rise,
    // from the inductor voltage, the analysis from the current: the hot
    // copper follows each one's own rise.
    if (c.application != Application::Resonant) {
      // E-cores: the search's surface takes 6.4516 cm² per square inch, the
      // analysis's winding 6.451, as without the setting.
      auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * std::fabs(b) + 1e-6f; };
      EXPECT_PRED2(near, row.rdc, designed.rdc);
      EXPECT_PRED2(near, row.rac, designed.rac);
      EXPECT_PRED2(near, row.copperLoss, designed.copperLoss);
      EXPECT_PRED2(near, row.wire.ohm_per_ft, designed.wire.ohm_per_ft);
      EXPECT_PRED2(near, row.tempRise, designed.tempRise);
    }
    // The resistance is the ambient one scaled to ambient + rise by copper's 0.00393 per °C.
    const DesignRow coldRow = analyse(bench, c.application, hot, designed, false);
    const double ta = hot.record.Ta;
    const double ratio = (1 + (ta + row.tempRise - 20) / 254.4) / (1 + (ta - 20) / 254.4);
    EXPECT_NEAR(row.rdc / coldRow.rdc, ratio, 1e-5);
    EXPECT_NEAR(row.copperLoss / coldRow.copperLoss, ratio, 1e-5);
    EXPECT_GT(row.tempRise, coldRow.tempRise);
  }
}

INSTANTIATE_TEST_SUITE_P(Applications, CopperTemperature, ::testing::ValuesIn(kHotCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The case that showed it: the README's sample at 55 °C keeps QE-104090-8
// at 38.25 °C with the copper at the ambient; at the winding's 93 °C its
// resistance is 13 % higher and the rise passes 40 °C.
TEST(CopperTemperatureCase, TheSampleAtFiftyFiveDegrees) {
  RecordingMessageService messages;
  Workbench bench(messages);
  const std::vector<std::string> texts = {"100", "0", "10", "", "", "12", "5", "100", "55"};
  const Search cold = design(bench, Application::DcBiased, CoreShape::Toroid, texts, false);
  ASSERT_EQ(cold.rows.count("QE-104090-8"), 1u);
  const DesignRow& kept = cold.rows.at("QE-104090-8");
  EXPECT_NEAR(kept.tempRise, 38.246, 0.001);
  EXPECT_EQ(bench.table.row(0).partNumber, std::string("QE-104090-8"));

  const Search hot = design(bench, Application::DcBiased, CoreShape::Toroid, texts, true);
  EXPECT_EQ(hot.rows.count("QE-104090-8"), 0u);
  EXPECT_TRUE(bench.table.result.copperAtWindingTemperature);
  const DesignRow heated = analyse(bench, Application::DcBiased, cold, kept, true);
  EXPECT_GT(heated.tempRise, 40.0f);
  EXPECT_GT(heated.rdc, 1.1f * kept.rdc);
}

// The resistance limit holds for the hot winding the row reports.
TEST(CopperTemperatureCase, TheResistanceLimitHoldsHot) {
  RecordingMessageService messages;
  Workbench bench(messages);
  const std::vector<std::string> texts = {"100", "0.022", "10", "", "", "12", "5", "100", "25"};
  const Search cold = design(bench, Application::DcBiased, CoreShape::Toroid, texts, false);
  const Search hot = design(bench, Application::DcBiased, CoreShape::Toroid, texts, true);
  ASSERT_FALSE(hot.rows.empty());
  for (const auto& [part, row] : hot.rows) EXPECT_LE(row.rdc, 0.022f) << part;
  bool droppedForResistance = false;
  for (const auto& [part, row] : cold.rows) {
    if (hot.rows.count(part) > 0 || row.tempRise > 30) continue;
    droppedForResistance =
        droppedForResistance || analyse(bench, Application::DcBiased, cold, row, true).rdc > 0.022f;
  }
  EXPECT_TRUE(droppedForResistance) << "no row of this requirement is held back by its hot resistance";
}

// A winding whose copper loss outgrows what its surface sheds (an exponent
// of 1, 100 A through QE-096125-8) has no steady temperature: the analysis
// says so rather than report a rise.
TEST(CopperTemperatureCase, NoSteadyTemperatureIsRefused) {
  RecordingMessageService messages;
  Workbench bench(messages);
  bench.params.copperAtWindingTemperature = true;
  bench.params.setValue(Application::DcBiased, kParamTempRiseExponent, 1.0f);
  bench.params.setValue(Application::DcBiased, kParamTempRiseFactor, 10.0f);
  DesignRow row = testing::analysisInput("QE-096125-8", 37, 1, 1, kGaugeAwg, 15);
  RequirementRecord op;
  op.I1 = 100;
  op.fk = 100;
  op.Von = 12;
  op.Voff = 5;
  op.Ta = 25;
  CoreRecord core;
  BobbinRecord bobbin;
  AnalysisContext context{messages, bench.params, &bench.catalog, &bench.material, Winding::FullWindow, 0,
                          15};
  EXPECT_EQ(analyseDesign(context, Application::DcBiased, core, bobbin, row, op), 0);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, kNoSteadyTemperatureCaption);
  EXPECT_EQ(row.tempRise, 0.0f);
  EXPECT_EQ(row.copperLoss, 0.0f);
}

// The solve ends at a fixed point of R(Ta + rise), or says there is none.
TEST(HotWinding, SettlesAtTheFixedPointOrSaysThereIsNone) {
  struct Case {
    const char* name;
    float factor, exponent, ambient, coreLoss, resistance, surface;
    bool settles;
  };
  const Case cases[] = {
      // 1 A through 1 Ω: 1000 mW on 100 cm², 6.8 °C cold.
      {"small", 1.0f, 0.833f, 25.0f, 0.0f, 1.0f, 100.0f, true},
      {"with core loss", 1.0f, 0.833f, 55.0f, 500.0f, 1.0f, 30.0f, true},
      {"cold ambient", 2.0f, 1.0f, -40.0f, 100.0f, 0.5f, 60.0f, true},
      // An exponent of 1 whose copper loss outgrows the surface: 1e6 mW on 10 cm².
      {"runaway", 10.0f, 1.0f, 25.0f, 0.0f, 1000.0f, 10.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HotWinding hot =
        hotWinding(c.factor, c.exponent, c.ambient, c.coreLoss, 1.0, c.resistance, c.surface, false);
    EXPECT_EQ(hot.settled, c.settles);
    if (!c.settles) continue;
    const float ratio = copperResistanceFactor(c.ambient + hot.rise) / copperResistanceFactor(c.ambient);
    EXPECT_NEAR(hot.resistanceRatio, ratio, 1e-4);
    EXPECT_NEAR(hot.copperLoss, 1000.0f * c.resistance * ratio, 1e-3 * hot.copperLoss);
    const float rise = analysisTemperatureRise(c.factor, c.exponent, c.coreLoss, hot.copperLoss, c.surface);
    EXPECT_NEAR(hot.rise, rise, 0.002f);
    EXPECT_GT(hot.rise,
              analysisTemperatureRise(c.factor, c.exponent, c.coreLoss, 1000.0f * c.resistance, c.surface));
  }
}

}  // namespace
}  // namespace velquor
