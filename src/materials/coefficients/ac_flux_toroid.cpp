// SPDX-License-Identifier: MIT
// AC flux: percent of initial permeability = sqrt((a + c B + e B^2) / (1 + b B + d B^2)),
// B peak flux density in gauss; columns family, grade, a, b, c, d, e.
// Toroids, 37 rows in family order QD, QC, QA, QB, QE, grades ascending.
// Grades follow their family's grade-60 curve on a scaled flux axis.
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
    {"QD", 19, 10000, 0.00022f, 4.3f, 8.18e-9f, -0.000184f},
    {"QD", 26, 10000, 0.000241f, 4.72f, 9.87e-9f, -0.000222f},
    {"QD", 35, 10000, 0.000264f, 5.16f, 1.18e-8f, -0.000265f},
    {"QD", 40, 10000, 0.000274f, 5.37f, 1.28e-8f, -0.000287f},
    {"QD", 60, 10000, 0.00031f, 6.07f, 1.63e-8f, -0.000366f},
    {"QD", 75, 10000, 0.000331f, 6.49f, 1.86e-8f, -0.000418f},
    {"QD", 90, 10000, 0.00035f, 6.86f, 2.08e-8f, -0.000467f},
    {"QC", 14, 10000, 0.000285f, 4.31f, 6.51e-9f, -0.000148f},
    {"QC", 26, 10000, 0.000343f, 5.19f, 9.45e-9f, -0.000214f},
    {"QC", 60, 10000, 0.000441f, 6.67f, 1.56e-8f, -0.000354f},
    {"QC", 125, 10000, 0.00055f, 8.31f, 2.42e-8f, -0.00055f},
    {"QC", 147, 10000, 0.000577f, 8.73f, 2.67e-8f, -0.000606f},
    {"QC", 160, 10000, 0.000592f, 8.95f, 2.81e-8f, -0.000638f},
    {"QA", 14, 10000, 0.000552f, 6.07f, -1.48e-9f, -0.000246f},
    {"QA", 26, 10000, 0.000665f, 7.31f, -2.15e-9f, -0.000357f},
    {"QA", 60, 10000, 0.000854f, 9.39f, -3.55e-9f, -0.000589f},
    {"QA", 125, 10000, 0.00106f, 11.7f, -5.51e-9f, -0.000915f},
    {"QA", 147, 10000, 0.00112f, 12.3f, -6.08e-9f, -0.00101f},
    {"QA", 160, 10000, 0.00115f, 12.6f, -6.39e-9f, -0.00106f},
    {"QA", 173, 10000, 0.00117f, 12.9f, -6.7e-9f, -0.00111f},
    {"QA", 205, 10000, 0.00123f, 13.6f, -7.42e-9f, -0.00123f},
    {"QA", 250, 10000, 0.00131f, 14.4f, -8.36e-9f, -0.00139f},
    {"QB", 14, 10000, 0.00069f, 7.59f, -2.32e-9f, -0.000384f},
    {"QB", 26, 10000, 0.000831f, 9.13f, -3.36e-9f, -0.000557f},
    {"QB", 40, 10000, 0.000945f, 10.4f, -4.35e-9f, -0.000722f},
    {"QB", 60, 10000, 0.00107f, 11.7f, -5.55e-9f, -0.00092f},
    {"QB", 75, 10000, 0.00114f, 12.6f, -6.34e-9f, -0.00105f},
    {"QB", 90, 10000, 0.00121f, 13.3f, -7.07e-9f, -0.00117f},
    {"QB", 125, 10000, 0.00133f, 14.6f, -8.62e-9f, -0.00143f},
    {"QE", 14, 10000, 0.00025f, 4.9f, 1.06e-8f, -0.000239f},
    {"QE", 26, 10000, 0.000302f, 5.9f, 1.54e-8f, -0.000346f},
    {"QE", 40, 10000, 0.000343f, 6.72f, 2e-8f, -0.000448f},
    {"QE", 60, 10000, 0.000387f, 7.59f, 2.55e-8f, -0.000572f},
    {"QE", 75, 10000, 0.000414f, 8.11f, 2.91e-8f, -0.000654f},
    {"QE", 90, 10000, 0.000438f, 8.57f, 3.25e-8f, -0.000729f},
    {"QE", 125, 10000, 0.000483f, 9.46f, 3.96e-8f, -0.000888f},
};
// clang-format on

}  // namespace

std::span<const AcFluxCoefficients> acFluxToroidTable() { return kRows; }

}  // namespace velquor
