// SPDX-License-Identifier: MIT
// What a wound core delivers at its operating point: the inductance at the
// operating current, at zero current and at the minimum current, the DC
// field, the peak AC flux and the ripple. The analysis of a given design and
// the rows of the automatic design both take their values from here, so a
// design row and the analysis of that row cannot disagree.
#pragma once

#include <cmath>

#include "design/requirement_record.h"
#include "model/application.h"
#include "model/core_record.h"
#include "model/design_row.h"
#include "util/constants.h"

namespace velquor {

class CoreMaterial;

struct AchievedValues {
  float inductance = 0;           // H, at the operating current (I1, I1rms or Ipk)
  float inductanceAtZero = 0;     // H, at zero current
  float inductanceAtMinimum = 0;  // H, at the minimum current I2 (swinging chokes; 0 when I2 is
                                  // 0) or at the second point of "ACINDUCTOR": I2rms, or 0 A when
                                  // no second current was given; 0 for the other applications
  float percentPerm = 0;          // percent of initial permeability at the operating current
  float hdc = 0;                  // oersted, DC field; 0 for the AC applications
  float bac = 0;                  // gauss, peak AC flux density
  float rippleCurrent = 0;        // A peak to peak; 0 for the AC applications
  bool solved = true;             // false when the AC permeability data gave no value
};

// DC field, oersted, of N turns carrying I amperes.
float dcField(const CoreRecord& core, float N, float I);

// Peak flux density, gauss, that Irms (rms) drives through N turns at the
// core's full permeability: 0.1·√2·N·Irms·AL / Ae.
inline double fullPermeabilityFlux(const CoreRecord& core, float N, float Irms) {
  return 0.1 * std::sqrt(2.0) * N * Irms * core.AL / core.Ae;
}

// The percent AC permeability the core settles at when N turns carry Irms
// (acPercentPermeability at the full-permeability flux); false when the material
// has no data. Without a material the core keeps 100 %.
bool acPercentPerm(CoreMaterial* material, const CoreRecord& core, float N, float Irms, double& percent);

// Peak flux density, gauss, that the peak current Ipk drives through N turns
// at the core's full permeability: 0.1·N·Ipk·AL / Ae.
inline double fullPermeabilityPeakFlux(const CoreRecord& core, float N, float Ipk) {
  return 0.1 * N * Ipk * core.AL / core.Ae;
}

// The percent AC permeability the core settles at when N turns carry the
// sinewave of peak Ipk (acPercentPermeability at the full-permeability peak flux);
// false without a material or when it has no data.
bool resonantPercentPerm(CoreMaterial* material, const CoreRecord& core, float N, float Ipk, double& percent);

// The peak flux density, gauss, of N turns carrying Ipk at `percent` of the
// core's permeability: the flux the core runs at and its loss is rated at.
float resonantPeakFlux(const CoreRecord& core, float N, float Ipk, double percent);

// N turns on the core at `percent` of its permeability, henries.
inline double inductanceOf(const CoreRecord& core, float N, double percent) {
  return core.AL * 1e-9 * percent * 0.01 * (static_cast<double>(N) * N);
}

// The achieved values of N turns on `core` (already scaled for stacking) in
// `application` at the operating point `op` (the swinging chokes read I2,
// the AC inductor I2rms). Without a material the DC applications keep 0 % and the AC
// inductor 100 %.
AchievedValues achievedValues(Application application, const CoreRecord& core, CoreMaterial* material,
                              float N, const RequirementRecord& op);

// Writes the values into the row's inductance, inductanceAtZero,
// inductanceAtMinimum, hdc, bac and rippleCurrent. The percent permeability
// stays the caller's: a design row keeps the one its solution found.
void setAchievedValues(DesignRow& row, const AchievedValues& values);

}  // namespace velquor
