// SPDX-License-Identifier: MIT
#include "catalog/core_pricing.h"

#include <cmath>

namespace velquor {

float price(std::span<const PriceFitRow> fits, CoreShape shape, std::string_view family, int permeability,
            float volume) {
  int familyIndex = -1;
  for (int i = 0; i < kFamilyCount; ++i) {
    if (family == kPriceFamilyCodes[i]) familyIndex = i;
  }
  if (familyIndex < 0) return -1.0f;
  for (const PriceFitRow& row : fits) {
    if (row.shape == indexOf(shape) && row.family == familyIndex && row.permeability == permeability) {
      return row.c1 * std::pow(volume, row.e1) + row.c0 + row.c2 * std::pow(volume, row.e2);
    }
  }
  return -1.0f;
}

float density(std::span<const DensityRow> densities, CoreShape shape, std::string_view family,
              int permeability) {
  for (const DensityRow& row : densities) {
    if (row.shape == indexOf(shape) && row.permeability == permeability && family == row.family)
      return row.density;
  }
  return 0.0f;
}

}  // namespace velquor
