// SPDX-License-Identifier: MIT
// Built-in magnet-wire tables of the three gauge standards.
#pragma once

#include <array>
#include <cstddef>

namespace velquor {

inline constexpr std::size_t kMetricSizeCount = 40;
inline constexpr std::size_t kMetricInsulationCount = 42;
inline constexpr std::size_t kSwgCount = 50;     // SWG 1 .. SWG 50
inline constexpr std::size_t kAwgMaxCount = 47;  // AWG 4 .. AWG 50
inline constexpr int kAwgMaxFirstGage = 4;
inline constexpr int kAwgMaxLastGage = 50;

// mm, bare diameters of the metric sizes, largest first.
extern const std::array<float, kMetricSizeCount> kMetricSizesMm;

// One grade of enamel on a metric wire; all mm.
struct MetricInsulationRow {
  float nominal;          // mm, nominal bare diameter
  float radialThickness;  // mm, enamel thickness on one side
  float maxOverall;       // mm, maximum overall diameter
};
extern const std::array<MetricInsulationRow, kMetricInsulationCount> kMetricInsulation;

// inch, bare diameters of SWG 1 .. SWG 50 (SWG n is entry n - 1).
extern const std::array<float, kSwgCount> kSwgDiameters;

// inch, maximum overall diameters of AWG 4 .. AWG 50 (AWG n is entry n - 4).
extern const std::array<float, kAwgMaxCount> kAwgMaxDiameters;

}  // namespace velquor
