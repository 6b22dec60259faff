// SPDX-License-Identifier: MIT
#include "wire/wire_listing.h"

#include <cmath>

#include "model/wire_record.h"
#include "util/cformat.h"
#include "wire/tables/wire_tables.h"
#include "wire/wire_table.h"

namespace velquor {

// Builds a printable list of the wire sizes of one gauge standard and works out the resistance of
// a length of a listed wire. The listing walks the sizes of the standard and turns each one the
// wire table finds into a row at 20 °C, with label, diameters per film build, area and resistance.
// The resistance query takes only the standard and gage from such a row and looks the wire up
// again at the requested temperature.
const std::array<const char*, kFilmBuildCount> kFilmBuildNames = {"single", "heavy", "triple", "quad"};

namespace {

// Area of a circle one mil across: π/4 × 0.0254² mm².
constexpr float kMm2PerCmil = 5.067074790974977e-4f;
constexpr float kFeetPerKm = 3280.839895f;
constexpr int kAwgLargest = -3;  // 4/0
constexpr int kAwgSmallest = 50;

std::string sizeText(std::uint8_t standard, float gage) {
  if (standard == kGaugeMetric) return cformat("%5.2f mm", static_cast<double>(gage));
  const char* unit = standard == kGaugeSwg ? "SWG" : "AWG";
  const int n = static_cast<int>(gage);
  // Sizes from 0 down are written as 1 - n zeros, so -3 gives "#0000 AWG" and 0 gives "#0 AWG".
  if (n <= 0) return cformat("#%s %s", std::string(static_cast<std::size_t>(1 - n), '0').c_str(), unit);
  return cformat("#%3d %s", n, unit);
}

void addRow(std::vector<WireListingRow>& rows, std::uint8_t standard, float size) {
  WireRecord wire;
  // A size the lookup does not find is left out, so a listing can be shorter than its range.
  if (wireByGauge(wire, standard, size, 20.0f) != 1) return;
  WireListingRow row;
  row.standard = standard;
  row.gage = wire.gage;
  row.size = sizeText(standard, wire.gage);
  row.diaBare = wire.dia_bare;
  // The table's maximum is the single build; the heavier builds add the same
  // film increase two, three and four times, the proportion of the build
  // grades of the magnet-wire standards.
  const float increase = wire.dia_max - wire.dia_bare;
  // Bare 1.0 and maximum 1.1 give 1.1, 1.2, 1.3 and 1.4, in the order of kFilmBuildNames.
  for (int k = 0; k < kFilmBuildCount; ++k)
    row.diaMax[static_cast<std::size_t>(k)] = wire.dia_bare + static_cast<float>(k + 1) * increase;
  row.areaCmil = wire.area_cmil;
  row.areaMm2 = wire.area_cmil * kMm2PerCmil;
  row.ohmPerFt20 = wire.ohm_per_ft;
  row.ohmPerKm20 = wire.ohm_per_ft * kFeetPerKm;
  rows.push_back(std::move(row));
}

}  // namespace

// An unknown standard gives an empty list.
std::vector<WireListingRow> wireListing(std::uint8_t standard) {
  std::vector<WireListingRow> rows;
  if (standard == kGaugeAwg) {
    for (int n = kAwgLargest; n <= kAwgSmallest; ++n) addRow(rows, standard, static_cast<float>(n));
  } else if (standard == kGaugeSwg) {
    for (std::size_t n = 1; n <= kSwgCount; ++n) addRow(rows, standard, static_cast<float>(n));
  } else if (standard == kGaugeMetric) {
    for (float mm : kMetricSizesMm) addRow(rows, standard, mm);
  }
  return rows;
}

bool wireResistance(const WireListingRow& row, double lengthFt, double temperature, double& ohm,
                    std::string& reason) {
  // The small relative margin admits a length at the limit that rounding has pushed just over it.
  if (!std::isfinite(lengthFt) || !(lengthFt > 0) || lengthFt > kListingMaxLengthFt * (1 + 1e-9)) {
    reason = cformat("The length must be a number above 0 and up to %g ft.", kListingMaxLengthFt);
    return false;
  }
  if (!std::isfinite(temperature) || temperature < kListingMinTemperature ||
      temperature > kListingMaxTemperature) {
    reason =
        cformat("The temperature must be a number from %g to %g C.",
                static_cast<double>(kListingMinTemperature), static_cast<double>(kListingMaxTemperature));
    return false;
  }
  WireRecord wire;
  if (wireByGauge(wire, row.standard, row.gage, static_cast<float>(temperature)) != 1) {
    reason = "The wire size is not in the table.";
    return false;
  }
  // ohm is written only on success, and reason only on failure.
  ohm = static_cast<double>(wire.ohm_per_ft) * lengthFt;
  return true;
}

}  // namespace velquor
