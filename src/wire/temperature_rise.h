// SPDX-License-Identifier: MIT
// Temperature rise of a wound core from its losses and surface area.
#pragma once

namespace velquor {

// °C: (factor × lossMw / surfaceArea) ^ exponent, with the application's
// temperature-rise factor (°C per mW per cm²) and exponent; losses in mW,
// surface area in cm². The callers decide when the formula applies.
float temperature_rise(float factor, float exponent, float lossMw, float surfaceArea);

// The design search's rise: 0 unless the losses exceed 0.001 mW per cm² of
// surface and the surface exceeds 0.001 cm².
float search_temperature_rise(float factor, float exponent, float coreLossMw, float copperLossMw,
                              float surfaceArea);

// The analysis's rise: 0 unless both the surface and the losses are positive.
float analysis_temperature_rise(float factor, float exponent, float coreLossMw, float copperLossMw,
                                float surfaceArea);

}  // namespace velquor
