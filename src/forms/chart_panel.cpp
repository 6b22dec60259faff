// SPDX-License-Identifier: MIT
#include "forms/chart_panel.h"

#include <algorithm>
#include <cmath>

namespace velquor {

void ChartPanel::setCharts(std::vector<Chart> charts, int columns) {
  charts_ = std::move(charts);
  columns_ = std::max(1, columns);
  layouts_.clear();
}

void ChartPanel::paint(Canvas& canvas) {
  paintChartGrid(charts_, columns_, canvas);
  layout(canvas);
}

void ChartPanel::layout(Canvas& canvas) {
  layouts_ = layoutChartGrid(charts_, columns_, canvas);
  width_ = canvas.width();
  height_ = canvas.height();
}

int ChartPanel::chartAt(int px, int py, int& cellX, int& cellY) const {
  const int count = static_cast<int>(layouts_.size());
  for (int i = 0; i < count; ++i) {
    const ChartCell cell = chartGridCell(count, columns_, width_, height_, i);
    if (px < cell.left || px >= cell.left + cell.width || py < cell.top || py >= cell.top + cell.height)
      continue;
    cellX = px - cell.left;
    cellY = py - cell.top;
    return i;
  }
  return -1;
}

std::string ChartPanel::readoutAt(int px, int py) const {
  int x = 0;
  int y = 0;
  const int index = chartAt(px, py, x, y);
  if (index < 0) return {};
  const auto i = static_cast<std::size_t>(index);
  return chartReadout(charts_[i], layouts_[i], x, y);
}

std::optional<ChartPick> ChartPanel::pickAt(int px, int py) const {
  int x = 0;
  int y = 0;
  const int index = chartAt(px, py, x, y);
  if (index < 0) return std::nullopt;
  const auto i = static_cast<std::size_t>(index);
  const std::optional<ChartHit> hit = nearestChartPoint(charts_[i], layouts_[i], x, y);
  if (!hit) return std::nullopt;
  const ChartPoint& point =
      charts_[i].series[static_cast<std::size_t>(hit->series)].points[static_cast<std::size_t>(hit->point)];
  if (point.item < 0) return std::nullopt;
  return ChartPick{index, point};
}

bool ChartPanel::pixelOf(int chart, const ChartPoint& point, int& px, int& py) const {
  const int count = static_cast<int>(layouts_.size());
  if (chart < 0 || chart >= count) return false;
  const ChartCell cell = chartGridCell(count, columns_, width_, height_, chart);
  const ChartLayout& layout = layouts_[static_cast<std::size_t>(chart)];
  px = cell.left + static_cast<int>(std::lround(chartPixelX(layout, point.x)));
  py = cell.top + static_cast<int>(std::lround(chartPixelY(layout, point.y)));
  return true;
}

}  // namespace velquor
