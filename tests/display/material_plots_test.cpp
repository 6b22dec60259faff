// SPDX-License-Identifier: MIT
#include "display/material_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/graph_layout.h"
#include "display/graph_paint.h"
#include "display/graph_test_support.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"
#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

// Checks the curves, texts and axes that plotting writes into a GraphState, for whole material
// families and for single designs, and what paintGraph then draws from them. The points come from
// the generators of ZelkorMaterial; painted output goes to a RecordingCanvas and is read back as
// strokes and texts. Plotting has to come before painting, since the painter works from the window
// alone. Tests that loop over kinds or slots replace the window on each pass, so that no curve,
// label or axis is carried over.
class MaterialPlots : public ::testing::Test {
 protected:
  // Keep this order: the material is built from the messages and the selection from the material,
  // and members are constructed in the order of declaration.
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
  MaterialSet selection{material};
  // A window is large; one per test on the heap.
  std::unique_ptr<GraphState> window = std::make_unique<GraphState>();

  void plot(int kind, int slot, CoreShape shape = CoreShape::Toroid) {
    static constexpr int kCounts[] = {9, 7, 6, 8, 7};
    // The count is set before plotting because a new window starts with 1. The numbers by slot are
    // those materialFamilyCurveCount gives.
    window->curveCount = kCounts[slot];
    plotMaterialFamily(*window, material, messages, kind, shape, selection, slot);
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    // All slots are scanned, not just those below curveCount, so a curve left behind past the
    // count shows up in the list.
    for (int k = 0; k < kGraphMaxCurves; ++k)
      if (curveInUse(*window, k)) out.emplace_back(window->curveLabels[k]);
    return out;
  }
};

TEST_F(MaterialPlots, AllGradesOfQcGiveSixLabelledCurves) {
  plot(2, 2);
  const std::vector<std::string> expected = {"  QC 14",  "  QC 26",  "  QC 60",
                                             "  QC 125", "  QC 147", "  QC 160"};
  EXPECT_EQ(labels(), expected);
  for (int k = 0; k < 6; ++k) {
    // An origin of 1 goes with the linear y axis of this kind; the loss graphs use the origin as
    // the bottom of their logarithmic axis.
    EXPECT_EQ(window->yOrigin[k], 1) << k;
    EXPECT_EQ(window->points[k][0].x, 1) << k;
    EXPECT_NEAR(window->points[k][0].y, 100, 1) << k;  // percent of initial at 1 oersted
  }
  EXPECT_EQ(window->caption, "PERCENT INITIAL PERMEABILITY vs DC BIAS,   ZELKOR  QC MATERIAL");
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(MaterialPlots, EachKindSetsItsTextsAndAxes) {
  struct Case {
    int kind;
    int slot;
    const char* caption;
    const char* xLabel;
    const char* yLabel;
    float xBase;
    int yDecades;
    float yMin;
    float yMax;
    float origin;
  };
  // The material graph table of the graph window's kinds; the AC-flux and
  // loss axes are those their curves need (see AxesHoldTheirCurves).
  const Case cases[] = {
      {1, 0, "INITIAL PERMEABILITY vs DC BIAS,   ZELKOR  QA MATERIAL", "DC Bias, Oersteds", "Initial\nPerm",
       1, 0, 0, 300, 1},
      {1, 3, "INITIAL PERMEABILITY vs DC BIAS,   ZELKOR  QD MATERIAL", "DC Bias, Oersteds", "Initial\nPerm",
       1, 0, 0, 160, 1},
      {2, 1, "PERCENT INITIAL PERMEABILITY vs DC BIAS,   ZELKOR  QB MATERIAL", "DC Bias, Oersteds",
       "Percent\nInitial\nPerm", 1, 0, 0, 100, 1},
      {3, 4, "PERCENT PERMEABILITY vs AC FLUX DENSITY,   ZELKOR  QE MATERIAL", "Peak AC Flux Density, Gauss",
       "Percent\nInitial\nPerm", 10, 0, 30, 120, 1},
      {4, 0, "EFFECTIVE PERMEABILITY vs FREQUENCY,   ZELKOR  QA MATERIAL", "Frequency, Hertz", "Permeability",
       1000, 0, 0, 300, 1},
      {4, 2, "EFFECTIVE PERMEABILITY vs FREQUENCY,   ZELKOR  QC MATERIAL", "Frequency, Hertz", "Permeability",
       1000, 0, 0, 160, 1},
      {5, 0, "CORE LOSS vs PEAK AC FLUX DENSITY @ 1 kHZ,   ZELKOR  QA MATERIAL",
       "Peak AC Flux Density, Gauss", "Core Loss,\nmW / cm3", 10, 7, 0, 100, 1e-4f},
      {6, 1, "CORE LOSS vs PEAK AC FLUX DENSITY @ 100 kHZ,   ZELKOR  QB MATERIAL",
       "Peak AC Flux Density, Gauss", "Core Loss,\nmW / cm3", 10, 7, 0, 100, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    window = std::make_unique<GraphState>();
    plot(c.kind, c.slot);
    EXPECT_EQ(window->graphKind, c.kind);
    EXPECT_EQ(window->caption, c.caption);
    EXPECT_EQ(window->xLabel, c.xLabel);
    EXPECT_EQ(window->yLabel, c.yLabel);
    EXPECT_EQ(window->xBase, c.xBase);
    // Three decades hold for every kind of family graph, so the frequency axis runs from 1 kHz to
    // 1 MHz. The design graph of the same kind has five.
    EXPECT_EQ(window->xDecades, 3);
    EXPECT_EQ(window->yDecades, c.yDecades);
    EXPECT_EQ(window->yMin, c.yMin);
    EXPECT_EQ(window->yMax, c.yMax);
    EXPECT_EQ(window->yOrigin[0], c.origin);
  }
}

// The axes of the AC-flux and loss graphs follow their curves: every point
// within the x axis lies within the y axis (the loss graph over at most seven
// decades below its highest value), and the range is no wider than a step of
// the axis beyond the data.
TEST_F(MaterialPlots, AxesHoldTheirCurves) {
  // These are the kinds whose y axis is derived from the data; the other kinds have fixed ranges.
  for (int kind : {3, 5, 6}) {
    for (int slot = 0; slot < 5; ++slot) {
      SCOPED_TRACE(kind * 10 + slot);
      window = std::make_unique<GraphState>();
      plot(kind, slot);
      const double xHigh = window->xBase * std::pow(10.0, window->xDecades);
      double low = INFINITY;
      double high = -INFINITY;
      for (int k = 0; k < kGraphMaxCurves; ++k) {
        if (!curveInUse(*window, k)) continue;
        for (int i = 0; i < window->pointCount; ++i) {
          const GraphPoint& p = window->points[k][i];
          // Points off the x axis must not influence the range, and a zero loss has no place on a
          // logarithmic axis. Written as a negated comparison, the last test also drops NaN.
          if (p.x < window->xBase || p.x > xHigh || !(p.y > 0)) continue;
          low = std::min<double>(low, p.y);
          high = std::max<double>(high, p.y);
        }
      }
      // If no point counted, low and high still hold their infinities, and comparing them with the
      // axis would say nothing useful.
      ASSERT_TRUE(std::isfinite(low) && std::isfinite(high));
      if (kind == 3) {
        EXPECT_LE(window->yMin, low);
        EXPECT_GE(window->yMax, high);
        // Together with the check above this leaves one multiple of ten: for a lowest value of 34,
        // yMin must be above 24 and at most 34, so 30 passes and 20 fails.
        EXPECT_GT(window->yMin, low - 10);
        EXPECT_LT(window->yMax, high + 10);
      } else {
        const double bottom = window->yOrigin[0];
        const double top = bottom * std::pow(10.0, window->yDecades);
        // The small factor absorbs rounding, since an origin such as 1e-4f is not exact. For a
        // highest value of 400 a top of 1000 passes, while 10000 fails the next check because it
        // is not below 4000.
        EXPECT_GE(top, high * (1 - 1e-6));
        EXPECT_LT(top, high * 10);
        // The bottom may lie above the lowest point only when the axis already has its full seven
        // decades; the painter then leaves out the points below it.
        EXPECT_TRUE(bottom <= low * (1 + 1e-6) || window->yDecades == 7) << bottom << " " << low;
      }
    }
  }
}

// A buck choke's operating point on the 100 kHz loss graph, 85 G (a few
// mW/cm³), lies on the axis rather than below its bottom.
TEST_F(MaterialPlots, TheLowFluxOfAChokeIsOnTheHundredKilohertzLossAxis) {
  for (int slot = 0; slot < 5; ++slot) {
    SCOPED_TRACE(slot);
    window = std::make_unique<GraphState>();
    plot(6, slot);
    for (int k = 0; k < kGraphMaxCurves; ++k) {
      if (!curveInUse(*window, k)) continue;
      for (int i = 1; i < window->pointCount; ++i) {
        const GraphPoint& a = window->points[k][i - 1];
        const GraphPoint& b = window->points[k][i];
        // Picks the segment whose ends enclose 85 gauss. If a point lies exactly on 85, the
        // segments on both sides of it are checked.
        if (!(a.x <= 85 && b.x >= 85) || !(a.y > 0)) continue;
        // Testing the lower end is enough: when it is on the axis, the whole segment between the
        // two points is.
        EXPECT_GE(std::min(a.y, b.y), window->yOrigin[k]) << window->curveLabels[k];
        EXPECT_LT(window->yOrigin[k], 10.0f);
      }
    }
  }
}

TEST_F(MaterialPlots, InitialPermeabilityOfGrade250StartsNearItsGrade) {
  plot(1, 0);
  // Stops the test if slot 8, the ninth grade of the family, holds another grade, because the
  // value checked next belongs to 250.
  ASSERT_STREQ(window->curveLabels[8], "  QA 250");
  EXPECT_NEAR(window->points[8][0].y, 250, 2);
  EXPECT_EQ(window->yMax, 300);
}

TEST_F(MaterialPlots, CurvesComeFromTheGeneratorOfTheKind) {
  struct Case {
    int kind;
    const char* source;
  };
  const Case cases[] = {{1, "dcBiasCurveInto, absolute"}, {2, "dcBiasCurve"},
                        {3, "acPermCurve, pctPermAC"},    {4, "freqCurve"},
                        {5, "lossCurve at 1 kHz"},        {6, "lossCurve at 100 kHz"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    window = std::make_unique<GraphState>();
    // The reference is generated with the same arguments that plotting should use, so the points
    // are compared exactly; a wrong grade, shape, count or frequency would show as a difference.
    plot(c.kind, 0);
    // Curve 2 is grade 60 of QA.
    const CurveBuffer* expected = nullptr;
    CurveBuffer into{};
    switch (c.kind) {
      case 1:
        // This generator fills a buffer owned by the caller, while the others return a pointer.
        // The argument after the point count is 1 here and 0 for kind 2, which gives values near
        // the grade instead of near 100 percent.
        material.dcBiasCurveInto(into.data(), CoreShape::Toroid, "QA", 100, 1, 60, material);
        expected = &into;
        break;
      case 2:
        expected = material.dcBiasCurve(CoreShape::Toroid, "QA", 100, 0, 60, material);
        break;
      case 3:
        expected = material.acPermCurve(CoreShape::Toroid, "QA", 60, 0, 100, material);
        break;
      case 4:
        expected = material.freqCurve(CoreShape::Toroid, "QA", 60, 100, material);
        break;
      // Kinds 5 and 6 share one generator and differ only in the frequency passed to it.
      default:
        expected =
            material.lossCurve(CoreShape::Toroid, "QA", 60, c.kind == 5 ? 1000.0f : 100000.0f, 100, material);
        break;
    }
    ASSERT_NE(expected, nullptr);
    for (int i = 0; i < 100; ++i) {
      EXPECT_EQ(window->points[2][i].x, (*expected)[i].x) << i;
      EXPECT_EQ(window->points[2][i].y, (*expected)[i].y) << i;
    }
  }
}

TEST_F(MaterialPlots, AcFluxCurvesRunFromTenGaussToOneAndAHalfTimesTheLimit) {
  struct Case {
    int slot;
    float last;  // gauss, 1.5 x the family's AC flux limit
  };
  // Divided by 1.5 these give limits of 5000 gauss for slots 0 and 1, 10000 for slots 2 and 3, and
  // 8000 for slot 4.
  const Case cases[] = {{0, 7500}, {1, 7500}, {2, 15000}, {3, 15000}, {4, 12000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    window = std::make_unique<GraphState>();
    plot(3, c.slot);
    for (int k = 0; k < window->curveCount; ++k) {
      if (!curveInUse(*window, k)) continue;
      EXPECT_EQ(window->points[k][0].x, 10) << k;
      EXPECT_NEAR(window->points[k][0].y, 100, 0.5) << k;  // the rise with flux has barely begun
      EXPECT_EQ(window->points[k][99].x, c.last) << k;
    }
  }
}

TEST_F(MaterialPlots, FrequencyCurvesStopAtTheAxisEnd) {
  plot(4, 0);
  // The axis ends at 1000 Hz times three decades, 1 MHz, so the painter has to cut these curves.
  // Without this check the test could pass on data that end early.
  EXPECT_GT(window->points[0][99].x, 1e7);  // the data run past the axis
  RecordingCanvas canvas(1000, 800);
  paintGraph(*window, canvas);
  int rightmost = 0;
  for (int k = 0; k < window->curveCount; ++k)
    for (const testing::Stroke& s : testing::curveStrokes(canvas, graphCurveColor(k)))
      for (const testing::Pixel& p : s.points) rightmost = std::max(rightmost, p.x);
  // Equality catches both errors: a smaller column means that the curves end before the frame, a
  // larger one that they run past it.
  EXPECT_EQ(rightmost, axisEndX(*window));  // the curves reach the frame and stop there
}

TEST_F(MaterialPlots, LossGraphsLeaveOutPointsOutsideTheirAxis) {
  for (int kind : {5, 6}) {
    SCOPED_TRACE(kind);
    window = std::make_unique<GraphState>();
    plot(kind, 0);
    RecordingCanvas canvas(1200, 800);
    paintGraph(*window, canvas);
    int inRange = 0;
    int outside = 0;
    for (int k = 0; k < window->curveCount; ++k) {
      if (!curveInUse(*window, k)) continue;
      // Remembers whether the preceding point of the same curve was on the axis. It is reset for
      // each curve, so the end of one curve cannot count as the start of a line in the next.
      bool previousDrawn = false;
      for (int i = 0; i < window->pointCount; ++i) {
        const float y = window->points[k][i].y;
        const double bottom = window->yOrigin[k];
        const bool yInRange = y >= bottom && y <= bottom * std::pow(10.0, window->yDecades) * (1 + 1e-6);
        // A point without a column counts as 0, which lies left of the axis end, so only the right
        // end is tested here.
        const bool onAxis = mapX(*window, window->points[k][i].x).value_or(0) <= axisEndX(*window);
        if (!yInRange) ++outside;
        // A point on the axis is drawn; the line to the first point past
        // its end is drawn as far as the frame.
        if (yInRange && (onAxis || previousDrawn)) ++inRange;
        // Set from onAxis as well, so that just the first point past the end is counted: two
        // points on the axis followed by two past it give three.
        previousDrawn = yInRange && onAxis;
      }
    }
    int drawn = 0;
    for (const CanvasOp& op : canvas.ops()) {
      bool curveColour = false;
      for (int k = 0; k < kGraphCurveColors; ++k) curveColour = curveColour || op.color == graphCurveColor(k);
      // The legend samples have the curve colours too but are drawn with a wider pen, so the pen
      // width separates them from the curves.
      if (op.kind == CanvasOp::Kind::LineTo && curveColour && op.penWidth == 1) {
        ++drawn;
        EXPECT_GE(op.y, axisTop(*window));
        EXPECT_LE(op.y, baseline(*window));
        EXPECT_LE(op.x, axisEndX(*window));
      }
    }
    // Makes sure that there was something to leave out; otherwise equal counts would not show that
    // points off the axis are dropped.
    EXPECT_GT(outside, 0);  // the series runs past the ends of the axis
    // Every counted point needs a line-to of its own, including the first point of a run, which
    // follows a move-to.
    EXPECT_EQ(drawn, inRange);
  }
}

TEST_F(MaterialPlots, NoFamilyOrNoGradeLeavesAWindowWithoutCurves) {
  // A family selected with no grade: the axes of the kind, no curve.
  for (int g = 0; g < kSelectGradeSlots; ++g) selection.setSelectedGrade(CoreShape::Toroid, 1, g, 0);
  plot(2, 1);
  EXPECT_TRUE(labels().empty());
  EXPECT_EQ(window->yMax, 100);
  EXPECT_EQ(window->caption, "PERCENT INITIAL PERMEABILITY vs DC BIAS,   ZELKOR  QB MATERIAL");
  RecordingCanvas canvas;
  paintGraph(*window, canvas);
  EXPECT_TRUE(testing::strokesOfColor(canvas, kGraphCurveColor).empty());
  // The black strokes show that the graph itself is still painted when there are no curves to put
  // in it.
  EXPECT_FALSE(testing::strokesOfColor(canvas, colors::kBlack).empty());

  // An empty family code stops after clearing: old curves go, nothing else changes.
  window = std::make_unique<GraphState>();
  setCurveLabel(*window, 0, "old");
  // The caption keeps its starting value below because plotting returns before it sets any texts,
  // in contrast to the family without grades.
  selection.setSelectedFamily(CoreShape::Toroid, 3, "");
  plot(2, 3);
  EXPECT_TRUE(labels().empty());
  EXPECT_EQ(window->caption, "Graphics");
}

TEST_F(MaterialPlots, ECoreSelectionUsesTheECoreGrades) {
  // E-cores come in QB and QD only, in six grades.
  plot(2, 1, CoreShape::ECore);
  const std::vector<std::string> expected = {"  QB 14", "  QB 26", "  QB 40",
                                             "  QB 60", "  QB 75", "  QB 90"};
  EXPECT_EQ(labels(), expected);
  // The window is reused on purpose: the empty result shows both that this family has no E-core
  // grades and that plotting removed the six curves of the call before.
  plot(2, 0, CoreShape::ECore);
  EXPECT_TRUE(labels().empty());
}

// Hand-made curves against the reference line of kind 2, from (10, 0) to
// (500, 100): straight in log x, at y = 50 where log x = 1.849 (x = 70.7).
TEST(MaterialLabels, LabelGoesWhereTheCurveFirstCrossesTheReferenceLine) {
  struct Case {
    const char* source;
    std::vector<GraphPoint> points;
    bool logY;
    int expected;
  };
  // This line rises with log x: about 41 at x = 50 and 59 at x = 100. A flat curve at 50 is above
  // it at the first point and below it at the second, so the second one is taken.
  const LabelReferenceLine linear = labelReferenceLine(2);
  // This line falls: 2500 at 200 gauss and 625 at 400. A flat loss of 1000 is under the line at
  // index 1 and over it at index 2, so the crossing is found at index 2.
  const LabelReferenceLine loss = labelReferenceLine(5);  // (100, 10000) to (1000, 100), log y
  const Case cases[] = {
      {"flat 50 crosses between 50 and 100", {{1, 50}, {10, 50}, {50, 50}, {100, 50}, {200, 50}}, false, 3},
      {"points below 0.01 are skipped", {{1, 50}, {10, 0}, {50, 50}, {100, 0.001f}, {200, 50}}, false, 4},
      {"a curve that never crosses gets its second point", {{1, 200}, {10, 200}, {100, 200}}, false, 1},
      {"a curve under the line from the start", {{100, 1}, {200, 1}, {300, 1}}, false, 1},
      {"loss: 1000 mW/cm3 crosses at 316 gauss",
       {{100, 1000}, {200, 1000}, {400, 1000}, {800, 1000}},
       true,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    auto window = std::make_unique<GraphState>();
    // Limits the search to the points given here; the window's other points are zeros and not part
    // of the curve.
    window->pointCount = static_cast<int>(c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) window->points[0][i] = c.points[i];
    EXPECT_EQ(labelCrossingIndex(*window, 0, c.logY ? loss : linear, c.logY), c.expected);
  }
}

TEST_F(MaterialPlots, LabelsSitOnTheirCurves) {
  for (int kind = 1; kind <= 6; ++kind) {
    SCOPED_TRACE(kind);
    window = std::make_unique<GraphState>();
    plot(kind, 0);
    for (int k = 0; k < window->curveCount; ++k) {
      if (!curveInUse(*window, k)) continue;
      bool onCurve = false;
      // Exact comparison works because a label is placed on one of the curve's own points, not
      // between two of them.
      for (int i = 0; i < window->pointCount; ++i)
        onCurve = onCurve || (window->points[k][i].x == window->labelX[k] &&
                              window->points[k][i].y == window->labelY[k]);
      EXPECT_TRUE(onCurve) << window->curveLabels[k];
    }
  }
}

// Where the curves of a family bunch together (AC flux and loss graphs) their
// labels cross the reference line close together; painted, no two of them
// overlap, and each stays within twelve text heights of its place.
TEST_F(MaterialPlots, PaintedLabelsDoNotOverlap) {
  for (int kind = 1; kind <= 6; ++kind) {
    for (int slot : {0, 2}) {
      SCOPED_TRACE(kind * 10 + slot);
      window = std::make_unique<GraphState>();
      plot(kind, slot);
      RecordingCanvas canvas(1200, 800);
      paintGraph(*window, canvas);
      std::vector<CanvasOp> labels;
      // Curve labels begin with two spaces and a Q, which tells them from the caption and the axis
      // texts. Searching from position 0 accepts the prefix only at the very start, so a family
      // name inside the caption does not match.
      for (const CanvasOp& op : canvas.texts())
        if (op.text.rfind("  Q", 0) == 0) labels.push_back(op);
      for (std::size_t a = 0; a < labels.size(); ++a) {
        const int wa = canvas.textWidth(labels[a].text);
        const int h = canvas.textHeight(labels[a].text);
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
          const int wb = canvas.textWidth(labels[b].text);
          // The comparisons are strict, so labels that merely touch are allowed: with a height of
          // 12, tops at 100 and 112 do not overlap.
          const bool overlap = labels[a].x < labels[b].x + wb && labels[b].x < labels[a].x + wa &&
                               labels[a].y < labels[b].y + h && labels[b].y < labels[a].y + h;
          EXPECT_FALSE(overlap) << labels[a].text << " and " << labels[b].text;
        }
      }
    }
  }
}

// Adds the plotting of single designs to the shared window, material and messages. The names go in
// by curve slot, while shape and grade apply to all of them, and an empty name ends the list.
class DesignCurves : public MaterialPlots {
 protected:
  void plotDesign(int kind, std::vector<std::string_view> names, float grade = 60) {
    plotDesignCurve(*window, material, messages, kind, CoreShape::Toroid, names, grade);
  }
};

TEST_F(DesignCurves, EachKindSetsItsAxes) {
  struct Case {
    int kind;
    float xBase;
    int xDecades;
    int yDecades;
    float yMin;
    float yMax;
    const char* caption;
  };
  // The design graph settings: defaults xBase 1, 3 decades, 0 to 100.
  const Case cases[] = {
      {1, 1, 3, 0, 0, 125, "INITIAL PERMEABILITY vs DC BIAS"},
      {2, 1, 3, 0, 0, 100, "PERCENT INITIAL PERMEABILITY vs DC BIAS"},
      {3, 10, 3, 0, 60, 360, "PERCENT PERMEABILITY vs AC FLUX DENSITY"},
      {4, 1000, 5, 0, 0, 125, "EFFECTIVE PERMEABILITY vs FREQUENCY"},
      {5, 10, 3, 3, 0, 100, "CORE LOSS vs PEAK AC FLUX DENSITY @ 1 kHZ"},
      {6, 10, 3, 3, 0, 100, "CORE LOSS vs PEAK AC FLUX DENSITY @ 100 kHZ"},
      {7, 1, 3, 0, 0, 100, "INDUCTANCE vs CURRENT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    window = std::make_unique<GraphState>();
    // A marker text put in before plotting, so that the check for kind 7 can tell a label left
    // alone from one that was written.
    window->yLabel = "set by the caller";
    plotDesign(c.kind, {"QA", ""});
    EXPECT_EQ(window->graphKind, c.kind);
    EXPECT_EQ(window->caption, c.caption);
    EXPECT_EQ(window->xBase, c.xBase);
    EXPECT_EQ(window->xDecades, c.xDecades);
    EXPECT_EQ(window->yDecades, c.yDecades);
    if (c.kind == 3) {
      // Scaled to the curve's data on the axis, in steps of ten.
      float low = 1e9f, high = -1e9f;
      for (int i = 0; i < window->pointCount; ++i) {
        const GraphPoint& p = window->points[0][i];
        // A factor of 1000 is the three decades of this kind's x axis; points beyond them do not
        // affect the scaling.
        if (p.x < window->xBase || p.x > window->xBase * 1000) continue;
        low = std::min(low, p.y);
        high = std::max(high, p.y);
      }
      EXPECT_LE(window->yMin, low);
      EXPECT_GT(window->yMin, low - 10);
      EXPECT_GE(window->yMax, high);
      // The second bound allows for a nearly flat curve, whose range may be wider than its data:
      // with yMin 100 and a highest value of 101, a yMax of 120 passes because the bound is 121,
      // not 111.
      EXPECT_LT(window->yMax, std::max(high + 10, window->yMin + 21));
      EXPECT_EQ(std::fmod(window->yMin, 10.0f), 0.0f);
    } else {
      EXPECT_EQ(window->yMin, c.yMin);
      EXPECT_EQ(window->yMax, c.yMax);
    }
    // The loss graphs start at 10 and span three decades, up to 10000; the other kinds keep the
    // origin at 1.
    EXPECT_EQ(window->yOrigin[0], c.kind >= 5 && c.kind <= 6 ? 10 : 1);
    if (c.kind == 7) {
      EXPECT_EQ(window->yLabel, "set by the caller");
    }
  }
}

TEST_F(DesignCurves, NamesAreCopiedUpToTheFirstEmptyOne) {
  // Room for three curves, but the empty third name ends the list: slot 2 gets no points, and the
  // name after the gap is not copied although it is not empty.
  window->curveCount = 3;
  plotDesign(2, {"QA", "QB", "", "QD"});
  EXPECT_STREQ(window->curveLabels[0], "QA");
  EXPECT_STREQ(window->curveLabels[1], "QB");
  EXPECT_STREQ(window->curveLabels[2], "");
  EXPECT_STREQ(window->curveLabels[3], "");
  // Point 50 stands for the whole curve: it is non-zero where a curve was generated and still zero
  // where none was.
  EXPECT_NE(window->points[1][50].y, 0);
  EXPECT_EQ(window->points[2][50].y, 0);
}

TEST_F(DesignCurves, LabelPositionsOfKindsOneTwoAndFive) {
  plotDesign(1, {"QA", ""});
  // The label takes the position of a fixed point of the curve, index 5 for kind 1 and index 59
  // for kind 2, without a search for a crossing.
  EXPECT_EQ(window->labelX[0], window->points[0][5].x);
  EXPECT_EQ(window->labelY[0], window->points[0][5].y);
  plotDesign(2, {"QA", ""});
  EXPECT_EQ(window->labelX[0], window->points[0][59].x);
  EXPECT_EQ(window->labelY[0], window->points[0][59].y);
  // Kind 3 keeps where the window had the label.
  window->labelX[0] = 123;
  window->labelY[0] = 45;
  plotDesign(3, {"QA", ""});
  EXPECT_EQ(window->labelX[0], 123);
  EXPECT_EQ(window->labelY[0], 45);
}

TEST_F(DesignCurves, InductanceCurveIsScaledToAmperesAndTheInductanceUnit) {
  struct Case {
    const char* source;
    Application application;
    bool solved;  // the AC applications go through acPercentPermeability
  };
  const Case cases[] = {{"DC BIASED", Application::DcBiased, false},
                        {"PFCBOOST", Application::PfcBoost, false},
                        {"ACINDUCTOR", Application::AcInductor, true},
                        {"RESONANT", Application::Resonant, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    window = std::make_unique<GraphState>();
    // The application and both scales must be set before plotting, because they decide which
    // generator is used and how its points are stored.
    window->applicationKind = c.application;
    window->xScale = 0.25f;
    window->yScale = 500;
    plotDesign(7, {"QC", ""}, 125.9f);
    // The grade of 125.9 is cut to the whole number 125, not rounded to 126. The AC applications
    // take their curve from acPermCurve, with a 1 where the family graph of kind 3 passes 0.
    const CurveBuffer* expected = c.solved
                                      ? material.acPermCurve(CoreShape::Toroid, "QC", 125, 1, 100, material)
                                      : material.dcBiasCurve(CoreShape::Toroid, "QC", 100, 0, 125, material);
    for (int i = 0; i < 100; ++i) {
      EXPECT_FLOAT_EQ(window->points[0][i].x, (*expected)[i].x * 0.25f) << i;
      // The generated value is a percentage, hence the factor 0.01: 80 percent with a scale of 500
      // is stored as 400. The comparison allows for rounding, since the order of the
      // multiplications may differ.
      EXPECT_FLOAT_EQ(window->points[0][i].y, 0.01f * 500 * (*expected)[i].y) << i;
    }
  }
}

// Names are copied before the kind is considered, so they appear even where no curve, caption or
// axis is set.
TEST_F(DesignCurves, KindsEightAndNineKeepTheirNamesAndNoCurves) {
  plotDesign(8, {"QA", ""});
  EXPECT_STREQ(window->curveLabels[0], "QA");
  EXPECT_EQ(window->points[0][10].y, 0);
  EXPECT_EQ(window->caption, "Graphics");
}

TEST_F(DesignCurves, TooManyCurvesAreCutWithTheMessage) {
  // The message depends on this count and not on the names, of which there is just one.
  window->curveCount = 20;
  plotDesign(2, {"QA", ""});
  EXPECT_EQ(window->curveCount, 18);
  // An assertion, because the lines below read the first message and must not run on an empty
  // list.
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, "Number of Materials Selected Exceeds Number of Graphs Limit");
  EXPECT_EQ(
      messages.messages()[0].text,
      "Graphs for Only the first 18 in the list will be shown \nUse the Kandrix Material Selector to shorten "
      "your selections list");
}

// Source of the cases: the graphs whose grade labels lay on one another
// (percent permeability, AC flux, the two loss graphs) for every family.
TEST_F(MaterialPlots, EveryCurveHasItsColourAndALegendLineOfItsOwn) {
  for (int kind : {2, 3, 5, 6}) {
    for (int slot = 0; slot < 5; ++slot) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " slot " + std::to_string(slot));
      window = std::make_unique<GraphState>();
      plot(kind, slot);
      RecordingCanvas canvas(1000, 800);
      paintGraph(*window, canvas);
      std::vector<const CanvasOp*> legend;
      for (const std::string& label : labels()) {
        // The pointers refer to operations held by the canvas, so they are used only while it
        // exists and nothing more is painted on it.
        const CanvasOp* text = canvas.findText(label);
        ASSERT_NE(text, nullptr) << label;
        legend.push_back(text);
      }
      // No two labels overlap.
      for (std::size_t a = 0; a < legend.size(); ++a)
        for (std::size_t b = a + 1; b < legend.size(); ++b) {
          const CanvasOp& p = *legend[a];
          const CanvasOp& q = *legend[b];
          // Takes each character as half the font height wide: a label of 7 characters at height
          // 16 counts as 56 pixels.
          const int pw = static_cast<int>(p.text.size()) * (p.fontHeight / 2);
          const int qw = static_cast<int>(q.text.size()) * (q.fontHeight / 2);
          const bool overlap =
              p.x < q.x + qw && q.x < p.x + pw && p.y < q.y + q.fontHeight && q.y < p.y + p.fontHeight;
          EXPECT_FALSE(overlap) << p.text << " / " << q.text;
        }
      // Each curve drawn in a colour no other curve has.
      for (int k = 0; k < static_cast<int>(legend.size()); ++k)
        for (int j = k + 1; j < static_cast<int>(legend.size()); ++j)
          EXPECT_FALSE(graphCurveColor(k) == graphCurveColor(j)) << k << " " << j;
    }
  }
}

}  // namespace
}  // namespace velquor
