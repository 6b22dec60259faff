// SPDX-License-Identifier: MIT
// The design session: one automatic design run's requirement, construction
// choices, the catalog and material model in use, and the candidate core the
// search is evaluating. A plain value; it owns nothing.
#pragma once

#include <cstdint>

#include "catalog/core_record.h"
#include "design/application.h"

namespace velquor {

class CoreCatalog;
class CoreMaterial;

struct DesignDG {
  CoreRecord core;                 // current candidate; "END OF CATALOG" after a full walk
  CoreCatalog* catalog = nullptr;  // catalog in use; not owned
  CoreMaterial* defaultMaterial =
      nullptr;      // material model in use; not owned; no core is evaluated while null
  float L1 = 0;     // mH, inductance required at the maximum current
  float L2 = 0;     // mH, inductance at the minimum current, or the second AC inductance point
  float I1 = 0;     // A peak, maximum operating current
  float I2 = 0;     // A, minimum average operating current (swing applications)
  float I1rms = 0;  // A rms, maximum AC operating current ("ACINDUCTOR")
  float I2rms = 0;  // A rms, minimum AC current ("ACINDUCTOR")
  float Ipk = 0;    // A, peak sinewave inductor current ("RESONANT")
  float fHz = 0;    // Hz, sinewave operating frequency ("ACINDUCTOR")
  float fk = 0;     // kHz, switching or operating frequency
  float Rs = 0;     // ohm, maximum DC resistance of the winding; 0 is no limit
  float Ta = 0;     // °C, ambient temperature for the wire resistance
  float Von = 0;    // V, inductor ON voltage
  float Voff = 0;   // V, inductor OFF voltage
  float Vpk = 0;    // V, peak sinewave inductor voltage ("RESONANT")
  float Vpfc1 = 0;  // V, regulator DC output voltage ("PFCBOOST")
  float Vpfc2 = 0;  // V, peak regulator input voltage ("PFCBOOST")
  ApplicationType application = kAppDcBiased;
  std::uint8_t catalogId = 0;  // catalog family: 0 "KANDRIX", 1 "ZELKOR", 2 also lists "COMPOSITE"
  ShapeCode shape = kShapeToroid;
  float stack = 1;  // count of identical stacked cores; may be fractional
  WindingType windg = kWindingFullWindow;
  std::int32_t strands = 1;   // count of parallel magnet wires
  std::uint8_t gaugeStd = 1;  // wire gauge standard: 0 metric mm, 1 AWG, 2 SWG
};

}  // namespace velquor
