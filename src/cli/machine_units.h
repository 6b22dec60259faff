// SPDX-License-Identifier: MIT
// The factors from the engine's units to the SI units machine output is
// written in, and the JSON number of a converted value.
#pragma once

#include <nlohmann/json.hpp>

#include "util/constants.h"

namespace velquor {

inline constexpr double kMetresPerFoot = kMetresPerInch * kInchesPerFoot;
inline constexpr double kMetresPerCm = 0.01;
inline constexpr double kSquareMetresPerSquareCm = 1e-4;
inline constexpr double kCubicMetresPerCubicCm = 1e-6;
// A circular mil is the area of a circle one mil (0.001 inch) across.
inline constexpr double kSquareMetresPerCircularMil =
    kPi / 4.0 * (kMetresPerInch * 1e-3) * (kMetresPerInch * 1e-3);
// The international pound of 1959.
inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kWattsPerMilliwatt = 1e-3;
// 1 mW/cm³ = 1e-3 W per 1e-6 m³.
inline constexpr double kWattsPerCubicMetrePerMwPerCubicCm = 1e3;
inline constexpr double kHenriesPerNanohenry = 1e-9;
inline constexpr double kHertzPerKilohertz = 1e3;
// 1 Oe = 1000 / (4π) A/m, with π whole: an SI value is not the engine's formula.
inline constexpr double kAmperesPerMetrePerOersted = 1e3 / (4.0 * kPi);
inline constexpr double kTeslasPerGauss = 1e-4;

// `value` (in the engine's unit) times `factor`, taken in double and written
// as the shortest text of the nearest float: the engine holds floats, so
// more digits would only be noise. Null for a value that is not finite.
nlohmann::json siJson(float value, double factor);

}  // namespace velquor
