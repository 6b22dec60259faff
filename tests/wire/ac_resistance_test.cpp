// SPDX-License-Identifier: MIT
#include "wire/ac_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "wire/wire_table.h"

namespace velquor {
namespace {

WireRecord awg(float size) {
  WireRecord wire;
  EXPECT_EQ(wireByGauge(wire, kGaugeAwg, size, 100), 1);
  return wire;
}

// Skin-effect excess written with the hyperbolic functions, as textbooks give it.
double skinExcess(double x) {
  return x * (std::sinh(x) + std::sin(x)) / (2 * (std::cosh(x) - std::cos(x))) - 1;
}

TEST(AcResistance, GuardsGiveNoIncrease) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* source;
    float size;
    float frequency;
  } cases[] = {
      {"AWG 2/0: size number -1", -1, 100000},
      {"AWG 1/0: size number 0", 0, 1e6f},
      {"f = 0", 20, 0},
      {"size x f just below 10", 20, 0.49f},
      {"negative frequency", 20, -100000},
      {"NaN frequency", 20, nan},
  };
  for (const Case& c : cases) {
    WireRecord wire = awg(c.size);
    EXPECT_EQ(acResistanceFactor(wire, 20, 1, 0.5f, 1.0f, 60, c.frequency, 0), 1.0f) << c.source;
  }
  // A size the table lacks (the record says SWG 60) is no increase either.
  WireRecord wire = awg(20);
  wire.gage_std = kGaugeSwg;
  wire.gage = 60;
  EXPECT_EQ(acResistanceFactor(wire, 20, 1, 0.5f, 1.0f, 60, 100000, 0), 1.0f);
}

TEST(AcResistance, ECoreTakesTheSkinEffectAlone) {
  // AWG 20 (0.032 in) at 100 kHz: depth 0.0088394 in, x = 6.3288, q = 2.17622.
  WireRecord wire = awg(20);
  const double depth = 2.795275590551181 / std::sqrt(100000.0);
  const double q = skinExcess(1.768 * 0.032 / (depth + 0.0001));
  EXPECT_NEAR(q, 2.17622, 1e-5);
  EXPECT_NEAR(acResistanceFactor(wire, 20, 2, 0, 0, 60, 100000, 0), 1 + q, 1e-5);
  // The wire is looked up again at 20 °C.
  EXPECT_NEAR(wire.ohm_per_ft, 10.3713f / 1024.0f, 1e-7f);
}

TEST(AcResistance, ThinWireAtLowFrequencyHasNone) {
  // AWG 50 at 0.2 Hz passes the guard (50 x 0.2 = 10) but x is 2.8e-4.
  WireRecord wire = awg(50);
  EXPECT_EQ(acResistanceFactor(wire, 20, 1, 0.5f, 1.0f, 60, 0.2f, 0), 1.0f);
}

TEST(AcResistance, ToroidReferenceCases) {
  // AWG 30 (0.0100 bare, 0.0115 overall), 20 turns of one strand, ID 0.1 in,
  // 100 kHz: Dia/depth 1.1313 (K1 row 1, K2 column 1), x = 1.97775,
  // q = 0.0820195. Inside Pitch/Dia 1.5708 (K1 column 1.5 = 0.673, K2 table B
  // or E); outside 4.07 or 4.08 (K1 column 4 = 0.42, table C or F).
  // OD 0.259: gap 0.001, spacing 0.175, row 0.2: B 0.9804, C 0.9164.
  // OD 0.26: gap 0.003, spacing 0.375, row 0.4: B 0.9917, C 0.9550; E 0.9945, F 0.9720.
  struct Case {
    const char* source;
    float od;
    float permeability;
    double fr;
  } cases[] = {
      {"OD 0.259, small gap", 0.259f, 60, 1.0211058084},
      {"OD 0.26, larger gap", 0.26f, 60, 1.0214522237},
      {"OD 0.26, permeability 14", 0.26f, 14, 1.0215731166},
  };
  for (const Case& c : cases) {
    for (const int diagnostic : {0, 1}) {
      WireRecord wire = awg(30);
      EXPECT_NEAR(acResistanceFactor(wire, 20, 1, 0.1f, c.od, c.permeability, 100000, diagnostic), c.fr, 2e-6)
          << c.source << " diagnostic " << diagnostic;
    }
  }
  // Two turns: Pitch/Dia 15.7 inside and 40.8 outside, both taken as 5 (K1
  // 0.44, table C row 0.4 column 1: 0.9550), also as the divisor.
  WireRecord wire = awg(30);
  EXPECT_NEAR(acResistanceFactor(wire, 2, 1, 0.1f, 0.26f, 60, 100000, 0), 1.0068929224, 2e-6);
}

TEST(AcResistance, DesignRowEntryUsesTheRowsWinding) {
  DesignRow row;
  row.wire = awg(30);
  row.turns = 10;
  row.strands = 2;
  WireRecord wire = awg(30);
  const float direct = acResistanceFactor(wire, 10, 2, 0.1f, 0.26f, 60, 100000, 0);
  EXPECT_FLOAT_EQ(acResistanceFactor(row, 0.1f, 0.26f, 60, 100000, 1), direct);
  EXPECT_GT(direct, 1.0f);
}

TEST(AcResistance, K1AxisRules) {
  struct Case {
    const char* source;
    double pitch;
    double diaDepth;
    double k1;
  } cases[] = {
      {"r 1.1 takes row 1", 2.0, 1.1, 0.54},
      {"r 1.3 takes row 1.4", 2.0, 1.3, 0.55},
      {"midpoint 2.5 of rows 2 and 3 moves on to 3", 2.0, 2.5, 0.74},
      {"just below the midpoint stays at 2", 2.0, 2.4999, 0.6},
      {"r far beyond 100 takes the last row", 2.0, 1e6, 1.12},
      {"r 0 takes the first row", 1.5, 0, 0.673},
      {"pitch between columns takes the lower", 2.2, 1.0, 0.54},
      {"pitch 5, last column", 5.0, 1.0, 0.44},
      {"pitch 7 is taken as 5", 7.0, 1.0, 0.44},
      {"pitch 0.8 truncates to column 1", 0.8, 3.0, 1.0},
      {"pitch 0.5, below 0.75, column 1", 0.5, 5.0, 1.0},
      {"pitch 1.25, column 1.25", 1.25, 10.0, 1.012},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(k1_factor(c.pitch, c.diaDepth), c.k1) << c.source;
}

TEST(AcResistance, K2TableChoiceAndAxisRules) {
  struct Case {
    const char* source;
    float permeability;
    double pitch;
    double spacing;
    double diaDepth;
    double k2;
  } cases[] = {
      // The six tables at spacing 0.04, Dia/depth 0.5.
      {"A: perm 60, pitch 1.21", 60, 1.21, 0.04, 0.5, 0.9862},
      {"B: perm 60, pitch 1.22", 60, 1.22, 0.04, 0.5, 0.9656},
      {"B: perm 60, pitch 1.59", 60, 1.59, 0.04, 0.5, 0.9656},
      {"C: perm 60, pitch 1.6", 60, 1.6, 0.04, 0.5, 0.8746},
      {"D: perm 20, pitch 1", 20, 1.0, 0.04, 0.5, 0.9903},
      {"E: perm 20, pitch 1.5", 20, 1.5, 0.04, 0.5, 0.9789},
      {"F: perm 14, pitch 5", 14, 5.0, 0.04, 0.5, 0.9144},
      {"perm 20.5 is above 20", 20.5f, 5.0, 0.04, 0.5, 0.8746},
      // Nearest column; at a midpoint the lower one.
      {"r 1.1 takes column 1", 60, 2.0, 0.04, 1.1, 0.8635},
      {"r 1.3 takes column 1.4", 60, 2.0, 0.04, 1.3, 0.8607},
      {"midpoint 2.5 stays at column 2", 60, 2.0, 0.04, 2.5, 0.8519},
      {"just above 2.5 takes column 3", 60, 2.0, 0.04, 2.5001, 0.8312},
      {"midpoint 3.5 stays at column 3", 60, 2.0, 0.04, 3.5, 0.8312},
      {"r beyond 100 takes the last column", 60, 2.0, 0.04, 500, 0.8715},
      // Nearest spacing row.
      {"spacing 0.05 takes row 0.04", 60, 2.0, 0.05, 0.5, 0.8746},
      {"spacing 0.09 takes row 0.1", 60, 2.0, 0.09, 0.5, 0.8879},
      {"spacing 0.25 takes row 0.2", 60, 2.0, 0.25, 0.5, 0.9144},
      {"spacing 0.5 takes row 0.4", 60, 2.0, 0.5, 0.5, 0.9542},
      {"spacing 2 takes row 0.8", 60, 2.0, 2.0, 0.5, 0.9807},
      {"four-row table: spacing 2 takes row 0.4", 60, 1.0, 2.0, 0.5, 0.9943},
      {"four-row table D: spacing 0.7 takes row 0.4", 14, 1.0, 0.7, 1.0, 0.9990},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(k2_factor(c.permeability, c.pitch, c.spacing, c.diaDepth), c.k2) << c.source;
  }
}

TEST(AcResistance, ManyStrandsStayFinite) {
  // Pitch/Dia far below 0.75 (more wire than one layer holds) uses column 1;
  // zero turns make the pitch infinite, taken as 5.
  for (const float turns : {0.0f, 1.0f, 500.0f}) {
    WireRecord wire = awg(20);
    const float fr = acResistanceFactor(wire, turns, 40, 0.5f, 1.0f, 60, 1e6f, 0);
    EXPECT_TRUE(std::isfinite(fr)) << turns;
    EXPECT_GE(fr, 1.0f) << turns;
  }
  // Very high frequency: the exponentials would overflow.
  WireRecord wire = awg(-3);
  wire.gage = 1;  // AWG 1 passes the guard
  const float fr = acResistanceFactor(wire, 10, 1, 0, 0, 60, 1e12f, 0);
  EXPECT_TRUE(std::isfinite(fr));
  EXPECT_GT(fr, 1000.0f);
}

}  // namespace
}  // namespace velquor
