// SPDX-License-Identifier: MIT
// How a winding sits on its core: build, wound dimensions, mean turn, wire
// length, DC resistance and the outside surface area of the wound part.
#pragma once

#include "model/application.h"  // winding type codes of the design session
#include "model/core_record.h"
#include "model/design_row.h"
#include "toolkit/message_service.h"

namespace velquor {

// Looks up the wire (`standard`, `size`, at `temperature` °C) into row.wire and
// fills the row's meanTurnLength, build, woundId, woundOd, woundHeight,
// wireLength and surfaceArea for `turns` turns of row.strands strands on
// `core`. `leadLength` is the allowance per lead, inch; `bobbin` is read for
// E-cores only. Returns the DC resistance in ohms; 0 when the wire size is not
// found or row.strands is below 1 (no geometry written), -1 for an E-core whose
// bobbin is narrower than two wire diameters.
float windCore(DesignRow& row, const CoreRecord& core, int turns, int standard, float size, float leadLength,
               float temperature, Winding windingType, const BobbinRecord& bobbin);

// Surface area, cm², of `core` wound with `turns` turns of `strands` strands of
// a wire of `areaCmil` copper and `diaNom` overall diameter (inch). Shows
// " Wire / strands error" when there is no copper and still returns the area.
// -1 for a shape without a geometry.
float calcSurfaceArea(Winding windingType, int turns, int strands, float areaCmil, float diaNom,
                      const CoreRecord& core, MessageService& messages);

// Bounds of calcSurfaceArea over every winding of `core` whose copper (turns
// × strands × wire area) is at most `copper` circular mils, of a wire no
// thicker than `diaNom` inches overall: an E-core's outside does not depend
// on its winding; a toroid is smallest bare and largest with the widest
// wound diameter any such winding could give. false for a shape without a
// geometry.
bool surfaceAreaBounds(const CoreRecord& core, double copper, double diaNom, double& smallest,
                       double& largest);

// The layers of an E-core winding: as many turns as fit along the bobbin's
// winding length, less one, to a layer.
struct ECoreLayers {
  int turnsPerLayer = 0;
  int layers = 0;
  float build = 0;  // inch, layers times the wire's overall diameter
};
// false when the winding length is below two wire diameters.
bool ecoreLayers(float windingLength, float diaNom, int turns, int strands, ECoreLayers& result);

// The core's window in circular mils. The catalog keeps an E-core's window in
// thousands of square mils and a toroid's in thousands of circular mils;
// a wire's copper is in circular mils, so a fill compares against this.
double windowCircularMils(const CoreRecord& core);

// Copper of `turns` turns of `strands` strands of `wire` as a percentage of
// the core's window, both in circular mils; 0 for a core without a window.
double windowFillPercent(const WireRecord& wire, float turns, int strands, const CoreRecord& core);
// The same of a row's winding.
double windowFillPercent(const DesignRow& row, const CoreRecord& core);

// foot, one strand: the turns plus both leads of `leadLength` inches.
float windingWireLength(int turns, float meanTurnLength, float leadLength);

}  // namespace velquor
