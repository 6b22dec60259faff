// SPDX-License-Identifier: MIT
#include "display/graph_paint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/graph_layout.h"
#include "display/graph_test_support.h"
#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

using testing::Pixel;
using testing::Stroke;

// Painted on 1000 x 800: plotLeft 125, xSpan 825, baseline 694, axis top 66,
// arms of the symbol (950 - 50) / 80 = 11 pixels.
struct Fixture {
  GraphState graph;
  RecordingCanvas canvas{1000, 800};

  void curve(int k, std::vector<GraphPoint> points, const char* label = "curve", float origin = 1) {
    graph.pointCount = static_cast<int>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) graph.points[k][i] = points[i];
    setCurveLabel(graph, k, label);
    graph.yOrigin[k] = origin;
  }
  std::vector<Stroke> red() const { return testing::curveStrokes(canvas, kGraphCurveColor); }
  // The strokes of every curve colour.
  std::vector<Stroke> curves() const {
    std::vector<Stroke> out;
    for (int k = 0; k < kGraphCurveColors; ++k)
      for (const Stroke& s : testing::curveStrokes(canvas, graphCurveColor(k))) out.push_back(s);
    return out;
  }
};

Fixture linearGraph() {
  Fixture f;
  f.graph.graphKind = 2;
  f.graph.yMin = 0;
  f.graph.yMax = 100;
  return f;
}

Stroke redStroke(std::vector<Pixel> points) { return Stroke{std::move(points), kGraphCurveColor, 1}; }

TEST(GraphPaint, PointsOutsideTheYRangeLiftThePen) {
  Fixture f = linearGraph();
  f.curve(0, {{1, 10}, {2, 50}, {5, 150}, {10, 50}, {20, 60}, {50, -5}, {100, 20}});
  paintGraph(f.graph, f.canvas);
  // Each piece starts with a move and a line to the same point.
  const std::vector<Stroke> expected = {
      redStroke({{125, 631}, {125, 631}, {208, 380}}),  // 1,10 and 2,50; 5,150 is above the top
      redStroke({{400, 380}, {400, 380}, {483, 317}}),  // 10,50 and 20,60; 50,-5 is under the baseline
      redStroke({{675, 568}, {675, 568}}),              // 100,20 alone
  };
  EXPECT_EQ(f.red(), expected);
}

TEST(GraphPaint, PointsLeftOfTheAxisAreSkippedWithoutLifting) {
  Fixture f = linearGraph();
  f.graph.xBase = 10;
  // 5 lies left of an axis from 10 and 0 has no place on it: neither breaks the line.
  f.curve(0, {{20, 50}, {5, 50}, {0, 50}, {100, 50}, {100000, 50}});
  paintGraph(f.graph, f.canvas);
  const std::vector<Stroke> expected = {
      // 100000 lies right of the axis end (1225 is past 950): the line stops
      // at the frame.
      redStroke({{208, 380}, {208, 380}, {400, 380}, {950, 380}}),
  };
  EXPECT_EQ(f.red(), expected);
}

TEST(GraphPaint, LossGraphsLeaveOutPointsBelowTenAndAboveTenThousand) {
  Fixture f;
  f.graph.graphKind = 5;
  f.graph.xBase = 10;
  f.graph.yDecades = 3;
  f.graph.yMax = 100;
  f.curve(0, {{10, 5}, {20, 10}, {100, 500}, {1000, 20000}, {2000, 0}, {5000, 1000}}, "  QA 60", 10);
  paintGraph(f.graph, f.canvas);
  const std::vector<Stroke> expected = {
      redStroke({{208, 694}, {208, 694}, {400, 338}}),  // 10 mW/cm3 sits on the baseline
      redStroke({{867, 275}, {867, 275}}),              // after 20000 (above) and 0 (no place)
  };
  EXPECT_EQ(f.red(), expected);
}

TEST(GraphPaint, MaterialGraphDrawsOnlyFilledVisibleCurvesWithTheirLabels) {
  struct Case {
    const char* source;
    float yMax;
    int curveCount;
    std::vector<std::string> drawn;  // labels of the curves drawn, in slot order
  };
  const Case cases[] = {
      {"slot 1 has no label, slot 2 no origin, slots 3 and 4 are past curveCount", 100, 3, {"  QA 60"}},
      {"all five slots counted", 100, 5, {"  QA 60", "  QA 14", "  QA 90"}},
      {"yMax not above 0 draws no curve", 0, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Fixture f = linearGraph();
    f.graph.yMin = -100;
    f.graph.yMax = c.yMax;
    f.curve(0, {{1, 10}, {10, 10}}, "  QA 60");
    f.curve(1, {{1, 20}, {10, 20}}, "");
    f.curve(2, {{1, 30}, {10, 30}}, "  QA 26", 0);
    f.curve(3, {{1, 40}, {10, 40}}, "  QA 14");
    f.curve(4, {{1, 50}, {10, 50}}, "  QA 90");
    f.graph.curveCount = c.curveCount;
    for (int k = 0; k < 5; ++k) {
      f.graph.labelX[k] = 10;
      f.graph.labelY[k] = 50;
    }
    paintGraph(f.graph, f.canvas);
    EXPECT_EQ(f.curves().size(), c.drawn.size());
    std::vector<std::string> labels;
    for (const CanvasOp& text : f.canvas.texts())
      if (text.text.rfind("  Q", 0) == 0) labels.push_back(text.text);
    EXPECT_EQ(labels, c.drawn);
  }
}

// The legend a paint drew: its white box and its texts.
struct DrawnLegend {
  const CanvasOp* box = nullptr;
  std::vector<CanvasOp> texts;
};
DrawnLegend legendOf(const RecordingCanvas& canvas) {
  DrawnLegend legend;
  const auto& ops = canvas.ops();
  // The last white fill after the first is the legend's (the first clears the window).
  for (std::size_t i = 1; i < ops.size(); ++i)
    if (ops[i].kind == CanvasOp::Kind::FillRect && ops[i].color == kGraphWindowColor) legend.box = &ops[i];
  if (legend.box == nullptr) return legend;
  for (const CanvasOp& op : canvas.texts())
    if (op.x >= legend.box->x && op.x < legend.box->right && op.y >= legend.box->y &&
        op.y < legend.box->bottom)
      legend.texts.push_back(op);
  return legend;
}

TEST(GraphPaint, CurvesHaveTheirOwnColoursAndALegendClearOfThem) {
  Fixture f = linearGraph();
  // Five curves that cross the middle of the plot close together, as the
  // grades of one family do: their labels there would lie on one another.
  const char* names[] = {"  QA 14", "  QA 26", "  QA 40", "  QA 60", "  QA 75"};
  for (int k = 0; k < 5; ++k) {
    const float y = 40.0f + 4.0f * static_cast<float>(k);
    f.curve(k, {{1, y + 30}, {10, y}, {100, y - 30}, {1000, y - 35}}, names[k]);
    f.graph.labelX[k] = 10;
    f.graph.labelY[k] = y;
  }
  f.graph.curveCount = 5;
  paintGraph(f.graph, f.canvas);
  // One stroke per curve, each in a colour of its own.
  std::vector<Color> seen;
  for (int k = 0; k < 5; ++k) {
    const std::vector<Stroke> drawn = testing::curveStrokes(f.canvas, graphCurveColor(k));
    ASSERT_EQ(drawn.size(), 1u) << k;
    for (const Color& c : seen) EXPECT_FALSE(c == graphCurveColor(k)) << k;
    seen.push_back(graphCurveColor(k));
  }
  // The legend names each curve once, one line under the other, beside a
  // sample of its colour; no curve runs through the box.
  const DrawnLegend legend = legendOf(f.canvas);
  ASSERT_NE(legend.box, nullptr);
  ASSERT_EQ(legend.texts.size(), 5u);
  for (std::size_t i = 0; i < legend.texts.size(); ++i) {
    EXPECT_EQ(legend.texts[i].text, names[i]);
    if (i > 0) {
      EXPECT_GE(legend.texts[i].y, legend.texts[i - 1].y + legend.texts[i - 1].fontHeight);
    }
    EXPECT_EQ(testing::curveStrokes(f.canvas, graphCurveColor(static_cast<int>(i)), 2).size(), 1u) << i;
  }
  for (const Stroke& s : f.curves())
    for (const Pixel& p : s.points)
      EXPECT_FALSE(p.x >= legend.box->x && p.x < legend.box->right && p.y >= legend.box->y &&
                   p.y < legend.box->bottom)
          << p;
  // Inside the plot frame.
  EXPECT_GE(legend.box->x, axisStartX(f.graph));
  EXPECT_LE(legend.box->right, axisEndX(f.graph));
  EXPECT_GE(legend.box->y, axisTop(f.graph));
  EXPECT_LE(legend.box->bottom, baseline(f.graph));
}

TEST(GraphPaint, TheLegendTakesTheCornerTheCurvesLeaveFree) {
  struct Case {
    const char* source;
    std::vector<GraphPoint> points;
    bool right;
    bool top;
  };
  const Case cases[] = {
      {"falling from the top left: top right is free", {{1, 95}, {10, 50}, {1000, 5}}, true, true},
      {"rising to the top right: top left is free", {{1, 5}, {100, 50}, {1000, 100}}, false, true},
      {"along the top: bottom right is free", {{1, 97}, {1000, 97}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Fixture f = linearGraph();
    f.curve(0, c.points, "  QA 60");
    paintGraph(f.graph, f.canvas);
    const DrawnLegend legend = legendOf(f.canvas);
    ASSERT_NE(legend.box, nullptr);
    const int middleX = (axisStartX(f.graph) + axisEndX(f.graph)) / 2;
    const int middleY = (axisTop(f.graph) + baseline(f.graph)) / 2;
    EXPECT_EQ(legend.box->x > middleX, c.right);
    EXPECT_EQ(legend.box->y < middleY, c.top);
  }
}

// The window's controls around a small plot: its axis values stay clear of
// the buttons along the top, the x label along the bottom and the y label
// at the left, whatever the window's size and the axis.
TEST(GraphPaint, AxisValuesKeepClearOfTheWindowsControls) {
  struct Case {
    const char* source;
    int width;
    int height;
    int yDecades;  // 0: linear 0 to 100
    GraphControlRoom room;
  };
  const Case cases[] = {
      {"a sixth of a small screen at scale 2", 341, 192, 0, {30, 20, 60}},
      {"the same, logarithmic y", 341, 192, 3, {30, 20, 60}},
      {"half of 1366 x 768", 683, 384, 0, {26, 18, 63}},
      {"a wide y label", 683, 576, 0, {26, 18, 120}},
      {"a large window keeps its layout", 1000, 800, 0, {24, 18, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Fixture f = linearGraph();
    f.canvas.resize(c.width, c.height);
    f.graph.yDecades = c.yDecades;
    f.curve(0, {{1, 50}, {1000, 20}}, "  QA 60");
    paintGraph(f.graph, f.canvas, &c.room);
    const int space = f.canvas.textWidth(" ");
    int values = 0;
    for (const CanvasOp& text : f.canvas.texts()) {
      const int bottom = text.y + f.canvas.textHeight(text.text);
      if (text.y > baseline(f.graph)) {  // an x value
        ++values;
        EXPECT_LE(bottom, c.height - c.room.bottom) << text.text;
      } else if (text.x < axisStartX(f.graph)) {  // a y value
        ++values;
        EXPECT_GE(text.y, c.room.top) << text.text;
        EXPECT_GE(text.x, c.room.left + space) << text.text;
      }
    }
    EXPECT_GT(values, 4);
    EXPECT_GE(f.graph.valuesTop, c.room.top);
    EXPECT_GE(f.graph.valuesLeft, c.room.left + space);
    EXPECT_LE(f.graph.valuesBottom, c.height - c.room.bottom);
    EXPECT_GT(f.graph.xSpan, c.width / 2);
  }
  // With room to spare the frame is the screen layout's.
  Fixture roomy = linearGraph();
  roomy.curve(0, {{1, 50}, {1000, 20}}, "  QA 60");
  const GraphControlRoom small{24, 18, 40};
  paintGraph(roomy.graph, roomy.canvas, &small);
  GraphState plain = roomy.graph;
  layoutForScreen(plain, 1000, 800);
  EXPECT_EQ(roomy.graph.top, plain.top);
  EXPECT_EQ(roomy.graph.bottom, plain.bottom);
  EXPECT_FLOAT_EQ(roomy.graph.plotLeft, plain.plotLeft);
}

TEST(GraphPaint, SymbolLabelDrawsABlackCross) {
  Fixture f = linearGraph();
  f.curve(0, {{1, 10}}, "SYMBOL");
  f.graph.labelX[0] = 10;
  f.graph.labelY[0] = 50;
  paintGraph(f.graph, f.canvas);
  EXPECT_EQ(f.canvas.findText("SYMBOL"), nullptr);
  const std::vector<Stroke> black = testing::strokesOfColor(f.canvas, colors::kBlack);
  ASSERT_GE(black.size(), 2u);
  const std::vector<Stroke> cross(black.end() - 2, black.end());
  const std::vector<Stroke> expected = {
      Stroke{{{389, 380}, {411, 380}}, colors::kBlack, 2},
      Stroke{{{400, 369}, {400, 391}}, colors::kBlack, 2},
  };
  EXPECT_EQ(cross, expected);
  EXPECT_EQ(f.canvas.penWidth(), 1);  // set back after the cross
}

TEST(GraphPaint, CurvesAreDrawnWhenTheAxesAreNot) {
  // A logarithmic graph whose yMin equals yMax: no axes, the curve still shows.
  Fixture f;
  f.graph.graphKind = 6;
  f.graph.xBase = 10;
  f.graph.yDecades = 3;
  f.graph.yMin = 100;
  f.graph.yMax = 100;
  f.curve(0, {{20, 10}, {100, 500}}, "  QB 60", 10);
  paintGraph(f.graph, f.canvas);
  EXPECT_TRUE(testing::strokesOfColor(f.canvas, colors::kBlack).empty());
  const std::vector<Stroke> expected = {redStroke({{208, 694}, {208, 694}, {400, 338}})};
  EXPECT_EQ(f.red(), expected);
}

TEST(GraphPaint, AutomaticScalingOfTheDesignKinds) {
  struct Case {
    const char* source;
    std::uint8_t kind;
    std::vector<GraphPoint> points;
    float xBase, yMin, yMax;
    int xDecades;
  };
  const Case cases[] = {
      {"data up to 2.2 gets 3; 12 A puts the axis at 0.1 to 100",
       7,
       {{1, 2.2f}, {5, 1.5f}, {12, 0.4f}},
       0.1f,
       0,
       3,
       3},
      {"data up to 3.1 also gets 3", 7, {{1, 3.1f}, {100, 1}}, 0.1f, 0, 3, 3},
      {"data up to 4 gets 10", 7, {{1, 4}, {100, 1}}, 0.1f, 0, 10, 3},
      {"data up to 10 gets 10", 7, {{1, 10}, {1000, 1}}, 1, 0, 10, 3},
      {"data up to 0.5 gets 1", 7, {{1, 0.5f}, {1000, 0.1f}}, 1, 0, 1, 3},
      {"data up to 0.2 gets 0.3", 7, {{1, 0.2f}, {1000, 0.1f}}, 1, 0, 0.3f, 3},
      {"data up to 1000 gets 1000", 7, {{1, 1000}, {1000, 500}}, 1, 0, 1000, 3},
      {"the largest x anywhere sets the base", 7, {{1, 1}, {50, 1}, {2, 1}}, 0.1f, 0, 1, 3},
      {"tiny currents: the base stays at 0.001", 7, {{0.0001f, 1}, {0.002f, 1}}, 0.001f, 0, 1, 3},
      {"kind 8 spans four decades", 8, {{1, 2.2f}, {5000, 1}}, 1, 0, 3, 4},
      {"kind 9: multiples of 20 from the first y", 9, {{1, 37}, {10, 10}, {5000, 95}}, 1, 20, 100, 4},
      {"no y above 0: multiples of 20 give an empty range", 7, {{1, 0}, {100, 0}}, 0.1f, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Fixture f;
    f.graph.graphKind = c.kind;
    f.curve(0, c.points);
    autoscaleDesignGraph(f.graph);
    EXPECT_FLOAT_EQ(f.graph.xBase, c.xBase);
    EXPECT_FLOAT_EQ(f.graph.yMin, c.yMin);
    EXPECT_FLOAT_EQ(f.graph.yMax, c.yMax);
    EXPECT_EQ(f.graph.xDecades, c.xDecades);
  }
}

Fixture inductanceGraph(float yStart, float yStep) {
  Fixture f;
  f.graph.graphKind = 7;
  std::vector<GraphPoint> points;
  for (int i = 0; i < 100; ++i)
    points.push_back({0.05f * static_cast<float>(i + 1), yStart - yStep * static_cast<float>(i)});
  f.curve(0, points, "QA");
  setTextLineA(f.graph, "CORE: test");
  f.graph.symbolX = 2.0f;
  f.graph.symbolY = 1.5f;
  return f;
}

TEST(GraphPaint, InductanceGraphScalesWritesItsLineAndMarksTheOperatingPoint) {
  Fixture f = inductanceGraph(2.2f, 0.01f);  // 0.05 A to 5 A, 2.2 down to 1.21
  paintGraph(f.graph, f.canvas);
  EXPECT_FLOAT_EQ(f.graph.xBase, 0.01f);
  EXPECT_FLOAT_EQ(f.graph.yMax, 3.0f);
  ASSERT_NE(f.canvas.findText("1.5"), nullptr);  // y values in tenths
  ASSERT_NE(f.canvas.findText("3.0"), nullptr);
  // Line A in the legend's white box, drawn over the grid, not under it.
  const DrawnLegend legend = legendOf(f.canvas);
  ASSERT_NE(legend.box, nullptr);
  ASSERT_EQ(legend.texts.size(), 1u);
  EXPECT_EQ(legend.texts[0].text, "CORE: test");
  const auto& ops = f.canvas.ops();
  const std::size_t boxAt = static_cast<std::size_t>(legend.box - ops.data());
  for (std::size_t i = boxAt; i < ops.size(); ++i) {
    EXPECT_FALSE(ops[i].kind == CanvasOp::Kind::LineTo && ops[i].color == colors::kBlack &&
                 ops[i].penWidth == 1)
        << "a grid line after the legend";
  }
  // The curve starts at 0.05 A, 2.2: pixel (317, 233).
  const std::vector<Stroke> red = f.red();
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0].points.front(), (Pixel{317, 233}));
  // Operating point 2 A, 1.5: pixel (758, 380), a cross with 11-pixel arms.
  const std::vector<Stroke> black = testing::strokesOfColor(f.canvas, colors::kBlack);
  const std::vector<Stroke> cross(black.end() - 2, black.end());
  const std::vector<Stroke> expected = {
      Stroke{{{747, 380}, {769, 380}}, colors::kBlack, 2},
      Stroke{{{758, 369}, {758, 391}}, colors::kBlack, 2},
  };
  EXPECT_EQ(cross, expected);
}

// A legend line wider than the plot frame (the inductance graph's line in a
// small window) is broken at blanks and the box stays inside the frame.
TEST(GraphPaint, ALongLegendLineIsBrokenToFitTheFrame) {
  const std::string line = "CORE:  QE-096125-8:   37 Turns,  100.7 uH @ 10.0 Amperes";
  for (int width : {1000, 341, 250}) {
    SCOPED_TRACE(width);
    Fixture f = inductanceGraph(2.2f, 0.01f);
    setTextLineA(f.graph, line);
    f.canvas.resize(width, 400);
    paintGraph(f.graph, f.canvas);
    const DrawnLegend legend = legendOf(f.canvas);
    ASSERT_NE(legend.box, nullptr);
    EXPECT_GE(legend.box->x, axisStartX(f.graph));
    EXPECT_LE(legend.box->right, axisEndX(f.graph));
    std::string joined;
    for (const CanvasOp& text : legend.texts) joined += (joined.empty() ? "" : " ") + text.text;
    // Broken at blanks: the words are all there, in order.
    std::string words;
    for (std::size_t i = 0; i < line.size(); ++i)
      if (line[i] != ' ' || (i > 0 && line[i - 1] != ' ')) words += line[i];
    std::string joinedWords;
    for (std::size_t i = 0; i < joined.size(); ++i)
      if (joined[i] != ' ' || (i > 0 && joined[i - 1] != ' ')) joinedWords += joined[i];
    EXPECT_EQ(joinedWords, words);
    EXPECT_EQ(legend.texts.size() > 1, width < 1000);
  }
}

TEST(GraphPaint, InductanceCurveAboveTheScaledTopLeavesTheAxis) {
  // Data up to 3.1 gets yMax 3: the first five points (3.1 to 3.02) lie above
  // the top, so the curve starts at the sixth, 0.3 A, on the top line.
  Fixture f = inductanceGraph(3.1f, 0.02f);
  paintGraph(f.graph, f.canvas);
  EXPECT_FLOAT_EQ(f.graph.yMax, 3.0f);
  const std::vector<Stroke> red = f.red();
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0].points.front(), (Pixel{531, 66}));
}

TEST(GraphPaint, PaintClearsTheClientAreaAndShowsThePrintButton) {
  Fixture f;
  EXPECT_FALSE(f.graph.printButtonVisible);
  paintGraph(f.graph, f.canvas);
  EXPECT_TRUE(f.graph.printButtonVisible);
  ASSERT_FALSE(f.canvas.ops().empty());
  const CanvasOp& clear = f.canvas.ops().front();
  EXPECT_EQ(clear.kind, CanvasOp::Kind::FillRect);
  EXPECT_EQ(clear.x, 10);  // from W / 100 to the right edge
  EXPECT_EQ(clear.y, 0);
  EXPECT_EQ(clear.right, 1000);
  EXPECT_EQ(clear.bottom, 800);
  EXPECT_EQ(clear.color, kGraphWindowColor);
}

TEST(GraphPaint, FigureCarriesCaptionAndAxisLabels) {
  Fixture f = linearGraph();
  f.graph.caption = "PERCENT INITIAL PERMEABILITY vs DC BIAS";
  f.graph.xLabel = "DC Bias, Oersteds";
  f.graph.yLabel = "Percent\nInitial\nPerm";
  paintGraphFigure(f.graph, f.canvas);
  const char* texts[] = {"PERCENT INITIAL PERMEABILITY vs DC BIAS", "DC Bias, Oersteds", "Percent", "Initial",
                         "Perm"};
  for (const char* text : texts) EXPECT_NE(f.canvas.findText(text), nullptr) << text;
  // The y label reads top down.
  EXPECT_LT(f.canvas.findText("Percent")->y, f.canvas.findText("Perm")->y);
}

TEST(GraphPaint, FigureBreaksALongYLabelLeftOfTheValues) {
  // "Inductance, uH" is 84 pixels; left of the values "1000" (at 125 - 5/4 x
  // 24 = 95) there are 95 - 6 - 12 = 77 pixels from x = 12.
  Fixture f = inductanceGraph(520, 1);
  f.graph.yLabel = "Inductance, uH";
  paintGraphFigure(f.graph, f.canvas);
  EXPECT_EQ(f.canvas.findText("Inductance, uH"), nullptr);
  const CanvasOp* first = f.canvas.findText("Inductance,");
  const CanvasOp* second = f.canvas.findText("uH");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->x, 12);
  EXPECT_EQ(second->y, first->y + 13);
  EXPECT_EQ(first->y, (800 - 26) / 2);  // the block centred in the height
}

TEST(GraphPaint, ReadoutNamesTheValuesAndTheNearestCurve) {
  Fixture f = linearGraph();
  f.curve(0, {{1, 20}, {1000, 20}}, "  QA 26");
  f.curve(1, {{1, 80}, {1000, 80}}, "  QA 60");
  f.graph.curveCount = 2;
  paintGraph(f.graph, f.canvas);
  // Pixel (400, 380): x 10 on the log axis from 1, y 50 on 0 to 100.
  const GraphReadout middle = graphReadout(f.graph, 400, 380);
  ASSERT_TRUE(middle.inside);
  EXPECT_NEAR(middle.x, 10, 0.2);
  EXPECT_NEAR(middle.y, 50, 0.5);
  // 60 is nearer to 80 than to 20.
  const int at60 = *mapY(f.graph, 60, 1);
  const GraphReadout upper = graphReadout(f.graph, 400, at60);
  EXPECT_EQ(upper.curve, 1);
  EXPECT_NEAR(upper.curveY, 80, 1e-3);
  EXPECT_NE(upper.text.find("QA 60: 80"), std::string::npos) << upper.text;
  EXPECT_FALSE(graphReadout(f.graph, 20, 380).inside);   // left of the frame
  EXPECT_FALSE(graphReadout(f.graph, 400, 780).inside);  // under the axis
}

TEST(GraphPaint, FileNamesSayWhatTheGraphShows) {
  struct Case {
    std::uint8_t kind;
    const char* subject;
    const char* stem;
  };
  const Case cases[] = {
      {2, "QA", "percent-perm-QA"},
      {3, "QB", "percent-perm-ac-flux-QB"},
      {5, "QC", "core-loss-1kHz-QC"},
      {6, "QC", "core-loss-100kHz-QC"},
      {4, "QD", "effective-perm-frequency-QD"},
      {1, "", "initial-perm"},
      {7, "QA-106060-2 x2", "inductance-vs-current-QA-106060-2-x2"},
  };
  for (const Case& c : cases) {
    GraphState graph;
    graph.graphKind = c.kind;
    graph.subject = c.subject;
    EXPECT_EQ(graphFileStem(graph), c.stem);
  }
}

}  // namespace
}  // namespace velquor
