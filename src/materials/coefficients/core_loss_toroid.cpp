// SPDX-License-Identifier: MIT
// Core loss density, mW/cm3 = d (B f)^2 + f / (a/B^3 + b/B^2.3 + c/B^1.65),
// B peak flux density in gauss, f in hertz; columns family, grade, a, b, c, d.
// Toroids, 37 rows in family order QD, QC, QA, QB, QE, grades ascending.
// Each family scales one fit per grade.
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
    {"QD", 19, 6.68e9f, 6.39e8f, 3.02e6f, 4.81e-14f},
    {"QD", 26, 7e9f, 6.7e8f, 3.17e6f, 4.59e-14f},
    {"QD", 35, 7.32e9f, 7e8f, 3.31e6f, 4.39e-14f},
    {"QD", 40, 7.47e9f, 7.14e8f, 3.38e6f, 4.3e-14f},
    {"QD", 60, 7.94e9f, 7.59e8f, 3.59e6f, 4.05e-14f},
    {"QD", 75, 8.21e9f, 7.85e8f, 3.71e6f, 3.92e-14f},
    {"QD", 90, 8.43e9f, 8.07e8f, 3.82e6f, 3.81e-14f},
    {"QC", 14, 4.63e9f, 4.43e8f, 2.1e6f, 6.94e-14f},
    {"QC", 26, 5.25e9f, 5.02e8f, 2.37e6f, 6.13e-14f},
    {"QC", 60, 6.2e9f, 5.93e8f, 2.81e6f, 5.18e-14f},
    {"QC", 125, 7.18e9f, 6.87e8f, 3.25e6f, 4.48e-14f},
    {"QC", 147, 7.42e9f, 7.1e8f, 3.36e6f, 4.33e-14f},
    {"QC", 160, 7.54e9f, 7.22e8f, 3.41e6f, 4.26e-14f},
    {"QA", 14, 7.41e9f, 7.09e8f, 3.36e6f, 4.33e-14f},
    {"QA", 26, 8.39e9f, 8.03e8f, 3.8e6f, 3.83e-14f},
    {"QA", 60, 9.92e9f, 9.49e8f, 4.49e6f, 3.24e-14f},
    {"QA", 125, 1.15e10f, 1.1e9f, 5.2e6f, 2.8e-14f},
    {"QA", 147, 1.19e10f, 1.14e9f, 5.37e6f, 2.71e-14f},
    {"QA", 160, 1.21e10f, 1.15e9f, 5.46e6f, 2.66e-14f},
    {"QA", 173, 1.23e10f, 1.17e9f, 5.55e6f, 2.62e-14f},
    {"QA", 205, 1.27e10f, 1.21e9f, 5.74e6f, 2.53e-14f},
    {"QA", 250, 1.32e10f, 1.26e9f, 5.97e6f, 2.44e-14f},
    {"QB", 14, 5.9e9f, 5.31e8f, 6.71e6f, 3.81e-14f},
    {"QB", 26, 6.67e9f, 6.01e8f, 7.6e6f, 3.37e-14f},
    {"QB", 40, 7.28e9f, 6.56e8f, 8.28e6f, 3.09e-14f},
    {"QB", 60, 7.89e9f, 7.11e8f, 8.98e6f, 2.85e-14f},
    {"QB", 75, 8.25e9f, 7.43e8f, 9.39e6f, 2.73e-14f},
    {"QB", 90, 8.56e9f, 7.71e8f, 9.74e6f, 2.63e-14f},
    {"QB", 125, 9.14e9f, 8.23e8f, 1.04e7f, 2.46e-14f},
    {"QE", 14, 3.71e9f, 3.55e8f, 1.68e6f, 8.67e-14f},
    {"QE", 26, 4.2e9f, 4.01e8f, 1.9e6f, 7.66e-14f},
    {"QE", 40, 4.57e9f, 4.38e8f, 2.07e6f, 7.03e-14f},
    {"QE", 60, 4.96e9f, 4.74e8f, 2.24e6f, 6.48e-14f},
    {"QE", 75, 5.19e9f, 4.96e8f, 2.35e6f, 6.2e-14f},
    {"QE", 90, 5.38e9f, 5.15e8f, 2.43e6f, 5.98e-14f},
    {"QE", 125, 5.74e9f, 5.5e8f, 2.6e6f, 5.6e-14f},
};
// clang-format on

}  // namespace

std::span<const CoreLossCoefficients> coreLossToroidTable() { return kRows; }

}  // namespace velquor
