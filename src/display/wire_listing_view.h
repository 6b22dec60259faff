// SPDX-License-Identifier: MIT
// The Wire Tables listing as texts: one row per size of a gauge standard, in
// inches and feet or in millimetres and metres, with the resistance of a
// typed length at a typed temperature when one is given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "display/listing_table.h"

namespace velquor {

struct WireLengthAtTemperature {
  double length = 0;        // feet, or metres when the listing is metric
  double temperature = 20;  // °C
};

// The listing of `standard`; `metricUnits` shows millimetres, mm², ohm per
// km and a length in metres, otherwise inches, circular mils, ohm per 1000 ft
// and feet. With `extra` the last column is the resistance of that length at
// that temperature. False, with `error` naming the value, when `extra` is out
// of range; the table is then not touched.
bool wireListingTable(std::uint8_t standard, bool metricUnits,
                      const std::optional<WireLengthAtTemperature>& extra, ListingTable& table,
                      std::string& error);

// Fixed-point text with `digits` significant digits ("0.1019", "10380").
std::string significantText(double value, int digits);

}  // namespace velquor
