// SPDX-License-Identifier: MIT
// Resonant designs as the requirements screen starts them: every kept row is
// within one turn of L1 at the permeability of its own peak flux, keeps that
// flux within its family's AC limit, meets the DC resistance limit with the
// winding it keeps, and is given back by the analysis of the same design.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/analyze_design.h"
#include "catalog/core_catalog.h"
#include "design/achieved_values.h"
#include "design/design_params.h"
#include "forms/workbench.h"
#include "materials/core_material.h"
#include "toolkit/message_service.h"
#include "util/fixed_text.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

struct ResonantCase {
  const char* name;
  std::vector<std::string> texts;  // L1 µH, Rs, Ipk, Vpk, then Ta at field 8, as typed
  CoreShape shape;
  Winding winding;
};

void PrintTo(const ResonantCase& c, std::ostream* os) { *os << c.name; }

const ResonantCase kCases[] = {
    // 1 mH at 40 A on the largest cores: the flux test once let QA cores run at 15 kG.
    {"saturation", {"1000", "0", "40", "20", "", "", "", "", "25"}, CoreShape::Toroid, Winding::SingleLayer},
    // 64 kHz: the skin-depth strands once broke the 0.05 ohm limit.
    {"resistance_toroid",
     {"50", "0.05", "5", "100", "", "", "", "", "25"},
     CoreShape::Toroid,
     Winding::SingleLayer},
    {"resistance_ecore",
     {"50", "0.05", "5", "100", "", "", "", "", "25"},
     CoreShape::ECore,
     Winding::SingleLayer},
    {"resistance_full_window",
     {"50", "0.05", "5", "100", "", "", "", "", "25"},
     CoreShape::Toroid,
     Winding::FullWindow},
    // Near 16 MHz the strands are the finest wire of the table.
    {"finest_strands",
     {"5", "0", "0.2", "100", "", "", "", "", "25"},
     CoreShape::Toroid,
     Winding::FullWindow},
};

bool designResonant(Workbench& bench, const ResonantCase& c) {
  RequirementsForm& form = bench.requirements;
  form.open(Application::Resonant, c.shape, 0, &bench.catalog, &bench.material);
  form.WindingBoxChange(indexOf(c.winding));
  for (std::size_t k = 0; k < c.texts.size(); ++k) form.setFieldText(static_cast<int>(k), c.texts[k]);
  form.fieldExit(2);
  return form.accept();
}

// The inductance, H, of N turns carrying Ipk at the permeability they settle at.
double inductanceAt(CoreMaterial& material, const CoreRecord& core, float N, float Ipk) {
  double percent = 0;
  if (!resonantPercentPerm(&material, core, N, Ipk, percent)) return -1;
  return inductanceOf(core, N, percent);
}

// Designs the case and checks every kept row; returns the rows kept.
int expectKeptRowsMeetTheRequirement(const ResonantCase& c) {
  RecordingMessageService messages;
  Workbench bench(messages);
  designResonant(bench, c);
  EXPECT_EQ(bench.requirements.windingType(), c.winding);
  const int count = bench.lastSearch.count;
  const RequirementRecord& r = bench.requirements.record();
  const double L1 = r.L1 * 1e-3;  // H
  const double fillLimit = bench.params.windowFillFraction(Application::Resonant);

  for (int k = 0; k < count; ++k) {
    const DesignRow& designed = bench.table.row(k);
    SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(k) + " " + designed.partNumber);
    DesignRow row = designed;
    CoreRecord core;
    BobbinRecord bobbin;
    messages.clear();
    AnalysisContext context{messages, bench.params,      &bench.catalog, &bench.material, c.winding,
                            0,        designed.wire.gage};
    // The wire the search chose is one the analysis takes.
    EXPECT_EQ(analyseDesign(context, Application::Resonant, core, bobbin, row, r), 1);
    EXPECT_TRUE(messages.messages().empty());
    if (designed.wire.gage_std == kGaugeAwg) {
      EXPECT_LE(designed.wire.gage, kFinestAwgGage);
    }

    // E-core surfaces differ in the fifth digit: the winding takes 6.451 cm² per square inch.
    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * std::fabs(b) + 1e-9f; };
    for (const auto& [analysed, kept] :
         {std::pair{row.inductance, designed.inductance}, std::pair{row.percentPerm, designed.percentPerm},
          std::pair{row.bac, designed.bac}, std::pair{row.coreLoss, designed.coreLoss},
          std::pair{row.rdc, designed.rdc}, std::pair{row.rac, designed.rac},
          std::pair{row.tempRise, designed.tempRise}})
      EXPECT_PRED2(near, analysed, kept);

    // Within one turn of L1.
    CoreMaterial* model = bench.catalog.catalogMaterial(core);
    CoreMaterial& material = model != nullptr ? *model : bench.material;
    const float N = designed.turns;
    EXPECT_LE(inductanceAt(material, core, N - 1, r.Ipk), L1);
    EXPECT_GE(inductanceAt(material, core, N + 1, r.Ipk), L1);
    // The peak flux at that permeability, within the family's AC limit.
    EXPECT_FLOAT_EQ(designed.bac, resonantPeakFlux(core, N, r.Ipk, designed.percentPerm));
    float limit = 0;
    float factor = 0;
    EXPECT_LE(designed.bac, material.acFluxLimit(fieldText(core.family), core.permeability, limit, factor));
    // The winding that is kept meets the resistance limit and, stranded in a
    // full window, the fill.
    if (r.Rs > 0) {
      EXPECT_LE(designed.rdc, r.Rs);
    }
    if (c.winding == Winding::FullWindow && c.shape == CoreShape::Toroid && designed.strands > 1) {
      const double copper = static_cast<double>(designed.wire.area_cmil) * N * designed.strands;
      EXPECT_LE(copper, fillLimit * core.Aw * 1000.0);
    }
  }
  return count;
}

class ResonantDesignTest : public ::testing::TestWithParam<ResonantCase> {};

TEST_P(ResonantDesignTest, EveryKeptRowMeetsTheRequirementAndItsAnalysis) {
  EXPECT_GT(expectKeptRowsMeetTheRequirement(GetParam()), 0);
}

INSTANTIATE_TEST_SUITE_P(Requirements, ResonantDesignTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same over a grid of requirements, both shapes and both windings.
TEST(ResonantDesignGrid, EveryKeptRowMeetsTheRequirementAndItsAnalysis) {
  int kept = 0;
  for (const char* L1 : {"2", "50", "1000"}) {
    for (const char* Ipk : {"0.5", "5", "40"}) {
      for (const char* Vpk : {"20", "400"}) {
        for (const CoreShape shape : {CoreShape::Toroid, CoreShape::ECore}) {
          for (const Winding winding : {Winding::SingleLayer, Winding::FullWindow}) {
            const std::string name = std::string(L1) + " uH, " + Ipk + " A, " + Vpk + " V, shape " +
                                     std::to_string(indexOf(shape)) + ", winding " +
                                     std::to_string(indexOf(winding));
            SCOPED_TRACE(name);
            const ResonantCase c{name.c_str(), {L1, "0.05", Ipk, Vpk, "", "", "", "", "25"}, shape, winding};
            kept += expectKeptRowsMeetTheRequirement(c);
          }
        }
      }
    }
  }
  EXPECT_GT(kept, 500);
}

}  // namespace
}  // namespace velquor
