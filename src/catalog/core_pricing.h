// SPDX-License-Identifier: MIT
// Estimated price and material density of a core, from the price fits and the
// density table.
#pragma once

#include <span>
#include <string_view>

#include "catalog/catalog_tables.h"
#include "model/core_record.h"

namespace velquor {

// Price of a core of `volume` cm³: the first fit row of the same shape,
// family and permeability; -1 when there is none.
float price(std::span<const PriceFitRow> fits, CoreShape shape, std::string_view family, int permeability,
            float volume);

// Density (g/cm³) of the first matching row; 0 when there is none.
float density(std::span<const DensityRow> densities, CoreShape shape, std::string_view family,
              int permeability);

}  // namespace velquor
