// SPDX-License-Identifier: MIT
// The CSV of design rows, as design, a batch, a sweep and a log write it:
// one column per field of designRowFields(), headed by its key and unit,
// every number at full precision.
#pragma once

#include <optional>
#include <string>

#include "model/design_row.h"

namespace velquor {

// The columns design and a batch add: whether the copper's resistance was
// taken at the winding's temperature (true) or at the ambient (false), and
// that temperature.
inline constexpr const char* kCopperAtWindingKey = "copperAtWindingTemperature";
inline constexpr const char* kCopperTemperatureKey = "copperTemperature";
inline constexpr const char* kCopperTemperatureUnit = "°C";

// The headings of the row's fields, comma-separated, without a line end.
std::string designRowCsvHeadings();
// The cells of one row under those headings, comma-separated.
std::string designRowCsvCells(const DesignRow& row);
// The headings of those two columns, after a comma.
std::string copperCsvHeadings();
// Their cells of a row, after a comma.
std::string copperCsvCells(bool atWinding, float ambient, float rise);

// As many empty cells, for a line without a row.
std::string emptyDesignRowCsvCells();

}  // namespace velquor
