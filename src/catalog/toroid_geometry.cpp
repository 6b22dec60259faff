// SPDX-License-Identifier: MIT
#include "catalog/toroid_geometry.h"

#include <cmath>

#include "util/cformat.h"
#include "util/constants.h"
#include "util/fixed_text.h"

namespace velquor {

namespace {
constexpr long double kFootPerInch = 1.0L / kInchesPerFoot;
}  // namespace

float toroidMeanTurnLength(float odMm, float idMm, float htMm) {
  // The section's perimeter, OD − ID + 2·Ht, and 0.35·π·ID for the build of
  // a full winding.
  return static_cast<float>((odMm - idMm + 2.0f * htMm + 0.35f * kPiFiveDigitsFloat * idMm) *
                            kInchesPerMillimetreFourDigits * kFootPerInch);
}

float toroidWindowArea(float windowAreaCm2) {
  // cm² to square inches, then to circular mils (4/π per square mil).
  return kInchesPerCentimetreFourDigits * kInchesPerCentimetreFourDigits *
         (windowAreaCm2 * 1000.0f * 4.0f / kPiFiveDigitsFloat);
}

std::string customToroidName(std::string_view family, int grade, double odMm, double idMm, double htMm) {
  return cformat("%s %d T %.2f/%.2f/%.2f", std::string(family).c_str(), grade, odMm, idMm, htMm);
}

CoreRecord customToroid(std::string_view family, int grade, double odMm, double idMm, double htMm) {
  CoreRecord core;
  copyBounded(core.partNumber, customToroidName(family, grade, odMm, idMm, htMm));
  copyBounded(core.family, family);
  core.shape = CoreShape::Toroid;
  core.permeability = static_cast<float>(grade);
  core.OD = static_cast<float>(odMm / kMillimetresPerInch);
  core.ID = static_cast<float>(idMm / kMillimetresPerInch);
  core.Ht = static_cast<float>(htMm / kMillimetresPerInch);
  const double od = odMm / 10.0;  // cm
  const double id = idMm / 10.0;
  const double ht = htMm / 10.0;
  const double ae = (od - id) / 2.0 * ht;
  const double le = kPi * (od - id) / std::log(od / id);
  core.Ae = static_cast<float>(ae);
  core.le = static_cast<float>(le);
  core.volume = static_cast<float>(ae * le);
  // L = 0.4π·µ·N²·Ae/le · 10⁻⁸ H with Ae in cm² and le in cm: 10 nH a turn².
  core.AL = static_cast<float>(0.4 * kPi * grade * ae / le * 10.0);
  core.Aw = toroidWindowArea(static_cast<float>(kPi / 4.0 * id * id));
  core.MLT =
      toroidMeanTurnLength(static_cast<float>(odMm), static_cast<float>(idMm), static_cast<float>(htMm));
  return core;
}

}  // namespace velquor
