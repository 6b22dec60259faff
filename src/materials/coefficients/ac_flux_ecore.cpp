// SPDX-License-Identifier: MIT
// AC flux: percent of initial permeability = sqrt((a + c B + e B^2) / (1 + b B + d B^2)),
// B peak flux density in gauss; columns family, grade, a, b, c, d, e.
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
constexpr AcFluxCoefficients kRows[] = {
    {"QD", 14, 10000, 0.0002f, 3.92f, 6.81e-9f, -0.000153f},
    {"QD", 26, 10000, 0.000241f, 4.72f, 9.87e-9f, -0.000222f},
    {"QD", 40, 10000, 0.000274f, 5.37f, 1.28e-8f, -0.000287f},
    {"QD", 60, 10000, 0.00031f, 6.07f, 1.63e-8f, -0.000366f},
    {"QD", 75, 10000, 0.000331f, 6.49f, 1.86e-8f, -0.000418f},
    {"QD", 90, 10000, 0.00035f, 6.86f, 2.08e-8f, -0.000467f},
    {"QB", 14, 10000, 0.00069f, 7.59f, -2.32e-9f, -0.000384f},
    {"QB", 26, 10000, 0.000831f, 9.13f, -3.36e-9f, -0.000557f},
    {"QB", 40, 10000, 0.000945f, 10.4f, -4.35e-9f, -0.000722f},
    {"QB", 60, 10000, 0.00107f, 11.7f, -5.55e-9f, -0.00092f},
    {"QB", 75, 10000, 0.00114f, 12.6f, -6.34e-9f, -0.00105f},
    {"QB", 90, 10000, 0.00121f, 13.3f, -7.07e-9f, -0.00117f},
};
// clang-format on

}  // namespace

std::span<const AcFluxCoefficients> acFluxECoreTable() { return kRows; }

}  // namespace velquor
