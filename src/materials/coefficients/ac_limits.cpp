// SPDX-License-Identifier: MIT
// The "calc_ac_mag Limits Table": per family the AC flux-density limit in
// gauss and the AC permeability factor, in family order. The first and last
// values of a row are carried with it but read by no operation.
#include "materials/coefficients/coefficient_tables.h"

namespace velquor {

namespace {

constexpr AcLimitRow kRows[] = {
    {"QA", 147, 5000, 0.92f, 103}, {"QB", 75, 5000, 0.6f, 104}, {"QC", 125, 10000, 0.95f, 110},
    {"QD", 60, 10000, 0.95f, 115}, {"QE", 75, 8000, 0.9f, 105},
};

}  // namespace

std::span<const AcLimitRow> acLimitsTable() { return kRows; }

}  // namespace velquor
