// SPDX-License-Identifier: MIT
#include "display/graph_axes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/graph_layout.h"
#include "display/graph_paint.h"
#include "display/graph_test_support.h"
#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

using testing::Pixel;
using testing::Stroke;

// Feeds axis limits straight to linearDivisions, with no painting. The rows pair neighbouring
// cases: at the factor 0.05, 160 gives 8 and 125 gives 6.25, whose expected 6 shows that the
// fraction is dropped. The last three rows pin the bounds, at least 1 division for a tiny or
// reversed range and 100 for a huge one.
TEST(GraphAxes, LinearDivisions) {
  struct Case {
    const char* source;
    double yMin, yMax;
    int expected;
  };
  const Case cases[] = {
      {"0 to 100: ten divisions", 0, 100, 10},
      {"0 to 300: 0.05 x 300", 0, 300, 15},
      {"90 to 240: 30 exceeds 27, so 10", 90, 240, 10},
      {"0 to 160 (kinds 1 and 4, families after the first)", 0, 160, 8},
      {"0 to 125 (design kinds 1 and 4)", 0, 125, 6},
      {"60 to 360 (design kind 3): 60 exceeds 27", 60, 360, 10},
      {"10 to 200: ratio 20, so 19", 10, 200, 19},
      {"10 to 1000: ratio 100 gives 99, exceeds 27", 10, 1000, 10},
      {"0 to 3 (kind 7)", 0, 3, 10},
      {"0 to 600: above 501, 0.02 x 600", 0, 600, 12},
      {"0 to 1000 (kind 7)", 0, 1000, 20},
      {"10 to 12 would give none: one division", 10, 12, 1},
      {"upside down (50 to 20): one division", 50, 20, 1},
      {"0 to 1e9 would draw millions of lines: held to 100", 0, 1e9, 100},
  };
  for (const Case& c : cases) {
    // The trace names the row in any failure message, and because the check is an EXPECT the
    // remaining rows still run.
    SCOPED_TRACE(c.source);
    EXPECT_EQ(linearDivisions(c.yMin, c.yMax), c.expected);
  }
}

// The number of decimals follows from the step between labels, not from the limits alone. A step
// of 20 (300 / 15) needs none, 0.1 needs one and 0.01 needs two. The 0 to 10 row sits on the edge:
// its step is exactly 1 and it still expects one decimal.
TEST(GraphAxes, LinearLabelFormat) {
  struct Case {
    const char* source;
    int divisions;
    double yMin, yMax;
    const char* format;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"0 to 100: %3.0f", 10, 0, 100, "%3.0f", 40, " 40"},
      {"0 to 300", 15, 0, 300, "%3.0f", 0, "  0"},
      {"90 to 240", 10, 90, 240, "%3.0f", 105, "105"},
      {"0 to 3: one decimal", 10, 0, 3, "%3.1f", 0.3, "0.3"},
      {"0 to 1: one decimal", 10, 0, 1, "%3.1f", 0.7, "0.7"},
      {"0 to 10: one decimal (t is -0.00000004, truncated to 0)", 10, 0, 10, "%3.1f", 10, "10.0"},
      {"0 to 0.1: two decimals", 10, 0, 0.1, "%3.2f", 0.05, "0.05"},
      {"upside down: no decimals rather than a failed logarithm", 1, 50, 20, "%3.0f", 35, " 35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // The same count goes into both the format and the text, so a row fails if the two disagree
    // about it.
    const int decimals = linearLabelDecimals(c.divisions, c.yMin, c.yMax);
    EXPECT_EQ(linearLabelFormat(decimals), c.format);
    EXPECT_EQ(linearLabelText(c.value, decimals), c.text);
  }
}

// Expected texts keep the padding of a three-character number field, so 1000 is "  1k" with two
// leading blanks. Trimming the strings in this table would break the comparison.
TEST(GraphAxes, ValueTexts) {
  struct Case {
    const char* source;
    bool xAxis;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"x below 1: %3.1f", true, 0.5, "0.5"},
      {"x below 0.1 keeps its digit", true, 0.05, "0.05"},
      {"x below 0.01 keeps its digit", true, 0.002, "0.002"},
      {"x 1: %3.0f", true, 1, "  1"},
      {"x 100 x 0.01f is 1, not 1.0", true, 100 * 0.01f, "  1"},
      {"x 15", true, 15, " 15"},
      {"x 1000: %3.0fk", true, 1000, "  1k"},
      {"x 1500 keeps its tenth: 1.5k", true, 1500, "1.5k"},
      {"x 2000", true, 2000, "  2k"},
      {"x 1 500 000", true, 1.5e6, "1.5M"},
      {"x 150000", true, 150000, "150k"},
      {"x 1 000 000: %3.0fM", true, 1e6, "  1M"},
      {"log y 10", false, 10, " 10"},
      {"log y 150", false, 150, "150"},
      {"log y 1000: %3.0fk", false, 1000, "  1k"},
      {"log y 1500: hundreds, %3.1fk", false, 1500, "1.5k"},
      {"log y 2000", false, 2000, "  2k"},
      {"log y 10000", false, 10000, " 10k"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(c.xAxis ? xValueText(c.value) : logYValueText(c.value), c.text);
  }
}

// A row's value is multiplier x 10^decade x xBase, and v is that product without xBase. Decade 2,
// multiplier 1.5 and base 10 give v = 150, written as 1500. The result depends on the base and the
// number of decades too: multiplier 1.5 in decade 0 is left out from 1 but written from 10.
TEST(GraphAxes, OmittedXValues) {
  struct Case {
    const char* source;
    int decade;
    double multiplier;
    float xBase;
    int xDecades;
    bool omitted;
  };
  const Case cases[] = {
      {"6", 0, 6, 1, 3, true},
      {"8", 1, 8, 1, 3, true},
      {"9", 2, 9, 1, 3, true},
      {"u = 1.5", 0, 1.5, 1, 3, true},
      {"1 is written", 0, 1, 1, 3, false},
      {"15 on an axis from 10 is written", 0, 1.5, 10, 3, false},
      {"v = 150 (1500 from 10)", 2, 1.5, 10, 3, true},
      {"v = 400 (4000 from 10)", 2, 4, 10, 3, true},
      {"v = 400 (400k from 1000)", 2, 4, 1000, 3, true},
      {"400 from 10 (v = 40) is written", 1, 4, 10, 3, false},
      {"base below 1: d 0, m 1.5", 0, 1.5, 0.1f, 3, true},
      {"base below 1: d 0, m 4", 0, 4, 0.1f, 3, true},
      {"base below 1: d 1, m 1.5", 1, 1.5, 0.1f, 3, true},
      {"base below 1: d 1, m 4 is written", 1, 4, 0.1f, 3, false},
      {"five decades: only 1 and 3, 2 left out", 1, 2, 1000, 5, true},
      {"five decades: 3 written", 1, 3, 1000, 5, false},
      {"five decades: 1 written", 4, 1, 1000, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(xValueOmitted(c.decade, c.multiplier, c.xBase, c.xDecades), c.omitted);
  }
}

// A graph painted on a 1000 x 800 canvas: plotLeft 125, right 950, top 66,
// baseline 694; the 10-point font of the recording model is 13 pixels high
// and 6 wide per character.
struct Painted {
  // The graph is kept beside the canvas so that a test can still ask for its layout, such as the
  // baseline, after painting.
  GraphState graph;
  RecordingCanvas canvas{1000, 800};
};

// Leaving yDecades at 0 gives a linear y axis from yMin to yMax, and a positive count gives a
// logarithmic one. Fields not set here keep the defaults of GraphState.
Painted paintAxes(float xBase, int xDecades, float yMin, float yMax, int yDecades = 0) {
  Painted p;
  p.graph.graphKind = 2;
  p.graph.xBase = xBase;
  p.graph.xDecades = xDecades;
  p.graph.yMin = yMin;
  p.graph.yMax = yMax;
  p.graph.yDecades = yDecades;
  paintGraph(p.graph, p.canvas);
  return p;
}

// This row, 707, is how the tests tell x values from y values. A y value is painted 6 pixels above
// its line, so the lowest one, on the baseline, is at 688 and cannot be mistaken for an x value.
constexpr int kXValueRow = 694 + 13;  // one font height under the baseline

// Each decade offers seven values (1, 1.5, 2, 3, 4, 5, 7) and the axis end adds one, which makes
// 22. Leaving out v = 150 and v = 400, here 150k and 400k, gives the 20 expected. The texts carry
// no padding, unlike the results of xValueText.
TEST(GraphAxes, XValuesFromAThousand) {
  const Painted p = paintAxes(1000, 3, 0, 100);
  const std::vector<std::string> expected = {"1k",   "1.5k", "2k",   "3k",   "4k",   "5k",  "7k",
                                             "10k",  "15k",  "20k",  "30k",  "40k",  "50k", "70k",
                                             "100k", "200k", "300k", "500k", "700k", "1M"};
  EXPECT_EQ(testing::textOf(testing::textsAtRow(p.canvas, kXValueRow)), expected);
}

TEST(GraphAxes, XValuesFromTenAndFromOne) {
  const std::vector<std::string> fromTen = {"10",  "15",  "20",  "30",  "40",  "50",  "70",
                                            "100", "150", "200", "300", "400", "500", "700",
                                            "1k",  "2k",  "3k",  "5k",  "7k",  "10k"};
  EXPECT_EQ(testing::textOf(testing::textsAtRow(paintAxes(10, 3, 0, 100).canvas, kXValueRow)), fromTen);
  // From 1 the value 1.5 is left out as well as 150 and 400, so 19 values remain instead of 20.
  const std::vector<std::string> fromOne = {"1",  "2",  "3",  "4",   "5",   "7",   "10",  "15",  "20", "30",
                                            "40", "50", "70", "100", "200", "300", "500", "700", "1k"};
  EXPECT_EQ(testing::textOf(testing::textsAtRow(paintAxes(1, 3, 0, 100).canvas, kXValueRow)), fromOne);
}

TEST(GraphAxes, XValuesBelowOneAndOverFiveDecades) {
  // A kind 7 axis from 0.1 A leaves out 0.15, 0.4 and 1.5, and 15 and 40
  // as it does 150 and 400 on any axis (v = 150 and v = 400).
  const std::vector<std::string> fromTenth = {"0.1", "0.2", "0.3", "0.5", "0.7", "1",  "2",  "3",  "4",
                                              "5",   "7",   "10",  "20",  "30",  "50", "70", "100"};
  EXPECT_EQ(testing::textOf(testing::textsAtRow(paintAxes(0.1f, 3, 0, 100).canvas, kXValueRow)), fromTenth);
  // Design kind 4: five decades from 1 kHz, only the 1s and 3s.
  const std::vector<std::string> fiveDecades = {"1k", "3k", "10k", "30k", "100k", "300k",
                                                "1M", "3M", "10M", "30M", "100M"};
  // Two values in each of five decades make ten, and the axis end at 100M is the eleventh.
  EXPECT_EQ(testing::textOf(testing::textsAtRow(paintAxes(1000, 5, 0, 100).canvas, kXValueRow)), fiveDecades);
}

TEST(GraphAxes, XLinesAndValuePositions) {
  const Painted p = paintAxes(1, 3, 0, 100);
  const std::vector<Stroke> all = testing::strokes(p.canvas);
  const std::vector<CanvasOp> xValues = testing::textsAtRow(p.canvas, kXValueRow);
  // Finds a line that spans the whole plot height, drawn from top to baseline. The returned
  // pointer refers into all, which must therefore stay alive and unchanged while it is used.
  auto verticalAt = [&](int x) -> const Stroke* {
    for (const Stroke& s : all)
      if (s.points.size() == 2 && s.points[0] == Pixel{x, 66} && s.points[1] == Pixel{x, 694}) return &s;
    return nullptr;
  };
  struct Case {
    const char* source;
    int x;
    int width;
    const char* value;  // written under the line, or empty
  };
  const Case cases[] = {
      {"1: axis start, heavy", 125, 3, "1"},
      {"1.5: 125.5 + 275 log10 1.5 = 173.9, no value", 173, 1, ""},
      {"2", 208, 1, "2"},
      {"10", 400, 1, "10"},
      {"100", 675, 1, "100"},
      {"1000: axis end, heavy", 950, 3, "1k"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Stroke* line = verticalAt(c.x);
    // This has to be an ASSERT: the next lines dereference the pointer, so the test must stop if
    // no line was found.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->penWidth, c.width);
    EXPECT_EQ(line->color, colors::kBlack);
    if (*c.value == '\0') continue;
    const CanvasOp* text = nullptr;
    for (const CanvasOp& t : xValues)
      if (t.text == c.value) text = &t;
    ASSERT_NE(text, nullptr);
    // The text is centred by its unpadded width. For "1k" under x = 950 that is 950 - 2 x 6 / 2 =
    // 944.
    EXPECT_EQ(text->x, c.x - static_cast<int>(std::string(c.value).size()) * 6 / 2);  // centred
  }
  // The last decade's heavy line closes the box along the top and the baseline.
  int heavyBorders = 0;
  for (const Stroke& s : all)
    if (s.penWidth == 3 && s.points.size() == 2 &&
        ((s.points[0] == Pixel{125, 66} && s.points[1] == Pixel{950, 66}) ||
         (s.points[0] == Pixel{125, 694} && s.points[1] == Pixel{950, 694})))
      ++heavyBorders;
  EXPECT_EQ(heavyBorders, 2);
}

TEST(GraphAxes, LinearYLinesAndValues) {
  // 0 to 300: 15 divisions of 628 / 15 pixels, truncated towards zero.
  const Painted p = paintAxes(1, 3, 0, 300);
  struct Case {
    const char* value;
    int lineY;
  };
  // The 160 row shows that the multiplication comes before the division. Adding up eight steps
  // already truncated to 41 would give 694 - 328 = 366 instead of 360.
  const Case cases[] = {
      {"  0", 694},  // baseline
      {" 20", 653},  // 694 + (-628) / 15 = 694 - 41
      {"160", 360},  // 694 + (8 x -628) / 15 = 694 - 334
      {"300", 66},   // axis top
  };
  const std::vector<Stroke> all = testing::strokes(p.canvas);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    bool found = false;
    for (const Stroke& s : all)
      found = found || (s.points.size() == 2 && s.points[0] == Pixel{125, c.lineY} &&
                        s.points[1] == Pixel{950, c.lineY});
    EXPECT_TRUE(found);
    // On this axis "300" is also an x value, so finding the text is not enough. The check for x =
    // 102 below holds only for the one beside the y axis.
    const CanvasOp* text = p.canvas.findText(c.value);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x, 102);               // 125 - 5/4 x 18, the right end 4.5 pixels before the axis
    EXPECT_EQ(text->y, c.lineY - 13 / 2);  // centred on the line
  }
  int yValues = 0;
  for (const CanvasOp& t : p.canvas.texts()) yValues += t.x == 102 ? 1 : 0;
  // Fifteen divisions have sixteen lines, as both ends carry a value. Every y value here is three
  // characters wide, so all of them start at 102.
  EXPECT_EQ(yValues, 16);
}

TEST(GraphAxes, LinearYValuesOfAnOffsetAxis) {
  const Painted p = paintAxes(10, 3, 90, 240);
  std::vector<std::string> values;
  // Keeps every text outside the x value row, in painting order. The comparison therefore also
  // fails if the values are painted from the top down or if another text appears on the canvas.
  for (const CanvasOp& t : p.canvas.texts())
    if (t.y != kXValueRow) values.push_back(t.text);
  const std::vector<std::string> expected = {" 90", "105", "120", "135", "150", "165",
                                             "180", "195", "210", "225", "240"};
  EXPECT_EQ(values, expected);
}

// The limits 0 and 100 passed here do not show in the result, since the values run from 10 to 10k
// over the three decades. No value is left out, unlike on the x axis: 3 x 7 + 1 = 22, with 150 and
// 400 among them.
TEST(GraphAxes, LogarithmicYLinesAndValues) {
  // Kinds 5 and 6: three decades from 10 on an x axis from 10.
  const Painted p = paintAxes(10, 3, 0, 100, 3);
  std::vector<std::string> values;
  for (const CanvasOp& t : p.canvas.texts())
    if (t.y != kXValueRow) values.push_back(t.text);
  const std::vector<std::string> expected = {" 10",  " 15",  " 20",  " 30",  " 40",  " 50", " 70",  "100",
                                             "150",  "200",  "300",  "400",  "500",  "700", "  1k", "1.5k",
                                             "  2k", "  3k", "  4k", "  5k", "  7k", " 10k"};
  EXPECT_EQ(values, expected);
  struct Case {
    const char* value;
    int lineY;
    int textX;
  };
  const Case cases[] = {
      {" 10", 694, 98},   // baseline; 125 - 3/2 x 18
      {" 15", 657, 98},   // 694.5 - 628 log10(1.5) / 3 = 657.6
      {"1.5k", 238, 89},  // 694.5 - 628 log10(150) / 3 = 238.97; 125 - 3/2 x 24
      {" 10k", 66, 89},   // axis top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const CanvasOp* text = p.canvas.findText(c.value);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x, c.textX);
    EXPECT_EQ(text->y, c.lineY - 6);
  }
}

TEST(GraphAxes, CrowdedAxesLeaveOutValuesThatWouldTouch) {
  // A small window: 400 x 260 pixels, decades of 108 pixels across and 60 up.
  for (const int yDecades : {0, 3}) {
    SCOPED_TRACE(yDecades);
    Painted p;
    p.canvas.resize(400, 260);
    p.graph.graphKind = 5;
    p.graph.xBase = 10;
    p.graph.yMax = 300;
    p.graph.yDecades = yDecades;
    paintGraph(p.graph, p.canvas);
    // The fixed row 707 would lie below a canvas 260 pixels high, so the row is worked out from
    // this graph's own baseline.
    const int y0 = baseline(p.graph);
    std::vector<CanvasOp> xValues = testing::textsAtRow(p.canvas, y0 + 13);
    // Guards front() and back() below, which are undefined on an empty vector. Both ends of the
    // axis must survive the thinning.
    ASSERT_GE(xValues.size(), 4u);
    EXPECT_EQ(xValues.front().text, "10");
    EXPECT_EQ(xValues.back().text, "10k");
    EXPECT_LT(xValues.size(), 20u);  // some of the twenty are left out
    for (std::size_t i = 1; i < xValues.size(); ++i) {
      // Relies on the values being painted from left to right. Without thinning, 15 and 20 would
      // be 108 x log10(20 / 15) = 13.5 pixels apart, while a two-character text and its blank need
      // 18.
      const int previousEnd = xValues[i - 1].x + static_cast<int>(xValues[i - 1].text.size()) * 6;
      EXPECT_GE(xValues[i].x, previousEnd + 6) << xValues[i].text;  // a blank apart
    }
    std::vector<CanvasOp> yValues;
    for (const CanvasOp& t : p.canvas.texts())
      if (t.y != y0 + 13) yValues.push_back(t);
    ASSERT_GE(yValues.size(), 2u);
    // The values come from the bottom up, so each text must end at or above the top of the one
    // before; touching edges pass. On the logarithmic axis 10 and 15 are only about 10.6 pixels
    // apart, less than the font height of 13.
    for (std::size_t i = 1; i < yValues.size(); ++i)
      EXPECT_LE(yValues[i].y + 13, yValues[i - 1].y) << yValues[i].text;
  }
}

// Equal y limits suppress everything, including the x values and the border, although the x range
// from 1 to 1000 is usable by itself.
TEST(GraphAxes, NoAxesWithoutAYRange) {
  const Painted p = paintAxes(1, 3, 50, 50);
  EXPECT_TRUE(p.canvas.texts().empty());
  EXPECT_TRUE(testing::strokes(p.canvas).empty());
}

}  // namespace
}  // namespace velquor
