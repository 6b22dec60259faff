// SPDX-License-Identifier: MIT
// Placeholder until the generated rows land.
#include "materials/coefficients/coefficient_tables.h"

namespace velquor {

std::span<const DcBiasCoefficients> dcBiasToroidTable() { return {}; }

}  // namespace velquor
