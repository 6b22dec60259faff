// SPDX-License-Identifier: MIT
// The numeric result of one design: written by the design search, the wire
// selection and winding geometry, and the analysis.
#pragma once

#include <cstdint>

#include "model/core_record.h"
#include "model/wire_record.h"

namespace velquor {

class CoreMaterial;

struct DesignRow {
  std::uint8_t catalogKind = 0;            // catalog of the design session
  const CoreMaterial* material = nullptr;  // material model of the core's family; not owned
  char partNumber[38] = {};                // core part number text, NUL-terminated
  char materialName[8] = {};               // the core record's material text
  CoreShape shape = CoreShape::Toroid;     // core shape
  float ac = 0;                            // cm², core magnetic area
  float al = 0;                            // nH per turn², core inductance factor
  float turns = 0;                         // number of turns
  float stackedCores = 0;                  // number of stacked cores
  std::int32_t strands = 0;                // parallel wire strands
  WireRecord wire;                         // the chosen wire size
  float rdc = 0;                           // ohm, DC winding resistance
  float rac = 0;                           // ohm, AC winding resistance
  float inductance = 0;                    // henry, inductance at the operating current
  float inductanceAtZero = 0;              // henry, inductance at zero current
  float inductanceAtMinimum = 0;           // henry, at the minimum current (swinging chokes, AC inductor)
  float hdc = 0;                           // oersted, DC magnetising force at the operating current
  float bac = 0;                           // gauss, peak AC flux density
  float percentPerm = 0;                   // percent of initial, permeability under DC bias
  float permeability = 0;                  // the core's initial permeability
  float rippleCurrent = 0;                 // ampere peak to peak, ripple current
  float currentScale = 0;                  // current per unit magnetising force, for the inductance graph
  float pfcVoltageRatio = 0;               // ratio of the two PFC voltages, 0 for other applications
  float frequency = 0;                     // kHz (the analysis stores its operating frequency in Hz)
  float lineFrequency = 0;                 // Hz, AC line frequency
  float coreLoss = 0;                      // mW
  float copperLoss = 0;                    // mW
  float tempRise = 0;                      // °C, temperature rise
  float meanTurnLength = 0;                // foot, mean length of one turn
  float build = 0;                         // inch, winding build
  float woundId = 0;                       // inch, wound inside diameter
  float woundOd = 0;                       // inch, wound outside diameter
  float woundHeight = 0;                   // inch, wound height
  float wireLength = 0;                    // foot, one strand including the leads
  float surfaceArea = 0;                   // cm², wound surface area
  float coreVolume = 0;                    // cm³, core volume
  float price = 0;                         // estimated price of the stacked cores
  float weight = 0;                        // pound, weight of the stacked cores
};

}  // namespace velquor
