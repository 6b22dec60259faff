// SPDX-License-Identifier: MIT
#include "display/graph_state.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/message_service.h"

namespace velquor {
namespace {

// Checks the record behind one graph window: its starting values, the limits on its counts, the
// cutting of its texts and its placement on the screen. Tests that need a GraphState build a fresh
// one, so no test sees another's changes. Two levels of limit are covered: limitCurveCount changes
// the stored count and reports the cut through the message service, while the usable counts return
// a value clamped to the slots.
TEST(GraphState, StartsAsANewlyCreatedWindow) {
  const GraphState graph;
  EXPECT_EQ(graph.curveCount, 1);
  EXPECT_EQ(graph.maxCurves, 18);
  EXPECT_EQ(graph.pointCount, 100);
  EXPECT_EQ(graph.xBase, 1.0f);
  EXPECT_EQ(graph.xDecades, 3);
  EXPECT_EQ(graph.yDecades, 0);
  EXPECT_EQ(graph.xScale, 1.0f);
  EXPECT_EQ(graph.yScale, 1.0f);
  EXPECT_EQ(graph.caption, "Graphics");
  EXPECT_EQ(graph.titleLabel, "");
  EXPECT_FALSE(graph.printButtonVisible);  // hidden until the first paint
  for (int k = 0; k < kGraphMaxCurves; ++k) EXPECT_FALSE(curveInUse(graph, k));
}

TEST(GraphState, TooManyCurvesAreCutWithTheLimitMessage) {
  struct Case {
    int curveCount;
    int expectedCount;
    bool expectedMessage;
  };
  const Case cases[] = {
      {20, 18, true},   // more than the window holds
      {19, 18, true},   // one too many
      {18, 18, false},  // exactly full
      {9, 9, false},    // a material family's nine grades
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curveCount);
    GraphState graph;
    graph.curveCount = c.curveCount;
    RecordingMessageService messages;
    // The result must agree with the message: 19 curves are cut to 18 in place and reported once,
    // while exactly 18 stay as they are and nothing is sent.
    EXPECT_EQ(limitCurveCount(graph, messages), c.expectedMessage);
    EXPECT_EQ(graph.curveCount, c.expectedCount);
    if (c.expectedMessage) {
      const std::vector<RecordedMessage> expected = {
          {"Number of Materials Selected Exceeds Number of Graphs Limit",
           "Graphs for Only the first 18 in the list will be shown \nUse the Kandrix Material Selector to "
           "shorten your selections list"}};
      EXPECT_EQ(messages.messages(), expected);
    } else {
      EXPECT_TRUE(messages.messages().empty());
    }
  }
}

TEST(GraphState, UsableCountsStayWithinTheSlots) {
  GraphState graph;
  graph.curveCount = 40;  // a caller that skipped the limit check
  graph.pointCount = 500;
  EXPECT_EQ(usableCurveCount(graph), 18);
  EXPECT_EQ(usablePointCount(graph), 100);
  graph.curveCount = -3;
  graph.pointCount = -1;
  EXPECT_EQ(usableCurveCount(graph), 0);
  EXPECT_EQ(usablePointCount(graph), 0);
}

TEST(GraphState, TextsAreCutToTheirFields) {
  GraphState graph;
  setCurveLabel(graph, 2, std::string(50, 'L'));
  // The std::string reads the field up to its terminating zero, so equality with 31 letters proves
  // both the cut and the terminator.
  EXPECT_EQ(std::string(graph.curveLabels[2]), std::string(31, 'L'));
  setCurveLabel(graph, 18, "outside");  // no such slot: ignored
  setCurveLabel(graph, -1, "outside");
  setTextLineA(graph, std::string(200, 'A'));
  EXPECT_EQ(std::string(graph.textLineA), std::string(127, 'A'));
  setTextLineB(graph, "second");
  EXPECT_STREQ(graph.textLineB, "second");
}

TEST(GraphState, ClearingEmptiesLabelsAndPointsButKeepsTheAxes) {
  GraphState graph;
  setCurveLabel(graph, 0, "  QA 60");
  // Slot 17 and point 99 are the last ones, so a clearing loop that stops one short fails here.
  setCurveLabel(graph, 17, "  QE 26");
  graph.points[17][99] = {5, 6};
  graph.yMax = 300;
  graph.xBase = 10;
  clearCurves(graph);
  EXPECT_FALSE(curveInUse(graph, 0));
  EXPECT_FALSE(curveInUse(graph, 17));
  EXPECT_EQ(graph.points[17][99].x, 0.0f);
  EXPECT_EQ(graph.points[17][99].y, 0.0f);
  EXPECT_EQ(graph.yMax, 300.0f);
  EXPECT_EQ(graph.xBase, 10.0f);
}

TEST(GraphState, NewWindowIsPlacedFromTheScreenSize) {
  struct Case {
    int screenWidth, screenHeight;
    WindowPlacement expected;  // left, top, width, height
  };
  // The corner lies at a twelfth of the width and a sixth of the height; the size is a half and
  // three quarters. Multiplication has to come before division: 767 * 3 / 4 gives 575, but 767 / 4
  // * 3 would give 573.
  const Case cases[] = {
      {1920, 1080, {160, 180, 960, 810}},  // a full-HD screen
      {1366, 767, {113, 127, 683, 575}},   // integer divisions truncate
  };
  for (const Case& c : cases) EXPECT_EQ(graphWindowPlacement(c.screenWidth, c.screenHeight), c.expected);
}

}  // namespace
}  // namespace velquor
