// SPDX-License-Identifier: MIT
#include "display/design_charts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "design/core_selector.h"
#include "design/design_table.h"
#include "design/sweep.h"
#include "util/cformat.h"

namespace velquor {
namespace {

ChartAxis axisOf(TradeoffQuantity quantity) {
  const TradeoffQuantityInfo& info = tradeoffInfo(quantity);
  return {std::string(info.label), std::string(info.unit), false};
}

}  // namespace

Chart tradeoffChart(const DesignTable& table, int rowCount, TradeoffQuantity x, TradeoffQuantity y,
                    int selectedRow) {
  Chart chart;
  chart.x = axisOf(x);
  chart.y = axisOf(y);
  std::vector<TradeoffPoint> values;
  ChartSeries designs;
  designs.name = "Designs";
  for (int i = 0; i < rowCount; ++i) {
    const DesignRow& row = table.row(i);
    values.push_back({tradeoffValue(row, x), tradeoffValue(row, y)});
    designs.points.push_back({values.back().x, values.back().y, row.partNumber, false, i});
  }
  ChartSeries front;
  front.name = "Pareto-optimal";
  front.style = SeriesStyle::LinesAndMarkers;
  for (const int index : paretoFront(values)) {
    ChartPoint point = designs.points[static_cast<std::size_t>(index)];
    point.highlighted = true;
    front.points.push_back(point);
  }
  chart.title = "Trade-offs of " + std::to_string(rowCount) + " designs: " + chart.y.quantity + " against " +
                chart.x.quantity;
  if (selectedRow >= 0 && selectedRow < rowCount) {
    chart.title += " (selected " + std::string(table.row(selectedRow).partNumber) + ")";
    chart.marker = designs.points[static_cast<std::size_t>(selectedRow)];
    chart.markerName = "Selected row";
  }
  chart.series.push_back(std::move(designs));
  chart.series.push_back(std::move(front));
  return chart;
}

Chart selectorChart(const SelectorResult& result, const std::string& shapeName) {
  Chart chart;
  chart.x = {"Core volume", "cm³", true};
  chart.y = {"Energy L·I²", "µJ", true};
  chart.title = cformat("Core selector, %s: DC-biased filter at %.4g A, %.4g kHz, %.4g %% ripple",
                        shapeName.c_str(), static_cast<double>(result.point.current),
                        static_cast<double>(result.point.frequency), result.point.ripple * 100.0);
  // One series per family and grade, grouped by family in the legend: a
  // family has one colour, its grades a marker and dash each, so that some
  // thirty series can be told apart.
  std::vector<std::pair<std::string, int>> order;
  std::map<std::pair<std::string, int>, ChartSeries> series;
  for (const SelectorCore& core : result.cores) {
    if (!(core.energy > 0)) continue;
    const std::pair<std::string, int> grade{core.family, core.permeability};
    auto [entry, added] = series.try_emplace(grade);
    if (added) {
      order.push_back(grade);
      entry->second.name = core.family + " " + std::to_string(core.permeability);
      entry->second.style = SeriesStyle::LinesAndMarkers;
    }
    entry->second.points.push_back(
        {core.volume, core.energy, core.partNumber, core.smallestMeeting, core.listIndex});
  }
  std::sort(order.begin(), order.end());
  std::map<std::string, int> familyIndex;
  std::map<std::string, int> gradesSoFar;
  for (const auto& grade : order) familyIndex.try_emplace(grade.first, static_cast<int>(familyIndex.size()));
  constexpr LineDash kDashes[] = {LineDash::Solid, LineDash::Dashed, LineDash::Dotted};
  for (const auto& grade : order) {
    ChartSeries& line = series[grade];
    const int n = gradesSoFar[grade.first]++;
    line.color = chartSeriesColor(familyIndex[grade.first]);
    line.marker = static_cast<MarkerShape>(n % kMarkerShapes);
    line.dash = kDashes[n % 3];
    std::stable_sort(line.points.begin(), line.points.end(),
                     [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; });
    chart.series.push_back(std::move(line));
  }
  if (result.requiredEnergy > 0 && result.point.requiredInductance) {
    // The requirement sits at the size of the smallest core that holds it.
    double volume = 0;
    for (const SelectorCore& core : result.cores)
      if (core.smallestMeeting && (volume == 0 || core.volume < volume)) volume = core.volume;
    if (volume > 0) {
      chart.marker = ChartPoint{volume, result.requiredEnergy, "Requirement", false, -1};
      chart.markerName =
          cformat("Requirement: %.4g µH at %.4g A", static_cast<double>(*result.point.requiredInductance),
                  static_cast<double>(result.point.current));
    } else {
      chart.title += " (no core holds the requirement)";
    }
  }
  return chart;
}

std::vector<Chart> sweepCharts(const SweepRange& range, const std::string& unit,
                               const std::vector<SweepStep>& steps) {
  const ChartAxis x{range.key, unit, range.logarithmic};
  auto series = [&](TradeoffQuantity quantity, std::string name) {
    ChartSeries result;
    result.name = std::move(name);
    result.style = SeriesStyle::LinesAndMarkers;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
      const SweepStep& step = steps[static_cast<std::size_t>(i)];
      // A step without a design breaks the line: the next point starts anew.
      if (step.chosenRow < 0) {
        if (!result.points.empty()) result.points.push_back({NAN, NAN, "", false, -1});
        continue;
      }
      result.points.push_back(
          {step.value, tradeoffValue(step.row, quantity), std::string(step.row.partNumber), false, i});
    }
    return result;
  };
  auto panel = [&](TradeoffQuantity quantity, std::vector<ChartSeries> lines) {
    Chart chart;
    chart.x = x;
    chart.y = axisOf(quantity);
    chart.title = chart.y.quantity + " against " + range.key;
    chart.series = std::move(lines);
    return chart;
  };
  std::vector<Chart> charts;
  charts.push_back(
      panel(TradeoffQuantity::CoreVolume, {series(TradeoffQuantity::CoreVolume, "Core volume")}));
  Chart losses = panel(TradeoffQuantity::TotalLoss, {series(TradeoffQuantity::TotalLoss, "Total loss"),
                                                     series(TradeoffQuantity::CopperLoss, "Copper loss"),
                                                     series(TradeoffQuantity::CoreLoss, "Core loss")});
  losses.y.quantity = "Loss";
  losses.title = "Losses against " + range.key;
  charts.push_back(std::move(losses));
  charts.push_back(
      panel(TradeoffQuantity::TempRise, {series(TradeoffQuantity::TempRise, "Temperature rise")}));
  charts.push_back(panel(TradeoffQuantity::Price, {series(TradeoffQuantity::Price, "Price")}));
  return charts;
}

}  // namespace velquor
