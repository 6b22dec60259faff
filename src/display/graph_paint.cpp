// SPDX-License-Identifier: MIT
#include "display/graph_paint.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "display/graph_axes.h"
#include "display/graph_layout.h"
#include "util/cformat.h"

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

constexpr Color kLegendFrameColor{120, 120, 120};

struct LegendEntry {
  std::string text;
  std::optional<Color> swatch;  // the curve's colour; none for a line of text
};

struct Box {
  int left;
  int top;
  int right;
  int bottom;
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Pixels of every drawn curve (points and segment midpoints), to find the
// corner of the plot where the legend covers the least of them.
std::vector<std::pair<int, int>> curvePixels(const GraphState& graph, int curves) {
  std::vector<std::pair<int, int>> pixels;
  const int n = usablePointCount(graph);
  for (int k = 0; k < curves; ++k) {
    if (!curveInUse(graph, k) || !(graph.yOrigin[k] > 0)) continue;
    std::optional<std::pair<int, int>> previous;
    for (int i = 0; i < n; ++i) {
      const GraphPoint& point = graph.points[k][i];
      const std::optional<int> x = mapX(graph, point.x);
      const std::optional<int> y = mapY(graph, point.y, graph.yOrigin[k]);
      if (!x || !y) {
        previous.reset();
        continue;
      }
      if (previous) {
        // Enough samples along a long segment that a box cannot sit on it unseen.
        const int steps =
            std::max(1, std::max(std::abs(*x - previous->first), std::abs(*y - previous->second)) / 4);
        for (int s = 1; s < steps; ++s)
          pixels.emplace_back(previous->first + (*x - previous->first) * s / steps,
                              previous->second + (*y - previous->second) * s / steps);
      }
      pixels.emplace_back(*x, *y);
      previous = std::make_pair(*x, *y);
    }
  }
  return pixels;
}

// The legend: a framed white box in the corner of the plot frame that
// covers the fewest curve pixels (the first such of top right, top left,
// bottom right, bottom left), one line per entry, a curve's entry led by a
// short line in its colour. The box hides the grid under it.
LegendBox drawLegend(const GraphState& graph, Canvas& canvas, const std::vector<LegendEntry>& given,
                     const std::vector<std::pair<int, int>>& avoid, int lineWidth) {
  if (given.empty()) return {};
  const int h = canvas.fontHeight();
  const int pad = std::max(2, h / 3);
  const int swatch = 2 * h;
  const int frameLeft = axisStartX(graph);
  const int frameRight = axisEndX(graph);
  const int m = pad + lineWidth;
  bool anySwatch = false;
  for (const LegendEntry& e : given) anySwatch = anySwatch || e.swatch.has_value();
  // An entry wider than the frame (a long legend line in a small window) is
  // broken at blanks, the sample beside its first line, so that the box
  // stays inside the frame.
  const int room = frameRight - frameLeft - 2 * m - 2 * pad - (anySwatch ? swatch + pad : 0);
  std::vector<LegendEntry> entries;
  for (const LegendEntry& e : given) {
    const std::vector<std::string> lines = room > 0 && canvas.textWidth(e.text) > room
                                               ? wrapLines(canvas, {e.text}, room)
                                               : std::vector<std::string>{e.text};
    for (std::size_t i = 0; i < lines.size(); ++i)
      entries.push_back({lines[i], i == 0 ? e.swatch : std::nullopt});
  }
  int widest = 0;
  for (const LegendEntry& e : entries) widest = std::max(widest, canvas.textWidth(e.text));
  const int width = widest + 2 * pad + (anySwatch ? swatch + pad : 0);
  const int height = static_cast<int>(entries.size()) * (h + 2) + 2 * pad;
  const int frameTop = std::min(axisTop(graph), baseline(graph));
  const int frameBottom = std::max(axisTop(graph), baseline(graph));
  const int leftX = frameLeft + m;
  const int rightX = std::max(leftX, frameRight - m - width);
  const int topY = frameTop + m;
  const int bottomY = std::max(topY, frameBottom - m - height);
  const Box candidates[] = {{rightX, topY, rightX + width, topY + height},
                            {leftX, topY, leftX + width, topY + height},
                            {rightX, bottomY, rightX + width, bottomY + height},
                            {leftX, bottomY, leftX + width, bottomY + height}};
  const Box* best = &candidates[0];
  long bestCount = -1;
  for (const Box& box : candidates) {
    long count = 0;
    for (const auto& [x, y] : avoid) count += box.contains(x, y) ? 1 : 0;
    if (bestCount < 0 || count < bestCount) {
      bestCount = count;
      best = &box;
    }
  }
  const Box& box = *best;
  canvas.fillRect(box.left, box.top, box.right, box.bottom, kGraphWindowColor);
  canvas.setPenColor(kLegendFrameColor);
  canvas.setPenWidth(lineWidth);
  canvas.moveTo(box.left, box.top);
  canvas.lineTo(box.right, box.top);
  canvas.lineTo(box.right, box.bottom);
  canvas.lineTo(box.left, box.bottom);
  canvas.lineTo(box.left, box.top);
  canvas.setFontColor(colors::kBlack);
  int y = box.top + pad;
  for (const LegendEntry& e : entries) {
    int x = box.left + pad;
    if (anySwatch) {
      if (e.swatch) {
        canvas.setPenColor(*e.swatch);
        canvas.setPenWidth(2 * lineWidth);
        canvas.moveTo(x, y + h / 2);
        canvas.lineTo(x + swatch, y + h / 2);
        canvas.setPenWidth(lineWidth);
      }
      x += swatch + pad;
    }
    canvas.textOut(x, y, e.text);
    y += h + 2;
  }
  canvas.setPenColor(colors::kBlack);
  return {box.left, box.top, box.right, box.bottom};
}

std::string trimmedLabel(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The axis values' extents of a paint: the y values from valuesLeft, the
// highest centred on the axis top, the x values a font height under the
// baseline.
void noteValueExtents(GraphState& graph, Canvas& canvas, int valuesLeft) {
  const int valueHeight = canvas.textHeight("0");
  graph.valuesLeft = valuesLeft;
  graph.valuesTop = axisTop(graph) - valueHeight / 2;
  graph.valuesBottom = baseline(graph) + (graph.xDecades > 0 ? canvas.fontHeight() + valueHeight : 0);
}

// Moves the plot frame in from the screen layout where the window's
// controls or the axis values need the room. Kinds 7 to 9 are scaled first:
// their y values follow the scale.
void keepClearOfControls(GraphState& graph, Canvas& canvas, const GraphControlRoom& room) {
  if (isDesignKind(graph.graphKind)) autoscaleDesignGraph(graph);
  const int h = canvas.height();
  const int fh = canvas.fontHeight();
  const int valueHeight = canvas.textHeight("0");
  const int gap = canvas.textWidth(" ");
  // The highest y value (centred on the frame's top) under the buttons; the
  // x values (a font height under the baseline) above the x label.
  const int frameTop = std::max(axisTop(graph), room.top + valueHeight / 2 + 2);
  int base = baseline(graph);
  if (graph.xDecades > 0) base = std::min(base, h - room.bottom - 2 - fh - valueHeight);
  base = std::max(base, frameTop + 2 * fh);  // some plot however small the window
  graph.top = frameTop;
  graph.bottom = base + frameTop;
  graph.ySpan = frameTop - base;
  // The widest y value right of the y label, a blank apart.
  const float least = static_cast<float>(std::max(room.left + gap, graph.left) + yValuesReach(graph, canvas));
  if (graph.plotLeft < least) {
    graph.plotLeft = std::min(least, static_cast<float>(graph.right - 4 * fh));
    graph.xSpan = static_cast<int>(std::lround(graph.right - graph.plotLeft));
  }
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

Color graphCurveColor(int k) {
  static constexpr Color kColors[kGraphCurveColors] = {
      {220, 0, 0},   {0, 70, 210},  {0, 140, 0},    {170, 0, 170}, {230, 120, 0},
      {0, 150, 160}, {130, 70, 20}, {100, 40, 220}, {120, 120, 0}, {90, 90, 90}};
  const int index = ((k % kGraphCurveColors) + kGraphCurveColors) % kGraphCurveColors;
  return k == 0 ? kGraphCurveColor : kColors[index];
}

void drawCurve(const GraphState& graph, Canvas& canvas, int k) {
  if (k < 0 || k >= kGraphMaxCurves) return;
  const int n = usablePointCount(graph);
  const int y0 = baseline(graph);
  const int yTop = axisTop(graph);
  const int xEnd = axisEndX(graph);
  const double origin = graph.yOrigin[k];
  bool penUp = true;
  bool haveLast = false;  // the last point drawn, while the pen is down
  int lastX = 0;
  int lastY = 0;
  for (int i = 0; i < n; ++i) {
    const GraphPoint& point = graph.points[k][i];
    const std::optional<int> y = mapY(graph, point.y, origin);
    if (!y || *y < yTop || *y > y0) {
      penUp = true;
      haveLast = false;
      continue;
    }
    const std::optional<int> x = mapX(graph, point.x);
    if (!x || *x < graph.plotLeft) continue;
    if (*x > xEnd) {
      // Past the axis end: the line from the last point stops at the frame.
      if (!penUp && haveLast && lastX <= xEnd && *x != lastX) {
        const double t = static_cast<double>(xEnd - lastX) / (*x - lastX);
        canvas.lineTo(xEnd, static_cast<int>(std::lround(lastY + t * (*y - lastY))));
      }
      penUp = true;
      haveLast = false;
      continue;
    }
    if (penUp) {
      canvas.moveTo(*x, *y);
      penUp = false;
    }
    canvas.lineTo(*x, *y);
    haveLast = true;
    lastX = *x;
    lastY = *y;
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

int drawGraphContent(GraphState& graph, Canvas& canvas, int lineWidth, LegendBox* legend) {
  std::vector<LegendEntry> entries;
  LegendBox drawn;
  if (isDesignKind(graph.graphKind)) {
    autoscaleDesignGraph(graph);
    const int valuesLeft = drawAxes(graph, canvas, lineWidth);
    const double origin = graph.yOrigin[0] > 0 ? graph.yOrigin[0] : 1.0;
    if (graph.yMax > 0 && graph.yOrigin[0] > 0) {
      canvas.setPenColor(graphCurveColor(0));
      canvas.setPenWidth(lineWidth);
      drawCurve(graph, canvas, 0);
    }
    canvas.setFontColor(colors::kBlack);
    // The legend lines go into the legend box rather than across the grid.
    for (const char* line : {graph.textLineA, graph.textLineB})
      if (line[0] != '\0') entries.push_back({line, std::nullopt});
    std::vector<std::pair<int, int>> avoid = curvePixels(graph, 1);
    if (graph.graphKind == 7) {
      std::vector<GraphPoint> marks = {{graph.symbolX, graph.symbolY}};
      for (int m = 0; m < std::clamp(graph.markCount, 0, kGraphMaxMarks); ++m)
        marks.push_back(graph.marks[m]);
      for (const GraphPoint& mark : marks) {
        writeGraphLabel(graph, canvas, mark.x, mark.y, origin, kGraphSymbolLabel, lineWidth);
        const std::optional<int> mx = mapX(graph, mark.x);
        const std::optional<int> my = mapY(graph, mark.y, origin);
        if (mx && my) avoid.emplace_back(*mx, *my);
      }
    }
    drawn = drawLegend(graph, canvas, entries, avoid, lineWidth);
    if (legend != nullptr) *legend = drawn;
    return valuesLeft;
  }
  // Kinds 1 to 6, and a window not filled yet.
  const int valuesLeft = drawAxes(graph, canvas, lineWidth);
  canvas.setFontColor(colors::kBlack);
  const int curves = usableCurveCount(graph);
  for (int k = 0; k < curves; ++k) {
    if (!curveInUse(graph, k) || !(graph.yMax > 0) || !(graph.yOrigin[k] > 0)) continue;
    canvas.setPenColor(graphCurveColor(k));
    canvas.setPenWidth(lineWidth);
    drawCurve(graph, canvas, k);
    if (graph.curveLabels[k] == kGraphSymbolLabel)
      writeGraphLabel(graph, canvas, graph.labelX[k], graph.labelY[k], graph.yOrigin[k], kGraphSymbolLabel,
                      lineWidth);
    else
      entries.push_back({graph.curveLabels[k], graphCurveColor(k)});
  }
  // Each curve is named in the legend, in its colour; labels on the curves
  // themselves would lie over one another and over the curves where the
  // family's curves run close together.
  drawn = drawLegend(graph, canvas, entries, curvePixels(graph, curves), lineWidth);
  if (legend != nullptr) *legend = drawn;
  return valuesLeft;
}

void paintGraph(GraphState& graph, Canvas& canvas, const GraphControlRoom* room) {
  const int width = canvas.width();
  const int height = canvas.height();
  layoutForScreen(graph, width, height);
  canvas.setFontSize(graph.fontSize);
  if (room != nullptr) keepClearOfControls(graph, canvas, *room);
  canvas.fillRect(width / 100, 0, width, height, kGraphWindowColor);
  const int valuesLeft = drawGraphContent(graph, canvas);
  noteValueExtents(graph, canvas, valuesLeft);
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

namespace velquor {

namespace {

// The data value of a pixel: the inverse of mapX and mapY.
double unmapX(const GraphState& graph, int px) {
  const double base = graph.xBase == 0 ? 1.0 : graph.xBase;
  const double t = graph.xSpan != 0 ? (px - graph.plotLeft - 0.5) / graph.xSpan : 0;
  if (graph.xDecades == 0) return base * t;
  return base * std::pow(10.0, t * graph.xDecades);
}

double unmapY(const GraphState& graph, int py, double origin) {
  const double t = graph.ySpan != 0 ? static_cast<double>(py - baseline(graph)) / graph.ySpan : 0;
  if (graph.yDecades == 0) return graph.yMin + t * (graph.yMax - graph.yMin) / (origin > 0 ? origin : 1);
  return origin * std::pow(10.0, t * graph.yDecades);
}

std::string shortNumber(double value) { return cformat("%.4g", value); }

}  // namespace

GraphReadout graphReadout(const GraphState& graph, int px, int py) {
  GraphReadout r;
  const int top = std::min(axisTop(graph), baseline(graph));
  const int bottom = std::max(axisTop(graph), baseline(graph));
  r.inside = px >= axisStartX(graph) && px <= axisEndX(graph) && py >= top && py <= bottom && graph.xSpan > 0;
  if (!r.inside) return r;
  double origin = graph.yDecades > 0 ? 10.0 : 1.0;
  const int curves = isDesignKind(graph.graphKind) ? 1 : usableCurveCount(graph);
  for (int k = 0; k < curves; ++k)
    if (curveInUse(graph, k) && graph.yOrigin[k] > 0) {
      origin = graph.yOrigin[k];
      break;
    }
  r.x = unmapX(graph, px);
  r.y = unmapY(graph, py, origin);
  r.text = "x " + shortNumber(r.x) + "  y " + shortNumber(r.y);

  // The curve whose line passes nearest above or below the pointer.
  const int n = usablePointCount(graph);
  int bestDistance = -1;
  for (int k = 0; k < curves; ++k) {
    if (!curveInUse(graph, k) || !(graph.yOrigin[k] > 0) || graph.curveLabels[k] == kGraphSymbolLabel)
      continue;
    for (int i = 1; i < n; ++i) {
      const GraphPoint& a = graph.points[k][i - 1];
      const GraphPoint& b = graph.points[k][i];
      const std::optional<int> ax = mapX(graph, a.x);
      const std::optional<int> bx = mapX(graph, b.x);
      const std::optional<int> ay = mapY(graph, a.y, graph.yOrigin[k]);
      const std::optional<int> by = mapY(graph, b.y, graph.yOrigin[k]);
      if (!ax || !bx || !ay || !by || *ax == *bx) continue;
      if (px < std::min(*ax, *bx) || px > std::max(*ax, *bx)) continue;
      const double t = static_cast<double>(px - *ax) / (*bx - *ax);
      const int cy = static_cast<int>(std::lround(*ay + t * (*by - *ay)));
      if (cy < top || cy > bottom) continue;
      const int distance = std::abs(cy - py);
      if (bestDistance < 0 || distance < bestDistance) {
        bestDistance = distance;
        r.curve = k;
        r.curveY = graph.yDecades > 0 && a.y > 0 && b.y > 0
                       ? std::pow(10.0, std::log10(a.y) + t * (std::log10(b.y) - std::log10(a.y)))
                       : a.y + t * (b.y - a.y);
      }
      break;
    }
  }
  if (r.curve >= 0) {
    std::string name = trimmedLabel(graph.curveLabels[r.curve]);
    if (isDesignKind(graph.graphKind) || name.empty()) name = "curve";
    r.text += "   " + name + ": " + shortNumber(r.curveY);
  }
  return r;
}

std::string graphFileStem(const GraphState& graph) {
  static constexpr const char* kNames[] = {"graph",
                                           "initial-perm",
                                           "percent-perm",
                                           "percent-perm-ac-flux",
                                           "effective-perm-frequency",
                                           "core-loss-1kHz",
                                           "core-loss-100kHz",
                                           "inductance-vs-current",
                                           "design-graph",
                                           "design-graph"};
  std::string stem = kNames[graph.graphKind <= 9 ? graph.graphKind : 0];
  std::string subject;
  for (const char c : graph.subject) {
    const bool keep = std::isalnum(static_cast<unsigned char>(c)) != 0;
    if (keep)
      subject += c;
    else if (!subject.empty() && subject.back() != '-')
      subject += '-';
  }
  while (!subject.empty() && subject.back() == '-') subject.pop_back();
  if (!subject.empty()) stem += "-" + subject;
  return stem;
}

}  // namespace velquor
