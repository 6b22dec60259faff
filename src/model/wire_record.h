// SPDX-License-Identifier: MIT
// One magnet-wire size in one of the three gauge standards.
#pragma once

#include <cstdint>

namespace velquor {

// Gauge standard codes; also the index of the standard among the design parameters.
inline constexpr std::uint8_t kGaugeMetric = 0;
inline constexpr std::uint8_t kGaugeAwg = 1;
inline constexpr std::uint8_t kGaugeSwg = 2;

struct WireRecord {
  std::uint8_t gage_std = kGaugeAwg;  // 0 metric, 1 AWG, 2 SWG
  char std_name[11] = {};             // "Metric", " AWG" or " SWG", NUL-terminated
  float area_cmil = 0;                // circular mils, copper cross-section
  float dia_bare = 0;                 // inch, bare copper diameter
  float dia_nom = 0;                  // inch, nominal overall diameter = dia_bare + build
  float dia_max = 0;                  // inch, maximum overall diameter, never below dia_nom
  float build = 0;                    // inch, insulation build over the bare wire
  float gage = 0;                     // AWG/SWG number (1/0..4/0 are 0..-3) or metric diameter in mm
  float ohm_per_ft = 0;               // ohm per foot at the lookup's temperature
  float lb_per_ft = 0;                // pound per foot of copper
};

}  // namespace velquor
