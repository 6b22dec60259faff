// SPDX-License-Identifier: MIT
// The logic of a chart window: the charts it shows in a grid, where each
// sits after the last paint, what the readout says under the pointer and
// which point a click picks. The window paints and forwards the mouse.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "display/chart.h"

namespace velquor {

// The point a click picked: which chart of the grid, and the point itself
// (its item is the design row or catalog core it stands for).
struct ChartPick {
  int chart = -1;
  ChartPoint point;
};

class ChartPanel {
 public:
  // The charts, `columns` to a row; the layouts wait for the next paint.
  void setCharts(std::vector<Chart> charts, int columns = 1);
  const std::vector<Chart>& charts() const { return charts_; }
  int columns() const { return columns_; }
  // Where each chart's parts went at the last paint or layout, in its cell's pixels.
  const std::vector<ChartLayout>& layouts() const { return layouts_; }

  // Paints every chart on `canvas` and keeps where each went.
  void paint(Canvas& canvas);
  // Keeps where the charts would go on `canvas` without painting.
  void layout(Canvas& canvas);

  // The readout at a pixel of the last painted canvas: empty off every
  // chart's frame and before the first paint.
  std::string readoutAt(int px, int py) const;
  // The point with an item near a pixel, if any.
  std::optional<ChartPick> pickAt(int px, int py) const;
  // Where a point of chart `chart` was painted, in canvas pixels; false
  // before the first paint.
  bool pixelOf(int chart, const ChartPoint& point, int& px, int& py) const;

 private:
  // The chart under a pixel, with the pixel moved into its cell.
  int chartAt(int px, int py, int& cellX, int& cellY) const;

  std::vector<Chart> charts_;
  int columns_ = 1;
  std::vector<ChartLayout> layouts_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace velquor
