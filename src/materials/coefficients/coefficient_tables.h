// SPDX-License-Identifier: MIT
// The built-in curve-fit tables of the Zelkor materials. Each table lives in
// its own file under coefficients/; rows are looked up by family code and
// permeability grade, first match wins.
#pragma once

#include <span>

namespace velquor {

// DC bias: percent = 1 / (a + b·H^c) + d, H in oersted.
struct DcBiasCoefficients {
  char family[8];    // family code
  int permeability;  // grade
  float a;           // 1/percent at zero bias (minus d)
  float b;           // per oersted^c
  float c;           // exponent of H
  float d;           // percent, offset
};

// AC flux: percent = sqrt((a + c·B + e·B²) / (1 + b·B + d·B²)), B in gauss.
struct AcFluxCoefficients {
  char family[8];    // family code
  int permeability;  // grade
  float a;           // percent², the value at zero flux
  float b;           // per gauss
  float c;           // percent² per gauss
  float d;           // per gauss²
  float e;           // percent² per gauss²
};

// The AC limits of a family.
struct AcLimitRow {
  char family[12];  // family code
  float first;      // kept with the row; not read
  float limit;      // gauss, AC flux-density limit
  float factor;     // AC permeability factor
  float last;       // kept with the row; not read
};

// Frequency: effective permeability = 1 / (a + b·f^c) + d, f in hertz.
struct FrequencyCoefficients {
  char family[4];    // family code
  int permeability;  // grade
  float a;           // 1/permeability at low frequency
  float b;           // per hertz^c
  float c;           // exponent of f
  float d;           // permeability, offset
};

// Core loss density, mW/cm³ = d·(B·f)² + f / (a/B³ + b/B^2.3 + c/B^1.65),
// B in gauss, f in hertz.
struct CoreLossCoefficients {
  char family[8];    // family code
  int permeability;  // grade
  float a;           // hysteresis term at high flux, gauss³·Hz/(mW/cm³)
  float b;           // gauss^2.3·Hz/(mW/cm³)
  float c;           // gauss^1.65·Hz/(mW/cm³)
  float d;           // eddy-current term, (mW/cm³)/(gauss·Hz)²
};

// The DC bias limits by grade and family group (0 "QA", 1 "QB", 2 the others).
struct DcBiasLimitRow {
  int permeability;  // grade
  float limit[3];    // oersted, by family group
};

std::span<const DcBiasCoefficients> dcBiasToroidTable();
std::span<const DcBiasCoefficients> dcBiasECoreTable();
std::span<const AcFluxCoefficients> acFluxToroidTable();
std::span<const AcFluxCoefficients> acFluxECoreTable();
std::span<const AcLimitRow> acLimitsTable();
std::span<const FrequencyCoefficients> frequencyToroidTable();
std::span<const FrequencyCoefficients> frequencyECoreTable();
std::span<const CoreLossCoefficients> coreLossToroidTable();
std::span<const CoreLossCoefficients> coreLossECoreTable();
std::span<const DcBiasLimitRow> dcBiasLimitTable();

}  // namespace velquor
