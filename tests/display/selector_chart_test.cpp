// SPDX-License-Identifier: MIT
// The core selector's chart tells its many series apart: one colour per
// family, a marker and dash per grade within it, the legend grouped by family.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "design/core_selector.h"
#include "display/design_charts.h"

namespace velquor {
namespace {

SelectorResult sampleResult() {
  SelectorResult result;
  int index = 0;
  // Listed as the catalog lists them: sizes first, families mixed.
  for (int size = 1; size <= 3; ++size)
    for (const char* family : {"QE", "QA", "QC"})
      for (int grade : {14, 26, 60, 125}) {
        SelectorCore core;
        core.partNumber = std::string(family) + "-" + std::to_string(size) + "-" + std::to_string(grade);
        core.family = family;
        core.permeability = grade;
        core.listIndex = index++;
        core.volume = size;
        core.maxInductance = 10.0f * size;
        core.energy = 1000.0 * size;
        result.cores.push_back(core);
      }
  return result;
}

TEST(SelectorChart, FamiliesHaveAColourAndGradesAMarkerAndDash) {
  const Chart chart = selectorChart(sampleResult(), "toroids");
  ASSERT_EQ(chart.series.size(), 12u);
  // Grouped by family, grades ascending within it.
  EXPECT_EQ(chart.series.front().name, "QA 14");
  EXPECT_EQ(chart.series[3].name, "QA 125");
  EXPECT_EQ(chart.series[4].name, "QC 14");
  EXPECT_EQ(chart.series.back().name, "QE 125");
  std::map<std::string, std::set<std::tuple<int, int, int>>> colours;
  std::map<std::string, std::set<std::pair<int, int>>> styles;
  for (const ChartSeries& series : chart.series) {
    ASSERT_TRUE(series.color.has_value()) << series.name;
    const std::string family = series.name.substr(0, 2);
    colours[family].insert({series.color->red, series.color->green, series.color->blue});
    styles[family].insert({static_cast<int>(series.marker), static_cast<int>(series.dash)});
    EXPECT_EQ(series.points.size(), 3u);
  }
  std::set<std::tuple<int, int, int>> all;
  for (const auto& [family, set] : colours) {
    EXPECT_EQ(set.size(), 1u) << family;  // one colour a family
    all.insert(*set.begin());
  }
  EXPECT_EQ(all.size(), 3u);  // and the families differ
  for (const auto& [family, set] : styles) EXPECT_EQ(set.size(), 4u) << family;
}

}  // namespace
}  // namespace velquor
