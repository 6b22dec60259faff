// SPDX-License-Identifier: MIT
#include "design/achieved_values.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "materials/core_material.h"
#include "util/constants.h"
#include "util/fixed_text.h"

namespace velquor {
namespace {

// Works out what a core with a given number of turns achieves: inductance, field, flux and ripple
// current at the required currents. achievedValues picks the formulas by application, using the
// percent permeability helpers, and setAchievedValues copies the outcome into a design row. DC
// applications take the permeability from the field directly, while AC and resonant ones look it
// up from the flux the core would have at full permeability, which can fail. In that case solved
// is false and the remaining values keep their defaults.
std::string_view familyOf(const CoreRecord& core) { return fieldText(core.family); }

int gradeOf(const CoreRecord& core) { return static_cast<int>(core.permeability); }

float dcPercent(CoreMaterial* material, const CoreRecord& core, float H) {
  if (material == nullptr) return 0;
  float slope = 0;
  return material->pctPermDC(core.shape, familyOf(core), gradeOf(core), slope, H);
}

// Effective voltage of a buck-type filter over the switching period.
double buckVolts(const RequirementRecord& d) {
  // Twice the product over the sum: 10 V and 30 V give 600 / 40 = 15 V. When either voltage is
  // zero the result is 0, which also avoids dividing zero by zero.
  return static_cast<double>(d.Von) * d.Voff > 0
             ? 2.0 * d.Von * d.Voff / (static_cast<double>(d.Von) + d.Voff)
             : 0.0;
}

}  // namespace

// The field grows with turns and current and falls with path length, so doubling N at the same
// current doubles it.
float dcField(const CoreRecord& core, float N, float I) {
  return static_cast<float>(N * kOerstedPerAmpereTurnPerCm * I / core.le);
}

// Without a material the permeability counts as 100 percent and the call succeeds, unlike
// resonantPercentPerm below. When the lookup finds no pair the result is false and percent stays
// at 100, so callers must test the result.
bool acPercentPerm(CoreMaterial* material, const CoreRecord& core, float N, float Irms, double& percent) {
  percent = 100.0;
  if (material == nullptr) return true;
  const float B0 = static_cast<float>(fullPermeabilityFlux(core, N, Irms));
  const PctPermPair* pair = acPercentPermeability(B0, core.shape, familyOf(core), gradeOf(core), *material);
  if (pair == nullptr) return false;
  percent = pair->percent;
  return true;
}

// Like acPercentPerm but from the peak flux, and a missing material is a failure here, with
// percent left at 0.
bool resonantPercentPerm(CoreMaterial* material, const CoreRecord& core, float N, float Ipk,
                         double& percent) {
  percent = 0;
  if (material == nullptr) return false;
  const float B0 = static_cast<float>(fullPermeabilityPeakFlux(core, N, Ipk));
  const PctPermPair* pair = acPercentPermeability(B0, core.shape, familyOf(core), gradeOf(core), *material);
  if (pair == nullptr) return false;
  percent = pair->percent;
  return true;
}

// Scales the full-permeability flux by the percentage: 2000 gauss at 60 percent becomes 1200. The
// percentage should be the one found for the same turns and current.
float resonantPeakFlux(const CoreRecord& core, float N, float Ipk, double percent) {
  return static_cast<float>(0.01 * percent * fullPermeabilityPeakFlux(core, N, Ipk));
}

AchievedValues achievedValues(Application application, const CoreRecord& core, CoreMaterial* material,
                              float N, const RequirementRecord& d) {
  AchievedValues a;
  // Fills the values that follow from the DC current I1. It must run before the ripple current is
  // worked out, which divides by the inductance set here.
  auto dcBias = [&] {
    a.hdc = dcField(core, N, d.I1);
    a.percentPerm = dcPercent(material, core, a.hdc);
    a.inductance = static_cast<float>(inductanceOf(core, N, a.percentPerm));
    a.inductanceAtZero = static_cast<float>(inductanceOf(core, N, dcPercent(material, core, 0.0f)));
  };
  // The flux swing of half a switching period at `volts` across the winding.
  auto switchingFlux = [&](double volts) {
    // Zero turns, area or frequency gives a flux of 0 instead of a division by zero.
    return N * core.Ae * d.fk > 0
               ? static_cast<float>(volts * 0.25 / N / core.Ae / d.fk * kGaussCm2PerVoltPerKilohertz)
               : 0.0f;
  };
  switch (application) {
    case Application::DcBiased:
    case Application::ControlledSwing:
    case Application::WideSwing: {
      dcBias();
      const double volts = buckVolts(d);
      a.bac = switchingFlux(volts);
      // Half a period of voltage over the inductance, with 1000 turning kilohertz into hertz: 15
      // V, 100 uH and 100 kHz give 0.75 A. A zero inductance leaves the ripple at its default.
      if (a.inductance * d.fk > 0)
        a.rippleCurrent = static_cast<float>(volts * 0.5 / a.inductance / d.fk / 1000.0);
      if (application != Application::DcBiased && d.I2 > 0) {
        const float H2 = dcField(core, N, d.I2);
        a.inductanceAtMinimum = static_cast<float>(inductanceOf(core, N, dcPercent(material, core, H2)));
      }
      break;
    }
    case Application::PfcBoost:
      dcBias();
      // Worst case at half the output voltage across the inductor.
      a.bac = switchingFlux(d.Vpfc1 * 0.5);
      // The same ripple formula at half the output voltage, so the factor is 0.5 times 0.5: 400 V
      // counts as 100.
      if (a.inductance * d.fk > 0)
        a.rippleCurrent = static_cast<float>(d.Vpfc1 * 0.25 / a.inductance / d.fk / 1000.0);
      break;
    case Application::AcInductor: {
      double p = 0;
      a.solved = acPercentPerm(material, core, N, d.I1rms, p);
      // The values below depend on the percentage found, so a failed lookup leaves them at their
      // defaults.
      if (!a.solved) break;
      a.percentPerm = static_cast<float>(p);
      a.inductance = static_cast<float>(inductanceOf(core, N, p));
      a.bac = static_cast<float>(0.01 * p * fullPermeabilityFlux(core, N, d.I1rms));
      double p0 = 0;
      if (acPercentPerm(material, core, N, 0.0f, p0))
        a.inductanceAtZero = static_cast<float>(inductanceOf(core, N, p0));
      // The second point is at I2rms, or at 0 A when none was given (the
      // one-point rule holds L1 there).
      double p2 = 0;
      if (!(d.I2rms > 0))
        a.inductanceAtMinimum = a.inductanceAtZero;
      else if (acPercentPerm(material, core, N, d.I2rms, p2))
        a.inductanceAtMinimum = static_cast<float>(inductanceOf(core, N, p2));
      break;
    }
    case Application::Resonant: {
      // The flux of the peak current at the permeability the core settles at.
      double p = 0;
      a.solved = resonantPercentPerm(material, core, N, d.Ipk, p);
      if (!a.solved) break;
      a.percentPerm = static_cast<float>(p);
      a.inductance = static_cast<float>(inductanceOf(core, N, p));
      a.bac = resonantPeakFlux(core, N, d.Ipk, p);
      double p0 = 0;
      if (resonantPercentPerm(material, core, N, 0.0f, p0))
        a.inductanceAtZero = static_cast<float>(inductanceOf(core, N, p0));
      break;
    }
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      // No formula is applied for these applications; solved tells the caller that the values are
      // not results.
      a.solved = false;
      break;
  }
  return a;
}

// Copies the electrical values alone; solved and percentPerm are not stored by this call, so a
// caller that needs them reads them from the values.
void setAchievedValues(DesignRow& row, const AchievedValues& values) {
  row.inductance = values.inductance;
  row.inductanceAtZero = values.inductanceAtZero;
  row.inductanceAtMinimum = values.inductanceAtMinimum;
  row.hdc = values.hdc;
  row.bac = values.bac;
  row.rippleCurrent = values.rippleCurrent;
}

}  // namespace velquor
