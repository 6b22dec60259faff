// SPDX-License-Identifier: MIT
#include "display/achieved_line.h"

#include <cmath>

#include "model/application.h"
#include "util/cformat.h"

namespace velquor {

std::string inductanceText(double henries) {
  if (!std::isfinite(henries)) return "****";
  const double size = std::fabs(henries);
  if (size >= 1.0 || size == 0.0) return cformat("%.4g H", henries);
  if (size >= 1e-3) return cformat("%.4g mH", henries * 1e3);
  if (size >= 1e-6) return cformat("%.4g \u00b5H", henries * 1e6);
  return cformat("%.4g nH", henries * 1e9);
}

double inductanceShortfallPercent(const DesignRow& row, const DesignTableResult& result) {
  const double asked = result.askedInductance;
  const double achieved = row.inductance;
  if (!(row.turns > 0) || !(asked > 0) || !(achieved > 0) || !std::isfinite(asked) ||
      !std::isfinite(achieved))
    return 0;
  const double shortfall = 100.0 * (asked - achieved) / asked;
  // Both sides are floats: a difference within their rounding is the same inductance.
  return shortfall > 1e-4 ? shortfall : 0;
}

std::string achievedLine(const DesignRow& row, const DesignTableResult& result) {
  if (!(row.turns > 0)) return {};
  const auto at = [](double henries, double amperes, const char* unit) {
    return inductanceText(henries) + cformat(" at %g %s", amperes, unit);
  };
  std::string line = std::string(row.partNumber) + ": ";
  switch (result.application) {
    case kAppAcInductor:
      line += at(row.inductance, result.operatingAcCurrent, "A rms");
      if (row.inductanceAtMinimum > 0)
        line += ", " + at(row.inductanceAtMinimum, result.operatingAcMinCurrent, "A rms");
      line += ", " + at(row.inductanceAtZero, 0, "A");
      break;
    case kAppResonant:
      line += at(row.inductance, result.operatingResonantPeak, "A peak");
      line += ", " + at(row.inductanceAtZero, 0, "A");
      break;
    default:
      line += at(row.inductance, result.operatingCurrent, "A");
      if (row.inductanceAtMinimum > 0)
        line += ", " + at(row.inductanceAtMinimum, result.operatingMinCurrent, "A");
      line += ", " + at(row.inductanceAtZero, 0, "A");
      line += cformat(", H %.0f Oe, ripple %.3g A p-p", static_cast<double>(row.hdc),
                      static_cast<double>(row.rippleCurrent));
      break;
  }
  line += cformat(", Bac %.0f G", static_cast<double>(row.bac));
  if (const double below = inductanceShortfallPercent(row, result); below > 0)
    line += cformat(", %.2g %% below L1", below);
  return line;
}

}  // namespace velquor
