// SPDX-License-Identifier: MIT
// Axes of the K2 correction tables: the grid points at which the published
// correction charts were read.
#include "wire/tables/ac_resistance_tables.h"

namespace velquor {

// Insulation plus gap over the bare diameter.
const std::array<float, kK2MaxRows> kK2SpacingAxis = {0.04f, 0.1f, 0.2f, 0.4f, 0.8f};

// Bare diameter over skin depth.
const std::array<float, kK2Columns> kK2DiaDepthAxis = {0.5f, 0.7f,  1.0f,  1.4f,  2.0f,  3.0f,  4.0f,  5.0f,
                                                       7.0f, 10.0f, 14.0f, 20.0f, 30.0f, 50.0f, 100.0f};

}  // namespace velquor
