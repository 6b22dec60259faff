// SPDX-License-Identifier: MIT
// The automatic design end to end on the built-in catalog: the requirement
// goes through the requirements form's OK action, as a user types it.
#include "design/design_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/material_filter.h"
#include "design/achieved_values.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// Runs whole designs through the requirements form and checks how each search ends, then tests the
// drive calculation by itself. A requirement is a list of typed texts plus a core shape and a
// material filter; the fixture applies the filter, fills the form and accepts it, and the search
// leaves its outcome, table rows and messages in the workbench. Being accepted means only that the
// search ran: finding no core is still an accepted requirement. The tests therefore read the
// outcome and messages to tell the endings apart, and one test recomputes the accepted rows from
// the models.
struct Requirement {
  Requirement(Application a, std::vector<std::string> t, CoreShape s = CoreShape::Toroid,
              std::vector<std::string> f = {}, std::vector<int> g = {})
      : application(a), texts(std::move(t)), shape(s), families(std::move(f)), grades(std::move(g)) {}
  Application application;
  std::vector<std::string> texts;  // Param0 .. Param8 as typed
  CoreShape shape;
  std::vector<std::string> families;
  std::vector<int> grades;
};

// Each test gets a new workbench, but runs within one test share it: parameters set on it stay in
// force and messages pile up until they are cleared.
class DesignSearchTest : public ::testing::Test {
 protected:
  // The order matters: the filter picks the materials before the form opens, and the texts go in
  // after opening and before OK. Returns whether the form accepted the requirement, not whether a
  // core was found.
  bool run(const Requirement& r) {
    std::string error;
    EXPECT_TRUE(applyMaterialFilter(bench.materials, r.shape, r.families, r.grades, error)) << error;
    bench.requirements.open(r.application, r.shape, 0, &bench.catalog, &bench.material);
    // A short list leaves the later fields as open set them, so cases name only the fields they
    // need.
    for (std::size_t k = 0; k < r.texts.size(); ++k)
      bench.requirements.setFieldText(static_cast<int>(k), r.texts[k]);
    // Stands for the user leaving the field of the first current, index 2, before pressing OK.
    bench.requirements.fieldExit(2);
    return bench.requirements.accept();
  }

  // Refers to the workbench's own record of the last search, so call it again after each run and
  // copy what must outlast the next one.
  const DesignSearchOutcome& outcome() const { return bench.lastSearch; }

  // Declared before the workbench, which is constructed with it; members are built in this order
  // and destroyed in reverse.
  RecordingMessageService messages;
  Workbench bench{messages};
};

// 100 µH at 10 A, 12 V on, 5 V off, 100 kHz: the sample of the README.
const std::vector<std::string> kSampleDcBiased = {"100", "0", "10", "", "", "12", "5", "100"};

TEST_F(DesignSearchTest, FortyCoresStopTheRunWithoutAMessageOrEndRow) {
  ASSERT_TRUE(run({Application::DcBiased, kSampleDcBiased}));
  // 40 is the most cores a search keeps. Stopping there is not the end of the catalog, hence no
  // end row and no message.
  EXPECT_EQ(outcome().count, 40);
  EXPECT_FALSE(outcome().endRow);
  EXPECT_TRUE(messages.messages().empty());
  // One more than the cores, although no end row was written.
  EXPECT_EQ(bench.table.result.rowCount, 41);
  EXPECT_EQ(bench.table.result.hasResults, 1);
  EXPECT_STREQ(bench.table.result.wireStandardName, " AWG");
  EXPECT_FLOAT_EQ(bench.table.result.operatingCurrent, 10.0f);
}

TEST_F(DesignSearchTest, ElevenToThirtyNineCoresAreCountedAndEndTheCatalog) {
  // One family and one grade shrink the catalog enough to run out before 40 cores are found.
  ASSERT_TRUE(run({Application::DcBiased, kSampleDcBiased, CoreShape::Toroid, {"QA"}, {26}}));
  const int count = outcome().count;
  // These bounds guard the test's own premise: a catalog change that moves the count out of 11 to
  // 39 stops it here, before it compares messages meant for another ending.
  ASSERT_GT(count, 10);
  ASSERT_LT(count, 40);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, "  ...END OF CATALOG REACHED...");
  char expected[64];
  // %3d pads the count to three characters, so 17 cores give " 17 Cores", with a leading space.
  std::snprintf(expected, sizeof expected, "%3d Cores meeting requirements have been found", count);
  EXPECT_EQ(messages.messages()[0].text, expected);
  EXPECT_TRUE(outcome().endRow);
  // Rows are numbered from 0, so the end row sits at index count: with 17 cores it is row 17 and
  // the table holds 18 rows.
  EXPECT_STREQ(bench.table.cell(TableView::Electrical, count, 0), "END OF CATALOG");
  EXPECT_STREQ(bench.table.cell(TableView::Electrical, count, 1), "");
  EXPECT_EQ(bench.table.result.rowCount, count + 1);
}

TEST_F(DesignSearchTest, AFewCoresEndTheCatalogSilently) {
  // 3 mH at 10 A on E-cores of one grade.
  ASSERT_TRUE(run({Application::DcBiased,
                   {"3000", "0", "10", "", "", "12", "5", "100"},
                   CoreShape::ECore,
                   {"QD"},
                   {60}}));
  // The silent ending covers 1 to 10 cores. With none or with more than 10 a message would be due,
  // so both bounds are needed.
  ASSERT_GE(outcome().count, 1);
  ASSERT_LE(outcome().count, 10);
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_TRUE(outcome().endRow);
}

TEST_F(DesignSearchTest, NoCoreCarriesTheEnergy) {
  ASSERT_TRUE(run({Application::DcBiased, {"100000000", "0", "100", "", "", "12", "5", "100"}}));
  EXPECT_EQ(outcome().status, -2);
  ASSERT_EQ(messages.messages().size(), 1u);
  // This caption has a blank before the last dots and the one for counted cores has none, so the
  // two must not be merged.
  EXPECT_EQ(messages.messages()[0].caption, "  ...END OF CATALOG REACHED ...");
  EXPECT_EQ(
      messages.messages()[0].text,
      "Energy Product Requirement exceeds capacity of largest core in catalog. Consider stacking two or "
      "more cores \n");
  // With no core found the end row moves up to row 0, and hasResults stays 0 even though the table
  // holds text.
  EXPECT_STREQ(bench.table.cell(TableView::Electrical, 0, 0), "END OF CATALOG");
  EXPECT_EQ(bench.table.result.hasResults, 0);
}

TEST_F(DesignSearchTest, AllCandidatesTooHotEndWithTheLimitAndTheLastLossLine) {
  // With a limit of 0 any loss at all makes a core too hot, so candidates are examined but none is
  // kept.
  bench.params.setValue(Application::DcBiased, kParamTempRiseLimit, 0.0f);
  ASSERT_TRUE(run({Application::DcBiased, kSampleDcBiased, CoreShape::Toroid, {"QA"}, {26}}));
  EXPECT_EQ(outcome().count, 0);
  ASSERT_EQ(messages.messages().size(), 1u);
  const std::string& text = messages.messages()[0].text;
  // The limit is padded to two characters: 0 leaves two blanks before it, while 40 leaves one.
  const std::string head = "No Cores satisfying the  0 degree C. Temp Rise Limit have been found \n";
  ASSERT_EQ(text.substr(0, head.size()), head);
  // The rest of the message has to be the stored loss line exactly, with nothing added after it.
  EXPECT_EQ(text.substr(head.size()), outcome().lastLossLine);
  EXPECT_EQ(text.substr(head.size(), 9), "Core p/n ");
}

// A candidate too hot on its core loss alone is rejected unwound; the last
// one is wound after all for the loss line, which carries its copper loss.
TEST_F(DesignSearchTest, TheLossLineOfCandidatesRejectedUnwoundIsTheirWoundOne) {
  bench.params.setValue(Application::DcBiased, kParamTempRiseLimit, 0.0f);
  ASSERT_TRUE(run({Application::DcBiased, kSampleDcBiased, CoreShape::Toroid, {"QA"}, {26}}));
  ASSERT_EQ(outcome().count, 0);
  // The last core of the list that takes the turns.
  bench.params.setValue(Application::DcBiased, kParamTempRiseLimit, 1000.0f);
  ASSERT_TRUE(run({Application::DcBiased, kSampleDcBiased, CoreShape::Toroid, {"QA"}, {26}}));
  ASSERT_GT(outcome().count, 0);
  const DesignRow& last = bench.table.row(outcome().count - 1);
  bench.params.setValue(Application::DcBiased, kParamTempRiseLimit, 0.0f);
  ASSERT_TRUE(run({Application::DcBiased, kSampleDcBiased, CoreShape::Toroid, {"QA"}, {26}}));
  const std::string line = outcome().lastLossLine;
  // The comma after the part number keeps a longer number with the same beginning from matching.
  EXPECT_EQ(line.find(std::string("Core p/n ") + last.partNumber + ","), 0u) << line;
  char expected[160];
  // The row's copper loss is in thousandths of the unit printed, so 3000 appears as 3; the core
  // loss is printed as stored.
  std::snprintf(expected, sizeof expected, "Core Loss %3.0f, Cu Loss %3.0f, Temp Rise %3.0f",
                static_cast<double>(last.coreLoss), last.copperLoss * 0.001,
                static_cast<double>(last.tempRise));
  EXPECT_NE(line.find(expected), std::string::npos) << line << " / " << expected;
  // A core that was never wound would have no copper loss, so this shows that the line came from a
  // wound one.
  EXPECT_GT(last.copperLoss, 0.0f);
}

TEST_F(DesignSearchTest, AResistanceLimitBelowEveryWindingFailsWireSelection) {
  // The second text is the resistance limit. A 0 there, as in the sample, sets no limit, while
  // 0.00001 is a real limit that no winding meets.
  ASSERT_TRUE(run({Application::DcBiased,
                   {"1000", "0.00001", "1", "", "", "12", "5", "100"},
                   CoreShape::Toroid,
                   {"QA"},
                   {}}));
  EXPECT_EQ(outcome().count, 0);
  EXPECT_EQ(outcome().wireResult, -32);
  // The wire failure is reported first and the summary of the whole search second.
  ASSERT_EQ(messages.messages().size(), 2u);
  EXPECT_EQ(messages.messages()[0].caption, "WIRE SELECTION FAILED");
  // The rise shown is this run's value for the rejected candidate: none yet.
  EXPECT_NE(messages.messages()[0].text.find("code: -32"), std::string::npos);
  EXPECT_NE(messages.messages()[0].text.find("Trise:0.0 Trise_limit:40.0"), std::string::npos);
  // The full text is compared, which also shows that no loss line follows when no candidate got as
  // far as being wound.
  EXPECT_EQ(messages.messages()[1].text,
            "No Cores satisfying the 40 degree C. Temp Rise Limit have been found \n");
}

// Every accepted row agrees with the models that made it.
TEST_F(DesignSearchTest, AcceptedRowsAreConsistentWithTheirModels) {
  const std::vector<Requirement> requirements = {
      {Application::DcBiased, kSampleDcBiased},
      {Application::DcBiased, kSampleDcBiased, CoreShape::ECore},
      {Application::ControlledSwing, {"100", "0", "10", "200", "2", "12", "5", "100"}},
      {Application::PfcBoost, {"500", "0", "5", "", "", "300", "400", "100"}},
      {Application::AcInductor, {"5000", "0", "5", "", "", "", "", "60"}},
      {Application::Resonant, {"100", "0", "2", "100"}},
  };
  for (const Requirement& r : requirements) {
    // The runs share one message list, so each starts with it empty.
    messages.clear();
    ASSERT_TRUE(run(r));
    // Without this check an empty table would skip the loop below and pass with nothing tested.
    ASSERT_GT(outcome().count, 0) << applicationCode(r.application);
    // Built from the record the form has just accepted, so the currents below are those the search
    // used.
    const DesignSession session = makeDesignSession(0, bench.requirements.record(), bench.params.gaugeStd);
    const float limit = bench.params.tempRiseLimit(r.application);
    const float cmilPerAmp = bench.params.circularMilsPerAmpere(r.application);
    for (int i = 0; i < outcome().count; ++i) {
      const DesignRow& row = bench.table.row(i);
      SCOPED_TRACE(std::string(applicationCode(r.application)) + " " + row.partNumber);
      EXPECT_LE(row.tempRise, limit);
      EXPECT_TRUE(std::isfinite(row.tempRise) && std::isfinite(row.coreLoss) && std::isfinite(row.bac));
      // The mean square of the winding current, worked out here independently of the search. A
      // sine given by its peak has half the square of that peak, so 5 A gives 12.5; a direct
      // current of 10 A gives 100.
      double Isq = 0;
      switch (r.application) {
        case Application::PfcBoost:
          Isq = 0.5 * session.I1 * session.I1;
          break;
        case Application::AcInductor:
          // These currents are already RMS, so the larger is squared without halving.
          Isq = std::pow(std::max(session.I1rms, session.I2rms), 2);
          break;
        case Application::Resonant:
          Isq = 0.5 * session.Ipk * session.Ipk;
          break;
        case Application::DcBiased:
        case Application::ControlledSwing:
        case Application::WideSwing:
        case Application::TesselonDcBiased:
        case Application::InverterOutput:
          Isq = session.I1 * session.I1;
          break;
      }
      EXPECT_NEAR(row.copperLoss, Isq * row.rac * 1000.0, 1e-3 * row.copperLoss + 1e-6);
      // The row's inductance is its whole turns on AL at the permeability it shows.
      EXPECT_NEAR(row.inductance, row.al * 1e-9 * row.turns * row.turns * row.percentPerm * 0.01,
                  1e-4 * row.inductance);
      if (r.application != Application::AcInductor && r.application != Application::Resonant) {
        // The whole turns nearest the exact turns of L1 at I1.
        CoreRecord core;
        ASSERT_EQ(bench.catalog.lookUpCore(core, row.partNumber), 1);
        // Takes fractional turns, so the points half a turn either side of the chosen whole number
        // can be tried.
        auto inductanceAt = [&](float turns) {
          return achievedValues(r.application, core, &bench.material, turns, session).inductance;
        };
        // With 30 turns, 30.5 must reach L1 and 29.5 must not, so the exact answer lies between
        // them and 30 is the nearest whole number. The factor 1e-3 brings L1 to the unit of the
        // computed inductance.
        EXPECT_GE(inductanceAt(row.turns + 0.5f), session.L1 * 1e-3f);
        // A winding has at least one turn, so a row with one turn may already exceed L1 at half a
        // turn.
        if (row.turns > 1) {
          EXPECT_LT(inductanceAt(row.turns - 0.5f), session.L1 * 1e-3f);
        }
      }
      // The total copper area has to cover the required circular mils per ampere at the RMS
      // current: 150 times 10 A is 1500 for the sample. The factor 0.999 allows for rounding.
      EXPECT_GE(row.strands * row.wire.area_cmil, cmilPerAmp * std::sqrt(Isq) * 0.999);
      EXPECT_GT(row.surfaceArea, 0.0f);
    }
  }
}

TEST_F(DesignSearchTest, HostileValuesEndInAMessageOrAFinishedSearch) {
  // The longer rows go past the ambient temperature of 25 to the stack and strands fields. The
  // rows of 99999999999 use eleven digits to push sizes to their extreme.
  const std::vector<std::vector<std::string>> cases = {
      {"0", "0", "0", "", "", "0", "0", "0"},
      {"99999999999", "0", "99999999999", "", "", "99999999999", "1", "99999999999"},
      {"100", "0", "10", "", "", "12", "5", "100", "25", "150", "1"},  // a stack of 150
      {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "0"},    // strands 0
      {"100", "0", "10", "", "", "0", "5", "100"},                     // no ON voltage: no flux
      {"12a", "0", "10"},
      {"0.0001", "0", "0.000001", "", "", "12", "5", "0.001"},
  };
  for (Application app : {Application::DcBiased, Application::ControlledSwing, Application::PfcBoost,
                          Application::AcInductor, Application::Resonant}) {
    for (const auto& texts : cases) {
      messages.clear();
      // The result is left unchecked because either ending is allowed; what matters is that the
      // run returns and that the rows hold finite temperatures.
      run({app, texts});
      for (int i = 0; i < outcome().count; ++i) EXPECT_TRUE(std::isfinite(bench.table.row(i).tempRise));
    }
  }
}

}  // namespace
}  // namespace velquor

namespace velquor {
namespace {

// One core of 1 cm² and 10 cm path at 50 turns, 80 percent permeability.
CoreRecord driveCore() {
  // An area of 1 and round numbers elsewhere let the expected flux be worked out by hand. The
  // turns and the permeability are arguments of the calls below, not part of the core.
  CoreRecord core;
  core.Ae = 1.0f;
  core.le = 10.0f;
  core.AL = 100.0f;
  return core;
}

TEST(DriveOfApplication, EachApplicationDrivesTheCoreItsOwnWay) {
  RecordingMessageService messages;
  // One session holds the inputs of all three applications at once, so a result built from another
  // application's fields would show a wrong number.
  DesignSession session;
  session.I1 = 10;
  session.Von = 12;
  session.Voff = 0;  // no OFF voltage: no flux swing
  session.fk = 100;
  session.Vpfc1 = 400;
  session.Vpfc2 = 300;
  session.I1rms = 2;
  session.I2rms = 3;
  session.fHz = 60;
  const CoreRecord core = driveCore();

  // Runs without a material, which must not raise a message; the check at the end covers all three
  // calls.
  const CoreDrive dc = driveOfApplication(session, Application::DcBiased, core, 50, 80, nullptr, messages);
  EXPECT_DOUBLE_EQ(dc.Isq, 100.0);
  EXPECT_EQ(dc.Bac, 0.0);
  EXPECT_EQ(dc.lossFluxFactor, 1.0f);
  // The switching frequency is passed on as given, in kHz.
  EXPECT_EQ(dc.lossFrequency, 100.0f);

  const CoreDrive pfc = driveOfApplication(session, Application::PfcBoost, core, 50, 80, nullptr, messages);
  // Half of 10 squared, as the current follows a sine with a peak of 10 A.
  EXPECT_DOUBLE_EQ(pfc.Isq, 50.0);
  EXPECT_EQ(pfc.lossFluxFactor, 2.0f);
  // Vpfc2 over Vpfc1, or 300 / 400; the remaining 0.25 is the factor that starts the flux check
  // below.
  EXPECT_DOUBLE_EQ(pfc.Ratio, 0.75);
  // Step by step: 0.25 times 400 is 100, over 50 turns is 2, over an area of 1 and 100 kHz is
  // 0.02, times 1e5 is 2000, and half of that swing is 1000.
  EXPECT_NEAR(pfc.Bac, 0.25 * 400 / 50 / 1.0 / 100 * 1e5 * 0.5, 1e-9);

  // The larger of the two AC currents heats the winding; the loss is at the line frequency.
  const CoreDrive ac = driveOfApplication(session, Application::AcInductor, core, 50, 80, nullptr, messages);
  // The larger current is 3 A, so 9; adding both squares would give 13.
  EXPECT_DOUBLE_EQ(ac.Isq, 9.0);
  // 60 Hz becomes 0.06, the same kHz unit the other applications use for the loss.
  EXPECT_FLOAT_EQ(ac.lossFrequency, 0.06f);
  EXPECT_EQ(ac.Blimit, 0.0);  // no material: no limit known
  EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
}  // namespace velquor
