// SPDX-License-Identifier: MIT
#include "display/graph_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/graph_paint.h"
#include "display/graph_test_support.h"
#include "support/fixed_time.h"
#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

using testing::fixedTime;

using testing::Pixel;
using testing::Stroke;

TEST(GraphPrint, YLabelSplitsAtItsFirstTwoBreaks) {
  struct Case {
    const char* label;
    const char* line1;
    const char* line2;
    const char* line3;
  };
  const Case cases[] = {
      {"Percent\nInitial\nPerm", "Percent", "Initial", "Perm"},  // kinds 2 and 3
      {"Initial\nPerm", "Initial", "Perm", ""},                  // kind 1
      {"Core Loss,\nmW / cm3", "Core Loss,", "mW / cm3", ""},    // kinds 5 and 6
      {"Permeability", "", "Permeability", ""},                  // kind 4: no break
      {"Inductance, uH", "", "Inductance, uH", ""},              // kind 7
      {"a\nb", "", "b", ""},                     // the first break before the third character drops line 1
      {"ab\ncd", "ab", "cd", ""},                // after the second character it keeps it
      {"ab\r\ncd", "ab", "cd", ""},              // carriage returns dropped
      {"a1\nb2\nc3\nd4", "a1", "b2", "c3\nd4"},  // the rest stays in line 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const PrintedYLabel split = splitPrintedYLabel(c.label);
    EXPECT_EQ(split.line1, c.line1);
    EXPECT_EQ(split.line2, c.line2);
    EXPECT_EQ(split.line3, c.line3);
  }
}

GraphState materialGraph(const char* yLabel) {
  GraphState graph;
  graph.graphKind = 2;
  graph.yMin = 0;
  graph.yMax = 100;
  graph.caption = "PERCENT INITIAL PERMEABILITY vs DC BIAS,   ZELKOR  QA MATERIAL";
  graph.xLabel = "DC Bias, Oersteds";
  graph.yLabel = yLabel;
  setCurveLabel(graph, 0, "  QA 60");
  graph.yOrigin[0] = 1;
  graph.pointCount = 2;
  graph.points[0][0] = {1, 100};
  graph.points[0][1] = {1000, 10};
  graph.labelX[0] = 10;
  graph.labelY[0] = 50;
  return graph;
}

std::tm printTime() { return fixedTime(4, 11, 31, 4, 40, 51, 2026); }

// A letter page in landscape at 600 dpi: 6600 x 5100. The window's 10-point
// font is 13 pixels in the recording model; printed half as large again, 19
// (9 per character); the date at 0.7 of that, 13 (6 per character).
TEST(GraphPrint, PrintedPageLayout) {
  GraphState graph = materialGraph("Percent\nInitial\nPerm");
  RecordingPrinter printer;
  ASSERT_TRUE(printGraph(graph, printer, printTime));
  EXPECT_EQ(printer.orientation(), PageOrientation::Landscape);
  EXPECT_EQ(printer.title(), graph.caption);
  EXPECT_EQ(printer.documentsStarted(), 1);
  EXPECT_EQ(printer.documentsFinished(), 1);
  const RecordingCanvas& page = printer.page();

  // The frame: from x = 660 to the axis end 6050, y = 4845 - 637 to 637, pen 16.
  const std::vector<Stroke> all = testing::strokes(page);
  ASSERT_FALSE(all.empty());
  const Stroke frame{{{660, 4208}, {6050, 4208}, {6050, 637}, {660, 637}, {660, 4208}}, colors::kBlack, 16};
  EXPECT_EQ(all.front().points, frame.points);
  EXPECT_EQ(all.front().penWidth, 16);

  struct TextCase {
    const char* source;
    std::string text;
    int x, y, fontHeight;
  };
  const TextCase texts[] = {
      {"caption centred, its middle at PH / 10", graph.caption, (6600 - 62 * 9) / 2, 510 - 9, 19},
      {"x label centred, top at 0.9 PH", "DC Bias, Oersteds", (6600 - 17 * 9) / 2, 4590, 19},
      // t = 2550 + 19 + 9 + 19 = 2597; three rows up from there, read top down.
      {"y label, first line on the top row", "Percent", 183, 2597 - 38, 19},
      {"y label, second line", "Initial", 183, 2597 - 19, 19},
      {"y label, last line on the bottom row", "Perm", 183, 2597, 19},
      {"date, ending 3 PW / 36 before the right edge, at 0.95 PH + PH / 60", "Thu Dec 31 04:40:51 2026",
       6600 - 550 - 24 * 6, 4845 + 85, 13},
  };
  for (const TextCase& c : texts) {
    SCOPED_TRACE(c.source);
    const CanvasOp* op = page.findText(c.text);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->x, c.x);
    EXPECT_EQ(op->y, c.y);
    EXPECT_EQ(op->fontHeight, c.fontHeight);
  }

  // The graph itself on the printer layout, its lines four times as wide as
  // on the screen: the heavy x axis start line from the top (637) to the
  // baseline (4208), a grid line, the curve in red, its label.
  bool axisStart = false;
  bool gridLine = false;
  for (const Stroke& s : all) {
    axisStart = axisStart || (s.penWidth == 12 && s.points == std::vector<Pixel>{{660, 637}, {660, 4208}});
    gridLine =
        gridLine || (s.penWidth == 4 && s.points == std::vector<Pixel>{{2457, 637}, {2457, 4208}});  // 10
  }
  EXPECT_TRUE(axisStart);
  EXPECT_TRUE(gridLine);
  const std::vector<Stroke> red = testing::curveStrokes(page, kGraphCurveColor, 4);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0].points.front(), (Pixel{660, 637}));
  EXPECT_EQ(red[0].penWidth, 4);
  EXPECT_NE(page.findText("  QA 60"), nullptr);
}

TEST(GraphPrint, ShorterYLabelsKeepTheirRows) {
  struct Case {
    const char* label;
    std::vector<std::pair<const char*, int>> rows;  // line and its top
  };
  const Case cases[] = {
      // t = 2550 + 19 + 9 = 2578: line 2's row above line 1's.
      {"Core Loss,\nmW / cm3", {{"Core Loss,", 2559}, {"mW / cm3", 2578}}},
      // No break: the whole text is line 2, one row above t.
      {"Permeability", {{"Permeability", 2559}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    GraphState graph = materialGraph(c.label);
    RecordingPrinter printer;
    ASSERT_TRUE(printGraph(graph, printer, printTime));
    for (const auto& [text, top] : c.rows) {
      const CanvasOp* op = printer.page().findText(text);
      ASSERT_NE(op, nullptr) << text;
      EXPECT_EQ(op->x, 183);
      EXPECT_EQ(op->y, top) << text;
    }
  }
}

TEST(GraphPrint, AWideYLabelIsPrintedSmallerLeftOfTheValues) {
  // Left of the values (" 80" at 660 - 5/4 x 18 = 638) there are 638 - 9 -
  // 183 = 446 pixels; a 60-character line of 9 pixels needs 540, so its font
  // goes from 19 to 19 x 446 / 540 = 15 pixels (7 per character).
  const std::string wide(60, 'W');
  GraphState graph = materialGraph(wide.c_str());
  RecordingPrinter printer;
  ASSERT_TRUE(printGraph(graph, printer, printTime));
  const CanvasOp* line = printer.page().findText(wide);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->fontHeight, 15);
  EXPECT_LE(line->x + 60 * 7, 638);
  EXPECT_EQ(line->y, 2550 + 15 + 7 - 15);  // the rows follow the smaller font
}

// A printer that cannot open its device.
class UnavailablePrinter final : public Printer {
 public:
  bool beginDocument(PageOrientation, const std::string&) override { return false; }
  Canvas& canvas() override { return canvas_; }
  int pageWidth() const override { return canvas_.width(); }
  int pageHeight() const override { return canvas_.height(); }
  bool endDocument() override {
    ++ended;
    return true;
  }
  std::string destination() const override { return {}; }
  std::string errorText() const override { return "no printer"; }
  int ended = 0;

 private:
  RecordingCanvas canvas_{6600, 5100};
};

TEST(GraphPrint, APrinterThatCannotStartLeavesTheWindowAsItWas) {
  GraphState graph = materialGraph("Percent\nInitial\nPerm");
  RecordingCanvas window(1000, 800);
  paintGraph(graph, window);
  UnavailablePrinter printer;
  EXPECT_FALSE(printGraph(graph, printer, printTime));
  EXPECT_EQ(printer.ended, 0);
  EXPECT_TRUE(graph.printButtonVisible);  // the user can try again
  EXPECT_EQ(graph.right, 950);            // the window's layout untouched
}

TEST(GraphPrint, PrintingHidesTheButtonUntilTheNextPaint) {
  GraphState graph = materialGraph("Percent\nInitial\nPerm");
  RecordingCanvas window(1000, 800);
  paintGraph(graph, window);
  EXPECT_TRUE(graph.printButtonVisible);
  RecordingPrinter printer;
  ASSERT_TRUE(printGraph(graph, printer, printTime));
  EXPECT_FALSE(graph.printButtonVisible);
  paintGraph(graph, window);
  EXPECT_TRUE(graph.printButtonVisible);
  EXPECT_EQ(graph.right, 950);  // the window's own layout again
}

TEST(GraphPrint, InductanceGraphRescalesOnThePage) {
  GraphState graph;
  graph.graphKind = 7;
  graph.pointCount = 2;
  graph.points[0][0] = {0.5f, 2.2f};
  graph.points[0][1] = {50, 0.5f};
  graph.yOrigin[0] = 1;
  graph.symbolX = 5;
  graph.symbolY = 1.5f;
  RecordingPrinter printer;
  ASSERT_TRUE(printGraph(graph, printer, printTime));
  EXPECT_FLOAT_EQ(graph.yMax, 3.0f);
  EXPECT_FLOAT_EQ(graph.xBase, 0.1f);
  // The cross at 5 A (v = 50: 660.5 + 5390 x log10(50) / 3 = 3712.98) and
  // half the height (4208 + floor(-1785.5 + 0.5) = 2423), arms of
  // (6050 - 330) / 80 = 71.
  const std::vector<Stroke> black = testing::strokesOfColor(printer.page(), colors::kBlack);
  ASSERT_GE(black.size(), 2u);
  const std::vector<Stroke> cross(black.end() - 2, black.end());
  const std::vector<Stroke> expected = {
      Stroke{{{3712 - 71, 2423}, {3712 + 71, 2423}}, colors::kBlack, 8},
      Stroke{{{3712, 2423 - 71}, {3712, 2423 + 71}}, colors::kBlack, 8},
  };
  EXPECT_EQ(cross, expected);
}

TEST(GraphPrint, NoPrintedTextIsSmallerThanEightPoints) {
  // A y label far too wide for its room would shrink to a few points; it
  // stops at 8 points (11 pixels of the recording printer's 96 per inch).
  const std::string wide(300, 'W');
  GraphState graph = materialGraph(wide.c_str());
  RecordingPrinter printer;
  ASSERT_TRUE(printGraph(graph, printer, printTime));
  RecordingCanvas eight(10, 10);
  eight.setFontSize(kMinPrintedPoints);
  for (const CanvasOp& op : printer.page().texts()) EXPECT_GE(op.fontHeight, eight.fontHeight()) << op.text;
  ASSERT_NE(printer.page().findText(wide), nullptr);
}

}  // namespace
}  // namespace velquor
