// SPDX-License-Identifier: MIT
#include "display/graph_axes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>

#include "display/graph_layout.h"
#include "toolkit/canvas.h"
#include "util/cformat.h"

namespace velquor {

namespace {

// Grid lines inside each decade of a logarithmic axis, as multiples of the
// decade's first value; the last decade has only its first line.
constexpr double kDecadeMultipliers[] = {1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9};

// A linear axis of thousands of divisions is a solid block of lines and
// text; this many still reads as a grid.
constexpr int kMaxLinearDivisions = 100;
// Decades beyond this many leave lines closer than a pixel on any surface.
constexpr int kMaxDecades = 12;

// Axis values are float products such as 100 x 0.01f; a relative tolerance
// keeps 0.99999998 from falling under the "below 1" format.
constexpr double kTolerance = 1e-6;

// The value at the bottom of a logarithmic y axis: the first curve's, as
// its points are drawn from it (the axis once took the x axis's base,
// which is the same 10 on the graphs that started at 10 mW/cm³).
double logYBottom(const GraphState& graph) {
  for (int k = 0; k < kGraphMaxCurves; ++k)
    if (curveInUse(graph, k) && graph.yOrigin[k] > 0) return graph.yOrigin[k];
  return graph.xBase;
}

bool below(double value, double limit) { return value < limit * (1 - kTolerance); }
bool near(double value, double target) { return std::fabs(value - target) <= std::fabs(target) * kTolerance; }

std::string trimLeadingBlanks(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Values on a crowded axis (a small window, a long text) would run into one
// another; a value that would touch the last one written is left out.
class ValueRun {
 public:
  // Along the x axis: texts left to right, kept a blank's width apart.
  bool fitsAcross(int left, int width, int gap) {
    if (left < lastEnd_ + gap) return false;
    lastEnd_ = left + width;
    return true;
  }
  // Up the y axis: texts bottom to top, not overlapping.
  bool fitsAbove(int top, int height) {
    if (top + height > lastTop_) return false;
    lastTop_ = top;
    return true;
  }

 private:
  int lastEnd_ = std::numeric_limits<int>::min() / 2;
  int lastTop_ = std::numeric_limits<int>::max() / 2;
};

void drawLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.moveTo(x1, y1);
  canvas.lineTo(x2, y2);
}

int drawLinearY(const GraphState& graph, Canvas& canvas) {
  const double yMin = graph.yMin;
  const double yMax = graph.yMax;
  const int c = linearDivisions(yMin, yMax);
  const int decimals = linearLabelDecimals(c, yMin, yMax);
  const int y0 = baseline(graph);
  const int x0 = axisStartX(graph);
  int valuesLeft = x0;
  ValueRun run;
  for (int i = 0; i <= c; ++i) {
    const int y = y0 + (i * graph.ySpan) / c;
    drawLine(canvas, x0, y, graph.right, y);
    const std::string text = linearLabelText(yMin + i * (yMax - yMin) / c, decimals);
    const int width = canvas.textWidth(text);
    const int height = canvas.textHeight(text);
    const int x = std::max(graph.left, static_cast<int>(graph.plotLeft - 1.25 * width));
    if (!run.fitsAbove(y - height / 2, height)) continue;
    canvas.textOut(x, y - height / 2, text);
    valuesLeft = std::min(valuesLeft, x);
  }
  return valuesLeft;
}

int drawLogY(const GraphState& graph, Canvas& canvas) {
  const int decades = graph.yDecades;
  const int y0 = baseline(graph);
  const int yTop = axisTop(graph);
  const int x0 = axisStartX(graph);
  int valuesLeft = x0;
  ValueRun run;
  for (int d = 0; d <= std::min(decades, kMaxDecades); ++d) {
    for (double m : kDecadeMultipliers) {
      if (d == decades && m != 1) break;
      const double v = m * std::pow(10.0, d);
      const int y = static_cast<int>(std::floor(std::log10(v) * graph.ySpan / decades + 0.5 + y0));
      if (y < yTop || y > y0) break;
      drawLine(canvas, x0, y, graph.right, y);
      if (m == 6 || m == 8 || m == 9) continue;
      const std::string text = logYValueText(v * logYBottom(graph));
      const int width = canvas.textWidth(text);
      const int height = canvas.textHeight(text);
      const int x = std::max(graph.left, static_cast<int>(graph.plotLeft - 1.5 * width));
      if (!run.fitsAbove(y - height / 2, height)) continue;
      canvas.textOut(x, y - height / 2, text);
      valuesLeft = std::min(valuesLeft, x);
    }
  }
  return valuesLeft;
}

void drawX(const GraphState& graph, Canvas& canvas, int lineWidth) {
  if (graph.xDecades <= 0) return;  // a linear x axis has no grid of its own
  const int decades = graph.xDecades;
  const int y0 = baseline(graph);
  const int x0 = axisStartX(graph);
  const int gap = canvas.textWidth(" ");
  ValueRun run;
  for (int d = 0; d <= std::min(decades, kMaxDecades); ++d) {
    for (double m : kDecadeMultipliers) {
      if (d == decades && m != 1) break;
      const double v = m * std::pow(10.0, d);
      const int x =
          static_cast<int>(std::floor(std::log10(v) * graph.xSpan / decades + graph.plotLeft + 0.5));
      const bool heavy = m == 1 && (d == 0 || d == decades);
      canvas.setPenWidth((heavy ? 3 : 1) * lineWidth);
      drawLine(canvas, x, graph.top, x, y0);
      if (heavy && d == decades) {
        drawLine(canvas, x0, graph.top, x, graph.top);
        drawLine(canvas, x0, y0, x, y0);
      }
      canvas.setPenWidth(lineWidth);
      if (xValueOmitted(d, m, graph.xBase, decades)) continue;
      // Centred on the line: the blanks that pad the format to three places
      // would push the digits off centre.
      const std::string text = trimLeadingBlanks(xValueText(v * graph.xBase));
      const int width = canvas.textWidth(text);
      if (!run.fitsAcross(x - width / 2, width, gap)) continue;
      canvas.textOut(x - width / 2, y0 + canvas.fontHeight(), text);
    }
  }
}

}  // namespace

int linearDivisions(double yMin, double yMax) {
  double c = 0;
  if (yMin >= 10) {
    c = yMax / yMin > 10 ? std::trunc(yMax / yMin - 1) : std::trunc((yMax - yMin) * 0.2);
    if (c > 27) c = 10;
  } else {
    c = yMax > 120 ? std::trunc(0.05 * yMax) : 10;
    if (yMax > 501) c = std::trunc(0.02 * yMax);
  }
  // An axis narrower than five units above 10 (or upside down) would get no
  // division at all and divide by zero; one division still frames it.
  if (!(c >= 1)) return 1;
  return c > kMaxLinearDivisions ? kMaxLinearDivisions : static_cast<int>(c);
}

int linearLabelDecimals(int divisions, double yMin, double yMax) {
  const double ratio = divisions / (yMax - yMin + 1e-6);
  if (!(ratio > 0) || !std::isfinite(ratio)) return 0;
  const int t = static_cast<int>(std::trunc(std::log10(ratio)));
  return std::clamp(t + 1, 0, 9);
}

std::string linearLabelFormat(int decimals) { return cformat("%%%d.%df", 3, decimals); }

std::string linearLabelText(double value, int decimals) { return cformat("%*.*f", 3, decimals, value); }

std::string logYValueText(double value) {
  if (below(value, 1)) {
    if (!below(value, 0.1)) return cformat("%3.1f", value);
    if (!below(value, 0.01)) return cformat("%4.2f", value);
    return cformat("%5.3f", value);
  }
  if (below(value, 1000)) return cformat("%3.0f", value);
  const double whole = std::floor(value * (1 + kTolerance));
  if (std::fmod(whole, 1000.0) >= 100) return cformat("%3.1fk", value / 1000);
  return cformat("%3.0fk", value / 1000);
}

std::string xValueText(double value) {
  if (below(value, 1)) {
    if (!below(value, 0.1)) return cformat("%3.1f", value);
    if (!below(value, 0.01)) return cformat("%4.2f", value);
    return cformat("%5.3f", value);
  }
  // Thousands and millions keep their tenths where they have any, so 1500
  // reads 1.5k rather than rounding to 2k beside the 2k that follows.
  auto scaled = [](double v, const char* prefix) {
    const double tenths = std::round(v * 10);
    if (std::fmod(tenths, 10.0) != 0) return cformat("%3.1f%s", tenths / 10, prefix);
    return cformat("%3.0f%s", v, prefix);
  };
  if (below(value, 1000)) return cformat("%3.0f", value);
  if (below(value, 1e6)) return scaled(value / 1000, "k");
  return scaled(value / 1e6, "M");
}

bool xValueOmitted(int decade, double multiplier, double xBase, int xDecades) {
  const double v = multiplier * std::pow(10.0, decade);
  if (multiplier == 6 || multiplier == 8 || multiplier == 9) return true;
  if (near(v * xBase, 1.5)) return true;
  if (near(v, 150) || near(v, 400)) return true;
  if (below(xBase, 1)) {
    if (decade == 0 && (multiplier == 1.5 || multiplier == 4)) return true;
    if (decade == 1 && multiplier == 1.5) return true;
  }
  if (xDecades > 3 && multiplier != 1 && multiplier != 3) return true;
  return false;
}

int yValuesReach(const GraphState& graph, Canvas& canvas) {
  if (graph.yMax == graph.yMin) return 0;
  int reach = 0;
  if (graph.yDecades <= 0) {
    const double yMin = graph.yMin;
    const double yMax = graph.yMax;
    const int c = linearDivisions(yMin, yMax);
    const int decimals = linearLabelDecimals(c, yMin, yMax);
    for (int i = 0; i <= c; ++i) {
      const int width = canvas.textWidth(linearLabelText(yMin + i * (yMax - yMin) / c, decimals));
      reach = std::max(reach, static_cast<int>(std::ceil(1.25 * width)));
    }
    return reach;
  }
  for (int d = 0; d <= std::min(graph.yDecades, kMaxDecades); ++d) {
    for (double m : kDecadeMultipliers) {
      if (d == graph.yDecades && m != 1) break;
      if (m == 6 || m == 8 || m == 9) continue;
      const int width = canvas.textWidth(logYValueText(m * std::pow(10.0, d) * logYBottom(graph)));
      reach = std::max(reach, static_cast<int>(std::ceil(1.5 * width)));
    }
  }
  return reach;
}

int drawAxes(const GraphState& graph, Canvas& canvas, int lineWidth) {
  if (graph.yMax == graph.yMin) return axisStartX(graph);
  canvas.setPenColor(colors::kBlack);
  canvas.setFontColor(colors::kBlack);
  canvas.setPenWidth(lineWidth);
  const int valuesLeft = graph.yDecades <= 0 ? drawLinearY(graph, canvas) : drawLogY(graph, canvas);
  drawX(graph, canvas, lineWidth);
  return valuesLeft;
}

}  // namespace velquor
