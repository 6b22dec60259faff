// SPDX-License-Identifier: MIT
// Built-in proximity-effect tables of the AC resistance factor of a one-layer
// toroid winding: K1 and the six K2 corrections with their axes.
#pragma once

#include <array>
#include <cstddef>

namespace velquor {

inline constexpr std::size_t kK1Rows = 13;
inline constexpr std::size_t kK1Columns = 17;  // Pitch/Dia 1, 1.25, ... 5

// Dia/depth value of each K1 row.
extern const std::array<float, kK1Rows> kK1DiaDepthAxis;
extern const std::array<std::array<float, kK1Columns>, kK1Rows> kK1Table;

inline constexpr std::size_t kK2Columns = 15;
inline constexpr std::size_t kK2MaxRows = 5;
using K2Row = std::array<float, kK2Columns>;

// Spacing value of each K2 row (the 4-row tables use the first four) and
// Dia/depth value of each K2 column.
extern const std::array<float, kK2MaxRows> kK2SpacingAxis;
extern const std::array<float, kK2Columns> kK2DiaDepthAxis;

// Permeability above 20: A Pitch/Dia below 1.22, B 1.22 to below 1.6, C 1.6 and above.
extern const std::array<K2Row, 4> kK2TableA;
extern const std::array<K2Row, 5> kK2TableB;
extern const std::array<K2Row, 5> kK2TableC;
// Permeability 20 and below: D, E, F over the same Pitch/Dia ranges.
extern const std::array<K2Row, 4> kK2TableD;
extern const std::array<K2Row, 5> kK2TableE;
extern const std::array<K2Row, 5> kK2TableF;

}  // namespace velquor
