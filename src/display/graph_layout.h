// SPDX-License-Identifier: MIT
// Layout lines of a graph on the screen and on the printed page, and the
// mapping of data values to pixels on those lines.
#pragma once

#include <optional>

#include "display/graph_state.h"

namespace velquor {

// Sets left, right, top, bottom, plotLeft, xSpan and ySpan for a client area
// of width x height pixels.
void layoutForScreen(GraphState& graph, int width, int height);
// The same for a landscape printer page of pageWidth x pageHeight pixels.
void layoutForPrinter(GraphState& graph, int pageWidth, int pageHeight);

// Pixel row of the x axis (the bottom of the y axis); the top of the y axis
// is baseline + ySpan.
inline int baseline(const GraphState& graph) { return graph.bottom - graph.top; }
inline int axisTop(const GraphState& graph) { return baseline(graph) + graph.ySpan; }
// Pixel column where the x axis starts and ends.
int axisStartX(const GraphState& graph);
int axisEndX(const GraphState& graph);

// Pixel column of x. Empty when x has no place on the axis: x <= 0 on a
// logarithmic axis, or not a number.
std::optional<int> mapX(const GraphState& graph, double x);
// Pixel row of y for a curve whose yOrigin is `origin`. Empty when y has no
// place: y <= 0 on a logarithmic axis, not a number, or, on a linear axis
// without range (yMax = yMin), any y other than yMin.
std::optional<int> mapY(const GraphState& graph, double y, double origin);

// Top of the Y_label control, vertically centred in the client area.
int yLabelTop(int clientHeight, int labelHeight);

}  // namespace velquor
