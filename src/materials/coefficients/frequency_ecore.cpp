// SPDX-License-Identifier: MIT
// Frequency: effective permeability = 1 / (a + b f^c) + d, f in hertz;
// columns family, grade, a, b, c, d.
// E-cores, 12 rows: QD then QB, grades 14 to 90.
// The material is the toroids' own: the rows equal the toroid rows.
// Written by scripts/generate_material_coefficients.py: its anchor rows stand
// as fitted to measured curves, every other row is derived from the few
// parameters per family given there. Change those and run it again rather
// than editing rows here.
#include "materials/coefficients/coefficient_tables.h"

namespace velquor {

namespace {

// One row a line, as the columns read.
// clang-format off
constexpr FrequencyCoefficients kRows[] = {
    {"QD", 14, 0.0714f, 2.64e-10f, 1.05f, 0},
    {"QD", 26, 0.0385f, 2.73e-10f, 1.05f, 0},
    {"QD", 40, 0.025f, 2.79e-10f, 1.05f, 0},
    {"QD", 60, 0.0167f, 2.85e-10f, 1.05f, 0},
    {"QD", 75, 0.0133f, 2.87e-10f, 1.05f, 0},
    {"QD", 90, 0.0111f, 2.9e-10f, 1.05f, 0},
    {"QB", 14, 0.0714f, 2.35e-11f, 1.17f, 0},
    {"QB", 26, 0.0385f, 2.62e-11f, 1.17f, 0},
    {"QB", 40, 0.025f, 2.81e-11f, 1.17f, 0},
    {"QB", 60, 0.0167f, 3.02e-11f, 1.17f, 0},
    {"QB", 75, 0.0133f, 3.12e-11f, 1.17f, 0},
    {"QB", 90, 0.0111f, 3.23e-11f, 1.17f, 0},
};
// clang-format on

}  // namespace

std::span<const FrequencyCoefficients> frequencyECoreTable() { return kRows; }

}  // namespace velquor
