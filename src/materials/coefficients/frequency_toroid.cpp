// SPDX-License-Identifier: MIT
// Frequency: effective permeability = 1 / (a + b f^c) + d, f in hertz;
// columns family, grade, a, b, c, d.
// Toroids, 37 rows in family order QD, QC, QA, QB, QE, grades ascending.
// a = 1/grade; the roll-off comes earlier the higher the grade.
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
    {"QD", 19, 0.0526f, 2.68e-10f, 1.05f, 0},
    {"QD", 26, 0.0385f, 2.73e-10f, 1.05f, 0},
    {"QD", 35, 0.0286f, 2.77e-10f, 1.05f, 0},
    {"QD", 40, 0.025f, 2.79e-10f, 1.05f, 0},
    {"QD", 60, 0.0167f, 2.85e-10f, 1.05f, 0},
    {"QD", 75, 0.0133f, 2.87e-10f, 1.05f, 0},
    {"QD", 90, 0.0111f, 2.9e-10f, 1.05f, 0},
    {"QC", 14, 0.0714f, 7.57e-10f, 1, 0},
    {"QC", 26, 0.0385f, 7.58e-10f, 1, 0},
    {"QC", 60, 0.0167f, 7.59e-10f, 1, 0},
    {"QC", 125, 0.008f, 7.58e-10f, 1, 0},
    {"QC", 147, 0.0068f, 7.57e-10f, 1, 0},
    {"QC", 160, 0.00625f, 7.58e-10f, 1, 0},
    {"QA", 14, 0.0714f, 6.68e-9f, 0.892f, 0},
    {"QA", 26, 0.0385f, 6.25e-9f, 0.892f, 0},
    {"QA", 60, 0.0167f, 5.72e-9f, 0.892f, 0},
    {"QA", 125, 0.008f, 5.27e-9f, 0.892f, 0},
    {"QA", 147, 0.0068f, 5.18e-9f, 0.892f, 0},
    {"QA", 160, 0.00625f, 5.13e-9f, 0.892f, 0},
    {"QA", 173, 0.00578f, 5.09e-9f, 0.892f, 0},
    {"QA", 205, 0.00488f, 5e-9f, 0.892f, 0},
    {"QA", 250, 0.004f, 4.89e-9f, 0.892f, 0},
    {"QB", 14, 0.0714f, 2.35e-11f, 1.17f, 0},
    {"QB", 26, 0.0385f, 2.62e-11f, 1.17f, 0},
    {"QB", 40, 0.025f, 2.81e-11f, 1.17f, 0},
    {"QB", 60, 0.0167f, 3.02e-11f, 1.17f, 0},
    {"QB", 75, 0.0133f, 3.12e-11f, 1.17f, 0},
    {"QB", 90, 0.0111f, 3.23e-11f, 1.17f, 0},
    {"QB", 125, 0.008f, 3.41e-11f, 1.17f, 0},
    {"QE", 14, 0.0714f, 2.08e-9f, 0.95f, 0},
    {"QE", 26, 0.0385f, 2.02e-9f, 0.95f, 0},
    {"QE", 40, 0.025f, 1.97e-9f, 0.95f, 0},
    {"QE", 60, 0.0167f, 1.94e-9f, 0.95f, 0},
    {"QE", 75, 0.0133f, 1.91e-9f, 0.95f, 0},
    {"QE", 90, 0.0111f, 1.89e-9f, 0.95f, 0},
    {"QE", 125, 0.008f, 1.86e-9f, 0.95f, 0},
};
// clang-format on

}  // namespace

std::span<const FrequencyCoefficients> frequencyToroidTable() { return kRows; }

}  // namespace velquor
