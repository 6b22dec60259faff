// SPDX-License-Identifier: MIT
#include "display/graph_state.h"

#include <algorithm>
#include <cstring>

#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/fixed_text.h"

namespace velquor {

namespace {}  // namespace

// Keeps the counts and texts of a graph window inside its fixed arrays, whatever the callers wrote
// into the fields. A label decides whether a slot holds a curve, so emptying labels is what
// removes curves. The two count functions return a clamped value and leave the state alone; with
// maxCurves 25 and curveCount 30 a paint walks 18 curves.
int usableCurveCount(const GraphState& graph) {
  const int limit = std::clamp(graph.maxCurves, 0, kGraphMaxCurves);
  return std::clamp(graph.curveCount, 0, limit);
}

int usablePointCount(const GraphState& graph) { return std::clamp(graph.pointCount, 0, kGraphMaxPoints); }

bool curveInUse(const GraphState& graph, int k) {
  return k >= 0 && k < kGraphMaxCurves && graph.curveLabels[k][0] != '\0';
}

void setCurveLabel(GraphState& graph, int k, std::string_view text) {
  if (k < 0 || k >= kGraphMaxCurves) return;
  copyBounded(graph.curveLabels[k], text);
}

void setTextLineA(GraphState& graph, std::string_view text) { copyBounded(graph.textLineA, text); }

void setTextLineB(GraphState& graph, std::string_view text) { copyBounded(graph.textLineB, text); }

void clearCurves(GraphState& graph) {
  for (int k = 0; k < kGraphMaxCurves; ++k) {
    graph.curveLabels[k][0] = '\0';
    for (GraphPoint& point : graph.points[k]) point = GraphPoint{};
  }
}

// A count equal to the limit passes without a message. After a cut the two counts are equal, so a
// second call stays quiet.
bool limitCurveCount(GraphState& graph, MessageService& messages) {
  if (graph.curveCount <= graph.maxCurves) return false;
  messages.show(kTooManyCurvesCaption,
                cformat("Graphs for Only the first %d in the list will be shown \nUse the Kandrix Material "
                        "Selector to shorten your selections list",
                        graph.maxCurves));
  graph.curveCount = graph.maxCurves;
  return true;
}

// Multiplying before dividing keeps the three quarters exact: 1920 by 1080 gives left 160, top
// 180, width 960, height 810.
WindowPlacement graphWindowPlacement(int screenWidth, int screenHeight) {
  WindowPlacement placement;
  placement.top = screenHeight / 6;
  placement.left = screenWidth / 12;
  placement.height = screenHeight * 3 / 4;
  placement.width = screenWidth / 2;
  return placement;
}

}  // namespace velquor
