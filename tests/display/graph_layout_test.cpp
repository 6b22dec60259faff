// SPDX-License-Identifier: MIT
#include "display/graph_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace velquor {
namespace {

// Checks the pixel geometry of a graph: the layout functions turn a width and height into frame
// edges and axis spans, and mapX and mapY then turn data values into pixels or into no result. The
// layout has to be filled in first, because the mappings and the axis helpers read it from the
// same GraphState. The mapping tests start from one 1000 x 800 screen layout and change just the
// axis ranges.
struct LayoutCase {
  const char* source;
  bool printer;
  int width, height;
  int left, right, top, bottom;
  float plotLeft;
  int xSpan, ySpan;
};

TEST(GraphLayout, LinesForScreenAndPrinter) {
  const LayoutCase cases[] = {
      {"screen 1000 x 800", false, 1000, 800, 50, 950, 66, 760, 125, 825, -628},
      {"screen, odd size: divisions truncate", false, 1199, 777, 59, 1139, 64, 738, 149, 990, -610},
      {"letter page, landscape, 600 dpi", true, 6600, 5100, 330, 6050, 637, 4845, 660, 5390, -3571},
      {"odd page: plotLeft keeps its fraction, xSpan rounds", true, 1234, 987, 61, 1131, 123, 937, 123.4f,
       1008, -691},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.source);
    GraphState graph;
    if (c.printer)
      layoutForPrinter(graph, c.width, c.height);
    else
      layoutForScreen(graph, c.width, c.height);
    EXPECT_EQ(graph.left, c.left);
    EXPECT_EQ(graph.right, c.right);
    EXPECT_EQ(graph.top, c.top);
    EXPECT_EQ(graph.bottom, c.bottom);
    EXPECT_FLOAT_EQ(graph.plotLeft, c.plotLeft);
    // The span is the right edge less plotLeft, to the nearest integer: on the odd page 1131 -
    // 123.4 = 1007.6 gives 1008.
    EXPECT_EQ(graph.xSpan, c.xSpan);
    EXPECT_EQ(graph.ySpan, c.ySpan);
    // The y axis runs from the baseline up to the top line.
    EXPECT_EQ(axisTop(graph), c.top);
    // The baseline lies the top margin above bottom: 760 - 66 = 694 on the first screen. ySpan is
    // negative because pixels grow downwards: 66 - 694 = -628.
    EXPECT_EQ(baseline(graph), c.bottom - c.top);
  }
}

// Screen 1000 x 800: plotLeft 125, xSpan 825, baseline 694, ySpan -628.
GraphState screenGraph() {
  GraphState graph;
  layoutForScreen(graph, 1000, 800);
  return graph;
}

TEST(GraphLayout, MapsXOnLogarithmicAndLinearAxes) {
  struct Case {
    const char* source;
    float xBase;
    int xDecades;
    double x;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"axis start", 1, 3, 1, 125},
      {"first decade: 125.5 + 275", 1, 3, 10, 400},
      {"2: 125.5 + 825 log10(2) / 3 = 208.3", 1, 3, 2, 208},
      {"axis end", 1, 3, 1000, 950},
      {"past the end still maps", 1, 3, 5000, 1142},
      {"left of the start maps left of plotLeft", 10, 3, 5, 42},
      {"zero has no place on a log axis", 1, 3, 0, std::nullopt},
      {"negative has none either", 1, 3, -2, std::nullopt},
      {"a zero xBase counts as 1", 0, 3, 10, 400},
      {"base 1000: 1 MHz at the end", 1000, 3, 1e6, 950},
      {"linear x: 125.5 + 825 x 5 / 10", 10, 0, 5, 538},
      {"not a number", 1, 3, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  // One graph serves all rows, so each row must set both axis fields or it would inherit those of
  // the row before.
  GraphState graph = screenGraph();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    graph.xBase = c.xBase;
    graph.xDecades = c.xDecades;
    // Compares optionals, so a missing pixel and a wrong one both fail. For 5 on an axis from 10:
    // 125.5 + 825 x log10(0.5) / 3 = 42.7, cut to 42.
    EXPECT_EQ(mapX(graph, c.x), c.expected);
  }
}

TEST(GraphLayout, MapsYOnLinearAndLogarithmicAxes) {
  struct Case {
    const char* source;
    float yMin, yMax;
    int yDecades;
    // The value at the bottom of a logarithmic axis. Those rows keep yMin 0 and yMax 100, yet
    // 10000 lands on the top line, so the range there comes from origin and yDecades.
    double origin, y;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"linear bottom", 0, 100, 0, 1, 0, 694},
      {"linear top", 0, 100, 0, 1, 100, 66},
      {"linear middle", 0, 100, 0, 1, 50, 380},
      {"33: 694 + floor(-207.24 + 0.5)", 0, 100, 0, 1, 33, 487},
      {"offset axis 90 to 240, middle", 90, 240, 0, 1, 165, 380},
      {"above the top still maps", 0, 100, 0, 1, 150, -248},
      {"no range: the bottom value sits on the baseline", 5, 5, 0, 1, 5, 694},
      {"no range: any other value has no place", 5, 5, 0, 1, 6, std::nullopt},
      {"log, bottom of three decades from 10", 0, 100, 3, 10, 10, 694},
      {"log, top (10000)", 0, 100, 3, 10, 10000, 66},
      {"log, 100: 694.5 - 628 / 3", 0, 100, 3, 10, 100, 485},
      {"log, below the bottom maps under the baseline", 0, 100, 3, 10, 5, 757},
      {"log, zero has no place", 0, 100, 3, 10, 0, std::nullopt},
      {"log, a curve without origin has no place", 0, 100, 3, 0, 100, std::nullopt},
  };
  GraphState graph = screenGraph();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    graph.yMin = c.yMin;
    graph.yMax = c.yMax;
    graph.yDecades = c.yDecades;
    EXPECT_EQ(mapY(graph, c.y, c.origin), c.expected);
  }
}

TEST(GraphLayout, HugeValuesDoNotOverflowThePixel) {
  GraphState graph = screenGraph();
  graph.yMax = 100;
  const std::optional<int> y = mapY(graph, 1e30, 1);
  // Stops the test here if there is no pixel, since reading an empty optional is undefined.
  ASSERT_TRUE(y.has_value());
  EXPECT_LT(*y, axisTop(graph));
  // Zero decades selects the linear axis. On a logarithmic one 1e30 is just 30 decades from 1, far
  // too few pixels to strain an int.
  graph.xDecades = 0;
  const std::optional<int> x = mapX(graph, 1e30);
  ASSERT_TRUE(x.has_value());
  EXPECT_GT(*x, axisEndX(graph));
}

TEST(GraphLayout, YLabelIsCentredInTheClientArea) {
  EXPECT_EQ(yLabelTop(800, 48), 376);
  // An odd remainder rounds down: (601 - 30) / 2 = 285.5 gives 285.
  EXPECT_EQ(yLabelTop(601, 30), 285);
}

}  // namespace
}  // namespace velquor
