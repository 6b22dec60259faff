// SPDX-License-Identifier: MIT
#include "display/chart.h"

#include <gtest/gtest.h>

#include <set>

#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

TEST(ChartAxis, TicksAtOneTwoFiveAndTheirTexts) {
  struct Case {
    double low, high;
    bool log;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {0.3, 2.7, false, {"0", "0.5", "1", "1.5", "2", "2.5", "3"}},
      {1000, 2000, false, {"1k", "1.2k", "1.4k", "1.6k", "1.8k", "2k"}},
      {-3, 7, false, {"-4", "-2", "0", "2", "4", "6", "8"}},
      {5, 5, false, {"4.4", "4.6", "4.8", "5", "5.2", "5.4", "5.6"}},
      {3, 450, true, {"1", "10", "100", "1k"}},
      {1.5, 40, true, {"1", "2", "5", "10", "20", "50", "100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
    const AxisScale scale = scaleAxis(c.low, c.high, c.log);
    std::vector<std::string> texts;
    for (const double tick : scale.ticks) texts.push_back(tickText(tick));
    EXPECT_EQ(texts, c.texts);
    EXPECT_LE(scale.low, c.low);
    EXPECT_GE(scale.high, c.high);
  }
}

Chart sampleChart() {
  Chart chart;
  chart.title = "Trade-offs";
  chart.x = {"Price", "$", false};
  chart.y = {"Total loss", "W", false};
  for (int s = 0; s < 6; ++s) {
    ChartSeries series;
    series.name = "grade " + std::to_string(s);
    series.style = SeriesStyle::LinesAndMarkers;
    for (int i = 0; i < 5; ++i) series.points.push_back({double(i), double(s * i), "p" + std::to_string(i)});
    chart.series.push_back(series);
  }
  return chart;
}

TEST(ChartPaint, EverySeriesHasItsOwnColourAndALegendLine) {
  RecordingCanvas canvas(1200, 800);
  const Chart chart = sampleChart();
  paintChart(chart, canvas);
  std::set<std::tuple<int, int, int>> fills;
  for (int s = 0; s < 6; ++s) {
    const Color color = chartSeriesColor(s);
    fills.insert({color.red, color.green, color.blue});
    EXPECT_NE(canvas.findText("grade " + std::to_string(s)), nullptr);
  }
  EXPECT_EQ(fills.size(), 6u);
  EXPECT_NE(canvas.findText("Price ($)"), nullptr);
  EXPECT_NE(canvas.findText("Total loss (W)"), nullptr);
}

TEST(ChartPaint, LinesStayInsideTheFrameAndTextsDoNotOverlap) {
  RecordingCanvas canvas(600, 400);
  Chart chart = sampleChart();
  // A point far outside a log axis' useful range and one that is not positive.
  chart.y.logarithmic = true;
  chart.series[1].points.push_back({2, -5, "negative"});
  const ChartLayout layout = layoutChart(chart, canvas);
  paintChart(chart, canvas);
  int lastX = 0;
  int lastY = 0;
  for (const CanvasOp& op : canvas.ops()) {
    if (op.kind == CanvasOp::Kind::MoveTo) {
      lastX = op.x;
      lastY = op.y;
    }
    if (op.kind != CanvasOp::Kind::LineTo || op.color == colors::kBlack) continue;
    // Curve and grid lines: both ends inside the frame.
    for (const auto& [x, y] : {std::pair{lastX, lastY}, std::pair{op.x, op.y}}) {
      EXPECT_GE(x, layout.plotLeft - 1);
      EXPECT_LE(x, layout.plotRight + 1);
      EXPECT_GE(y, layout.plotTop - 1);
      EXPECT_LE(y, layout.plotBottom + 1);
    }
    lastX = op.x;
    lastY = op.y;
  }
  const std::vector<CanvasOp> texts = canvas.texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const CanvasOp& a = texts[i];
      const CanvasOp& b = texts[j];
      const bool apart = a.x + canvas.textWidth(a.text) <= b.x || b.x + canvas.textWidth(b.text) <= a.x ||
                         a.y + a.fontHeight <= b.y || b.y + b.fontHeight <= a.y;
      EXPECT_TRUE(apart) << '"' << a.text << "\" and \"" << b.text << '"';
    }
  }
}

TEST(ChartPalette, FortyColoursAllDistinctAndNoneNearWhite) {
  std::set<std::tuple<int, int, int>> seen;
  for (int i = 0; i < 40; ++i) {
    const Color color = chartSeriesColor(i);
    seen.insert({color.red, color.green, color.blue});
    EXPECT_LT(color.red + color.green + color.blue, 3 * 235) << i;
  }
  EXPECT_EQ(seen.size(), 40u);
}

TEST(ChartReadout, NamesTheNearestPointOrTheValuesUnderThePointer) {
  RecordingCanvas canvas(1200, 800);
  const Chart chart = sampleChart();
  const ChartLayout layout = layoutChart(chart, canvas);
  const int px = static_cast<int>(chartPixelX(layout, 3));
  const int py = static_cast<int>(chartPixelY(layout, 6));  // grade 2, point 3
  const std::optional<ChartHit> hit = nearestChartPoint(chart, layout, px + 2, py - 2);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->series, 2);
  EXPECT_EQ(hit->point, 3);
  EXPECT_EQ(chartReadout(chart, layout, px, py), "p3 (grade 2): Price 3 $, Total loss 6 W");
  const int emptyX = static_cast<int>(chartPixelX(layout, 0.5));
  const int emptyY = static_cast<int>(chartPixelY(layout, 19));
  EXPECT_EQ(chartReadout(chart, layout, emptyX, emptyY).substr(0, 6), "Price ");
  EXPECT_EQ(chartReadout(chart, layout, 0, 0), "");
}

}  // namespace
}  // namespace velquor
