// SPDX-License-Identifier: MIT
// Every size of the three gauges against the published standard it comes
// from, typed from the standards' own tables: a digit changed anywhere in a
// column shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "wire/tables/wire_tables.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

// The lookups hold inch diameters to 0.0001 in and metric sizes to 0.01 mm;
// a value within half a step of the standard's is the standard's value.
constexpr double kInchTolerance = 0.00005 + 1e-7;
constexpr double kMmTolerance = 0.005 + 1e-6;

double bareInches(int standard, float size) {
  WireRecord wire;
  if (wireByGauge(wire, standard, size, 20) != 1) return 0;
  return wire.dia_bare;
}

// ASTM B258, nominal bare diameters of the AWG sizes, mils: d = 5·92^((36 − n)/39),
// to 0.1 mil down to AWG 44 and to 0.01 mil from AWG 45. 4/0 is size -3.
struct AwgSize {
  int gage;
  double mils;
};
constexpr AwgSize kAstmB258[] = {
    {-3, 460.0}, {-2, 409.6}, {-1, 364.8}, {0, 324.9}, {1, 289.3}, {2, 257.6},  {3, 229.4}, {4, 204.3},
    {5, 181.9},  {6, 162.0},  {7, 144.3},  {8, 128.5}, {9, 114.4}, {10, 101.9}, {11, 90.7}, {12, 80.8},
    {13, 72.0},  {14, 64.1},  {15, 57.1},  {16, 50.8}, {17, 45.3}, {18, 40.3},  {19, 35.9}, {20, 32.0},
    {21, 28.5},  {22, 25.3},  {23, 22.6},  {24, 20.1}, {25, 17.9}, {26, 15.9},  {27, 14.2}, {28, 12.6},
    {29, 11.3},  {30, 10.0},  {31, 8.9},   {32, 8.0},  {33, 7.1},  {34, 6.3},   {35, 5.6},  {36, 5.0},
    {37, 4.5},   {38, 4.0},   {39, 3.5},   {40, 3.1},  {41, 2.8},  {42, 2.5},   {43, 2.2},  {44, 2.0},
    {45, 1.76},  {46, 1.57},  {47, 1.40},  {48, 1.24}, {49, 1.11}, {50, 0.99},  {51, 0.88}, {52, 0.78},
    {53, 0.70},  {54, 0.62},  {55, 0.55},  {56, 0.49},
};

// The program works the AWG sizes out from the law anchored at AWG 10's
// rounded 0.1019 in; at 3/0 that lands on the next 0.0001 in above the
// standard's 0.4096 in (409.64 mils exactly).
struct Departure {
  int gage;
  double inches;
};
constexpr Departure kAwgDepartures[] = {{-2, 0.4097}};

TEST(WireStandards, AwgBareDiametersAreAstmB258s) {
  for (const AwgSize& s : kAstmB258) {
    const std::string name = "AWG " + std::to_string(s.gage);
    const double inches = bareInches(kGaugeAwg, static_cast<float>(s.gage));
    // The magnet-wire table ends at AWG 50, the finest size design and analysis both take.
    if (s.gage > kFinestAwgGage) {
      EXPECT_EQ(inches, 0) << name << " is finer than the table's last size";
      continue;
    }
    const auto departure = std::find_if(std::begin(kAwgDepartures), std::end(kAwgDepartures),
                                        [&](const Departure& d) { return d.gage == s.gage; });
    if (departure != std::end(kAwgDepartures)) {
      EXPECT_NEAR(inches, departure->inches, 1e-7) << name;
      EXPECT_NEAR(std::fabs(inches - s.mils * 1e-3), 0.0001, 1e-7) << name << ": one step from the standard";
      continue;
    }
    EXPECT_NEAR(inches, s.mils * 1e-3, kInchTolerance) << name;
  }
}

// Imperial Standard Wire Gauge (BS 3737), SWG 1 to SWG 50, inches.
constexpr double kImperialSwg[kSwgCount] = {
    0.300,  0.276,  0.252,  0.232,  0.212,  0.192,  0.176,  0.160,  0.144,  0.128,   // 1-10
    0.116,  0.104,  0.092,  0.080,  0.072,  0.064,  0.056,  0.048,  0.040,  0.036,   // 11-20
    0.032,  0.028,  0.024,  0.022,  0.020,  0.018,  0.0164, 0.0148, 0.0136, 0.0124,  // 21-30
    0.0116, 0.0108, 0.0100, 0.0092, 0.0084, 0.0076, 0.0068, 0.0060, 0.0052, 0.0048,  // 31-40
    0.0044, 0.0040, 0.0036, 0.0032, 0.0028, 0.0024, 0.0020, 0.0016, 0.0012, 0.0010,  // 41-50
};

TEST(WireStandards, SwgBareDiametersAreTheImperialStandardWireGauges) {
  for (std::size_t i = 0; i < kSwgCount; ++i) {
    const int gage = static_cast<int>(i) + 1;
    const std::string name = "SWG " + std::to_string(gage);
    EXPECT_NEAR(kSwgDiameters[i], kImperialSwg[i], kInchTolerance) << name;
    EXPECT_NEAR(bareInches(kGaugeSwg, static_cast<float>(gage)), kImperialSwg[i], kInchTolerance) << name;
  }
}

// IEC 60317-0-1 (sizes of IEC 60182), nominal conductor diameters of round
// enamelled wire, mm: the R20 series and the R40 sizes between, 0.018 to 5 mm.
constexpr double kIec60317[] = {
    0.018, 0.019, 0.020, 0.021, 0.022, 0.024, 0.025, 0.027, 0.028, 0.030, 0.032, 0.034, 0.036, 0.038, 0.040,
    0.043, 0.045, 0.048, 0.050, 0.053, 0.056, 0.060, 0.063, 0.067, 0.071, 0.075, 0.080, 0.085, 0.090, 0.095,
    0.100, 0.106, 0.112, 0.118, 0.125, 0.132, 0.140, 0.150, 0.160, 0.170, 0.180, 0.190, 0.200, 0.212, 0.224,
    0.236, 0.250, 0.265, 0.280, 0.300, 0.315, 0.335, 0.355, 0.375, 0.400, 0.425, 0.450, 0.475, 0.500, 0.530,
    0.560, 0.600, 0.630, 0.670, 0.710, 0.750, 0.800, 0.850, 0.900, 0.950, 1.000, 1.060, 1.120, 1.180, 1.250,
    1.320, 1.400, 1.500, 1.600, 1.700, 1.800, 1.900, 2.000, 2.120, 2.240, 2.360, 2.500, 2.650, 2.800, 3.000,
    3.150, 3.350, 3.550, 3.750, 4.000, 4.250, 4.500, 4.750, 5.000,
};

// The metric sizes the program offers that are not IEC 60317 sizes: the
// rounded sizes of the older series (2.3, 2.6, 2.9, 3.2, 3.5 mm and so on)
// and the heavy conductors above the standard's 5 mm.
constexpr double kMetricSizesOutsideIec[] = {8.0, 7.0, 6.5, 6.0, 5.5,  3.5,  3.2,  2.9,
                                             2.6, 2.3, 1.2, 0.7, 0.65, 0.55, 0.29, 0.23};

bool isIecSize(double mm) {
  return std::any_of(std::begin(kIec60317), std::end(kIec60317),
                     [&](double nominal) { return std::fabs(mm - nominal) <= kMmTolerance; });
}

TEST(WireStandards, MetricSizesAreIec60317sButTheListedOthers) {
  std::vector<double> outside;
  for (const float size : kMetricSizesMm) {
    const std::string name = std::to_string(size) + " mm";
    // A lookup offers the size itself.
    EXPECT_NEAR(bareInches(kGaugeMetric, size) / 0.03937007874015748, size, 1e-5) << name;
    if (!isIecSize(size)) outside.push_back(std::round(size * 100.0) / 100.0);
  }
  EXPECT_EQ(outside,
            std::vector<double>(std::begin(kMetricSizesOutsideIec), std::end(kMetricSizesOutsideIec)));
}

}  // namespace
}  // namespace velquor
