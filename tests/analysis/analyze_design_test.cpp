// SPDX-License-Identifier: MIT
// The analysis of one design on the built-in catalog: the steps per
// application, stacking, the wire check, the messages and their results.
#include "analysis/analyze_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "forms/workbench.h"
#include "support/sample_records.h"
#include "toolkit/message_service.h"
#include "wire/wire_size_text.h"

namespace velquor {
namespace {

// Runs one design at a time through the analysis on the workbench's catalog and compares the
// filled row, the core record and the recorded messages with hand-written formulas. A test adjusts
// the operating point, builds a row, runs it, then reads results from the row and from the
// fixture's shared records. Those records are reused by the next run, so a test comparing two runs
// copies the first core before starting the second. Messages pile up within a test until cleared.
// Most expected values are recomputed from the core just looked up, so core data is read after the
// run, not before.
constexpr const char* kToroid = "QE-096125-8";     // 0.971 in OD, AL 154
constexpr const char* kECore = "EQD-0301511-060";  // an E-core of the QD family

// A catalog that names every core's family as one of the discontinued mixes.
class DiscontinuedCatalog : public ZelkorCatalog {
 public:
  using ZelkorCatalog::ZelkorCatalog;
  // The base lookup runs first because it fills the record; only then is the family overwritten.
  // Its result is passed on unchanged, so a failed lookup still counts as failed. The size limit
  // cuts a long name to fit the field and keeps it terminated.
  int lookUpCore(CoreRecord& record, std::string_view partNumber) override {
    const int result = ZelkorCatalog::lookUpCore(record, partNumber);
    std::snprintf(record.family, sizeof record.family, "%s", kDiscontinuedMixes[1]);
    return result;
  }
};

// GoogleTest builds a new fixture for each test, so a changed operating point or a leftover
// message never reaches the next one.
class AnalyzeDesignTest : public ::testing::Test {
 protected:
  // The base operating point: 10 A, 12 V on, 5 V off, 100 kHz, 25 °C. Tests overwrite only what
  // they vary, and the literal 100 in their formulas is either this frequency or the square of
  // this current.
  AnalyzeDesignTest() {
    op.I1 = 10;
    op.Von = 12;
    op.Voff = 5;
    op.fk = 100;
    op.Ta = 25;
  }

  // The gage comes before stack and strands here, but last in the helper it calls. The wire is
  // marked as AWG; a test of another standard changes gage_std on the row before the run.
  DesignRow design(const char* part, float turns, float gage, float stack = 1, int strands = 1) const {
    return testing::analysisInput(part, turns, stack, strands, kGaugeAwg, gage);
  }

  // A null material or catalog selects the workbench's own, so a run with no default material
  // cannot go through here and must build its context directly. The gage in the context is copied
  // from the row, which keeps the checked wire and the wound wire the same.
  int analyze(Application app, DesignRow& row, CoreMaterial* material = nullptr, std::uint8_t kind = 0,
              CoreCatalog* catalog = nullptr) {
    AnalysisContext context{messages,
                            bench.params,
                            catalog != nullptr ? catalog : &bench.catalog,
                            material != nullptr ? material : &bench.material,
                            Winding::FullWindow,
                            kind,
                            row.wire.gage};
    return analyseDesign(context, app, core, bobbin, row, op);
  }

  // Must stay declared ahead of bench, whose initializer takes it: members are constructed in
  // declaration order.
  RecordingMessageService messages;
  Workbench bench{messages};
  RequirementRecord op;
  CoreRecord core;
  BobbinRecord bobbin;
};

TEST_F(AnalyzeDesignTest, DcBiasedGivesEveryResultOfTheRow) {
  DesignRow row = design(kToroid, 37, 15);
  ASSERT_EQ(analyze(Application::DcBiased, row), 1);
  EXPECT_TRUE(messages.messages().empty());
  // H = 0.4π N I / le; Veff = 2·12·5/17; Bac = Veff/4 /N/Ae/fk·1e5.
  EXPECT_NEAR(row.hdc, 1.256636 * 37 * 10 / core.le, 1e-3);
  // 2·12·5/17 = 7.06 V, which makes the flux below 47.7 / Ae for 37 turns at 100 kHz.
  const double veff = 2.0 * 12 * 5 / 17;
  EXPECT_NEAR(row.bac, veff * 0.25 / 37 / core.Ae / 100 * 1e5, 1e-3);
  // AL counts nanohenries per turn squared, hence 1e-9. With AL 154 and 37 turns, full
  // permeability would give 154·1369 nH, about 211 µH; percentPerm scales that down to the biased
  // value.
  EXPECT_NEAR(row.inductance, core.AL * 1e-9 * row.percentPerm * 0.01 * 37 * 37, 1e-9);
  EXPECT_NEAR(row.rippleCurrent, veff * 0.5 / row.inductance / 100 / 1000, 1e-4);
  EXPECT_FLOAT_EQ(row.frequency, 100000.0f);
  // Amperes per unit of H: multiplied by row.hdc it gives back the 10 A.
  EXPECT_NEAR(row.currentScale, core.le / (37 * 1.256636), 1e-6);
  EXPECT_FLOAT_EQ(row.rac, row.rdc);  // Fr is 1 but for resonant designs
  // The first 100 is 10 A squared, and 1000 turns watts into milliwatts.
  EXPECT_NEAR(row.copperLoss, 100 * row.rdc * 1000, 1e-2);
  EXPECT_GT(row.surfaceArea, 0);
  EXPECT_GT(row.tempRise, 0);
  EXPECT_STREQ(row.materialName, "QE");
  // The material should be the catalog's own for this core, with the workbench's default only when
  // the catalog has none.
  EXPECT_EQ(row.material,
            bench.catalog.catalogMaterial(core) ? bench.catalog.catalogMaterial(core) : &bench.material);
}

TEST_F(AnalyzeDesignTest, NoOnVoltageMeansNoFluxNoRippleAndTheLossOfZeroFlux) {
  op.Von = 0;
  DesignRow row = design(kToroid, 37, 15);
  ASSERT_EQ(analyze(Application::DcBiased, row), 1);
  EXPECT_EQ(row.bac, 0.0f);
  EXPECT_EQ(row.rippleCurrent, 0.0f);
  // Compared with the model's own answer at zero flux rather than with 0, so the test does not
  // assume that the model gives no loss there.
  EXPECT_FLOAT_EQ(row.coreLoss, bench.material.coreLoss(core.shape, "QE", 125, core.volume, 100, 0,
                                                        Application::DcBiased, 0));
}

TEST_F(AnalyzeDesignTest, RippleAboveTheCurrentIsTheFormulasOwnValue) {
  // 1 kHz with 400 V / 400 V: a ripple of far more than 10 A, shown as it
  // is (V/2 / (L·f)), not cut to the current.
  op.Von = 400;
  // Equal voltages make the effective voltage 2·400·400/800 = 400 V, which is why the expected
  // ripple can use 400 directly. At about 211 µH and 1 kHz that is some 950 A.
  op.Voff = 400;
  op.fk = 1;
  DesignRow row = design(kToroid, 37, 15);
  ASSERT_EQ(analyze(Application::DcBiased, row), 1);
  EXPECT_GT(row.rippleCurrent, 10.0f);
  EXPECT_FLOAT_EQ(row.rippleCurrent, static_cast<float>(400.0 * 0.5 / row.inductance / 1.0 / 1000.0));
  // And said plainly: the current stops in every period.
  ASSERT_FALSE(messages.messages().empty());
  EXPECT_EQ(messages.messages().back().caption, kDiscontinuousCaption);
  EXPECT_NE(messages.messages().back().text.find("is more than the 10 Amperes DC current"), std::string::npos)
      << messages.messages().back().text;
}

TEST_F(AnalyzeDesignTest, PfcBoostUsesTheOutputVoltageAndHalfTheSquaredCurrent) {
  op.Vpfc1 = 400;
  op.Vpfc2 = 370;
  DesignRow row = design(kToroid, 37, 15);
  ASSERT_EQ(analyze(Application::PfcBoost, row), 1);
  // Only the 400 V output enters the flux: 400·0.25·0.5 = 50 V. The 370 V input shows up solely in
  // the ratio, 0.925, so swapping the two fields would fail both checks.
  EXPECT_NEAR(row.bac, 400 * 0.25 * 0.5 / 37 / core.Ae / 100 * 1e5, 1e-2);
  EXPECT_FLOAT_EQ(row.pfcVoltageRatio, 370.0f / 400.0f);
  EXPECT_NEAR(row.copperLoss, 100 * 0.5 * row.rac * 1000, 1e-2);
  // The loss model is given twice row.bac, not row.bac itself, together with the voltage ratio.
  EXPECT_FLOAT_EQ(row.coreLoss, bench.material.coreLoss(core.shape, "QE", 125, core.volume, 100, 2 * row.bac,
                                                        Application::PfcBoost, row.pfcVoltageRatio));
}

TEST_F(AnalyzeDesignTest, AcInductorTakesFluxFromTheFirstCurrentAndLossFromTheLarger) {
  op.fHz = 60;
  // The same 60 Hz again in kHz; both fields have to agree, since the analysis is given the
  // frequency in each unit.
  op.fk = 0.06f;
  op.I1rms = 2;
  op.I2rms = 0;
  DesignRow first = design("QA-221026-8", 184, 15);
  ASSERT_EQ(analyze(Application::AcInductor, first), 1);
  // Only the second current changes, from 0 to 3 A. Flux and inductance must stay put, while
  // copper loss follows the larger current: (3/2)² = 9/4.
  op.I2rms = 3;
  DesignRow both = design("QA-221026-8", 184, 15);
  ASSERT_EQ(analyze(Application::AcInductor, both), 1);
  EXPECT_FLOAT_EQ(both.bac, first.bac);
  EXPECT_FLOAT_EQ(both.inductance, first.inductance);
  EXPECT_NEAR(both.copperLoss, first.copperLoss * 9.0 / 4.0, 1e-3 * both.copperLoss);
  EXPECT_FLOAT_EQ(both.frequency, 60.0f);
  // Flux at full permeability from the peak of the first current, √2·2 A. The row holds this value
  // scaled by the permeability the core reaches.
  const double B0 = 0.1 * std::sqrt(2.0) * 184 * 2 * core.AL / core.Ae;
  EXPECT_NEAR(both.bac, 0.01 * both.percentPerm * B0, 1e-2);
  // The inverse of the B0 formula: B0 times this scale returns the 2 A rms.
  EXPECT_NEAR(both.currentScale, 10 / std::sqrt(2.0) * core.Ae / 184 / core.AL, 1e-7);
}

TEST_F(AnalyzeDesignTest, ResonantAloneRaisesTheAcResistance) {
  op.Ipk = 5;
  op.fk = 63.7f;
  DesignRow row = design("QD-134014-6", 45, 21);
  ASSERT_EQ(analyze(Application::Resonant, row), 1);
  // The 0.1 % margin demands a real increase, not a rounding difference.
  EXPECT_GT(row.rac, 1.001f * row.rdc);
  // A 5 A peak gives a mean square of 25·0.5.
  EXPECT_NEAR(row.copperLoss, 25 * 0.5 * row.rac * 1000, 1e-2);
  // The peak flux at the permeability the core settles at, as for the AC inductor.
  EXPECT_NEAR(row.bac, 0.01 * row.percentPerm * 0.1 * 45 * 5 * core.AL / core.Ae, 1e-2);
  // Permeability may exceed its nominal 100 % here, so the result must not be capped at that
  // value.
  EXPECT_GT(row.percentPerm, 100.0f);
  EXPECT_FLOAT_EQ(row.frequency, 63700.0f);
  // The same core at the same frequency as a DC filter keeps Fr = 1.
  DesignRow dc = design("QD-134014-6", 45, 21);
  ASSERT_EQ(analyze(Application::DcBiased, dc), 1);
  EXPECT_FLOAT_EQ(dc.rac, dc.rdc);
}

TEST_F(AnalyzeDesignTest, TwoStackedCoresDoubleTheCoreAndLengthenTheTurn) {
  DesignRow one = design(kToroid, 37, 15);
  ASSERT_EQ(analyze(Application::DcBiased, one), 1);
  // Copied by value because the stacked run refills the shared core record.
  const CoreRecord single = core;
  DesignRow two = design(kToroid, 37, 15, 2);
  ASSERT_EQ(analyze(Application::DcBiased, two), 1);
  EXPECT_FLOAT_EQ(core.Ae, 2 * single.Ae);
  EXPECT_FLOAT_EQ(core.AL, 2 * single.AL);
  EXPECT_FLOAT_EQ(core.volume, 2 * single.volume);
  EXPECT_FLOAT_EQ(core.weight, 2 * single.weight);
  EXPECT_FLOAT_EQ(core.Ht, 2 * single.Ht);
  // A turn passes the added core's height twice, once up and once down; 12 converts inches to the
  // feet of MLT.
  EXPECT_FLOAT_EQ(core.MLT, single.MLT + 2 * single.Ht / 12);
  EXPECT_FLOAT_EQ(two.al, 2 * one.al);
  EXPECT_FLOAT_EQ(two.coreVolume, 2 * one.coreVolume);
  // The next run starts from the catalog again: no scaling carries over.
  DesignRow again = design(kToroid, 37, 15);
  ASSERT_EQ(analyze(Application::DcBiased, again), 1);
  EXPECT_FLOAT_EQ(core.Ae, single.Ae);
}

TEST_F(AnalyzeDesignTest, AStackedECoreGrowsInDepth) {
  DesignRow one = design(kECore, 61, 19);
  ASSERT_EQ(analyze(Application::DcBiased, one), 1);
  const CoreRecord single = core;
  EXPECT_EQ(single.shape, CoreShape::ECore);
  EXPECT_GT(bobbin.windingLength, 0);
  EXPECT_GT(one.rdc, 0);
  DesignRow two = design(kECore, 61, 19, 2);
  ASSERT_EQ(analyze(Application::DcBiased, two), 1);
  EXPECT_FLOAT_EQ(core.eDepth, 2 * single.eDepth);
  // Same rule as for the toroid, but an E-core stacks along its depth, so eDepth takes the place
  // of Ht.
  EXPECT_FLOAT_EQ(core.MLT, single.MLT + 2 * single.eDepth / 12);
}

TEST_F(AnalyzeDesignTest, ADiscontinuedMixShowsTheNoticeAndGoesOn) {
  DiscontinuedCatalog catalog(bench.materials, messages);
  DesignRow row = design(kToroid, 37, 15);
  // The null material and zero kind are just the defaults, spelled out to reach the catalog
  // argument.
  ASSERT_EQ(analyze(Application::DcBiased, row, nullptr, 0, &catalog), 1);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0], (RecordedMessage{"NOTICE: ", kDiscontinuedNoticeText}));
  EXPECT_STREQ(row.materialName, kDiscontinuedMixes[1]);
  EXPECT_GT(row.rdc, 0);
}

TEST_F(AnalyzeDesignTest, FailuresAndTheirMessages) {
  struct Case {
    const char* name;
    Application app;
    const char* part;
    std::uint8_t gaugeStd;
    float gage;
    std::uint8_t kind;
    int result;  // 0 or below
    const char* caption;
    const char* text;
  };
  const Case cases[] = {
      {"unknown application", Application::TesselonDcBiased, kToroid, kGaugeAwg, 15, kConductorRound, 0,
       "PROGRAM ERROR ", ">>> Unrecognized Application in ANALYSIS"},
      {"AWG above 50", Application::DcBiased, kToroid, kGaugeAwg, 51, kConductorRound, 0, "PROGRAM ERROR ",
       "Wire Table Lookup error, Gage indicates 51.000000"},
      {"metric below 0.05 mm", Application::DcBiased, kToroid, kGaugeMetric, 0.04f, kConductorRound, 0,
       "PROGRAM ERROR ", "Wire Table Lookup error, Gage indicates 0.040000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    DesignRow row = design(c.part, 37, c.gage);
    // Set after design(), which marks the row as AWG; otherwise 0.04 would be judged as an AWG
    // size instead of a metric one.
    row.wire.gage_std = c.gaugeStd;
    EXPECT_EQ(analyze(c.app, row, nullptr, c.kind), c.result);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0], (RecordedMessage{c.caption, c.text}));
  }
}

TEST_F(AnalyzeDesignTest, AnUnknownPartReturnsTheCatalogsResultWithItsMessage) {
  DesignRow row = design("QZ-999999-9", 37, 15);
  // The catalog's failure code may be zero or negative, so anything below 1 counts as failure.
  EXPECT_LT(analyze(Application::DcBiased, row), 1);
  EXPECT_FALSE(messages.messages().empty());
  EXPECT_EQ(row.rdc, 0.0f);
}

TEST_F(AnalyzeDesignTest, FoilOrStripSkipsTheWireCheckAndWindsTheRoundSize) {
  DesignRow row = design(kToroid, 37, 15);
  // Built by hand because the context's size must differ from the row's: 60 would be refused as an
  // AWG wire above 50, while the row still winds its #15.
  AnalysisContext context{messages,       bench.params, &bench.catalog, &bench.material, Winding::FullWindow,
                          kConductorFoil, 60.0f};
  ASSERT_EQ(analyseDesign(context, Application::DcBiased, core, bobbin, row, op), 1);
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_FLOAT_EQ(row.wire.gage, 15.0f);
  EXPECT_GT(row.rdc, 0);
}

TEST_F(AnalyzeDesignTest, AWireMissingFromTheTableIsRefusedWithAMessage) {
  // SWG ends at 50, and the wire check looks at AWG and metric sizes only:
  // the winding finds no wire, so there is no resistance, loss or rise to give.
  DesignRow row = design(kToroid, 37, 51);
  row.wire.gage_std = kGaugeSwg;
  ASSERT_EQ(analyze(Application::DcBiased, row), 0);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, kWindingErrorCaption);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(messages.messages()[0].text.rfind("no such wire", 0), 0u) << messages.messages()[0].text;
  EXPECT_EQ(row.rdc, 0.0f);
  EXPECT_EQ(row.copperLoss, 0.0f);
  EXPECT_EQ(row.tempRise, 0.0f);
}

TEST_F(AnalyzeDesignTest, AWindingThatDoesNotFitTheCoreIsRefusedWithItsFill) {
  struct Case {
    const char* note;
    const char* part;
    float turns;
    float gage;
    const char* text;  // "" when the winding fits
  };
  // AWG sizes beyond 1/0 run into negative numbers: 0 is 1/0 and -3 is 4/0. The last case prints
  // "100 %" although it is refused, because the limit is tested on the unrounded 100.2 while the
  // message shows whole percent.
  const Case cases[] = {
      {"30 turns of 4/0 on a small E-core (window in circular mils)", "EQD-0301511-060", 30, -3,
       "the winding does not fit the core's window: 2397 % fill"},
      {"37 turns of 1/0 on a small toroid", "QE-096125-8", 37, 0,
       "the winding does not fit the core's window: 1364 % fill"},
      {"one turn of 1/0 on the same toroid fits", "QE-096125-8", 1, 0, ""},
      {"37 turns of #15 fit", "QE-096125-8", 37, 15, ""},
      // Each turn of #15 fills 1.14 % of this window: the limit lies between 87 and 88 turns.
      {"87 turns of #15 fill 99.1 %", "QE-096125-8", 87, 15, ""},
      {"88 turns of #15 fill 100.2 %", "QE-096125-8", 88, 15,
       "the winding does not fit the core's window: 100 % fill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    messages.clear();
    DesignRow row = design(c.part, c.turns, c.gage);
    const int result = analyze(Application::DcBiased, row);
    if (c.text[0] == '\0') {
      EXPECT_EQ(result, 1);
      // One turn ripples far beyond the current: that is the only note.
      for (const RecordedMessage& m : messages.messages()) EXPECT_EQ(m.caption, kDiscontinuousCaption);
      // With one turn L is at most about 154 nH at nominal permeability, so the ripple is near 229
      // A against 10 A and the note appears. At 37 or 87 turns it stays far below the current and
      // nothing is said.
      EXPECT_EQ(messages.messages().empty(), c.turns > 1);
      EXPECT_GT(row.rdc, 0);
      continue;
    }
    EXPECT_EQ(result, 0);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].caption, kWindingErrorCaption);
    EXPECT_EQ(messages.messages()[0].text, c.text);
    // Nothing negative or left over from the winding that cannot be.
    for (const float v : {row.rdc, row.rac, row.copperLoss, row.coreLoss, row.tempRise, row.build,
                          row.surfaceArea, row.wireLength, row.woundOd}) {
      EXPECT_EQ(v, 0.0f);
    }
  }
}

TEST_F(AnalyzeDesignTest, WithoutAMaterialModelNothingThatNeedsItIsComputed) {
  // A catalog without a material of its own and no default model.
  CoreCatalog& catalog = bench.catalog;
  DesignRow row = design(kToroid, 37, 15);
  // The null goes straight into the context, since analyze() would replace it with the workbench's
  // material.
  AnalysisContext context{messages, bench.params, &catalog, nullptr, Winding::FullWindow, 0, 15};
  ASSERT_EQ(analyseDesign(context, Application::DcBiased, core, bobbin, row, op), 1);
  EXPECT_EQ(row.percentPerm, 0.0f);
  EXPECT_EQ(row.inductance, 0.0f);
  // The resistance stays 0 as well, so a return of 1 does not by itself mean the winding results
  // were filled.
  EXPECT_EQ(row.rdc, 0.0f);
  EXPECT_EQ(row.coreLoss, 0.0f);
  EXPECT_EQ(row.tempRise, 0.0f);
  op.I1rms = 2;
  op.fHz = 60;
  DesignRow ac = design(kToroid, 37, 15);
  ASSERT_EQ(analyseDesign(context, Application::AcInductor, core, bobbin, ac, op), 1);
  // Unlike the DC and resonant runs, the AC inductor reports the nominal 100 % when no model can
  // correct it.
  EXPECT_EQ(ac.percentPerm, 100.0f);
  op.Ipk = 5;
  DesignRow resonant = design(kToroid, 37, 15);
  ASSERT_EQ(analyseDesign(context, Application::Resonant, core, bobbin, resonant, op), 1);
  EXPECT_EQ(resonant.percentPerm, 0.0f);
  EXPECT_EQ(resonant.inductance, 0.0f);
}

TEST_F(AnalyzeDesignTest, ClearingResultsLeavesTheDesign) {
  DesignRow row = design(kToroid, 37, 15);
  ASSERT_EQ(analyze(Application::DcBiased, row), 1);
  // Cleared after a successful run, so the zeros below come from clearing and not from a row that
  // was never filled.
  clearAnalysisResults(row);
  for (float v : {row.inductance, row.rdc, row.rac, row.rippleCurrent, row.hdc, row.bac, row.percentPerm,
                  row.coreLoss, row.copperLoss, row.build, row.surfaceArea, row.tempRise})
    EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(row.turns, 37.0f);
  EXPECT_STREQ(row.partNumber, kToroid);
}

}  // namespace
}  // namespace velquor
