// SPDX-License-Identifier: MIT
#include "wire/temperature_rise.h"

#include <cmath>

namespace velquor {

float temperature_rise(float factor, float exponent, float lossMw, float surfaceArea) {
  return std::pow(factor * lossMw / surfaceArea, exponent);
}

float search_temperature_rise(float factor, float exponent, float coreLossMw, float copperLossMw,
                              float surfaceArea) {
  const float loss = coreLossMw + copperLossMw;
  if (loss > 0.001f * surfaceArea && surfaceArea > 0.001f) {
    return temperature_rise(factor, exponent, loss, surfaceArea);
  }
  return 0;
}

float analysis_temperature_rise(float factor, float exponent, float coreLossMw, float copperLossMw,
                                float surfaceArea) {
  const float loss = coreLossMw + copperLossMw;
  if (surfaceArea > 0 && loss > 0) return temperature_rise(factor, exponent, loss, surfaceArea);
  return 0;
}

}  // namespace velquor
