// SPDX-License-Identifier: MIT
// The magnet-wire table of one gauge standard as the Wire Tables window and
// `velquor wire --table` list it: every size with its bare diameter, the
// maximum overall diameter of four film builds, the copper area and the
// resistance at 20 °C, plus the resistance of a length at a temperature.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velquor {

// Film builds, thinnest first.
inline constexpr int kFilmBuildCount = 4;
extern const std::array<const char*, kFilmBuildCount> kFilmBuildNames;  // "single" .. "quad"

struct WireListingRow {
  std::uint8_t standard = 0;  // kGaugeMetric, kGaugeAwg or kGaugeSwg
  float gage = 0;             // AWG/SWG number (1/0..4/0 are 0..-3) or metric bare diameter in mm
  std::string size;           // the size as a wire text names it: "#  22 AWG", "#0000 AWG", " 0.50 mm"
  float diaBare = 0;          // inch
  std::array<float, kFilmBuildCount> diaMax{};  // inch, maximum overall diameter per build
  float areaCmil = 0;                           // circular mils
  float areaMm2 = 0;                            // mm²
  float ohmPerFt20 = 0;                         // ohm per foot at 20 °C
  float ohmPerKm20 = 0;                         // ohm per kilometre at 20 °C
};

// Every size of `standard` (kGaugeMetric, kGaugeAwg, kGaugeSwg), largest
// wire first: AWG 4/0 to 50, SWG 1 to 50, the metric sizes 8 mm to 0.05 mm.
// Any other code gives no rows.
std::vector<WireListingRow> wireListing(std::uint8_t standard);

// The resistance the table shows for a typed length and temperature.
inline constexpr float kListingMinTemperature = -200.0f;  // °C
inline constexpr float kListingMaxTemperature = 400.0f;   // °C
inline constexpr double kListingMaxLengthFt = 1.0e7;      // feet

// Ohm of `lengthFt` feet of `row`'s wire at `temperature` °C, with the
// copper temperature coefficient of the wire model. False, with `reason`
// saying which value is out of range, for a length that is not a positive
// number up to kListingMaxLengthFt or a temperature outside the range above.
bool wireResistance(const WireListingRow& row, double lengthFt, double temperature, double& ohm,
                    std::string& reason);

}  // namespace velquor
