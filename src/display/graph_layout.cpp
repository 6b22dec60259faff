// SPDX-License-Identifier: MIT
#include "display/graph_layout.h"

#include <algorithm>
#include <cmath>

namespace velquor {

namespace {

// Pixels far off any surface still fit an int; a curve point of 1e30 must
// not overflow the conversion.
constexpr double kPixelLimit = 1.0e7;

std::optional<int> floorPixel(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return static_cast<int>(std::floor(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

}  // namespace

void layoutForScreen(GraphState& graph, int width, int height) {
  graph.left = width / 20;
  graph.right = 19 * width / 20;
  graph.top = height / 12;
  graph.bottom = 19 * height / 20;
  graph.plotLeft = static_cast<float>(width / 8);
  graph.xSpan = static_cast<int>(std::lround(graph.right - graph.plotLeft));
  graph.ySpan = 2 * graph.top - graph.bottom;
}

void layoutForPrinter(GraphState& graph, int pageWidth, int pageHeight) {
  graph.left = pageWidth / 20;
  graph.right = 11 * pageWidth / 12;
  graph.top = pageHeight / 8;
  graph.bottom = 19 * pageHeight / 20;
  graph.plotLeft = static_cast<float>(0.1 * pageWidth);
  graph.xSpan = static_cast<int>(std::lround(graph.right - graph.plotLeft));
  graph.ySpan = 2 * graph.top - graph.bottom;
}

int axisStartX(const GraphState& graph) { return static_cast<int>(std::floor(graph.plotLeft + 0.5)); }

int axisEndX(const GraphState& graph) {
  return static_cast<int>(std::floor(graph.plotLeft + graph.xSpan + 0.5));
}

std::optional<int> mapX(const GraphState& graph, double x) {
  const double base = graph.xBase == 0 ? 1.0 : static_cast<double>(graph.xBase);
  if (graph.xDecades == 0) return floorPixel(graph.plotLeft + 0.5 + graph.xSpan * x / base);
  const double ratio = x / base;
  if (!(x > 0) || !(ratio > 0)) return std::nullopt;
  return floorPixel(graph.plotLeft + 0.5 + graph.xSpan * std::log10(ratio) / graph.xDecades);
}

std::optional<int> mapY(const GraphState& graph, double y, double origin) {
  const int y0 = baseline(graph);
  if (graph.yDecades <= 0) {
    const double range = static_cast<double>(graph.yMax) - graph.yMin;
    if (range == 0) {
      // No range to divide by: only the bottom value itself has a place.
      if (y == graph.yMin) return y0;
      return std::nullopt;
    }
    const std::optional<int> offset = floorPixel(graph.ySpan * (y - graph.yMin) * origin / range + 0.5);
    if (!offset) return std::nullopt;
    return y0 + *offset;
  }
  if (!(y > 0) || !(origin > 0)) return std::nullopt;
  return floorPixel(y0 + 0.5 + graph.ySpan * std::log10(y / origin) / graph.yDecades);
}

int yLabelTop(int clientHeight, int labelHeight) { return (clientHeight - labelHeight) / 2; }

}  // namespace velquor
