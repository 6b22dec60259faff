// SPDX-License-Identifier: MIT
// Factors from the engine's units to the SI units of MAS documents.
#pragma once

#include "util/constants.h"

namespace velquor::mas {

inline constexpr double kSquareMetrePerSquareCm = 1e-4;
inline constexpr double kMetrePerCm = 0.01;
inline constexpr double kCubicMetrePerCubicCm = 1e-6;
inline constexpr double kTeslaPerGauss = 1e-4;
inline constexpr double kAmperePerMetrePerOersted = 1000.0 / (4.0 * kPi);
inline constexpr double kWattPerMilliwatt = 1e-3;
// mW/cm³ to W/m³.
inline constexpr double kWattPerCubicMetrePerMilliwattPerCubicCm = 1e3;
inline constexpr double kHenryPerMillihenry = 1e-3;
inline constexpr double kHertzPerKilohertz = 1e3;

}  // namespace velquor::mas
