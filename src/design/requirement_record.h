// SPDX-License-Identifier: MIT
// The requirement record: the operating point of one inductor as the
// requirements screen accepted it, in the engine's units. The design session
// carries it for a search, and the analysis computes at one.
#pragma once

#include <cstdint>

namespace velquor {

// Every value a requirement or an analysis operating point is made of, in the
// record's order, and the construction counts after them. What each one is
// (key, units, range, fields, requirement line) is in the table of
// requirement_fields.cpp.
enum class Quantity : std::uint8_t {
  L1,
  L2,
  I1,
  I2,
  I1rms,
  I2rms,
  Ipk,
  fHz,
  fk,
  Rs,
  Ta,
  Von,
  Voff,
  Vpk,
  Vpfc1,
  Vpfc2,
  Stack,    // construction: stacked cores, a count that may be fractional
  Strands,  // construction: parallel wire strands, a whole count
};
inline constexpr int kQuantityCount = static_cast<int>(Quantity::Strands) + 1;

// The requirement values in session order.
struct RequirementRecord {
  float L1 = 0;     // mH, inductance required at the maximum current
  float L2 = 0;     // mH, inductance at the minimum current, or the second AC inductance point
  float I1 = 0;     // A peak, maximum operating current
  float I2 = 0;     // A, minimum average operating current (swing applications)
  float I1rms = 0;  // A rms, maximum AC operating current ("ACINDUCTOR")
  float I2rms = 0;  // A rms, minimum AC current ("ACINDUCTOR")
  float Ipk = 0;    // A, peak sinewave inductor current ("RESONANT")
  float fHz = 0;    // Hz, sinewave operating frequency ("ACINDUCTOR")
  float fk = 0;     // kHz, switching or operating frequency
  float Rs = 0;     // ohm, maximum DC resistance of the winding; 0 is no limit
  float Ta = 0;     // °C, ambient temperature for the wire resistance
  float Von = 0;    // V, inductor ON voltage
  float Voff = 0;   // V, inductor OFF voltage
  float Vpk = 0;    // V, peak sinewave inductor voltage ("RESONANT")
  float Vpfc1 = 0;  // V, regulator DC output voltage ("PFCBOOST")
  float Vpfc2 = 0;  // V, peak regulator input voltage ("PFCBOOST")
};

// The record keeps inductances in millihenries; texts and formulas that want
// them in another unit convert through these.
inline constexpr float henries(float mH) { return mH * 0.001f; }
inline constexpr double microhenries(float mH) { return static_cast<double>(mH) * 1000.0; }
inline constexpr double nanohenries(float mH) { return static_cast<double>(mH) * 1e6; }

}  // namespace velquor
