// SPDX-License-Identifier: MIT
// Core loss density, mW/cm3 = d (B f)^2 + f / (a/B^3 + b/B^2.3 + c/B^1.65),
// B peak flux density in gauss, f in hertz; columns family, grade, a, b, c, d.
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
constexpr CoreLossCoefficients kRows[] = {
    {"QD", 14, 6.38e9f, 6.1e8f, 2.89e6f, 5.04e-14f},
    {"QD", 26, 7e9f, 6.7e8f, 3.17e6f, 4.59e-14f},
    {"QD", 40, 7.47e9f, 7.14e8f, 3.38e6f, 4.3e-14f},
    {"QD", 60, 7.94e9f, 7.59e8f, 3.59e6f, 4.05e-14f},
    {"QD", 75, 8.21e9f, 7.85e8f, 3.71e6f, 3.92e-14f},
    {"QD", 90, 8.43e9f, 8.07e8f, 3.82e6f, 3.81e-14f},
    {"QB", 14, 5.9e9f, 5.31e8f, 6.71e6f, 3.81e-14f},
    {"QB", 26, 6.67e9f, 6.01e8f, 7.6e6f, 3.37e-14f},
    {"QB", 40, 7.28e9f, 6.56e8f, 8.28e6f, 3.09e-14f},
    {"QB", 60, 7.89e9f, 7.11e8f, 8.98e6f, 2.85e-14f},
    {"QB", 75, 8.25e9f, 7.43e8f, 9.39e6f, 2.73e-14f},
    {"QB", 90, 8.56e9f, 7.71e8f, 9.74e6f, 2.63e-14f},
};
// clang-format on

}  // namespace

std::span<const CoreLossCoefficients> coreLossECoreTable() { return kRows; }

}  // namespace velquor
