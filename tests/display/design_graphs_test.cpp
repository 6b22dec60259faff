// SPDX-License-Identifier: MIT
#include "display/design_graphs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "catalog/zelkor_catalog.h"
#include "design/design_table.h"
#include "display/graph_paint.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "model/design_row.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// The group is the decimal exponent cut toward zero, less 3 when it is negative, then divided by
// 3, again cut toward zero. Taking off the 3 keeps values below 1 out of group 0: without it 5 mH,
// with exponent -2, would give -2 / 3 = 0 and be shown in henries. The scale that goes with a
// group is ten to the power of minus three times the group, so group -2 multiplies henries by 1e6.
TEST(InductanceUnit, GroupsOfThreeDecades) {
  struct Case {
    const char* source;
    double henries;
    int group;
    double lFull;
    const char* label;
  };
  // The unit-group cases of the inductance graph, and the ends of each group.
  const Case cases[] = {
      {"500 uH: -3.3 -> -3 - 3 = -6, / 3 = -2", 500e-6, -2, 500, "Inductance, uH"},
      {"1 uH exactly: -6 - 3 = -9, / 3 = -3", 1e-6, -3, 1000, "Inductance, nH"},
      {"2 H: 0", 2, 0, 2, "Inductance, H"},
      {"20 H: 1 / 3 = 0", 20, 0, 20, "Inductance, H"},
      {"0.5 H: -0.3 truncates to 0", 0.5, 0, 0.5, "Inductance, H"},
      {"5 mH: -2 - 3 = -5, / 3 = -1", 5e-3, -1, 5, "Inductance, mH"},
      {"50 uH: -4 - 3 = -7, / 3 = -2", 50e-6, -2, 50, "Inductance, uH"},
      {"2 uH: -5 - 3 = -8, / 3 = -2", 2e-6, -2, 2, "Inductance, uH"},
      {"0.5 nH: -9 - 3 = -12, / 3 = -4 has no label", 0.5e-9, -4, 0.5e3, ""},
      {"2000 H: 3 / 3 = 1 has no label", 2000, 1, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const InductanceUnit unit = inductanceUnit(c.henries);
    EXPECT_EQ(unit.group, c.group);
    // The tolerance is a billionth of the expected number, so the check is equally strict for 0.5
    // and for 1000.
    EXPECT_NEAR(c.henries * unit.scale, c.lFull, c.lFull * 1e-9);
    EXPECT_STREQ(inductanceAxisLabel(unit.group), c.label);
  }
}

// Members are built in the order they are declared, and each of the first four after the messages
// is constructed from ones above it, so the order has to stay. GoogleTest makes a new fixture for
// every test, which gives each one its own empty window.
class DesignGraphs : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
  MaterialSet selection{material};
  ZelkorCatalog catalog{selection, messages};
  std::unique_ptr<GraphState> window = std::make_unique<GraphState>();

  // The inductance is not set here, so the graph has to work it out from turns, AL and percent:
  // 10² × 5000 nH × 0.8 = 400 uH. The names are copied into character arrays without a length
  // check, so longer ones must still fit those arrays.
  static DesignRow row(float turns, float al, float percent) {
    DesignRow r;
    std::strcpy(r.partNumber, "QA-106060-2");
    std::strcpy(r.materialName, "QA");
    r.turns = turns;
    r.al = al;
    r.percentPerm = percent;
    r.permeability = 60.7f;
    r.currentScale = 0.2f;
    r.bac = 812;
    return r;
  }
};

TEST_F(DesignGraphs, InductanceGraphOfEachApplication) {
  struct Case {
    const char* source;
    Application application;
    float current;
    const char* legend;
  };
  // 10 turns on AL 5000 nH: 500 uH at full permeability, 400 uH at 80 percent.
  const Case cases[] = {
      {"DC BIASED: I1", Application::DcBiased, 12,
       "CORE:  QA-106060-2:   10 Turns,  400.0 uH @ 12.0 Amperes"},
      {"CTRLSWNG: I1", Application::ControlledSwing, 12,
       "CORE:  QA-106060-2:   10 Turns,  400.0 uH @ 12.0 Amperes"},
      {"ACINDUCTOR: I1rms with Bac", Application::AcInductor, 7.5f,
       "CORE:   QA-106060-2:   10 Turns,  400.0 uH @ 7.5 Amperes RMS,  Bac 812 Gauss"},
      {"RESONANT: Ipk", Application::Resonant, 30,
       "CORE:  QA-106060-2:   10 Turns,  400.0 uH @ 30.0 Amperes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // A new window for each case keeps a legend or symbol left by the case before from passing the
    // checks.
    window = std::make_unique<GraphState>();
    InductanceGraphRequest request;
    ASSERT_TRUE(plotDesignInductance(*window, material, messages, row(10, 5000, 80), CoreShape::Toroid,
                                     c.application, {12, 7.5f, 30}, &request));
    EXPECT_EQ(window->graphKind, 7);
    EXPECT_EQ(window->applicationKind, c.application);
    EXPECT_STREQ(window->textLineA, c.legend);
    EXPECT_EQ(window->yLabel, "Inductance, uH");
    EXPECT_EQ(window->caption, "INDUCTANCE vs CURRENT");
    EXPECT_EQ(window->xLabel, "Current, Amperes");
    // The x scale is the row's currentScale, which turns the curve's oersteds into amperes: 0.2 A
    // for each oersted.
    EXPECT_FLOAT_EQ(window->xScale, 0.2f);
    EXPECT_FLOAT_EQ(window->yScale, 500);
    // The three currents passed in differ, 12, 7.5 and 30, so the symbol's place shows which of
    // them the application picked.
    EXPECT_FLOAT_EQ(window->symbolX, c.current);
    EXPECT_FLOAT_EQ(window->symbolY, 400);
    EXPECT_EQ(window->curveCount, 1);
    EXPECT_STREQ(window->curveLabels[0], "QA");
    EXPECT_EQ(request.inductanceText, "400.0 uH");
    // The first point: 1 oersted at 0.2 A per oersted, near full inductance.
    EXPECT_FLOAT_EQ(window->points[0][0].x, c.application >= Application::AcInductor ? 2 : 0.2f);
    // For applications from AcInductor on, the curve starts at 2 A, which is 10 oersteds at 0.2 A
    // each. The tolerance of 5 uH, one percent of 500, covers the small drop there as well.
    EXPECT_NEAR(window->points[0][0].y, 500, 5);
  }
}

// The legend and the marked operating point show the inductance the row
// states (the one its analysis gives), not a value worked out again.
TEST_F(DesignGraphs, InductanceGraphShowsTheRowsInductance) {
  DesignRow r = row(10, 5000, 80);
  // Worked out from turns, AL and 80 percent the value would be 400.0 uH, so 397.3 can come only
  // from this field.
  r.inductance = 397.3e-6f;
  InductanceGraphRequest request;
  ASSERT_TRUE(plotDesignInductance(*window, material, messages, r, CoreShape::Toroid, Application::DcBiased,
                                   {12, 7.5f, 30}, &request));
  EXPECT_STREQ(window->textLineA, "CORE:  QA-106060-2:   10 Turns,  397.3 uH @ 12.0 Amperes");
  EXPECT_FLOAT_EQ(window->symbolY, 397.3f);
  EXPECT_EQ(request.inductanceText, "397.3 uH");
}

TEST_F(DesignGraphs, UnlabelledGroupKeepsTheYLabel) {
  window->yLabel = "earlier";
  // 1 turn on 0.4 nH: 0.4 nH, group -4.
  ASSERT_TRUE(plotDesignInductance(*window, material, messages, row(1, 0.4f, 100), CoreShape::Toroid,
                                   Application::DcBiased, {1, 1, 1}));
  EXPECT_EQ(window->yLabel, "earlier");
  // Group -4 still scales although it has no label: 0.4e-9 H × 1e12 = 400.
  EXPECT_FLOAT_EQ(window->yScale, 400);
}

TEST_F(DesignGraphs, ARowWithoutTurnsShowsNoGraph) {
  window->caption = "before";
  EXPECT_FALSE(plotDesignInductance(*window, material, messages, row(0, 5000, 80), CoreShape::Toroid,
                                    Application::DcBiased, {1, 1, 1}));
  EXPECT_FALSE(plotDesignPermeability(*window, material, catalog, messages, 2, row(0, 5000, 80)));
  // The table is fresh from its constructor, with no search behind it, so asking for one of its
  // rows must be refused just like a row with zero turns.
  DesignTable table;
  EXPECT_FALSE(plotTableRowInductance(*window, material, messages, table, 0, Application::DcBiased));
  EXPECT_FALSE(plotTableRowInductance(*window, material, messages, table, 500, Application::DcBiased));
  EXPECT_EQ(window->caption, "before");
  // A refused request must leave the window untouched, and 0 is the graph kind it was created
  // with.
  EXPECT_EQ(window->graphKind, 0);
}

TEST_F(DesignGraphs, TableRowTakesTheShapeOfTheRunAndItsCurrents) {
  DesignTable table;
  table.row(3) = row(10, 5000, 80);
  table.result.shape = CoreShape::ECore;
  table.result.operatingCurrent = 4;
  ASSERT_TRUE(plotTableRowInductance(*window, material, messages, table, 3, Application::DcBiased));
  // The helper row carries no shape of its own; plotting copies the shape of the run into the
  // table's row.
  EXPECT_EQ(table.row(3).shape, CoreShape::ECore);
  EXPECT_FLOAT_EQ(window->symbolX, 4);
  const CurveBuffer* ecore = material.dcBiasCurve(CoreShape::ECore, "QA", 100, 0, 60, material);
  // The material curve is in percent of full permeability, so a point's height is that percent of
  // the 500 uH the row has at zero current.
  EXPECT_FLOAT_EQ(window->points[0][50].y, 0.01f * 500 * (*ecore)[50].y);
}

TEST_F(DesignGraphs, PermeabilityGraphsTakeTheFamilyOfThePartNumber) {
  DesignRow r = row(10, 5000, 80);
  std::strcpy(r.materialName, "zz");  // the part number decides
  ASSERT_TRUE(plotDesignPermeability(*window, material, catalog, messages, 2, r));
  EXPECT_STREQ(window->curveLabels[0], "QA");
  EXPECT_EQ(window->graphKind, 2);
  const CurveBuffer* expected = material.dcBiasCurve(CoreShape::Toroid, "QA", 100, 0, 60, material);
  EXPECT_EQ(window->points[0][40].y, (*expected)[40].y);
  // The same window is used again without a reset, so the second graph has to replace the kind the
  // first one set.
  ASSERT_TRUE(plotDesignPermeability(*window, material, catalog, messages, 3, r));
  EXPECT_EQ(window->graphKind, 3);
  EXPECT_EQ(window->points[0][0].x, 10);
  // The analysis form passes its core's shape.
  std::strcpy(r.partNumber, "EQB-1010-8");
  // Without the last argument the toroid curve is used, as the first call shows; an E-core has to
  // be named by the caller.
  ASSERT_TRUE(plotDesignPermeability(*window, material, catalog, messages, 2, r, CoreShape::ECore));
  EXPECT_STREQ(window->curveLabels[0], "QB");
  const CurveBuffer* ecore = material.dcBiasCurve(CoreShape::ECore, "QB", 100, 0, 60, material);
  EXPECT_EQ(window->points[0][40].y, (*ecore)[40].y);
}

TEST_F(DesignGraphs, InductanceGraphMarksEveryCurrentAndTheZeroCurrentInductance) {
  struct Case {
    const char* source;
    Application application;
    int marks;
  };
  const Case cases[] = {{"DC BIASED: one current", Application::DcBiased, 0},
                        {"CTRLSWNG: both currents", Application::ControlledSwing, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    window = std::make_unique<GraphState>();
    // The fourth number is the second current, 3 A. Both cases pass it, so the number of marks
    // depends on the application alone.
    OperatingCurrents currents{12, 7.5f, 30, 3};
    ASSERT_TRUE(plotDesignInductance(*window, material, messages, row(10, 5000, 80), CoreShape::Toroid,
                                     c.application, currents));
    EXPECT_EQ(window->markCount, c.marks);
    if (c.marks == 1) {
      // At 3 A, on the curve: between the points around it, and above the
      // inductance at 12 A.
      EXPECT_FLOAT_EQ(window->marks[0].x, 3);
      EXPECT_GT(window->marks[0].y, window->symbolY);
      EXPECT_LE(window->marks[0].y, 500);
    }
    // 10 turns on AL 5000 nH at full permeability.
    EXPECT_STREQ(window->textLineB, "Inductance at zero current:  500.0 uH");
    // The stem is the caption in lower case with hyphens for blanks, followed by the part number
    // with its capitals kept.
    EXPECT_EQ(graphFileStem(*window), "inductance-vs-current-QA-106060-2");
  }
}

}  // namespace
}  // namespace velquor
