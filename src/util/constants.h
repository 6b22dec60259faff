// SPDX-License-Identifier: MIT
// The numbers the engine's formulas share, each with where it comes from.
// The engine works in inches, feet, square centimetres, oersteds, gauss and
// kilohertz; these are the factors between them.
#pragma once

namespace velquor {

// π to the precision of a double.
inline constexpr double kPi = 3.14159265358979323846;

// π to five decimals. The design search, the winding and AC-resistance
// formulas, the catalog's window areas and the PFC loss factor have always
// computed with it, and the turns, lengths, areas and losses they print
// depend on it to the last digit, so it is kept apart from kPi rather than
// changing every printed result in the sixth digit.
inline constexpr double kPiFiveDigits = 3.14159;
// The same as a float, for the formulas that compute in float.
inline constexpr float kPiFiveDigitsFloat = 3.14159f;

// An inch is 25.4 mm exactly (the international inch of 1959).
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kMetresPerInch = 0.0254;
// 2.54² cm² per square inch.
inline constexpr double kSquareCmPerSquareInch = 6.4516;
// The inverse of 25.4 mm, to a float's precision: the wire tables' metric sizes.
inline constexpr float kInchesPerMillimetre = 0.03937007874015748f;
// 1/25.4 cut to four significant digits. The catalog has always converted its
// millimetre dimensions with these, and every core record (and so every
// design) is built from them, so they keep their cut digits.
inline constexpr float kInchesPerMillimetreFourDigits = 0.03937f;
inline constexpr float kInchesPerCentimetreFourDigits = 0.3937f;

inline constexpr double kInchesPerFoot = 12.0;
// 1 / (0.0254 · 12) to sixteen digits.
inline constexpr double kFeetPerMetre = 3.280839895013123;

// Magnetising force: H = 4π/10 · N·I / le oersted with le in cm, i.e.
// 0.4·π oersted per ampere-turn per cm (with the five-digit π: 1.256636).
inline constexpr double kOerstedPerAmpereTurnPerCm = 0.4 * kPiFiveDigits;
static_assert(kOerstedPerAmpereTurnPerCm == 1.256636);

// Flux density of a winding: B = V·t / (N·Ae). A volt-second over N turns of
// Ae cm² is 1e8 gauss per turn·cm² (1 T = 1e4 G, 1 m² = 1e4 cm²); with t a
// fraction k of the period 1/f and f in kHz (1e3 Hz), B in gauss is
// k·V / (N·Ae·fk) · 1e5.
inline constexpr double kGaussCm2PerVoltPerKilohertz = 1e5;

}  // namespace velquor
