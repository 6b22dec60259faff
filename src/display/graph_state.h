// SPDX-License-Identifier: MIT
// The state of one graph window: its curves, their labels, the axis settings
// and the layout lines of the last paint. The window (and the material and
// design plots that fill it) read and write these fields directly; painting
// and printing live in graph_paint.h and graph_print.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/application.h"

namespace velquor {

class MessageService;

inline constexpr int kGraphMaxCurves = 18;      // curve slots of a window
inline constexpr int kGraphMaxPoints = 100;     // points per curve
inline constexpr int kGraphLabelSize = 32;      // bytes of a curve label, NUL included
inline constexpr int kGraphTextLineSize = 128;  // bytes of a legend line, NUL included
inline constexpr int kGraphMaxMarks = 4;        // operating points beside symbolX, symbolY

// One data point of a curve, in the units of the graph's axes.
struct GraphPoint {
  float x = 0;  // x axis unit (oersted, gauss, hertz or ampere)
  float y = 0;  // y axis unit (permeability, percent, mW/cm³ or inductance)
};

struct GraphState {
  std::uint8_t graphKind = 0;  // 1-6 material graphs, 7 inductance vs current, 8-9 autoscaled
  Application applicationKind = Application::DcBiased;  // kind 7: the design's application
  GraphPoint points[kGraphMaxCurves][kGraphMaxPoints] = {};
  char curveLabels[kGraphMaxCurves][kGraphLabelSize] = {};  // empty: the slot holds no curve
  int curveCount = 1;                                       // curves in use
  int maxCurves = kGraphMaxCurves;                          // curves a window can hold
  int pointCount = kGraphMaxPoints;                         // points per curve
  float labelX[kGraphMaxCurves] = {};                       // x axis unit, where the curve's label is written
  float labelY[kGraphMaxCurves] = {};                       // y axis unit, where the curve's label is written
  float yOrigin[kGraphMaxCurves] = {};      // 0 do not draw, 1 linear y, 10 log y (value at the axis bottom)
  float xBase = 1;                          // x axis unit, value at the left end of the x axis
  int xDecades = 3;                         // decades spanned by the x axis
  int yDecades = 0;                         // 0 linear y axis, else decades spanned by the log y axis
  float yMin = 0;                           // y axis unit, bottom of a linear y axis
  float yMax = 0;                           // y axis unit, top of a linear y axis
  char textLineA[kGraphTextLineSize] = {};  // kind 7 legend line written by the caller
  char textLineB[kGraphTextLineSize] = {};  // kind 7 second legend line, empty in this system
  float symbolX = 0;                        // ampere, operating point marked on a kind 7 graph
  float symbolY = 0;                        // inductance unit of the graph, operating point
  float xScale = 1;                         // ampere per oersted (or per gauss) applied to a kind 7 curve
  float yScale = 1;                         // inductance unit at 100 percent, applied to a kind 7 curve
  // Further operating points of a kind 7 graph (the second current of a
  // swinging inductor), marked like symbolX, symbolY.
  GraphPoint marks[kGraphMaxMarks] = {};
  int markCount = 0;

  // Layout lines of the last paint, in pixels of the surface painted.
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  float plotLeft = 0;  // pixel, left end of the x axis
  int xSpan = 0;       // pixels, length of the x axis
  int ySpan = 0;       // pixels, extent of the y axis (negative: upwards)
  // Where the last paint wrote the axis values, so that a window keeps its
  // own controls clear of them.
  int valuesLeft = 0;    // pixel, left edge of the y axis values
  int valuesTop = 0;     // pixel, top of the highest y axis value
  int valuesBottom = 0;  // pixel, bottom of the x axis values

  // The window's texts and controls.
  std::string caption = "Graphics";  // window caption, replaced by the graph title
  std::string titleLabel;            // TitleLabel across the top, empty
  std::string xLabel;                // X_Label across the bottom
  std::string yLabel;                // Y_label at the left; lines separated by '\n'
  std::string subject;               // what the graph is of: a family ("QA") or a core, for file names
  bool printButtonVisible = false;   // Button_PrintGraph "PRINT GRAPH", shown after the first paint
  int fontSize = 10;                 // points, the window font
};

// Curves a paint walks: curveCount kept within maxCurves and the slots there are.
int usableCurveCount(const GraphState& graph);
// Points a paint walks per curve: pointCount kept within the slots there are.
int usablePointCount(const GraphState& graph);

// A slot holds a curve when its label is not empty.
bool curveInUse(const GraphState& graph, int k);

// Copies `text` into the label of curve k, cut to 31 bytes.
void setCurveLabel(GraphState& graph, int k, std::string_view text);
// Copies `text` into a legend line, cut to 127 bytes.
void setTextLineA(GraphState& graph, std::string_view text);
void setTextLineB(GraphState& graph, std::string_view text);

// Empties every label and sets every point to (0, 0); the axis settings stay.
void clearCurves(GraphState& graph);

// When more curves are asked for than the window holds, tells the user that
// only the first maxCurves are shown and cuts curveCount; true when it cut.
bool limitCurveCount(GraphState& graph, MessageService& messages);

inline constexpr const char* kTooManyCurvesCaption =
    "Number of Materials Selected Exceeds Number of Graphs Limit";

// Where a newly created graph window goes on a screen of the given size.
struct WindowPlacement {
  int left = 0;    // pixels
  int top = 0;     // pixels
  int width = 0;   // pixels
  int height = 0;  // pixels
  bool operator==(const WindowPlacement&) const = default;
};
WindowPlacement graphWindowPlacement(int screenWidth, int screenHeight);

}  // namespace velquor
