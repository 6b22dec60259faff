// SPDX-License-Identifier: MIT
// Temperature rise of a wound core from its losses and surface area.
#pragma once

#include "model/design_row.h"

namespace velquor {

// °C: (factor × lossMw / surfaceArea) ^ exponent, with the application's
// temperature-rise factor (°C per mW per cm²) and exponent; losses in mW,
// surface area in cm². The callers decide when the formula applies.
float temperatureRise(float factor, float exponent, float lossMw, float surfaceArea);

// The design search's rise: 0 unless the losses exceed 0.001 mW per cm² of
// surface and the surface exceeds 0.001 cm².
float searchTemperatureRise(float factor, float exponent, float coreLossMw, float copperLossMw,
                            float surfaceArea);

// The analysis's rise: 0 unless both the surface and the losses are positive.
float analysisTemperatureRise(float factor, float exponent, float coreLossMw, float copperLossMw,
                              float surfaceArea);

// The copper of a winding at its own temperature: its resistance, copper
// loss and temperature rise solved together, since a hotter winding has
// more resistance and so more loss.
struct HotWinding {
  float resistanceRatio = 1;  // resistance at ambient + rise over that at ambient
  float copperLoss = 0;       // mW, at ambient + rise
  float rise = 0;             // °C
  bool settled = true;        // false when no steady temperature was found
};

// Fixed-point steps of R(Ta + rise): the winding of resistance
// `resistanceAtAmbient` (ohm, at `ambient` °C) carrying `meanSquareCurrent`
// (A²) beside the core loss (mW) on `surfaceArea` (cm²), with the search's
// (searchRule) or the analysis's rule for when the formula applies. The
// copper loss is meanSquareCurrent × resistance × 1000 at each step, as at
// the ambient. Copper's resistance follows the wire tables' 0.00393 per °C
// about 20 °C.
HotWinding hotWinding(float factor, float exponent, float ambient, float coreLossMw, double meanSquareCurrent,
                      float resistanceAtAmbient, float surfaceArea, bool searchRule);

// The same for a wound row whose rdc, rac and wire resistance per foot are at
// `ambient`: they are taken to ambient + rise. The row's copperLoss and
// tempRise are the caller's to write.
HotWinding heatWinding(DesignRow& row, float factor, float exponent, float ambient, float coreLossMw,
                       double meanSquareCurrent, float surfaceArea, bool searchRule);

}  // namespace velquor
