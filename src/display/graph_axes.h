// SPDX-License-Identifier: MIT
// The axes of a graph: the grid lines of the linear or logarithmic y axis and
// of the logarithmic x axis, and the texts of their values.
#pragma once

#include <string>

#include "display/graph_state.h"

namespace velquor {

class Canvas;

// Number of divisions of a linear y axis from yMin to yMax (at least 1).
int linearDivisions(double yMin, double yMax);
// Decimals of the linear y axis values for c divisions.
int linearLabelDecimals(int divisions, double yMin, double yMax);
// The printf format of those values ("%3.0f", "%3.1f", ...).
std::string linearLabelFormat(int decimals);
// One value of the linear y axis, written in that format.
std::string linearLabelText(double value, int decimals);

// A value of the logarithmic y axis: "%3.1f", "%4.2f" and "%5.3f" below 1,
// 0.1 and 0.01, "%3.0f" below 1000, else thousands ("%3.1fk" when the
// hundreds are not zero, "%3.0fk" otherwise).
std::string logYValueText(double value);

// A value of the x axis: "%3.1f" below 1 ("%4.2f" and "%5.3f" below 0.1 and
// 0.01, so that small currents still read apart), "%3.0f" below 1000,
// "%3.0fk" below a million, else "%3.0fM".
std::string xValueText(double value);

// Whether the x axis writes no value at the line of multiplier m in decade d
// (v = m x 10^d; the value written is v x xBase).
bool xValueOmitted(int decade, double multiplier, double xBase, int xDecades);

// Pixels left of the axis start at which the widest y axis value begins,
// in the canvas's font (0 when the axes are not drawn).
int yValuesReach(const GraphState& graph, Canvas& canvas);

// Draws both axes with their values in black; nothing when yMax = yMin.
// Uses the layout already in `graph`. Lines are `lineWidth` pixels wide
// (the heavy ones three times that), and the pen is left at lineWidth. A value
// that would run into the one written before it on its axis is left out.
// Returns the left edge of the leftmost y value written (the axis start
// when none is).
int drawAxes(const GraphState& graph, Canvas& canvas, int lineWidth = 1);

}  // namespace velquor
