// SPDX-License-Identifier: MIT
// DC bias: percent of initial permeability = 1 / (a + b H^c) + d, H in oersted;
// columns family, grade, a, b, c, d.
// E-cores, 12 rows: QD then QB, grades 14 to 90.
// The QD rows keep a floor d falling with the grade, with 1/a + d near 100.
// Written by scripts/generate_material_coefficients.py: its anchor rows stand
// as fitted to measured curves, every other row is derived from the few
// parameters per family given there. Change those and run it again rather
// than editing rows here.
#include "materials/coefficients/coefficient_tables.h"

namespace velquor {

namespace {

// One row a line, as the columns read.
// clang-format off
constexpr DcBiasCoefficients kRows[] = {
    {"QD", 14, 0.0171f, 2.59e-7f, 1.55f, 41.7f},
    {"QD", 26, 0.01437f, 5.68e-7f, 1.55f, 30.6f},
    {"QD", 40, 0.01325f, 1.02e-6f, 1.55f, 24.7f},
    {"QD", 60, 0.01249f, 1.8e-6f, 1.55f, 20.1f},
    {"QD", 75, 0.01217f, 2.48e-6f, 1.55f, 18},
    {"QD", 90, 0.01194f, 3.23e-6f, 1.55f, 16.4f},
    {"QB", 14, 0.01f, 3.55e-7f, 1.74f, 0},
    {"QB", 26, 0.01f, 1.04e-6f, 1.74f, 0},
    {"QB", 40, 0.01f, 2.21e-6f, 1.74f, 0},
    {"QB", 60, 0.01f, 4.47e-6f, 1.74f, 0},
    {"QB", 75, 0.01f, 6.59e-6f, 1.74f, 0},
    {"QB", 90, 0.01f, 9.05e-6f, 1.74f, 0},
};
// clang-format on

}  // namespace

std::span<const DcBiasCoefficients> dcBiasECoreTable() { return kRows; }

}  // namespace velquor
