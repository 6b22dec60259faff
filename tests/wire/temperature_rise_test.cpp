// SPDX-License-Identifier: MIT
#include "wire/temperature_rise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velquor {
namespace {

TEST(TemperatureRise, Formula) {
  // (1 x 100 / 50) ^ 0.833
  EXPECT_NEAR(temperatureRise(1.0f, 0.833f, 100, 50), std::pow(2.0, 0.833), 1e-5);
  EXPECT_NEAR(temperatureRise(0.5f, 1.0f, 300, 60), 2.5, 1e-6);
}

TEST(TemperatureRise, GuardsOfTheTwoCallers) {
  struct Case {
    const char* source;
    float coreLoss;
    float copperLoss;
    float area;
    bool search;    // the search computes it
    bool analysis;  // the analysis computes it
  } cases[] = {
      {"0.05 mW on 60 cm2 is at most 0.001 x SA", 0.03f, 0.02f, 60, false, true},
      {"0.064 mW on 64 cm2 is exactly 0.001 x SA", 0.064f, 0, 64, false, true},
      {"0.07 mW on 60 cm2", 0.05f, 0.02f, 60, true, true},
      {"no loss", 0, 0, 60, false, false},
      {"negative loss", -1, 0, 60, false, false},
      {"no surface", 1, 1, 0, false, false},
      {"surface 0.001 cm2", 1, 0, 0.001f, false, true},
      {"surface 0.0011 cm2", 1, 0, 0.0011f, true, true},
      {"negative surface", 1, 0, -5, false, false},
      {"NaN surface", 1, 0, NAN, false, false},
  };
  for (const Case& c : cases) {
    const float expected = temperatureRise(1.2f, 0.8f, c.coreLoss + c.copperLoss, c.area);
    const float search = searchTemperatureRise(1.2f, 0.8f, c.coreLoss, c.copperLoss, c.area);
    const float analysis = analysisTemperatureRise(1.2f, 0.8f, c.coreLoss, c.copperLoss, c.area);
    if (c.search) {
      EXPECT_FLOAT_EQ(search, expected) << c.source;
      EXPECT_GT(search, 0) << c.source;
    } else {
      EXPECT_EQ(search, 0) << c.source;
    }
    if (c.analysis) {
      EXPECT_FLOAT_EQ(analysis, expected) << c.source;
    } else {
      EXPECT_EQ(analysis, 0) << c.source;
    }
  }
}

}  // namespace
}  // namespace velquor
