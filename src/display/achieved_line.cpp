// SPDX-License-Identifier: MIT
#include "display/achieved_line.h"

#include <cmath>

#include "design/design_params.h"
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

std::string requiredPointsText(Application application, const RequiredPoints& required) {
  const char* unit = application == Application::AcInductor ? "A rms"
                     : application == Application::Resonant ? "A peak"
                                                            : "A";
  std::string text;
  for (int k = 0; k < required.count; ++k) {
    const RequiredPoint& p = required.points[static_cast<std::size_t>(k)];
    if (k > 0) text += "; ";
    text += std::string(p.text) + ", " + inductanceText(p.inductance * 1e-3) +
            cformat(" at %g %s", static_cast<double>(p.current), unit);
  }
  return text;
}

std::string requiredPointsLine(const DesignTableResult& result) {
  if (result.required.count <= 0) return {};
  return "Kept rows (turns rounded to the nearest whole turn): " +
         requiredPointsText(result.application, result.required);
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
  // The light-load point as the search held the row to it, with its rule
  // and the inductance asked there: a controlled swing's L2 is a ceiling.
  const RequiredPoints& required = result.required;
  const RequiredPoint* light = required.count > 1 ? &required.points[1] : nullptr;
  const auto lightRule = [&] {
    if (light == nullptr) return std::string();
    return cformat(" [%s, %s = ", light->text, light->given ? "L2" : "L1") +
           inductanceText(light->inductance * 1e-3) + "]";
  };
  std::string line = std::string(row.partNumber) + ": ";
  switch (result.application) {
    case Application::AcInductor: {
      line += at(row.inductance, result.operatingAcCurrent, "A rms");
      const bool lightAtZero = light != nullptr && !(light->current > 0);
      if (row.inductanceAtMinimum > 0 && !lightAtZero)
        line += ", " + at(row.inductanceAtMinimum, result.operatingAcMinCurrent, "A rms") + lightRule();
      line += ", " + at(row.inductanceAtZero, 0, "A");
      if (lightAtZero) line += lightRule();
      break;
    }
    case Application::Resonant:
      line += at(row.inductance, result.operatingResonantPeak, "A peak");
      line += ", " + at(row.inductanceAtZero, 0, "A");
      break;
    case Application::DcBiased:
    case Application::ControlledSwing:
    case Application::WideSwing:
    case Application::PfcBoost:
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      line += at(row.inductance, result.operatingCurrent, "A");
      if (row.inductanceAtMinimum > 0)
        line += ", " + at(row.inductanceAtMinimum, result.operatingMinCurrent, "A") + lightRule();
      line += ", " + at(row.inductanceAtZero, 0, "A");
      line += cformat(", H %.0f Oe, ripple %.3g A p-p", static_cast<double>(row.hdc),
                      static_cast<double>(row.rippleCurrent));
      // The formulas of the search hold while the current never stops.
      if (result.application != Application::PfcBoost && result.operatingCurrent > 0 &&
          row.rippleCurrent > result.operatingCurrent)
        line +=
            cformat(" (above the %g A peak: discontinuous)", static_cast<double>(result.operatingCurrent));
      break;
  }
  line += cformat(", Bac %.0f G", static_cast<double>(row.bac));
  if (const double below = inductanceShortfallPercent(row, result); below > 0)
    line += cformat(", %.2g %% below L1", below);
  line += ", " + copperTemperatureText(result.copperAtWindingTemperature, row.tempRise);
  return line;
}

}  // namespace velquor
