// SPDX-License-Identifier: MIT
// DC bias: percent of initial permeability = 1 / (a + b H^c) + d, H in oersted;
// columns family, grade, a, b, c, d.
// E-cores, 12 rows: QD then QB, grades 14 to 90.
// The QD rows but the given grade-14 row are the QD toroid rows: the same material,
// and the mated faces of a pair shear the curve by under 1 %.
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
    {"QD", 26, 0.01f, 1.2e-6f, 1.58f, 0},
    {"QD", 40, 0.01f, 2.38e-6f, 1.58f, 0},
    {"QD", 60, 0.01f, 4.52e-6f, 1.58f, 0},
    {"QD", 75, 0.01f, 6.42e-6f, 1.58f, 0},
    {"QD", 90, 0.01f, 8.57e-6f, 1.58f, 0},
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
