// SPDX-License-Identifier: MIT
// What a kept row guarantees, over a grid of requirements for each
// application and shape: it meets the inductance asked within the rounding
// of one turn, keeps within every limit the user set, and its table values
// are those of its analysis. Each application lists the checks it is held
// to; another check is one more entry in its list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/analyze_design.h"
#include "cli/material_filter.h"
#include "design/achieved_values.h"
#include "forms/workbench.h"
#include "support/design_cases.h"
#include "support/sample_records.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "wire/winding.h"

namespace velquor {
namespace {

// One kept row with everything a check reads.
struct KeptRow {
  Application application;
  // The references and the material pointer lead into the workbench that ran the search. A KeptRow
  // owns only its analysed row and its core, so it must not outlive the loop step that builds it.
  const RequirementRecord& asked;
  const DesignParams& params;
  CoreMaterial* material;
  const DesignRow& designed;  // the row as the search kept it
  const DesignTable& table;
  int rowNumber;
  // Starts as the analysis input made from the kept design and is overwritten in place by
  // analyseDesign, so it means nothing to a check before that call.
  DesignRow analysed;  // the analysis of the same design
  CoreRecord core;     // the core as the analysis scaled it

  // Reads the electrical view only, where column 5 is the fill and column 8 the percent
  // permeability, except for resonant designs.
  const char* cell(int column) const { return table.cell(TableView::Electrical, rowNumber, column); }
  // The achieved values of the row's core with `turns`, at the asked operating point.
  AchievedValues at(float turns) const { return achievedValues(application, core, material, turns, asked); }
};

// Empty when the row passes, else what is wrong.
using Check = std::function<std::string(const KeptRow&)>;

struct CheckEntry {
  const char* name;
  Check check;
  // Entries that leave this out are run. False keeps an entry in its list while the test loop
  // passes over it.
  bool on = true;
};
constexpr bool kOff = false;

// Relative slack for single-precision values computed by two routes.
constexpr double kSlack = 1e-4;

// The reason is built before the call whether or not the check passes, so the expressions in it
// must be valid for passing rows too.
std::string unless(bool ok, const std::string& why) { return ok ? std::string() : why; }

// The slack is relative to the second value, with a small absolute part so that two zeros, or a
// zero and a rounding residue, still agree. For b = 100 the difference may reach about 0.01. A NaN
// on either side compares false and is reported as a mismatch.
bool same(double a, double b) { return std::fabs(a - b) <= kSlack * std::fabs(b) + 1e-6; }

// The analysis goes second because the slack is measured against it.
std::string equalValues(const char* what, double table, double analysis) {
  return unless(same(table, analysis), cformat("%s: row %g, analysis %g", what, table, analysis));
}

// The record holds inductances in millihenries, although the grids type them in µH: 10 typed is
// 0.01 in the record and 1e-5 H here.
double henries(float millihenries) { return millihenries * 1e-3; }

// Turns are rounded to the nearest whole turn: half a turn more reaches L1 at I1.
std::string meetsL1(const KeptRow& r) {
  // If L1 needs 42.4 turns the search keeps 42, and 42.5 still reaches it. A need of 42.6 would
  // fail here, because the nearest whole turn is then 43.
  const double L = r.at(r.designed.turns + 0.5f).inductance;
  return unless(
      L >= henries(r.asked.L1) * (1 - kSlack),
      cformat("%.0f turns + 0.5 give %g H at I1 for %g H asked", r.designed.turns, L, henries(r.asked.L1)));
}

// The AC inductor's second point: L2 at I2 when asked, else L1 at no current.
std::string meetsSecondAcPoint(const KeptRow& r) {
  const AchievedValues a = r.at(r.designed.turns + 0.5f);
  // Both the current and the inductance must be given for a second point to count. The inductance
  // compared and the value asked are chosen by the same flag, so they can't come from different
  // points.
  const bool twoPoints = r.asked.I2rms > 0 && r.asked.L2 > 0;
  const double L = twoPoints ? a.inductanceAtMinimum : a.inductanceAtZero;
  const double asked = henries(twoPoints ? r.asked.L2 : r.asked.L1);
  return unless(
      L >= asked * (1 - kSlack),
      cformat("%.0f turns + 0.5 give %g H at the second point for %g H asked", r.designed.turns, L, asked));
}

// A controlled swing holds the inductance at I2 at or below L2.
std::string holdsL2Ceiling(const KeptRow& r) {
  // A ceiling is tested from the other side than a minimum: if L2 is reached at 41.6 turns,
  // rounding up keeps 42, and 41.5 must still be at or below it.
  const double L = r.at(r.designed.turns - 0.5f).inductanceAtMinimum;
  return unless(L <= henries(r.asked.L2) * (1 + kSlack),
                cformat("%.0f turns - 0.5 give %g H at I2 above the %g H ceiling", r.designed.turns, L,
                        henries(r.asked.L2)));
}

std::string withinFill(const KeptRow& r) {
  // Uses the core as the analysis scaled it, not the catalog record, so that a stacked design is
  // measured against the core it was analysed with.
  const double fill = windowFillPercent(r.analysed, r.core);
  const double limit = r.params.value(r.application, kParamWindowFill);
  return unless(fill <= limit * (1 + kSlack), cformat("fill %.2f %% above the %.0f %% maximum", fill, limit));
}

std::string withinMinPercentPerm(const KeptRow& r) {
  // This limit is a minimum, so the slack lowers it: 50 % passes down to 49.995 %.
  const double limit = r.params.minPercentPerm(r.application);
  return unless(r.analysed.percentPerm >= limit * (1 - kSlack),
                cformat("%.2f %% permeability below the %.0f %% minimum", r.analysed.percentPerm, limit));
}

std::string withinRs(const KeptRow& r) {
  // An Rs that isn't above zero means no limit was asked, as in the requirements that type "0".
  // The limit applies to the DC resistance; Rac is not held to it.
  return unless(!(r.asked.Rs > 0) || r.analysed.rdc <= r.asked.Rs * (1 + kSlack),
                cformat("Rdc %g ohm above the %g ohm maximum", r.analysed.rdc, r.asked.Rs));
}

std::string withinTempRise(const KeptRow& r) {
  // The limit is looked up for the application, since one application's limit need not be
  // another's.
  const double limit = r.params.tempRiseLimit(r.application);
  return unless(r.analysed.tempRise <= limit * (1 + kSlack),
                cformat("rise %.2f C above the %.0f C limit", r.analysed.tempRise, limit));
}

std::string sameResistance(const KeptRow& r) {
  // Only the first mismatch is returned, so Rac is compared once Rdc agrees. Mending an Rdc
  // failure can therefore bring an Rac failure to light.
  const std::string rdc = equalValues("Rdc", r.designed.rdc, r.analysed.rdc);
  return rdc.empty() ? equalValues("Rac", r.designed.rac, r.analysed.rac) : rdc;
}

std::string sameLosses(const KeptRow& r) {
  // The temperature rise comes last, so a wrong loss is named before the rise that may follow from
  // it.
  std::string why = equalValues("core loss", r.designed.coreLoss, r.analysed.coreLoss);
  if (why.empty()) why = equalValues("copper loss", r.designed.copperLoss, r.analysed.copperLoss);
  if (why.empty()) why = equalValues("temperature rise", r.designed.tempRise, r.analysed.tempRise);
  return why;
}

std::string sameInductance(const KeptRow& r) {
  // Compares three operating points, because a row can agree at the operating current and still
  // differ at zero or at the minimum current.
  std::string why = equalValues("L at the operating current", r.designed.inductance, r.analysed.inductance);
  if (why.empty())
    why = equalValues("L at no current", r.designed.inductanceAtZero, r.analysed.inductanceAtZero);
  if (why.empty())
    why = equalValues("L at the minimum current", r.designed.inductanceAtMinimum,
                      r.analysed.inductanceAtMinimum);
  return why;
}

std::string sameFlux(const KeptRow& r) { return equalValues("Bac", r.designed.bac, r.analysed.bac); }

std::string samePercentPerm(const KeptRow& r) {
  return equalValues("%Perm", r.designed.percentPerm, r.analysed.percentPerm);
}

// The cell the user reads, not only the value behind it.
std::string samePercentPermCell(const KeptRow& r) {
  // The format has to be the same as the table's, padding included, because the texts are compared
  // exactly. That makes this stricter than the value check: 81.2499 and 81.2501 agree within the
  // slack but show as 81.2 and 81.3.
  const std::string shown = cformat("%6.1f", static_cast<double>(r.analysed.percentPerm));
  return unless(shown == r.cell(8), "%Perm cell '" + std::string(r.cell(8)) + "', analysis '" + shown + "'");
}

std::string sameFillCell(const KeptRow& r) {
  // The fill is worked out again from the analysis; the text in the cell was made from the kept
  // row.
  const std::string shown = cformat("%6.1f", windowFillPercent(r.analysed, r.core));
  return unless(shown == r.cell(5), "%Fill cell '" + std::string(r.cell(5)) + "', analysis '" + shown + "'");
}

// The names given here appear in the failure text next to the part number. The switch has no
// default, so a compiler that warns about unhandled enumerators points out a new application.
std::vector<CheckEntry> checksOf(Application application) {
  switch (application) {
    case Application::DcBiased:
    case Application::PfcBoost:
      return {{"L1 at I1", meetsL1},
              {"fill", withinFill},
              {"%perm", withinMinPercentPerm},
              {"Rs", withinRs},
              {"temperature rise", withinTempRise},
              {"same Rdc and Rac", sameResistance},
              {"same losses and rise", sameLosses},
              {"same inductance", sameInductance},
              {"same Bac", sameFlux},
              {"same %Perm", samePercentPerm},
              {"same %Perm cell", samePercentPermCell},
              {"same %Fill cell", sameFillCell}};
    case Application::ControlledSwing:
      // Adds the ceiling at I2 to the DC checks, as this application's requirements ask for an L2
      // along with L1.
      return {{"L1 at I1", meetsL1},
              {"L at I2 at most L2", holdsL2Ceiling},
              {"fill", withinFill},
              {"%perm", withinMinPercentPerm},
              {"Rs", withinRs},
              {"temperature rise", withinTempRise},
              {"same Rdc and Rac", sameResistance},
              {"same losses and rise", sameLosses},
              {"same inductance", sameInductance},
              {"same Bac", sameFlux},
              {"same %Perm", samePercentPerm},
              {"same %Perm cell", samePercentPermCell},
              {"same %Fill cell", sameFillCell}};
    case Application::AcInductor:
      return {{"L1 at I1", meetsL1},
              {"second point", meetsSecondAcPoint},
              {"fill", withinFill},
              {"%perm", withinMinPercentPerm},
              {"Rs", withinRs},
              {"temperature rise", withinTempRise},
              {"same Rdc and Rac", sameResistance},
              {"same losses and rise", sameLosses},
              {"same inductance", sameInductance},
              {"same Bac", sameFlux},
              {"same %Perm", samePercentPerm},
              {"same %Perm cell", samePercentPermCell},
              {"same %Fill cell", sameFillCell}};
    case Application::Resonant:
      // Has no check of the %Perm cell: in a resonant table column 8 shows Bac, so the comparison
      // would be against the wrong quantity. The value itself is still compared.
      return {{"L1 at I1", meetsL1},
              {"fill", withinFill},
              {"%perm", withinMinPercentPerm},
              {"Rs", withinRs},
              {"temperature rise", withinTempRise},
              {"same Rdc and Rac", sameResistance},
              {"same losses and rise", sameLosses},
              {"same inductance", sameInductance},
              {"same Bac", sameFlux},
              {"same %Perm", samePercentPerm},
              {"same %Fill cell", sameFillCell}};
    // These have no checks. A grid added for one of them stops at the test's first assertion
    // instead of passing with nothing checked.
    case Application::WideSwing:
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      return {};
  }
  return {};
}

// One application and shape, with its requirements as typed on the
// requirements screen: L1 µH, Rs, I1, L2, I2, Von, Voff, f, Ta.
struct Grid {
  // Becomes part of the test name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  Application application;
  CoreShape shape;
  // Each inner list is one requirement, and a text's position decides which field it is typed
  // into. A field left blank therefore needs an empty string to hold its place.
  std::vector<std::vector<std::string>> requirements;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Grid.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Grid& grid, std::ostream* os) {
  *os << grid.name << " (" << grid.requirements.size() << " requirements)";
}

// %g changes to an exponent from 1000000 upwards. The largest value made here is 75000, so the
// texts stay plain digits as a user would type them.
std::string number(double v) { return cformat("%g", v); }

// Every combination of the value lists, the resistance limit set on every third.
std::vector<std::vector<std::string>> dcGrid(const std::vector<double>& L, const std::vector<double>& I,
                                             const std::vector<std::vector<std::string>>& drives, double Rs) {
  std::vector<std::vector<std::string>> grid;
  for (double l : L)
    for (double i : I)
      for (const auto& drive : drives) {
        // The size before the push is the index of this requirement. With three currents and two
        // drives the limit falls, for each inductance, on the second current with the first drive
        // and on the third current with the second drive.
        const bool limited = grid.size() % 3 == 2;
        std::vector<std::string> texts = {number(l), limited ? number(Rs) : "0", number(i)};
        // A drive supplies the last six texts, from L2 to the ambient temperature, which completes
        // the nine.
        texts.insert(texts.end(), drive.begin(), drive.end());
        grid.push_back(texts);
      }
  return grid;
}

std::vector<std::vector<std::string>> dcBiasedGrid() {
  // Four inductances, three currents and two drives give 24 requirements, 8 of them with the
  // resistance limit.
  return dcGrid({10, 100, 1000, 10000}, {0.5, 3, 20},
                {{"", "", "12", "5", "100", "25"}, {"", "", "48", "12", "20", "25"}}, 0.05);
}

std::vector<std::vector<std::string>> ctrlSwingGrid() {
  std::vector<std::vector<std::string>> grid;
  for (double l : {10.0, 100.0, 1000.0})
    for (double i : {2.0, 10.0, 30.0})
      for (int k = 0; k < 2; ++k) {
        const bool limited = grid.size() % 3 == 2;
        // L2 is three times L1 at a fifth of the current, so 10 µH at 2 A comes with a ceiling of
        // 30 µH at 0.4 A.
        grid.push_back({number(l), limited ? "0.05" : "0", number(i), number(3 * l), number(0.2 * i),
                        k == 0 ? "12" : "48", k == 0 ? "5" : "12", k == 0 ? "100" : "20", "25"});
      }
  return grid;
}

std::vector<std::vector<std::string>> pfcBoostGrid() {
  // L2 and I2 stay blank, which leaves L1 at I1 as the one inductance asked.
  return dcGrid({100, 500, 2000}, {1, 4, 10},
                {{"", "", "370", "400", "100", "25"}, {"", "", "200", "400", "65", "25"}}, 0.1);
}

std::vector<std::vector<std::string>> acInductorGrid() {
  std::vector<std::vector<std::string>> grid;
  for (double l : {100.0, 2000.0, 50000.0})
    for (double i : {0.5, 3.0, 10.0})
      for (double f : {60.0, 400.0}) {
        // The frequency is the innermost loop and has two values, so the odd indices are the 400
        // Hz requirements. These ask for two points, while those at 60 Hz leave L2 and I2 blank
        // and are held to L1 at no current.
        const bool twoPoints = grid.size() % 2 == 1;
        const bool limited = grid.size() % 3 == 2;
        grid.push_back({number(l), limited ? "0.5" : "0", number(i), twoPoints ? number(1.5 * l) : "",
                        twoPoints ? number(0.2 * i) : "", "", "", number(f), "25"});
      }
  return grid;
}

std::vector<std::vector<std::string>> resonantGrid() {
  std::vector<std::vector<std::string>> grid;
  for (double l : {5.0, 50.0, 500.0})
    for (double i : {1.0, 5.0, 20.0})
      for (double v : {20.0, 100.0}) {
        // The limit falls on 50 µH at 5 A and 100 V among others.
        const bool limited = grid.size() % 3 == 0;
        // The fourth text, which is L2 in the other grids, carries the voltage here, and the
        // frequency stays blank.
        grid.push_back({number(l), limited ? "0.05" : "0", number(i), number(v), "", "", "", "", "25"});
      }
  return grid;
}

// Two stacked cores on every fourth requirement and two strands on every
// fifth: the construction fields after the ambient temperature.
std::vector<std::vector<std::string>> withConstructions(std::vector<std::vector<std::string>> grid) {
  for (std::size_t k = 0; k < grid.size(); ++k) {
    // Fixes the length at nine, so that the two texts pushed next land in the construction fields
    // whatever the grid supplied.
    grid[k].resize(9);
    grid[k].push_back(k % 4 == 3 ? "2" : "1");
    // Both variations first meet at index 19, since 19 % 4 is 3 and 19 % 5 is 4. The 24 DC
    // requirements reach it; the grids of 18 have stacked cores and double strands only apart.
    grid[k].push_back(k % 5 == 4 ? "2" : "1");
  }
  return grid;
}

// Each application's requirements run on both shapes, so a failure on one shape alone points to
// the code for that shape.
const Grid kGrids[] = {
    {"dc_biased_toroid", Application::DcBiased, CoreShape::Toroid, withConstructions(dcBiasedGrid())},
    {"dc_biased_ecore", Application::DcBiased, CoreShape::ECore, withConstructions(dcBiasedGrid())},
    {"ctrl_swing_toroid", Application::ControlledSwing, CoreShape::Toroid,
     withConstructions(ctrlSwingGrid())},
    {"ctrl_swing_ecore", Application::ControlledSwing, CoreShape::ECore, withConstructions(ctrlSwingGrid())},
    {"pfc_boost_toroid", Application::PfcBoost, CoreShape::Toroid, withConstructions(pfcBoostGrid())},
    {"pfc_boost_ecore", Application::PfcBoost, CoreShape::ECore, withConstructions(pfcBoostGrid())},
    {"ac_inductor_toroid", Application::AcInductor, CoreShape::Toroid, withConstructions(acInductorGrid())},
    {"ac_inductor_ecore", Application::AcInductor, CoreShape::ECore, withConstructions(acInductorGrid())},
    {"resonant_toroid", Application::Resonant, CoreShape::Toroid, withConstructions(resonantGrid())},
    {"resonant_ecore", Application::Resonant, CoreShape::ECore, withConstructions(resonantGrid())},
};

std::string joined(const std::vector<std::string>& texts) {
  std::string line;
  // Blank texts become dashes so that the positions stay readable. The first DC requirement traces
  // as "10 0 0.5 - - 12 5 100 25 1 1".
  for (const std::string& t : texts) line += (line.empty() ? "" : " ") + (t.empty() ? "-" : t);
  return line;
}

// Holds no state; the workbench is built inside the test, so each grid starts with a new one.
class KeptRowPropertyTest : public ::testing::TestWithParam<Grid> {};

// Types each requirement into one workbench, lets the search fill the table, analyses each kept
// row again and runs the application's checks on the pair. The workbench is shared by the
// requirements of a grid, so they run one after another on the same table.
TEST_P(KeptRowPropertyTest, EveryKeptRowMeetsTheRequirementAndItsAnalysis) {
  const Grid& grid = GetParam();
  const std::vector<CheckEntry> checks = checksOf(grid.application);
  ASSERT_FALSE(checks.empty());
  // Declared before the workbench, which is given a reference to it, and so destroyed after it.
  RecordingMessageService messages;
  Workbench bench(messages);
  std::string error;
  ASSERT_TRUE(applyMaterialFilter(bench.materials, grid.shape, {}, {}, error)) << error;
  int kept = 0;
  for (const std::vector<std::string>& texts : grid.requirements) {
    SCOPED_TRACE(joined(texts));
    // Cleared for each requirement, so that the last message read below can't be an earlier one's
    // refusal.
    messages.clear();
    if (!testing::typeRequirementTexts(bench, grid.application, grid.shape, texts)) {
      // A buck filter whose ripple passes its current runs discontinuous: the
      // requirement is refused, and no row is kept for it.
      ASSERT_FALSE(messages.messages().empty());
      // A refusal for another reason fails the test; otherwise a broken input path could skip
      // requirements unnoticed.
      ASSERT_NE(messages.messages().back().text.find("discontinuous conduction"), std::string::npos)
          << messages.messages().back().text;
      continue;
    }
    // Taken after the typing has succeeded, so it holds the requirement that this search answered.
    const RequirementRecord& asked = bench.requirements.record();
    for (int k = 0; k < bench.lastSearch.count; ++k) {
      const DesignRow& designed = bench.table.row(k);
      // The initialisers follow the order of the fields, so a field added to KeptRow has to be
      // added here in the same place. The core starts empty and is filled by the analysis.
      KeptRow r{grid.application,
                asked,
                bench.params,
                &bench.material,
                designed,
                bench.table,
                k,
                testing::analysisInputOf(designed, designed.turns),
                {}};
      BobbinRecord bobbin;
      // A recorder of its own keeps messages from the analysis out of the list that is searched
      // for refusals.
      RecordingMessageService quiet;
      AnalysisContext context{
          quiet, bench.params,      &bench.catalog, &bench.material, bench.requirements.windingType(),
          0,     designed.wire.gage};
      // Must come before the checks, which read the row and the core it fills. Without a result
      // there is nothing to compare, so a failure here ends the test for this grid.
      ASSERT_EQ(analyseDesign(context, grid.application, r.core, bobbin, r.analysed, asked), 1)
          << designed.partNumber;
      ++kept;
      for (const CheckEntry& entry : checks) {
        if (!entry.on) continue;
        const std::string why = entry.check(r);
        // An expectation and not an assertion, so one failing check doesn't hide the others or the
        // rows that follow. The row number is printed counting from one.
        EXPECT_TRUE(why.empty()) << entry.name << ", " << designed.partNumber << " (row " << k + 1
                                 << "): " << why;
      }
    }
  }
  // A grid that keeps nothing proves nothing.
  EXPECT_GT(kept, 0);
}

// The last argument names each instance after its grid instead of its index, so one grid can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Grids, KeptRowPropertyTest, ::testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velquor
