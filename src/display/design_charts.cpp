// SPDX-License-Identifier: MIT
#include "display/design_charts.h"

#include <string>
#include <vector>

#include "display/design_table.h"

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
  ChartSeries designs{"Designs", SeriesStyle::Markers, {}, false};
  for (int i = 0; i < rowCount; ++i) {
    const DesignRow& row = table.row(i);
    values.push_back({tradeoffValue(row, x), tradeoffValue(row, y)});
    designs.points.push_back({values.back().x, values.back().y, row.partNumber, false, i});
  }
  ChartSeries front{"Pareto-optimal", SeriesStyle::LinesAndMarkers, {}, false};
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

}  // namespace velquor
