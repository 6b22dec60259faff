// SPDX-License-Identifier: MIT
#include "wire/temperature_rise.h"

#include <cmath>

#include "wire/wire_table.h"

namespace velquor {

float temperatureRise(float factor, float exponent, float lossMw, float surfaceArea) {
  return std::pow(factor * lossMw / surfaceArea, exponent);
}

float searchTemperatureRise(float factor, float exponent, float coreLossMw, float copperLossMw,
                            float surfaceArea) {
  const float loss = coreLossMw + copperLossMw;
  if (loss > 0.001f * surfaceArea && surfaceArea > 0.001f) {
    return temperatureRise(factor, exponent, loss, surfaceArea);
  }
  return 0;
}

float analysisTemperatureRise(float factor, float exponent, float coreLossMw, float copperLossMw,
                              float surfaceArea) {
  const float loss = coreLossMw + copperLossMw;
  if (surfaceArea > 0 && loss > 0) return temperatureRise(factor, exponent, loss, surfaceArea);
  return 0;
}

HotWinding hotWinding(float factor, float exponent, float ambient, float coreLossMw, double meanSquareCurrent,
                      float resistanceAtAmbient, float surfaceArea, bool searchRule) {
  const auto riseOf = [&](float copper) {
    return searchRule ? searchTemperatureRise(factor, exponent, coreLossMw, copper, surfaceArea)
                      : analysisTemperatureRise(factor, exponent, coreLossMw, copper, surfaceArea);
  };
  const auto copperAt = [&](float ratio) {
    return static_cast<float>(meanSquareCurrent * (resistanceAtAmbient * ratio) * 1000.0);
  };
  // The rise grows more slowly than the loss for an exponent below 1, so the
  // steps settle within a few; a thousandth of a degree is below any shown
  // digit. Past the cap the winding has no steady temperature (an exponent
  // of 1 and a copper loss that outgrows the surface).
  constexpr int kMaxSteps = 50;
  constexpr float kSettled = 0.001f;  // °C
  const float atAmbient = copperResistanceFactor(ambient);
  HotWinding hot;
  hot.copperLoss = copperAt(1.0f);
  hot.rise = riseOf(hot.copperLoss);
  for (int step = 0; step < kMaxSteps; ++step) {
    const float ratio = copperResistanceFactor(ambient + hot.rise) / atAmbient;
    const float copper = copperAt(ratio);
    const float rise = riseOf(copper);
    const bool done = std::fabs(rise - hot.rise) < kSettled;
    hot.resistanceRatio = ratio;
    hot.copperLoss = copper;
    hot.rise = rise;
    if (done) return hot;
    if (!std::isfinite(rise)) break;
  }
  hot.settled = false;
  return hot;
}

HotWinding heatWinding(DesignRow& row, float factor, float exponent, float ambient, float coreLossMw,
                       double meanSquareCurrent, float surfaceArea, bool searchRule) {
  const HotWinding hot =
      hotWinding(factor, exponent, ambient, coreLossMw, meanSquareCurrent, row.rac, surfaceArea, searchRule);
  row.rac = row.rac * hot.resistanceRatio;
  row.rdc = row.rdc * hot.resistanceRatio;
  row.wire.ohm_per_ft = row.wire.ohm_per_ft * hot.resistanceRatio;
  return hot;
}

}  // namespace velquor
