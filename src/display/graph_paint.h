// SPDX-License-Identifier: MIT
// Painting a graph: the automatic scaling of the design graphs, the curves
// with their pen lifts, the labels and the operating-point symbol, on any
// canvas (the window, the printed page, an exported file).
#pragma once

#include <string>
#include <string_view>

#include "display/graph_state.h"
#include "toolkit/canvas.h"

namespace velquor {

inline constexpr Color kGraphWindowColor = colors::kWhite;
// The colour of curve 0; curve k takes graphCurveColor(k).
inline constexpr Color kGraphCurveColor = colors::kRed;
inline constexpr int kGraphCurveColors = 10;
// Ten colours that stay apart on white paper and on the screen.
Color graphCurveColor(int k);
// A label of this text marks its point with a cross instead of writing it.
inline constexpr std::string_view kGraphSymbolLabel = "SYMBOL";

// The box of the legend the last paint drew (kinds 1 to 9), in pixels.
struct LegendBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

// Kinds 7 to 9 scale their axes to curve 0 on every paint: xBase to the
// decade that puts the largest x at the axis end, yMax to 1 or 3 times a
// power of ten (kinds 7 and 8) or to multiples of 20 (kind 9).
void autoscaleDesignGraph(GraphState& graph);

// Draws curve k in the current pen. Points above the axis top or below the
// baseline lift the pen; points left of the axis are skipped without lifting.
void drawCurve(const GraphState& graph, Canvas& canvas, int k);

// Writes `text` centred on the pixel of the data position (x, y), mapped
// like a point of a curve with the given yOrigin; "SYMBOL" draws a cross
// instead (arms of (right - left) / 80, twice lineWidth wide). A text that
// would run past a side of the canvas is moved in.
void writeGraphLabel(const GraphState& graph, Canvas& canvas, double x, double y, double origin,
                     std::string_view text, int lineWidth = 1);

// Axes, curves and labels on a canvas whose layout is already in `graph`
// (paint steps for every kind); kinds 7 to 9 rescale first. A line of
// width 1 on the screen is lineWidth pixels wide (the printed page's lines
// are finer pixels). Returns the left edge of the y axis values (see drawAxes).
int drawGraphContent(GraphState& graph, Canvas& canvas, int lineWidth = 1, LegendBox* legend = nullptr);

// What lies under the pointer at pixel (px, py) of the last paint: the
// axis values there, and the curve nearest to it at that x with its value.
struct GraphReadout {
  bool inside = false;  // within the plot frame
  double x = 0;         // x axis unit
  double y = 0;         // y axis unit
  int curve = -1;       // nearest curve, -1 for none
  double curveY = 0;    // that curve's value at x, y axis unit
  std::string text;     // "x 1.5k  y 87.2  |  QA 26: 85.1"
};
GraphReadout graphReadout(const GraphState& graph, int px, int py);

// A file name without extension that says what the graph shows and of what:
// "percent-perm-QA", "inductance-vs-current-QA-0301511-060".
std::string graphFileStem(const GraphState& graph);

// What the window's own controls take around the plot, in pixels of the
// canvas: the buttons and the readout along the top, the x label along the
// bottom, the y label at the left.
struct GraphControlRoom {
  int top = 0;     // bottom edge of the controls along the top
  int bottom = 0;  // height of the x label along the bottom
  int left = 0;    // right edge of the y label
};

// The window's paint: screen layout for the canvas size, the client area
// cleared, the graph drawn, and "PRINT GRAPH" made visible. Given the room
// of the window's controls, the plot frame moves in from the screen layout
// where the controls or the axis values in the canvas's font need the
// room; a layout with room to spare stays as it is. The values' extents go
// into the state (valuesLeft, valuesTop, valuesBottom).
void paintGraph(GraphState& graph, Canvas& canvas, const GraphControlRoom* room = nullptr);

// The window's paint plus the texts the window shows in its own controls
// (caption, x label, y label), for a picture that stands alone in a file.
// The y label's lines are broken at blanks to fit left of the axis values.
void paintGraphFigure(GraphState& graph, Canvas& canvas);

}  // namespace velquor
