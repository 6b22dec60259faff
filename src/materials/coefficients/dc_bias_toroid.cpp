// SPDX-License-Identifier: MIT
// DC bias: percent of initial permeability = 1 / (a + b H^c) + d, H in oersted;
// columns family, grade, a, b, c, d.
// Toroids, 37 rows in family order QD, QC, QA, QB, QE, grades ascending.
// Every row has a = 0.01 and d = 0: exactly 100 percent at zero bias. The
// excess halves at K / grade oersted (K per family).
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
    {"QD", 14, 0.01f, 4.53e-7f, 1.58f, 0},
    {"QD", 19, 0.01f, 7.34e-7f, 1.58f, 0},
    {"QD", 26, 0.01f, 1.2e-6f, 1.58f, 0},
    {"QD", 35, 0.01f, 1.93e-6f, 1.58f, 0},
    {"QD", 40, 0.01f, 2.38e-6f, 1.58f, 0},
    {"QD", 60, 0.01f, 4.52e-6f, 1.58f, 0},
    {"QD", 75, 0.01f, 6.42e-6f, 1.58f, 0},
    {"QD", 90, 0.01f, 8.57e-6f, 1.58f, 0},
    {"QC", 14, 0.01f, 3.69e-7f, 1.65f, 0},
    {"QC", 26, 0.01f, 1.03e-6f, 1.65f, 0},
    {"QC", 60, 0.01f, 4.08e-6f, 1.65f, 0},
    {"QC", 125, 0.01f, 1.37e-5f, 1.65f, 0},
    {"QC", 147, 0.01f, 1.79e-5f, 1.65f, 0},
    {"QC", 160, 0.01f, 2.06e-5f, 1.65f, 0},
    {"QA", 14, 0.01f, 6.98e-8f, 1.96f, 0},
    {"QA", 26, 0.01f, 2.35e-7f, 1.96f, 0},
    {"QA", 60, 0.01f, 1.21e-6f, 1.96f, 0},
    {"QA", 125, 0.01f, 5.1e-6f, 1.96f, 0},
    {"QA", 147, 0.01f, 7e-6f, 1.96f, 0},
    {"QA", 160, 0.01f, 8.27e-6f, 1.96f, 0},
    {"QA", 173, 0.01f, 9.64e-6f, 1.96f, 0},
    {"QA", 205, 0.01f, 1.34e-5f, 1.96f, 0},
    {"QA", 250, 0.01f, 1.98e-5f, 1.96f, 0},
    {"QB", 14, 0.01f, 2.88e-7f, 1.75f, 0},
    {"QB", 26, 0.01f, 8.52e-7f, 1.75f, 0},
    {"QB", 40, 0.01f, 1.81e-6f, 1.75f, 0},
    {"QB", 60, 0.01f, 3.68e-6f, 1.75f, 0},
    {"QB", 75, 0.01f, 5.44e-6f, 1.75f, 0},
    {"QB", 90, 0.01f, 7.49e-6f, 1.75f, 0},
    {"QB", 125, 0.01f, 1.33e-5f, 1.75f, 0},
    {"QE", 14, 0.01f, 7.84e-7f, 1.45f, 0},
    {"QE", 26, 0.01f, 1.92e-6f, 1.45f, 0},
    {"QE", 40, 0.01f, 3.59e-6f, 1.45f, 0},
    {"QE", 60, 0.01f, 6.47e-6f, 1.45f, 0},
    {"QE", 75, 0.01f, 8.94e-6f, 1.45f, 0},
    {"QE", 90, 0.01f, 1.16e-5f, 1.45f, 0},
    {"QE", 125, 0.01f, 1.87e-5f, 1.45f, 0},
};
// clang-format on

}  // namespace

std::span<const DcBiasCoefficients> dcBiasToroidTable() { return kRows; }

}  // namespace velquor
