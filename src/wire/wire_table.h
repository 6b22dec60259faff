// SPDX-License-Identifier: MIT
// Magnet-wire lookups over the three gauge standards: by size, by the largest
// copper area allowed, or by the largest overall diameter that fits.
#pragma once

#include <span>

#include "model/wire_record.h"

namespace velquor {

// How wireData reads its value.
inline constexpr int kWireBySize = 0;  // AWG/SWG number, or metric bare diameter in mm
inline constexpr int kWireByArea = 1;  // largest copper area allowed, circular mils
inline constexpr int kWireByFit = 2;   // largest overall diameter allowed, inch

// The finest sizes the tables hold: AWG 50 and 0.05 mm (SWG ends at SWG 50).
// No lookup, by size, by area or by fit, goes past them, so every size the
// design search can choose is one the analysis takes, and the other way round.
inline constexpr float kFinestAwgGage = 50.0f;
inline constexpr float kFinestMetricMm = 0.05f;

// Fills `wire` with one size of `standard` (kGaugeMetric, kGaugeAwg or
// kGaugeSwg) chosen by `mode` and `value`, its resistance per foot at
// `temperature` (°C) and its weight per foot. Returns 1 on success, 0 when no
// size meets the request; `wire` is then left as it was.
int wireData(WireRecord& wire, int standard, int mode, float value, float temperature);

// The lookup by size.
int wireByGauge(WireRecord& wire, int standard, float size, float temperature);

// The sizes the tables hold, for a caller that walks them: the bare
// diameters (mm) of the metric sizes, largest first, and the number of SWG
// sizes (SWG 1 to SWG n).
std::span<const float> metricWireSizesMm();
int swgGageCount();

// Copper's resistance at `temperature` (°C) over that at 20 °C: 1 + (T − 20)
// / 254.4, copper's 0.00393 per °C, as every lookup computes it.
float copperResistanceFactor(float temperature);

}  // namespace velquor
