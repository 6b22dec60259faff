// SPDX-License-Identifier: MIT
#include "display/wire_listing_view.h"

#include <cmath>

#include "model/wire_record.h"
#include "util/cformat.h"
#include "util/constants.h"
#include "wire/wire_listing.h"

namespace velquor {
namespace {

// Any code other than metric or SWG, including an unknown one, gets the AWG title.
const char* standardTitle(std::uint8_t standard) {
  switch (standard) {
    case kGaugeMetric:
      return "METRIC, mm GAGE";
    case kGaugeSwg:
      return "BRITISH, SWG";
    default:
      return "AMERICAN, AWG";
  }
}

}  // namespace

// The decimals follow from the decade of the value. 0.1019 at 4 digits has magnitude -1, so 4 - 1
// + 1 = 4 decimals; 10380 has magnitude 4, so the count is held at 0 and the whole part prints in
// full.
std::string significantText(double value, int digits) {
  if (!std::isfinite(value)) return "****";
  // Zero has to leave before the logarithm, which would be minus infinity and has no int value.
  if (value == 0) return "0";
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::max(0, digits - 1 - magnitude);
  return cformat("%.*f", decimals, value);
}

bool wireListingTable(std::uint8_t standard, bool metricUnits,
                      const std::optional<WireLengthAtTemperature>& extra, ListingTable& table,
                      std::string& error) {
  const auto rows = wireListing(standard);
  double lengthFt = 0;
  if (extra) {
    // The limit is kept in feet and converted to the typed unit, so the message quotes the number
    // the user can enter.
    const double most = metricUnits ? kListingMaxLengthFt / kFeetPerMetre : kListingMaxLengthFt;
    if (!std::isfinite(extra->length) || !(extra->length > 0) || extra->length > most) {
      error = cformat("The length must be a number above 0 and up to %g %s.", most, metricUnits ? "m" : "ft");
      return false;
    }
    lengthFt = metricUnits ? extra->length * kFeetPerMetre : extra->length;
    double ohm = 0;
    // The first row serves as a trial: a temperature that wireResistance refuses stops the listing
    // here with its reason, before any text is built.
    if (rows.empty() || !wireResistance(rows.front(), lengthFt, extra->temperature, ohm, error)) {
      if (rows.empty()) error = "No wire sizes in this standard.";
      return false;
    }
  }
  // Built aside and moved into `table` at the end.
  ListingTable out;
  out.title = std::string("Magnet Wire Table, ") + standardTitle(standard);
  const char* dim = metricUnits ? "mm" : "in";
  out.headings = {"Size", std::string("Bare\n") + dim};
  for (const char* build : kFilmBuildNames) out.headings.push_back(std::string("Max ") + build + "\n" + dim);
  out.headings.push_back("Area\ncmil");
  out.headings.push_back("Area\nmm2");
  out.headings.push_back(metricUnits ? "Ohm/km\n20 C" : "Ohm/1000ft\n20 C");
  if (extra) {
    out.headings.push_back(cformat("Ohm, %s %s\nat %s C", significantText(extra->length, 4).c_str(),
                                   metricUnits ? "m" : "ft", significantText(extra->temperature, 4).c_str()));
  }
  // Sized from the headings, so it must come after the last optional column is added. Only the
  // size column is text.
  out.numeric.assign(out.headings.size(), true);
  out.numeric[0] = false;
  out.preamble.push_back(
      "Maximum overall diameters of single, heavy, triple and quad film builds; resistance of copper at 20 "
      "C.");
  for (const WireListingRow& row : rows) {
    auto dimension = [&](float inch) {
      return metricUnits ? cformat("%.4f", static_cast<double>(inch) * kMillimetresPerInch)
                         : cformat("%.5f", static_cast<double>(inch));
    };
    std::vector<std::string> cells = {row.size, dimension(row.diaBare)};
    for (float max : row.diaMax) cells.push_back(dimension(max));
    cells.push_back(significantText(row.areaCmil, 5));
    cells.push_back(significantText(row.areaMm2, 4));
    cells.push_back(significantText(metricUnits ? row.ohmPerKm20 : row.ohmPerFt20 * 1000.0f, 4));
    if (extra) {
      double ohm = 0;
      std::string reason;
      // A row that fails after the trial passed marks its own cell and leaves the rest of the
      // listing standing.
      cells.push_back(wireResistance(row, lengthFt, extra->temperature, ohm, reason) ? significantText(ohm, 4)
                                                                                     : "****");
    }
    out.rows.push_back(std::move(cells));
  }
  table = std::move(out);
  return true;
}

}  // namespace velquor
