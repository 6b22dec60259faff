// SPDX-License-Identifier: MIT
// Charts of the design space: scatter and line plots of named series on
// linear or logarithmic axes with quantities and units, a legend and a
// readout of the point under the pointer. One paint routine serves the
// window, the printed page and the exported SVG, PNG and PDF.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/canvas.h"

namespace velquor {

struct ChartAxis {
  std::string quantity;  // "Total loss"
  std::string unit;      // "W"; empty for a count
  bool logarithmic = false;
};

struct ChartPoint {
  double x = 0;
  double y = 0;
  std::string name;          // what the readout names: a part number, a requirement value
  bool highlighted = false;  // drawn larger, outlined (Pareto rows, cores that meet the requirement)
  int item = -1;             // what a click selects: the design row or catalog core it stands for
};

enum class SeriesStyle { Markers, Lines, LinesAndMarkers };
// How a series' points are drawn; the open shapes are outlines.
enum class MarkerShape {
  Square,
  Diamond,
  TriangleUp,
  TriangleDown,
  Cross,
  Plus,
  OpenSquare,
  OpenDiamond,
  OpenTriangle
};
inline constexpr int kMarkerShapes = 9;
enum class LineDash { Solid, Dashed, Dotted };

struct ChartSeries {
  std::string name;  // legend text
  SeriesStyle style = SeriesStyle::Markers;
  std::vector<ChartPoint> points;
  // A series drawn in the colour of the one before it (a front joining the
  // markers of its scatter) takes no colour and no legend entry of its own.
  bool sharesPreviousColor = false;
  // A colour of its own (the selector colours by family) instead of the next of the palette.
  std::optional<Color> color;
  MarkerShape marker = MarkerShape::Square;
  LineDash dash = LineDash::Solid;
};

struct Chart {
  std::string title;
  ChartAxis x;
  ChartAxis y;
  std::vector<ChartSeries> series;
  // A point marked by a cross with its own legend entry (the user's requirement).
  std::optional<ChartPoint> marker;
  std::string markerName;
};

// The colour of the n-th coloured series: a palette whose neighbours stay
// apart for readers with the common colour-vision deficiencies.
Color chartSeriesColor(int index);

// The data range an axis shows and its tick values.
struct AxisScale {
  double low = 0;
  double high = 1;
  bool logarithmic = false;
  std::vector<double> ticks;
};

// Ticks at 1, 2 and 5 times a power of ten, the range widened to whole
// ticks. A logarithmic axis ignores values that are not positive and ticks
// at the decades (and at 2 and 5 when it spans fewer than three decades).
AxisScale scaleAxis(double low, double high, bool logarithmic);

// A tick value as the axis writes it: at most four significant digits, no
// trailing zeros, k and M beyond a thousand ("1.5k", "20", "0.25").
std::string tickText(double value);

// "Total loss (W)" or "Turns".
std::string axisTitle(const ChartAxis& axis);

// Where everything sits on a canvas of a given size.
struct ChartLayout {
  int plotLeft = 0;
  int plotTop = 0;
  int plotRight = 0;
  int plotBottom = 0;
  AxisScale xScale;
  AxisScale yScale;
  // The legend runs down in columns of `legendRows` lines, as many columns
  // as it needs to stay on the canvas; its box is legendWidth x legendHeight.
  int legendLeft = 0;
  int legendTop = 0;
  int legendRows = 0;
  int legendColumnWidth = 0;
  int legendWidth = 0;
  int legendHeight = 0;
  int lineWidth = 1;
  int markerSize = 6;
};

ChartLayout layoutChart(const Chart& chart, Canvas& canvas);

// Pixel of a data point (may lie outside the plot frame).
double chartPixelX(const ChartLayout& layout, double x);
double chartPixelY(const ChartLayout& layout, double y);
// Data value of a pixel.
double chartValueX(const ChartLayout& layout, double pixel);
double chartValueY(const ChartLayout& layout, double pixel);

// Paints the whole chart on the canvas: background, frame, grid, ticks,
// axis titles, series clipped to the frame, the marker and the legend.
void paintChart(const Chart& chart, Canvas& canvas);

// Several charts on one canvas, `columns` to a row, each in its own cell.
void paintChartGrid(const std::vector<Chart>& charts, int columns, Canvas& canvas);

// Where chart `index` of a grid of `count` charts sits on a canvas of
// `width` x `height` pixels, as paintChartGrid places it.
struct ChartCell {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
ChartCell chartGridCell(int count, int columns, int width, int height, int index);

// The layout of each chart of a grid in its own cell's pixels (a pixel of
// the canvas less its cell's corner), for the readout and the clicks.
std::vector<ChartLayout> layoutChartGrid(const std::vector<Chart>& charts, int columns, Canvas& canvas);

// The point nearest to a pixel within `radius` pixels, over every series
// that draws markers (and the lines-only series when no marker is near).
struct ChartHit {
  int series = -1;
  int point = -1;
};
std::optional<ChartHit> nearestChartPoint(const Chart& chart, const ChartLayout& layout, int px, int py,
                                          int radius = 8);

// What the readout says at a pixel: the axis values under the pointer, and
// the nearest point's name and values when one is near.
std::string chartReadout(const Chart& chart, const ChartLayout& layout, int px, int py);

}  // namespace velquor
