// SPDX-License-Identifier: MIT
#include "wire/wire_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "wire/tables/wire_tables.h"

namespace velquor {
namespace {

constexpr float kInch = 0.03937007874015748f;  // per mm
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct LookupCase {
  const char* source;
  int standard;
  int mode;
  float value;
  float gage;
  float diaBare;
  float build;
  float diaMax;
};

// Expected sizes, bare diameters, builds and maximum diameters; inches.
const LookupCase kLookups[] = {
    // Telling values of the AWG law and build rule.
    {"AWG 10", kGaugeAwg, kWireBySize, 10, 10, 0.1019f, 0.0023f, 0.1064f},
    {"AWG 28", kGaugeAwg, kWireBySize, 28, 28, 0.0126f, 0.0016f, 0.0147f},
    {"AWG 4/0, 0.4600 + 0.0037", kGaugeAwg, kWireBySize, -3, -3, 0.46f, 0.0028f, 0.4637f},
    {"AWG 50, table 0.0014 below nominal", kGaugeAwg, kWireBySize, 50, 50, 0.001f, 0.0008f, 0.0018f},
    {"AWG 4, first table entry", kGaugeAwg, kWireBySize, 4, 4, 0.2043f, 0.0025f, 0.2098f},
    {"AWG 3, bare + 0.0037", kGaugeAwg, kWireBySize, 3, 3, 0.2294f, 0.0025f, 0.2331f},
    {"AWG 1/0 is size 0", kGaugeAwg, kWireBySize, 0, 0, 0.3249f, 0.0027f, 0.3286f},
    // Fractional size: the law at 22.5, the maximum of AWG 22.
    {"AWG 22.5", kGaugeAwg, kWireBySize, 22.5f, 22.5f, 0.0239f, 0.0018f, 0.0281f},
    {"AWG -5 clamps to 4/0", kGaugeAwg, kWireBySize, -5, -3, 0.46f, 0.0028f, 0.4637f},
    // By area: floor(9.9298 log10(10384 / A) + 10.7).
    {"AWG area 10384", kGaugeAwg, kWireByArea, 10384, 10, 0.1019f, 0.0023f, 0.1064f},
    {"AWG area 8000: floor(11.82)", kGaugeAwg, kWireByArea, 8000, 11, 0.0907f, 0.0022f, 0.0951f},
    {"AWG area 1e30 clamps to 4/0", kGaugeAwg, kWireByArea, 1e30f, -3, 0.46f, 0.0028f, 0.4637f},
    {"AWG area 1: AWG 50, the finest of the table", kGaugeAwg, kWireByArea, 1.0f, 50, 0.001f, 0.0008f,
     0.0018f},
    // By fit: AWG 21 (0.0285 + 0.0019 = 0.0304) passes the first pass but not
    // the limit; the second pass subtracts its build and takes AWG 22.
    {"AWG fit 0.030, two passes", kGaugeAwg, kWireByFit, 0.030f, 22, 0.0253f, 0.0018f, 0.0281f},
    {"AWG fit 1e30 clamps to 4/0", kGaugeAwg, kWireByFit, 1e30f, -3, 0.46f, 0.0028f, 0.4637f},
    // Metric: largest size not above the request, 0.001 mm tolerance.
    {"metric 0.33 mm", kGaugeMetric, kWireBySize, 0.33f, 0.32f, 0.32f * kInch, 0.028f * kInch,
     0.372f * kInch},
    {"metric 0.3195 mm within tolerance", kGaugeMetric, kWireBySize, 0.3195f, 0.32f, 0.32f * kInch,
     0.028f * kInch, 0.372f * kInch},
    {"metric 0.5 mm row", kGaugeMetric, kWireBySize, 0.5f, 0.5f, 0.5f * kInch, 0.034f * kInch, 0.56f * kInch},
    {"metric 0.45 mm row", kGaugeMetric, kWireBySize, 0.45f, 0.45f, 0.45f * kInch, 0.032f * kInch,
     0.508f * kInch},
    {"metric 2.0 mm proportional", kGaugeMetric, kWireBySize, 2.0f, 2.0f, 2.0f * kInch,
     0.037333333f * 2.0f * kInch, 1.0746667f * 2.0f * kInch},
    {"metric 100 mm takes the largest", kGaugeMetric, kWireBySize, 100, 8, 8 * kInch,
     0.037333333f * 8 * kInch, 1.0746667f * 8 * kInch},
    {"metric 0.05 mm, the smallest", kGaugeMetric, kWireBySize, 0.05f, 0.05f, 0.05f * kInch,
     0.037333333f * 0.05f * kInch, 1.0746667f * 0.05f * kInch},
    {"metric area 4 cmil: 0.05 mm is 3.875", kGaugeMetric, kWireByArea, 4, 0.05f, 0.05f * kInch,
     0.037333333f * 0.05f * kInch, 1.0746667f * 0.05f * kInch},
    {"metric area 1e5 cmil: 8 mm is 99200", kGaugeMetric, kWireByArea, 1e5f, 8, 8 * kInch,
     0.037333333f * 8 * kInch, 1.0746667f * 8 * kInch},
    // 0.55 mm (0.02299 in overall) fails 0.0225 in; the second pass takes 0.5 mm.
    {"metric fit 0.0225 in, two passes", kGaugeMetric, kWireByFit, 0.0225f, 0.5f, 0.5f * kInch,
     0.034f * kInch, 0.56f * kInch},
    // SWG: round to the nearest size; build by the AWG rule.
    {"SWG 22.4", kGaugeSwg, kWireBySize, 22.4f, 22, 0.028f, 0.0019f, 0.0299f},
    {"SWG 0.5 rounds to 1", kGaugeSwg, kWireBySize, 0.5f, 1, 0.3f, 0.0026f, 0.3026f},
    {"SWG 50", kGaugeSwg, kWireBySize, 50, 50, 0.001f, 0.0008f, 0.0018f},
    {"SWG 10", kGaugeSwg, kWireBySize, 10, 10, 0.128f, 0.0023f, 0.1303f},
    {"SWG area 1000: 0.032 squared is above", kGaugeSwg, kWireByArea, 1000, 22, 0.028f, 0.0019f, 0.0299f},
    {"SWG fit 0.03 in one pass", kGaugeSwg, kWireByFit, 0.03f, 22, 0.028f, 0.0019f, 0.0299f},
    {"SWG fit 0.0295 in, two passes", kGaugeSwg, kWireByFit, 0.0295f, 23, 0.024f, 0.0018f, 0.0258f},
};

TEST(WireLookup, FindsTheTableOfSizes) {
  for (const LookupCase& c : kLookups) {
    WireRecord wire;
    ASSERT_EQ(wireData(wire, c.standard, c.mode, c.value, 20), 1) << c.source;
    EXPECT_EQ(wire.gage_std, c.standard) << c.source;
    EXPECT_FLOAT_EQ(wire.gage, c.gage) << c.source;
    EXPECT_NEAR(wire.dia_bare, c.diaBare, 2e-7) << c.source;
    EXPECT_NEAR(wire.build, c.build, 2e-7) << c.source;
    EXPECT_NEAR(wire.dia_nom, c.diaBare + c.build, 3e-7) << c.source;
    EXPECT_NEAR(wire.dia_max, c.diaMax, 3e-7) << c.source;
    EXPECT_GE(wire.dia_max, wire.dia_nom) << c.source;
    if (c.mode == kWireByFit) {
      EXPECT_LE(wire.dia_nom, c.value) << c.source;
    }
    EXPECT_NEAR(wire.area_cmil, wire.dia_bare * wire.dia_bare * 1e6f, wire.area_cmil * 1e-6) << c.source;
  }
}

TEST(WireLookup, FitNeedsTheSecondPass) {
  // The sizes the first passes picked really do exceed the limits.
  WireRecord wire;
  ASSERT_EQ(wireByGauge(wire, kGaugeAwg, 21, 20), 1);
  EXPECT_GT(wire.dia_nom, 0.030f);
  ASSERT_EQ(wireByGauge(wire, kGaugeMetric, 0.55f, 20), 1);
  EXPECT_GT(wire.dia_nom, 0.0225f);
  ASSERT_EQ(wireByGauge(wire, kGaugeSwg, 22, 20), 1);
  EXPECT_GT(wire.dia_nom, 0.0295f);
}

TEST(WireLookup, NamesTheStandard) {
  WireRecord wire;
  ASSERT_EQ(wireByGauge(wire, kGaugeSwg, 20, 20), 1);
  EXPECT_STREQ(wire.std_name, " SWG");
  ASSERT_EQ(wireByGauge(wire, kGaugeAwg, 20, 20), 1);
  EXPECT_STREQ(wire.std_name, " AWG");
  // A metric lookup into a record that held an AWG size makes it metric, so a
  // later lookup by the record's own standard finds the same wire.
  ASSERT_EQ(wireByGauge(wire, kGaugeMetric, 0.5f, 20), 1);
  EXPECT_STREQ(wire.std_name, "Metric");
  EXPECT_EQ(wire.gage_std, kGaugeMetric);
}

TEST(WireLookup, ResistanceAndWeightOfAwg10) {
  WireRecord wire;
  ASSERT_EQ(wireByGauge(wire, kGaugeAwg, 10, 20), 1);
  EXPECT_NEAR(wire.area_cmil, 10383.6f, 0.05f);
  EXPECT_NEAR(wire.ohm_per_ft, 0.000999f, 1e-6f);
  EXPECT_NEAR(wire.lb_per_ft, 10383.61f * 3.044e-6f, 1e-7f);
  // 100 °C: (80 / 254.4 + 1) times the 20 °C value.
  const float cold = wire.ohm_per_ft;
  ASSERT_EQ(wireByGauge(wire, kGaugeAwg, 10, 100), 1);
  EXPECT_NEAR(wire.ohm_per_ft, cold * (80.0f / 254.4f + 1.0f), 1e-9f);
  // AWG 50 has one circular mil.
  ASSERT_EQ(wireByGauge(wire, kGaugeAwg, 50, 20), 1);
  EXPECT_NEAR(wire.area_cmil, 1.0f, 1e-4f);
}

struct FailCase {
  const char* source;
  int standard;
  int mode;
  float value;
};

const FailCase kFailures[] = {
    {"metric 0.04 mm: below the smallest size", kGaugeMetric, kWireBySize, 0.04f},
    {"metric zero", kGaugeMetric, kWireBySize, 0},
    {"metric negative", kGaugeMetric, kWireBySize, -1},
    {"metric area below 0.05 mm", kGaugeMetric, kWireByArea, 3.8f},
    {"SWG 0", kGaugeSwg, kWireBySize, 0},
    {"SWG 51", kGaugeSwg, kWireBySize, 51},
    {"SWG 50.5 rounds to 51", kGaugeSwg, kWireBySize, 50.5f},
    {"SWG negative", kGaugeSwg, kWireBySize, -3},
    {"SWG area below SWG 50", kGaugeSwg, kWireByArea, 1.0f},
    {"SWG fit below SWG 50", kGaugeSwg, kWireByFit, 0.0015f},
    {"area below 0.61 cmil", kGaugeAwg, kWireByArea, 0.6f},
    {"area zero", kGaugeAwg, kWireByArea, 0},
    {"area negative", kGaugeAwg, kWireByArea, -100},
    {"fit below 0.0011 in", kGaugeAwg, kWireByFit, 0.00109f},
    {"fit zero", kGaugeMetric, kWireByFit, 0},
    {"fit negative", kGaugeSwg, kWireByFit, -0.1f},
    // AWG 50 is the finest size of the table, in every mode: what the design
    // may choose, the analysis takes.
    {"AWG 51 by size", kGaugeAwg, kWireBySize, 51},
    {"AWG 50.5 by size", kGaugeAwg, kWireBySize, 50.5f},
    {"area 0.8 cmil, AWG 51", kGaugeAwg, kWireByArea, 0.8f},
    {"fit 0.0017 in, below AWG 50 overall", kGaugeAwg, kWireByFit, 0.0017f},
    {"AWG 76 has no copper", kGaugeAwg, kWireBySize, 76},
    {"AWG 1e30", kGaugeAwg, kWireBySize, 1e30f},
    // Values that name no size at all.
    {"AWG NaN", kGaugeAwg, kWireBySize, kNaN},
    {"AWG infinity", kGaugeAwg, kWireBySize, kInf},
    {"AWG minus infinity", kGaugeAwg, kWireBySize, -kInf},
    {"metric NaN", kGaugeMetric, kWireBySize, kNaN},
    {"SWG NaN", kGaugeSwg, kWireBySize, kNaN},
    {"area NaN", kGaugeAwg, kWireByArea, kNaN},
    {"area infinity", kGaugeMetric, kWireByArea, kInf},
    {"fit NaN", kGaugeSwg, kWireByFit, kNaN},
    {"fit infinity", kGaugeAwg, kWireByFit, kInf},
    // Codes outside the three standards and three modes.
    {"standard 3", 3, kWireBySize, 10},
    {"mode 3", kGaugeAwg, 3, 10},
    {"mode -1", kGaugeAwg, -1, 10},
};

TEST(WireLookup, FailsAndLeavesTheRecord) {
  for (const FailCase& c : kFailures) {
    WireRecord wire;
    ASSERT_EQ(wireByGauge(wire, kGaugeAwg, 18, 20), 1);
    const WireRecord before = wire;
    EXPECT_EQ(wireData(wire, c.standard, c.mode, c.value, 20), 0) << c.source;
    EXPECT_EQ(std::memcmp(&wire, &before, sizeof wire), 0) << c.source;
  }
  WireRecord wire;
  EXPECT_EQ(wireByGauge(wire, kGaugeAwg, 10, kNaN), 0) << "temperature NaN";
}

// Answers are kept for repeated requests; requests that differ in one part
// only (standard, mode, value or temperature) each get their own answer, in
// any order, failures included.
TEST(WireLookup, RequestsAlikeButForOnePartKeepTheirOwnAnswers) {
  struct Request {
    int standard;
    int mode;
    float value;
    float temperature;
    int found;
    float gage;
  };
  const Request requests[] = {
      {kGaugeAwg, kWireBySize, 10, 20, 1, 10}, {kGaugeAwg, kWireBySize, 10, 100, 1, 10},
      {kGaugeSwg, kWireBySize, 10, 20, 1, 10}, {kGaugeMetric, kWireBySize, 10, 20, 1, 8},
      {kGaugeAwg, kWireByArea, 10, 20, 1, 40}, {kGaugeAwg, kWireByFit, 10, 20, 1, -3},
      {kGaugeAwg, kWireBySize, 50, 20, 1, 50}, {kGaugeSwg, kWireBySize, 51, 20, 0, 0},
      {kGaugeAwg, kWireBySize, 51, 20, 0, 0},  {kGaugeAwg, kWireBySize, 10.5f, 20, 1, 10.5f},
  };
  WireRecord first[std::size(requests)];
  for (int round = 0; round < 3; ++round) {
    for (std::size_t k = 0; k < std::size(requests); ++k) {
      // Forwards, backwards, forwards again.
      const std::size_t i = round == 1 ? std::size(requests) - 1 - k : k;
      const Request& r = requests[i];
      WireRecord wire;
      ASSERT_EQ(wireByGauge(wire, kGaugeAwg, 30, 20), 1);
      const WireRecord before = wire;
      ASSERT_EQ(wireData(wire, r.standard, r.mode, r.value, r.temperature), r.found) << i;
      if (r.found == 0) {
        EXPECT_EQ(std::memcmp(&wire, &before, sizeof wire), 0) << i;
        continue;
      }
      EXPECT_EQ(wire.gage_std, r.standard) << i;
      EXPECT_FLOAT_EQ(wire.gage, r.gage) << i;
      if (round == 0) first[i] = wire;
      EXPECT_EQ(std::memcmp(&wire, &first[i], sizeof wire), 0) << i;
    }
  }
  // The hot wire has the higher resistance.
  EXPECT_GT(first[1].ohm_per_ft, first[0].ohm_per_ft);
}

TEST(WireLookup, EveryTableSizeReadsBack) {
  // A lookup by a size's own number gives that size, in every standard.
  for (const float size : kMetricSizesMm) {
    WireRecord wire;
    ASSERT_EQ(wireByGauge(wire, kGaugeMetric, size, 20), 1) << size;
    EXPECT_FLOAT_EQ(wire.gage, size);
  }
  for (int n = 1; n <= 50; ++n) {
    WireRecord wire;
    ASSERT_EQ(wireByGauge(wire, kGaugeSwg, static_cast<float>(n), 20), 1) << n;
    EXPECT_FLOAT_EQ(wire.dia_bare, kSwgDiameters[static_cast<std::size_t>(n - 1)]);
  }
  for (int n = -3; n <= 50; ++n) {
    WireRecord wire;
    ASSERT_EQ(wireByGauge(wire, kGaugeAwg, static_cast<float>(n), 20), 1) << n;
    EXPECT_FLOAT_EQ(wire.gage, static_cast<float>(n));
    EXPECT_GE(wire.dia_max, wire.dia_nom) << n;
  }
}

// Whole AWG sizes and the sizes between them follow the one law: each half
// size lies between its whole neighbours, the diameter falling with the
// number (never rising), down to AWG 50, the table's finest size.
TEST(WireLookup, AwgSizesBetweenWholeSizesLieBetweenThem) {
  auto bare = [](float n) {
    WireRecord wire;
    return wireByGauge(wire, kGaugeAwg, n, 20) == 1 ? wire.dia_bare : 0.0f;
  };
  int lastSize = -3;
  for (int n = -3; n < 140; ++n) {
    const float whole = bare(static_cast<float>(n));
    if (whole == 0) break;
    lastSize = n;
    const float half = bare(static_cast<float>(n) + 0.5f);
    const float next = bare(static_cast<float>(n + 1));
    EXPECT_GE(whole, half) << n;
    EXPECT_GE(half, next) << n;
  }
  EXPECT_EQ(lastSize, 50);
  EXPECT_EQ(bare(50.5f), 0.0f);
  EXPECT_EQ(bare(200.0f), 0.0f);
}

TEST(WireTables, HoldTheStandardsAsGiven) {
  EXPECT_FLOAT_EQ(kSwgDiameters[0], 0.300f);
  EXPECT_FLOAT_EQ(kSwgDiameters[9], 0.128f);
  EXPECT_FLOAT_EQ(kSwgDiameters[19], 0.036f);
  EXPECT_FLOAT_EQ(kSwgDiameters[29], 0.0124f);
  EXPECT_FLOAT_EQ(kSwgDiameters[39], 0.0048f);
  EXPECT_FLOAT_EQ(kSwgDiameters[49], 0.001f);
  for (std::size_t i = 1; i < kSwgCount; ++i) EXPECT_LT(kSwgDiameters[i], kSwgDiameters[i - 1]) << i;
  for (std::size_t i = 1; i < kMetricSizeCount; ++i) EXPECT_LT(kMetricSizesMm[i], kMetricSizesMm[i - 1]);
  for (std::size_t i = 1; i < kAwgMaxCount; ++i) EXPECT_LT(kAwgMaxDiameters[i], kAwgMaxDiameters[i - 1]);
  EXPECT_FLOAT_EQ(kAwgMaxDiameters.front(), 0.2098f);
  EXPECT_FLOAT_EQ(kAwgMaxDiameters.back(), 0.0014f);
  // 23 of the 40 metric sizes, 0.1 to 1.4 mm, have an insulation row.
  int withRow = 0;
  for (const float size : kMetricSizesMm) {
    for (const MetricInsulationRow& row : kMetricInsulation) {
      if (std::fabs(row.nominal - size) < 0.005f) {
        ++withRow;
        EXPECT_GE(size, 0.1f);
        EXPECT_LE(size, 1.4f);
      }
    }
  }
  EXPECT_EQ(withRow, 23);
}

}  // namespace
}  // namespace velquor
