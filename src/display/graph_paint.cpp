// SPDX-License-Identifier: MIT
#include "display/graph_paint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "display/graph_axes.h"
#include "display/graph_layout.h"

namespace velquor {

namespace {

bool isDesignKind(std::uint8_t kind) { return kind >= 7 && kind <= 9; }

void drawSymbol(const GraphState& graph, Canvas& canvas, int x, int y, int lineWidth) {
  const int arm = (graph.right - graph.left) / 80;
  canvas.setPenColor(colors::kBlack);
  canvas.setPenWidth(2 * lineWidth);
  canvas.moveTo(x - arm, y);
  canvas.lineTo(x + arm, y);
  canvas.moveTo(x, y - arm);
  canvas.lineTo(x, y + arm);
  canvas.setPenWidth(lineWidth);
}

// Lines of a y label, split at its line breaks (a carriage return before a
// break is dropped).
std::vector<std::string> labelLines(std::string_view text) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t at = text.find('\n');
    std::string_view line = text.substr(0, at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return lines;
}

// Breaks each line at blanks so that it fits `width` where it can; a single
// word wider than that stays whole.
std::vector<std::string> wrapLines(Canvas& canvas, const std::vector<std::string>& lines, int width) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::string current;
    std::size_t start = 0;
    while (start <= line.size()) {
      std::size_t end = line.find(' ', start);
      if (end == std::string::npos) end = line.size();
      const std::string word = line.substr(start, end - start);
      const std::string joined = current.empty() ? word : current + " " + word;
      if (!current.empty() && canvas.textWidth(joined) > width) {
        out.push_back(current);
        current = word;
      } else {
        current = joined;
      }
      start = end + 1;
    }
    out.push_back(current);
  }
  return out;
}

// Where curves bunch together their labels would be written over one
// another: a label that would overlap one written before it moves up or down
// to the nearest free place within the plot area, at most twelve text
// heights away; with none free it stays where its curve put it.
class CurveLabelSpace {
 public:
  CurveLabelSpace(int areaTop, int areaBottom) : areaTop_(areaTop), areaBottom_(areaBottom) {}

  int freeTop(int left, int top, int width, int height) {
    static constexpr int kMaxHeights = 12;  // how far a label may move
    int chosen = top;
    if (!isFree(left, top, width, height)) {
      // The free places nearest to the one asked for lie just above or just
      // below a label already written.
      int best = -1;
      for (const Box& box : boxes_) {
        for (int candidate : {box.top - height, box.bottom}) {
          const int distance = std::abs(candidate - top);
          if (distance > kMaxHeights * height || !fits(candidate, height)) continue;
          if (!isFree(left, candidate, width, height)) continue;
          if (best < 0 || distance < best) {
            best = distance;
            chosen = candidate;
          }
        }
      }
    }
    boxes_.push_back({left, chosen, left + width, chosen + height});
    return chosen;
  }

 private:
  struct Box {
    int left;
    int top;
    int right;
    int bottom;
  };
  // A moved label keeps to the plot area, off the axis values.
  bool fits(int top, int height) const { return top >= areaTop_ && top + height <= areaBottom_; }
  bool isFree(int left, int top, int width, int height) const {
    for (const Box& box : boxes_)
      if (left < box.right && box.left < left + width && top < box.bottom && box.top < top + height)
        return false;
    return true;
  }
  int areaTop_;
  int areaBottom_;
  std::vector<Box> boxes_;
};

// A curve's label as writeGraphLabel writes it, kept clear of the labels
// written before it.
void writeCurveLabel(const GraphState& graph, Canvas& canvas, int k, CurveLabelSpace& space, int lineWidth) {
  const std::string_view text = graph.curveLabels[k];
  if (text == kGraphSymbolLabel) {
    writeGraphLabel(graph, canvas, graph.labelX[k], graph.labelY[k], graph.yOrigin[k], text, lineWidth);
    return;
  }
  const std::optional<int> px = mapX(graph, graph.labelX[k]);
  const std::optional<int> py = mapY(graph, graph.labelY[k], graph.yOrigin[k]);
  if (!px || !py) return;
  const int width = canvas.textWidth(text);
  const int height = canvas.textHeight(text);
  int left = *px - width / 2;
  if (width < canvas.width()) left = std::clamp(left, 0, canvas.width() - width);
  canvas.textOut(left, space.freeTop(left, *py - height / 2, width, height), text);
}

}  // namespace

void autoscaleDesignGraph(GraphState& graph) {
  const int n = usablePointCount(graph);
  if (n == 0) return;
  const GraphPoint* curve = graph.points[0];
  float xMax = curve[n - 1].x;
  float yMax = curve[0].y;
  for (int i = 0; i < n; ++i) {
    xMax = std::max(xMax, curve[i].x);
    yMax = std::max(yMax, curve[i].y);
  }
  graph.yMin = curve[0].y;
  graph.yMax = yMax;
  if (graph.graphKind == 8 || graph.graphKind == 9) graph.xDecades = 4;
  if (xMax > 0 && std::isfinite(xMax)) {
    const double base = std::pow(10.0, std::ceil(std::log10(static_cast<double>(xMax)) - graph.xDecades));
    graph.xBase = static_cast<float>(std::max(base, 0.001));
  }
  if (!std::isfinite(graph.yMax) || !std::isfinite(graph.yMin)) return;
  if ((graph.graphKind == 7 || graph.graphKind == 8) && graph.yMax > 0) {
    // Whole and half decades: 10^(n/2) for even n; for odd n the half
    // decade 10^(n/2) is brought down to 3 x 10^((n-1)/2).
    const int halfDecades = static_cast<int>(std::ceil(2 * std::log10(static_cast<double>(graph.yMax))));
    const bool half = halfDecades % 2 != 0;
    const double top = half ? 3 * std::pow(10.0, (halfDecades - 1) / 2) : std::pow(10.0, halfDecades / 2);
    graph.yMax = static_cast<float>(top);
    graph.yMin = 0;
  } else {
    graph.yMax = static_cast<float>(std::ceil(graph.yMax / 20.0) * 20);
    graph.yMin = static_cast<float>(std::floor(graph.yMin / 20.0) * 20);
  }
}

void drawCurve(const GraphState& graph, Canvas& canvas, int k) {
  if (k < 0 || k >= kGraphMaxCurves) return;
  const int n = usablePointCount(graph);
  const int y0 = baseline(graph);
  const int yTop = axisTop(graph);
  const double origin = graph.yOrigin[k];
  bool penUp = true;
  for (int i = 0; i < n; ++i) {
    const GraphPoint& point = graph.points[k][i];
    const std::optional<int> y = mapY(graph, point.y, origin);
    if (!y || *y < yTop || *y > y0) {
      penUp = true;
      continue;
    }
    const std::optional<int> x = mapX(graph, point.x);
    if (!x || *x < graph.plotLeft) continue;
    if (penUp) {
      canvas.moveTo(*x, *y);
      penUp = false;
    }
    canvas.lineTo(*x, *y);
  }
}

void writeGraphLabel(const GraphState& graph, Canvas& canvas, double x, double y, double origin,
                     std::string_view text, int lineWidth) {
  if (text.empty()) return;
  const std::optional<int> px = mapX(graph, x);
  const std::optional<int> py = mapY(graph, y, origin);
  if (!px || !py) return;
  if (text == kGraphSymbolLabel) {
    drawSymbol(graph, canvas, *px, *py, lineWidth);
    return;
  }
  const int width = canvas.textWidth(text);
  int left = *px - width / 2;
  // Labels near the axis end (frequency curves run past it) stay readable.
  if (width < canvas.width()) left = std::clamp(left, 0, canvas.width() - width);
  canvas.textOut(left, *py - canvas.textHeight(text) / 2, text);
}

int drawGraphContent(GraphState& graph, Canvas& canvas, int lineWidth) {
  if (isDesignKind(graph.graphKind)) {
    autoscaleDesignGraph(graph);
    const int valuesLeft = drawAxes(graph, canvas, lineWidth);
    const double origin = graph.yOrigin[0] > 0 ? graph.yOrigin[0] : 1.0;
    if (graph.yMax > 0 && graph.yOrigin[0] > 0) {
      canvas.setPenColor(kGraphCurveColor);
      canvas.setPenWidth(lineWidth);
      drawCurve(graph, canvas, 0);
    }
    canvas.setFontColor(colors::kBlack);
    const double x = 100.0 * graph.xBase;
    writeGraphLabel(graph, canvas, x, 0.8 * graph.yMax + 0.2 * graph.yMin, origin, graph.textLineA,
                    lineWidth);
    writeGraphLabel(graph, canvas, x, 0.75 * graph.yMax + 0.25 * graph.yMin, origin, graph.textLineB,
                    lineWidth);
    if (graph.graphKind == 7)
      writeGraphLabel(graph, canvas, graph.symbolX, graph.symbolY, origin, kGraphSymbolLabel, lineWidth);
    return valuesLeft;
  }
  // Kinds 1 to 6, and a window not filled yet.
  const int valuesLeft = drawAxes(graph, canvas, lineWidth);
  canvas.setFontColor(colors::kBlack);
  const int curves = usableCurveCount(graph);
  CurveLabelSpace labelSpace(std::min(axisTop(graph), baseline(graph)),
                             std::max(axisTop(graph), baseline(graph)));
  for (int k = 0; k < curves; ++k) {
    if (!curveInUse(graph, k) || !(graph.yMax > 0) || !(graph.yOrigin[k] > 0)) continue;
    canvas.setPenColor(kGraphCurveColor);
    canvas.setPenWidth(lineWidth);
    drawCurve(graph, canvas, k);
    writeCurveLabel(graph, canvas, k, labelSpace, lineWidth);
  }
  return valuesLeft;
}

void paintGraph(GraphState& graph, Canvas& canvas) {
  const int width = canvas.width();
  const int height = canvas.height();
  layoutForScreen(graph, width, height);
  canvas.setFontSize(graph.fontSize);
  canvas.fillRect(width / 100, 0, width, height, kGraphWindowColor);
  drawGraphContent(graph, canvas);
  graph.printButtonVisible = true;
}

void paintGraphFigure(GraphState& graph, Canvas& canvas) {
  const int width = canvas.width();
  const int height = canvas.height();
  // The whole surface, with the strip left of the client area that the
  // window's own paint leaves alone.
  canvas.fillRect(0, 0, width, height, kGraphWindowColor);
  layoutForScreen(graph, width, height);
  canvas.setFontSize(graph.fontSize);
  canvas.fillRect(width / 100, 0, width, height, kGraphWindowColor);
  const int valuesLeft = drawGraphContent(graph, canvas);
  graph.printButtonVisible = true;

  canvas.setFontColor(colors::kBlack);
  const int h = canvas.fontHeight();
  // Caption centred above the axis top, x label under the axis values.
  const int captionWidth = canvas.textWidth(graph.caption);
  canvas.textOut((width - captionWidth) / 2, std::max(0, graph.top / 2 - h / 2), graph.caption);
  const int xLabelWidth = canvas.textWidth(graph.xLabel);
  canvas.textOut((width - xLabelWidth) / 2, std::max(graph.bottom, baseline(graph) + 2 * h + h / 2),
                 graph.xLabel);
  // The y label as a block centred on the client area's middle row.
  const int labelLeft = width / 100 + 2;
  const std::vector<std::string> lines =
      wrapLines(canvas, labelLines(graph.yLabel), valuesLeft - canvas.textWidth(" ") - labelLeft);
  const int blockTop = yLabelTop(height, static_cast<int>(lines.size()) * h);
  for (std::size_t i = 0; i < lines.size(); ++i)
    canvas.textOut(labelLeft, blockTop + static_cast<int>(i) * h, lines[i]);
}

}  // namespace velquor
