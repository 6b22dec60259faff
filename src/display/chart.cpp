// SPDX-License-Identifier: MIT
#include "display/chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "util/cformat.h"

namespace velquor {
namespace {

// Okabe and Ito's palette (black left out: the axes use it), then darker
// tones of four of its colours for charts of many grades.
constexpr std::array<Color, 11> kPalette{{{0, 114, 178},
                                          {213, 94, 0},
                                          {0, 158, 115},
                                          {204, 121, 167},
                                          {230, 159, 0},
                                          {86, 180, 233},
                                          {153, 142, 0},
                                          {0, 70, 110},
                                          {140, 50, 0},
                                          {0, 95, 70},
                                          {120, 60, 100}}};

constexpr Color kGridColor{220, 220, 220};
constexpr Color kMarkerColor = colors::kBlack;

// Position along the axis before scaling to pixels, which is decades on a logarithmic axis. The
// callers that pass chart data test it with drawable first, because log10 gives minus infinity for
// zero and NaN for a negative number.
double toAxis(const AxisScale& scale, double value) { return scale.logarithmic ? std::log10(value) : value; }

// Guards the pixel conversions. NaN and infinities are refused on both kinds of axis, zero and
// negative values on a logarithmic one, since none of them has a pixel that could be rounded to an
// int.
bool drawable(const AxisScale& scale, double value) {
  return std::isfinite(value) && (!scale.logarithmic || value > 0);
}

// Liang and Barsky's clipping of the segment (x0,y0)-(x1,y1) to the frame;
// false when nothing of it lies inside.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top, double right,
                 double bottom) {
  // t0 and t1 bound the part kept, as fractions of the segment. With x from -10 to 30 and a frame
  // from 0 to 20, the left edge gives t = -10 / -40 = 0.25 and the right edge 30 / 40 = 0.75, so x
  // is cut to 0..20.
  double t0 = 0;
  double t1 = 1;
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const std::array<double, 4> p{-dx, dx, -dy, dy};
  const std::array<double, 4> q{x0 - left, right - x0, y0 - top, bottom - y0};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge, so there is nothing to divide by. Either it lies
    // wholly beyond the edge and is dropped, or the edge sets no limit on it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // With negative p the segment enters across this edge, which can only move the start later.
    // With positive p it leaves, which can only move the end earlier. Once start passes end,
    // nothing is left inside.
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // The start is copied because x0 and y0 are overwritten before x1 and y1 are worked out from the
  // same start.
  const double sx = x0;
  const double sy = y0;
  x0 = sx + t0 * dx;
  y0 = sy + t0 * dy;
  x1 = sx + t1 * dx;
  y1 = sy + t1 * dy;
  return true;
}

// Top of the y axis title, below the chart title if there is one. layoutChart reserves the room
// and paintFrameAndTitles writes the text with this one rule, so they must keep sharing it. With
// font 12 it gives 3 without a title and 18 with one.
int yTitleTop(const Chart& chart, int font) {
  const int gap = font / 2;
  return chart.title.empty() ? gap / 2 : gap / 2 + font + gap / 2;
}

int rounded(double value) { return static_cast<int>(std::lround(value)); }

void drawLine(Canvas& canvas, double x0, double y0, double x1, double y1) {
  canvas.moveTo(rounded(x0), rounded(y0));
  canvas.lineTo(rounded(x1), rounded(y1));
}

// The far side is the near side plus size, not centre plus half, so an odd size keeps its full
// width. Size 5 at cx 10 runs from 8 to 13.
void drawSquare(Canvas& canvas, int cx, int cy, int size, Color fill) {
  const int half = size / 2;
  canvas.fillRect(cx - half, cy - half, cx - half + size, cy - half + size, fill);
}

// A shape filled row by row: `halfWidth(dy)` is its half width dy rows
// from the centre, dy from -half to half.
template <typename HalfWidth>
void fillRows(Canvas& canvas, int cx, int cy, int half, Color fill, HalfWidth halfWidth) {
  // Each row is one pixel high and 2w + 1 wide, so a half width of 0 still leaves a single pixel
  // at the tip. A negative half width skips the row.
  for (int dy = -half; dy <= half; ++dy) {
    const int w = halfWidth(dy);
    if (w >= 0) canvas.fillRect(cx - w, cy + dy, cx + w + 1, cy + dy + 1, fill);
  }
}

void drawPolyline(Canvas& canvas, std::initializer_list<std::pair<int, int>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    if (first) {
      canvas.moveTo(x, y);
    } else {
      canvas.lineTo(x, y);
    }
    first = false;
  }
}

// One point of a series in its shape and colour; the pen is left in `color`.
void drawMarker(Canvas& canvas, MarkerShape shape, int cx, int cy, int size, Color color) {
  // At least 1, so that a tiny size still gives the shapes built on half some extent.
  const int half = std::max(1, size / 2);
  canvas.setPenColor(color);
  switch (shape) {
    case MarkerShape::Square:
      drawSquare(canvas, cx, cy, size, color);
      break;
    case MarkerShape::Diamond:
      // With half 3 the half widths run 0, 1, 2, 3, 2, 1, 0 from top to bottom.
      fillRows(canvas, cx, cy, half, color, [half](int dy) { return half - std::abs(dy); });
      break;
    case MarkerShape::TriangleUp:
      // The half width grows by one every second row, so the base comes out about as wide as the
      // shape is high. Half 3 gives 0, 0, 1, 1, 2, 2, 3.
      fillRows(canvas, cx, cy, half, color, [half](int dy) { return (dy + half) / 2; });
      break;
    case MarkerShape::TriangleDown:
      fillRows(canvas, cx, cy, half, color, [half](int dy) { return (half - dy) / 2; });
      break;
    case MarkerShape::Cross:
      // The crosses and open shapes are pen strokes, unlike the filled ones above. Only the colour
      // is set here, so their thickness is whatever pen width the caller has left on the canvas.
      drawPolyline(canvas, {{cx - half, cy - half}, {cx + half, cy + half}});
      drawPolyline(canvas, {{cx - half, cy + half}, {cx + half, cy - half}});
      break;
    case MarkerShape::Plus:
      drawPolyline(canvas, {{cx - half, cy}, {cx + half, cy}});
      drawPolyline(canvas, {{cx, cy - half}, {cx, cy + half}});
      break;
    case MarkerShape::OpenSquare:
      drawPolyline(canvas, {{cx - half, cy - half},
                            {cx + half, cy - half},
                            {cx + half, cy + half},
                            {cx - half, cy + half},
                            {cx - half, cy - half}});
      break;
    case MarkerShape::OpenDiamond:
      drawPolyline(canvas,
                   {{cx, cy - half}, {cx + half, cy}, {cx, cy + half}, {cx - half, cy}, {cx, cy - half}});
      break;
    case MarkerShape::OpenTriangle:
      drawPolyline(canvas,
                   {{cx, cy - half}, {cx + half, cy + half}, {cx - half, cy + half}, {cx, cy - half}});
      break;
  }
}

// A line in the series' dash: pieces of `on` pixels `off` apart.
void drawDashedLine(Canvas& canvas, double x0, double y0, double x1, double y1, LineDash dash,
                    int lineWidth) {
  if (dash == LineDash::Solid) {
    canvas.moveTo(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)));
    canvas.lineTo(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    return;
  }
  // Dash lengths grow with the line width so the pattern keeps its look on large canvases. At
  // width 2 a Dashed line has 12 pixels on and 8 off.
  const double unit = std::max(1, lineWidth);
  const double on = (dash == LineDash::Dashed ? 6 : 1.5) * unit;
  const double off = (dash == LineDash::Dashed ? 4 : 3) * unit;
  const double length = std::hypot(x1 - x0, y1 - y0);
  // A segment without length would divide by zero below. The negated test also turns away a NaN
  // length.
  if (!(length > 0)) return;
  // Pieces are placed by distance from the start, and the last one is cut at the segment's end. A
  // Dashed line of length 25 at width 1 gives 0-6, 10-16 and 20-25. The pattern starts afresh on
  // each call.
  for (double at = 0; at < length; at += on + off) {
    const double end = std::min(length, at + on);
    canvas.moveTo(static_cast<int>(std::lround(x0 + (x1 - x0) * at / length)),
                  static_cast<int>(std::lround(y0 + (y1 - y0) * at / length)));
    canvas.lineTo(static_cast<int>(std::lround(x0 + (x1 - x0) * end / length)),
                  static_cast<int>(std::lround(y0 + (y1 - y0) * end / length)));
  }
}

void drawOutline(Canvas& canvas, int cx, int cy, int size) {
  const int half = size / 2;
  canvas.moveTo(cx - half, cy - half);
  canvas.lineTo(cx + half, cy - half);
  canvas.lineTo(cx + half, cy + half);
  canvas.lineTo(cx - half, cy + half);
  canvas.lineTo(cx - half, cy - half);
}

void drawCross(Canvas& canvas, int cx, int cy, int arm) {
  canvas.moveTo(cx - arm, cy - arm);
  canvas.lineTo(cx + arm, cy + arm);
  canvas.moveTo(cx - arm, cy + arm);
  canvas.lineTo(cx + arm, cy - arm);
}

// The frame's own edges count as inside, so a point lying exactly on the axis limit is still
// drawn.
bool insideFrame(const ChartLayout& layout, double px, double py) {
  return px >= layout.plotLeft && px <= layout.plotRight && py >= layout.plotTop && py <= layout.plotBottom;
}

// One colour per series, in series order. The index moves on even when a series brings its own
// colour, so setting one does not shift the palette colours of the others. Three series of which
// the second shares get indexes 0, 0 and 1.
std::vector<Color> seriesColors(const Chart& chart) {
  std::vector<Color> result;
  int colorIndex = -1;
  for (const ChartSeries& series : chart.series) {
    // The index starts at -1, so a first series marked as sharing still takes colour 0, having no
    // predecessor.
    if (!series.sharesPreviousColor || colorIndex < 0) ++colorIndex;
    result.push_back(series.color ? *series.color : chartSeriesColor(colorIndex));
  }
  return result;
}

// One legend line: the series' colour, marker and dash, or the cross of the marked point.
struct LegendEntry {
  std::string name;
  Color color;
  // Points into the chart's own series list, so the entries must not outlive the chart or a change
  // to that list.
  const ChartSeries* series = nullptr;  // null: the marked point
};

// Used both by layoutChart to measure the legend and by paintLegend to draw it, which keeps the
// reserved room and the lines drawn in step. A series sharing the previous colour gets no line of
// its own, unless it is the first.
std::vector<LegendEntry> legendEntries(const Chart& chart) {
  std::vector<LegendEntry> entries;
  const std::vector<Color> colorsOf = seriesColors(chart);
  for (std::size_t s = 0; s < chart.series.size(); ++s) {
    const ChartSeries& series = chart.series[s];
    if (s == 0 || !series.sharesPreviousColor) entries.push_back({series.name, colorsOf[s], &series});
  }
  if (chart.marker) entries.push_back({chart.markerName, kMarkerColor, nullptr});
  return entries;
}

std::string valueText(double value, const ChartAxis& axis) {
  std::string text = cformat("%.4g", value);
  if (!axis.unit.empty()) text += " " + axis.unit;
  return text;
}

// One cell of a canvas: drawing shifted to the cell's corner, its size
// the cell's.
class CellCanvas final : public Canvas {
 public:
  // Only positions are shifted. Font, pen and colours go straight to the whole canvas, so a
  // setting made in one cell is still in force in the next. Nothing is clipped to the cell, and
  // the whole canvas must outlive this object.
  CellCanvas(Canvas& whole, int left, int top, int width, int height)
      : whole_(whole), left_(left), top_(top), width_(width), height_(height) {}
  void textOut(int x, int y, std::string_view text) override { whole_.textOut(x + left_, y + top_, text); }
  int textWidth(std::string_view text) override { return whole_.textWidth(text); }
  int textHeight(std::string_view text) override { return whole_.textHeight(text); }
  int fontHeight() const override { return whole_.fontHeight(); }
  void setFontHeight(int pixels) override { whole_.setFontHeight(pixels); }
  int fontSize() const override { return whole_.fontSize(); }
  void setFontSize(int points) override { whole_.setFontSize(points); }
  void setFontColor(Color color) override { whole_.setFontColor(color); }
  void setPenColor(Color color) override { whole_.setPenColor(color); }
  int penWidth() const override { return whole_.penWidth(); }
  void setPenWidth(int pixels) override { whole_.setPenWidth(pixels); }
  void moveTo(int x, int y) override { whole_.moveTo(x + left_, y + top_); }
  void lineTo(int x, int y) override { whole_.lineTo(x + left_, y + top_); }
  void fillRect(int left, int top, int right, int bottom, Color color) override {
    whole_.fillRect(left + left_, top + top_, right + left_, bottom + top_, color);
  }
  // The cell's own size, which makes layoutChart fit its fonts and margins to the cell instead of
  // the whole canvas.
  int width() const override { return width_; }
  int height() const override { return height_; }

 private:
  Canvas& whole_;
  int left_;
  int top_;
  int width_;
  int height_;
};

}  // namespace

// Cells are filled row by row. Five charts in 2 columns on 800 by 600 need 3 rows of 400 by 200
// cells, and index 3 lands at left 400, top 200. Columns below 1 count as 1, and no charts still
// give one row, so neither division is by zero.
ChartCell chartGridCell(int count, int columns, int width, int height, int index) {
  columns = std::max(1, columns);
  const int rows = std::max(1, (count + columns - 1) / columns);
  ChartCell cell;
  cell.width = width / columns;
  cell.height = height / rows;
  cell.left = (index % columns) * cell.width;
  cell.top = (index / columns) * cell.height;
  return cell;
}

void paintChartGrid(const std::vector<Chart>& charts, int columns, Canvas& canvas) {
  // Whole-number cell sizes can leave a strip at the right and bottom, and the last row can have
  // empty cells. No chart paints those, so the full canvas is whitened first.
  canvas.fillRect(0, 0, canvas.width(), canvas.height(), colors::kWhite);
  const int count = static_cast<int>(charts.size());
  for (int i = 0; i < count; ++i) {
    const ChartCell place = chartGridCell(count, columns, canvas.width(), canvas.height(), i);
    CellCanvas cell(canvas, place.left, place.top, place.width, place.height);
    paintChart(charts[static_cast<std::size_t>(i)], cell);
  }
}

// Must divide the canvas exactly as paintChartGrid does for hits to match the picture. Each layout
// is in its cell's coordinates, so a pixel of the whole canvas needs the cell's left and top taken
// off before it is used with one. The canvas is needed to measure text, and its font height is
// changed.
std::vector<ChartLayout> layoutChartGrid(const std::vector<Chart>& charts, int columns, Canvas& canvas) {
  std::vector<ChartLayout> layouts;
  const int count = static_cast<int>(charts.size());
  for (int i = 0; i < count; ++i) {
    const ChartCell place = chartGridCell(count, columns, canvas.width(), canvas.height(), i);
    CellCanvas cell(canvas, place.left, place.top, place.width, place.height);
    layouts.push_back(layoutChart(charts[static_cast<std::size_t>(i)], cell));
  }
  return layouts;
}

Color chartSeriesColor(int index) {
  if (index < 0) index = 0;
  if (index < static_cast<int>(kPalette.size())) return kPalette[static_cast<std::size_t>(index)];
  // Beyond the palette (a selector chart of every grade): hues a golden
  // angle apart, in two brightnesses, so that no two neighbours match.
  const double hue = std::fmod(index * 137.50776, 360.0) / 60.0;
  // Index 12 has hue 210 degrees and the darker value 0.55. Chroma is then 0.44 and the middle
  // channel about 0.22, and with 0.11 added to each the colour is (28, 84, 140).
  const double value = index % 2 == 0 ? 0.55 : 0.8;
  const double saturation = 0.8;
  const double chroma = value * saturation;
  const double x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
      break;
  }
  // Added to all three channels to lift the strongest one to the wanted brightness. That is at
  // most 0.8, or 204 of 255, so the narrowing to eight bits cannot overflow.
  const double m = value - chroma;
  auto channel = [m](double c) { return static_cast<std::uint8_t>(std::lround((c + m) * 255)); };
  return {channel(r), channel(g), channel(b)};
}

AxisScale scaleAxis(double low, double high, bool logarithmic) {
  AxisScale scale;
  scale.logarithmic = logarithmic;
  if (logarithmic) {
    // A logarithmic axis cannot start at zero or below, so low falls back to a tenth of high, or
    // to 1 when high is no use either. The negated tests catch NaN as well.
    if (!(low > 0)) low = high > 0 ? high / 10 : 1;
    if (!(high > 0)) high = low * 10;
    double lowDecade = std::floor(std::log10(low));
    double highDecade = std::ceil(std::log10(high));
    // Limits both on the same power of ten would give an axis of no length, and the pixel
    // conversions divide by that length. 100 to 100 becomes 100 to 1000.
    if (highDecade <= lowDecade) highDecade = lowDecade + 1;
    scale.low = std::pow(10.0, lowDecade);
    scale.high = std::pow(10.0, highDecade);
    // Under three decades the powers of ten alone are too sparse, so 2 and 5 are added between
    // them. 30 to 400 gives 10, 20, 50, 100, 200, 500, 1000, while 30 to 4000 gives just 10, 100,
    // 1000, 10000.
    const bool fine = highDecade - lowDecade < 3;
    for (double decade = lowDecade; decade <= highDecade; ++decade) {
      const double base = std::pow(10.0, decade);
      scale.ticks.push_back(base);
      if (fine && decade < highDecade) {
        scale.ticks.push_back(2 * base);
        scale.ticks.push_back(5 * base);
      }
    }
    return scale;
  }
  if (!std::isfinite(low) || !std::isfinite(high)) low = 0, high = 1;
  if (high < low) std::swap(low, high);
  // A single value is given a tenth of its size on either side, so 50 becomes 45 to 55. Zero has
  // no size to take a tenth of and gets 1 each way.
  if (high == low) {
    const double pad = low == 0 ? 1 : std::fabs(low) * 0.1;
    low -= pad;
    high += pad;
  }
  // About five to ten divisions at 1, 2 or 5 times a power of ten.
  const double rough = (high - low) / 6;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = power;
  for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
    step = multiple * power;
    if (step >= rough) break;
  }
  scale.low = std::floor(low / step) * step;
  scale.high = std::ceil(high / step) * step;
  // The division can come out a hair under a whole number, so it is rounded rather than truncated.
  // Each tick is then computed from its index, which keeps rounding errors from adding up along
  // the axis.
  const int count = static_cast<int>(std::lround((scale.high - scale.low) / step));
  for (int i = 0; i <= count; ++i) {
    double tick = scale.low + i * step;
    // A tick meant to be zero can come out as a tiny remainder and would be written as something
    // like 1.388e-17.
    if (std::fabs(tick) < step * 1e-9) tick = 0;
    scale.ticks.push_back(tick);
  }
  return scale;
}

// Four significant digits with a suffix chosen by size, whatever the sign. 1500 reads 1.5k,
// 2500000 reads 2.5M.
std::string tickText(double value) {
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e6) return cformat("%.4gM", value / 1e6);
  if (magnitude >= 1e3) return cformat("%.4gk", value / 1e3);
  return cformat("%.4g", value);
}

std::string axisTitle(const ChartAxis& axis) {
  return axis.unit.empty() ? axis.quantity : axis.quantity + " (" + axis.unit + ")";
}

ChartLayout layoutChart(const Chart& chart, Canvas& canvas) {
  ChartLayout layout;
  // The font follows the tighter of height and width, with a floor of 10. A canvas 900 wide and
  // 600 high gives 12. It has to be set before any text is measured below, and it stays set,
  // because the paint functions read it back from the canvas.
  const int font = std::max(10, std::min(canvas.height() / 50, canvas.width() / 75));
  canvas.setFontHeight(font);
  layout.lineWidth = std::max(1, canvas.height() / 800);
  layout.markerSize = std::max(5, font / 2);

  // The limits start inside out, so the first usable value sets both low and high.
  double xLow = std::numeric_limits<double>::infinity();
  double xHigh = -xLow;
  double yLow = xLow;
  double yHigh = -xLow;
  // x and y are judged separately, so a point whose y cannot be shown still widens the x range.
  auto include = [&](const ChartPoint& point) {
    if (std::isfinite(point.x) && (!chart.x.logarithmic || point.x > 0)) {
      xLow = std::min(xLow, point.x);
      xHigh = std::max(xHigh, point.x);
    }
    if (std::isfinite(point.y) && (!chart.y.logarithmic || point.y > 0)) {
      yLow = std::min(yLow, point.y);
      yHigh = std::max(yHigh, point.y);
    }
  };
  for (const ChartSeries& series : chart.series)
    for (const ChartPoint& point : series.points) include(point);
  if (chart.marker) include(*chart.marker);
  if (!(xLow <= xHigh)) xLow = xHigh = chart.x.logarithmic ? 1 : 0;
  if (!(yLow <= yHigh)) yLow = yHigh = chart.y.logarithmic ? 1 : 0;
  layout.xScale = scaleAxis(xLow, xHigh, chart.x.logarithmic);
  layout.yScale = scaleAxis(yLow, yHigh, chart.y.logarithmic);

  int yTickWidth = 0;
  for (const double tick : layout.yScale.ticks)
    yTickWidth = std::max(yTickWidth, canvas.textWidth(tickText(tick)));
  const std::vector<LegendEntry> entries = legendEntries(chart);
  int entryWidth = 0;
  for (const auto& entry : entries)
    entryWidth = std::max(entryWidth, canvas.textWidth(entry.name) + 2 * font);
  const int gap = font / 2;
  layout.plotLeft = gap + font + gap + yTickWidth + gap;
  // Above the frame: the title, then the y axis title, then half a tick text.
  layout.plotTop = yTitleTop(chart, font) + font + gap / 2 + font / 2 + 1;
  int legendWidth = 0;
  if (!entries.empty()) {
    // A long legend (a series per family and grade) takes more columns
    // rather than running past the canvas's bottom.
    const int count = static_cast<int>(entries.size());
    // The row height of the legend, which paintLegend works out again from the font. Both must
    // change together.
    const int step = font + gap / 2;
    // On a canvas 600 high with font 12 and plotTop 40, a row takes 15 pixels and 36 rows fit.
    // Forty entries then need 2 columns, and the rows are worked out again as 20 so the columns
    // come out even.
    const int fitting = std::max(1, (canvas.height() - gap - layout.plotTop) / step);
    const int columns = (count + fitting - 1) / fitting;
    layout.legendRows = (count + columns - 1) / columns;
    layout.legendColumnWidth = entryWidth + gap;
    legendWidth = columns * entryWidth + (columns - 1) * gap;
    layout.legendWidth = legendWidth;
    layout.legendHeight = layout.legendRows * step;
  }
  layout.plotRight = canvas.width() - gap - (legendWidth > 0 ? legendWidth + 2 * gap : 0);
  // Leaves room under the frame for the tick texts and, below them, the x axis title.
  layout.plotBottom = canvas.height() - (gap + font + gap + font + gap);
  // On a very small canvas the margins could exceed the size. Ten pixels are kept so that the
  // frame does not turn inside out and chartValueX and chartValueY have a width and height to
  // divide by. The legend is placed after this, from the final right edge.
  layout.plotRight = std::max(layout.plotRight, layout.plotLeft + 10);
  layout.plotBottom = std::max(layout.plotBottom, layout.plotTop + 10);
  layout.legendLeft = layout.plotRight + 2 * gap;
  layout.legendTop = layout.plotTop;
  return layout;
}

// The result is neither rounded nor held to the frame, so callers clip or test it themselves. On a
// logarithmic axis from 10 to 1000 with the frame from 60 to 460, the value 100 is halfway and
// lands on 260.
double chartPixelX(const ChartLayout& layout, double x) {
  const double low = toAxis(layout.xScale, layout.xScale.low);
  const double high = toAxis(layout.xScale, layout.xScale.high);
  return layout.plotLeft +
         (toAxis(layout.xScale, x) - low) / (high - low) * (layout.plotRight - layout.plotLeft);
}

// Pixels count downwards while values grow upwards, so the distance is taken off the bottom edge.
double chartPixelY(const ChartLayout& layout, double y) {
  const double low = toAxis(layout.yScale, layout.yScale.low);
  const double high = toAxis(layout.yScale, layout.yScale.high);
  return layout.plotBottom -
         (toAxis(layout.yScale, y) - low) / (high - low) * (layout.plotBottom - layout.plotTop);
}

// The reverse of chartPixelX, interpolating in decades on a logarithmic axis and then raising ten
// to the result. A pixel outside the frame gives a value beyond the axis limits.
double chartValueX(const ChartLayout& layout, double pixel) {
  const double low = toAxis(layout.xScale, layout.xScale.low);
  const double high = toAxis(layout.xScale, layout.xScale.high);
  const double value = low + (pixel - layout.plotLeft) / (layout.plotRight - layout.plotLeft) * (high - low);
  return layout.xScale.logarithmic ? std::pow(10.0, value) : value;
}

double chartValueY(const ChartLayout& layout, double pixel) {
  const double low = toAxis(layout.yScale, layout.yScale.low);
  const double high = toAxis(layout.yScale, layout.yScale.high);
  const double value =
      low + (layout.plotBottom - pixel) / (layout.plotBottom - layout.plotTop) * (high - low);
  return layout.yScale.logarithmic ? std::pow(10.0, value) : value;
}

namespace {

// Grid and tick texts; a tick text that would run into the one before is left out.
void paintGrid(const ChartLayout& layout, Canvas& canvas) {
  // Relies on layoutChart having set the font height on this same canvas, since the spacing here
  // has to match the margins it reserved.
  const int font = canvas.fontHeight();
  const int gap = font / 2;
  canvas.setPenWidth(layout.lineWidth);
  canvas.setPenColor(kGridColor);
  for (const double tick : layout.xScale.ticks)
    drawLine(canvas, chartPixelX(layout, tick), layout.plotTop, chartPixelX(layout, tick), layout.plotBottom);
  for (const double tick : layout.yScale.ticks)
    drawLine(canvas, layout.plotLeft, chartPixelY(layout, tick), layout.plotRight, chartPixelY(layout, tick));
  // Starts so low that the first text has nothing to run into.
  int lastRight = std::numeric_limits<int>::min();
  for (const double tick : layout.xScale.ticks) {
    const std::string text = tickText(tick);
    const int width = canvas.textWidth(text);
    const int left = rounded(chartPixelX(layout, tick)) - width / 2;
    // Only the text is dropped, since the grid line is already drawn. With a gap of 6 and the last
    // text ending at 100, one starting at 103 is left out and one starting at 104 is written.
    if (left <= lastRight + gap / 2) continue;
    canvas.textOut(left, layout.plotBottom + gap / 2, text);
    lastRight = left + width;
  }
  // The y ticks climb from the bottom, so their tops get smaller and the test runs the other way
  // from the x texts. Texts that just touch are kept.
  int lastTop = std::numeric_limits<int>::max();
  for (const double tick : layout.yScale.ticks) {
    const std::string text = tickText(tick);
    const int top = rounded(chartPixelY(layout, tick)) - font / 2;
    if (top + font > lastTop) continue;
    canvas.textOut(layout.plotLeft - gap - canvas.textWidth(text), top, text);
    lastTop = top;
  }
}

// Frame, titles.
void paintFrameAndTitles(const Chart& chart, const ChartLayout& layout, Canvas& canvas) {
  const int font = canvas.fontHeight();
  const int gap = font / 2;
  canvas.setPenColor(colors::kBlack);
  canvas.moveTo(layout.plotLeft, layout.plotTop);
  canvas.lineTo(layout.plotRight, layout.plotTop);
  canvas.lineTo(layout.plotRight, layout.plotBottom);
  canvas.lineTo(layout.plotLeft, layout.plotBottom);
  canvas.lineTo(layout.plotLeft, layout.plotTop);
  if (!chart.title.empty())
    canvas.textOut((layout.plotLeft + layout.plotRight - canvas.textWidth(chart.title)) / 2, gap / 2,
                   chart.title);
  const std::string xTitle = axisTitle(chart.x);
  canvas.textOut((layout.plotLeft + layout.plotRight - canvas.textWidth(xTitle)) / 2,
                 layout.plotBottom + gap + font + gap / 2, xTitle);
  // The canvas writes no rotated text: the y title stands above the tick texts.
  const std::string yTitle = axisTitle(chart.y);
  canvas.textOut(gap, yTitleTop(chart, font), yTitle);
}

// Series, clipped to the frame.
void paintSeries(const Chart& chart, const ChartLayout& layout, Canvas& canvas) {
  const std::vector<Color> colorsOf = seriesColors(chart);
  for (std::size_t s = 0; s < chart.series.size(); ++s) {
    const ChartSeries& series = chart.series[s];
    const Color color = colorsOf[s];
    canvas.setPenColor(color);
    if (series.style != SeriesStyle::Markers) {
      canvas.setPenWidth(2 * layout.lineWidth);
      for (std::size_t i = 1; i < series.points.size(); ++i) {
        const ChartPoint& a = series.points[i - 1];
        const ChartPoint& b = series.points[i];
        // One unusable end drops the segment, so bad data leaves a gap in the line instead of
        // being bridged by its neighbours.
        if (!drawable(layout.xScale, a.x) || !drawable(layout.yScale, a.y) || !drawable(layout.xScale, b.x) ||
            !drawable(layout.yScale, b.y))
          continue;
        double x0 = chartPixelX(layout, a.x);
        double y0 = chartPixelY(layout, a.y);
        double x1 = chartPixelX(layout, b.x);
        double y1 = chartPixelY(layout, b.y);
        // Clipping is done on the unrounded pixels, so the visible part keeps the slope of the
        // full segment.
        if (clipSegment(x0, y0, x1, y1, layout.plotLeft, layout.plotTop, layout.plotRight, layout.plotBottom))
          drawDashedLine(canvas, x0, y0, x1, y1, series.dash, layout.lineWidth);
      }
      // Back to the thin pen, since the open markers below and the series that follow draw with
      // the current width.
      canvas.setPenWidth(layout.lineWidth);
    }
    if (series.style == SeriesStyle::Lines) continue;
    for (const ChartPoint& point : series.points) {
      if (!drawable(layout.xScale, point.x) || !drawable(layout.yScale, point.y)) continue;
      const double px = chartPixelX(layout, point.x);
      const double py = chartPixelY(layout, point.y);
      // A marker is kept or dropped by its centre and is not clipped, so one on the edge can reach
      // past the frame.
      if (!insideFrame(layout, px, py)) continue;
      // A highlighted point is a square of twice the marker size outlined in black, whatever
      // marker its series has. The pen then goes back to the series' colour.
      if (point.highlighted) {
        drawSquare(canvas, rounded(px), rounded(py), 2 * layout.markerSize, color);
        canvas.setPenColor(colors::kBlack);
        drawOutline(canvas, rounded(px), rounded(py), 2 * layout.markerSize);
        canvas.setPenColor(color);
      } else {
        drawMarker(canvas, series.marker, rounded(px), rounded(py), layout.markerSize, color);
      }
    }
  }
}

// The chart's marked point, a cross.
void paintMarkedPoint(const Chart& chart, const ChartLayout& layout, Canvas& canvas) {
  if (chart.marker && drawable(layout.xScale, chart.marker->x) && drawable(layout.yScale, chart.marker->y)) {
    const double px = chartPixelX(layout, chart.marker->x);
    const double py = chartPixelY(layout, chart.marker->y);
    // The marked point was counted in layoutChart's ranges, so with a layout of the same chart a
    // drawable one falls within the axis limits.
    if (insideFrame(layout, px, py)) {
      canvas.setPenColor(kMarkerColor);
      canvas.setPenWidth(2 * layout.lineWidth);
      drawCross(canvas, rounded(px), rounded(py), layout.markerSize);
      canvas.setPenWidth(layout.lineWidth);
    }
  }
}

// Legend: a swatch and the series name, one line each.
void paintLegend(const Chart& chart, const ChartLayout& layout, Canvas& canvas) {
  const int font = canvas.fontHeight();
  const int gap = font / 2;
  const std::vector<LegendEntry> entries = legendEntries(chart);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const LegendEntry& entry = entries[i];
    // Entries run down a column before starting the next. With 20 rows, entry 25 is in the second
    // column, sixth row. The floor of 1 keeps a layout without legend rows from dividing by zero.
    const int rows = std::max(1, layout.legendRows);
    const int left = layout.legendLeft + static_cast<int>(i) / rows * layout.legendColumnWidth;
    const int top = layout.legendTop + static_cast<int>(i) % rows * (font + gap / 2);
    const int cx = left + font / 2;
    const int cy = top + font / 2;
    if (entry.series == nullptr || entry.series->marker == MarkerShape::Square) {
      drawSquare(canvas, cx, cy, font * 2 / 3, entry.color);
    } else {
      // A series told apart by its marker and dash shows both.
      if (entry.series->style != SeriesStyle::Markers) {
        canvas.setPenWidth(layout.lineWidth);
        drawDashedLine(canvas, cx - font / 2, cy, cx + font / 2, cy, entry.series->dash, 1);
      }
      drawMarker(canvas, entry.series->marker, cx, cy, font * 2 / 3, entry.color);
    }
    // The text begins one font height and a quarter past the entry's left edge, which fits in the
    // two font heights layoutChart adds to the widest name.
    canvas.textOut(left + font + gap / 2, top, entry.name);
  }
}

}  // namespace

// The order matters. The layout comes first because it sets the font that everything after it
// measures with, and the white fill wipes what was there. The frame then covers the grid's ends,
// the series lie over both, and the marked point goes over the series.
void paintChart(const Chart& chart, Canvas& canvas) {
  const ChartLayout layout = layoutChart(chart, canvas);
  canvas.fillRect(0, 0, canvas.width(), canvas.height(), colors::kWhite);
  canvas.setFontColor(colors::kBlack);
  paintGrid(layout, canvas);
  paintFrameAndTitles(chart, layout, canvas);
  paintSeries(chart, layout, canvas);
  paintMarkedPoint(chart, layout, canvas);
  paintLegend(chart, layout, canvas);
}

// The pixel must be in the layout's own coordinates. Empty is returned when no drawable point lies
// within the radius.
std::optional<ChartHit> nearestChartPoint(const Chart& chart, const ChartLayout& layout, int px, int py,
                                          int radius) {
  std::optional<ChartHit> best;
  // Squared distances are compared, which needs no square root. A radius of 8 allows 64, so 6
  // across and 5 down (61) is a hit while 6 and 6 (72) is not.
  double bestDistance = static_cast<double>(radius) * radius;
  // Series that show markers are searched first, and those drawn as lines only when that finds
  // nothing. A visible marker in reach therefore wins over a nearer bare vertex of a line.
  for (int pass = 0; pass < 2 && !best; ++pass) {
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
      const ChartSeries& series = chart.series[s];
      const bool lines = series.style == SeriesStyle::Lines;
      if (lines != (pass == 1)) continue;
      for (std::size_t i = 0; i < series.points.size(); ++i) {
        const ChartPoint& point = series.points[i];
        if (!drawable(layout.xScale, point.x) || !drawable(layout.yScale, point.y)) continue;
        const double dx = chartPixelX(layout, point.x) - px;
        const double dy = chartPixelY(layout, point.y) - py;
        const double distance = dx * dx + dy * dy;
        // Equal distances go to the later point, the one painted on top, and a point exactly at
        // the radius still counts.
        if (distance <= bestDistance) {
          bestDistance = distance;
          best = ChartHit{static_cast<int>(s), static_cast<int>(i)};
        }
      }
    }
  }
  return best;
}

// Describes the nearest point if one is in reach, otherwise the axis values under the pixel. The
// frame is tested after the search, so a point on the edge can be picked from just outside.
std::string chartReadout(const Chart& chart, const ChartLayout& layout, int px, int py) {
  if (const std::optional<ChartHit> hit = nearestChartPoint(chart, layout, px, py)) {
    const ChartSeries& series = chart.series[static_cast<std::size_t>(hit->series)];
    const ChartPoint& point = series.points[static_cast<std::size_t>(hit->point)];
    // The point's name leads and the series follows in brackets only if both are set and differ,
    // so the same name is not written twice.
    std::string text = point.name.empty() ? series.name : point.name;
    if (!series.name.empty() && !point.name.empty() && series.name != point.name)
      text += " (" + series.name + ")";
    return text + ": " + chart.x.quantity + " " + valueText(point.x, chart.x) + ", " + chart.y.quantity +
           " " + valueText(point.y, chart.y);
  }
  if (!insideFrame(layout, px, py)) return "";
  // No point is near, so the pixel is turned back into values, which are as coarse as one pixel
  // and then written to four digits.
  return chart.x.quantity + " " + valueText(chartValueX(layout, px), chart.x) + ", " + chart.y.quantity +
         " " + valueText(chartValueY(layout, py), chart.y);
}

}  // namespace velquor
