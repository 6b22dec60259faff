// SPDX-License-Identifier: MIT
// AC resistance factor of a one-layer toroid winding of round wire: skin
// effect with a proximity correction for the inside and the outside of the
// core.
#pragma once

#include "model/design_row.h"
#include "model/wire_record.h"

namespace velquor {

// Fr, the ratio of AC to DC resistance at `frequency` (Hz) of `turns` turns of
// `strands` parallel strands of `wire` on a toroid of inside and outside
// diameter `id` and `od` (inch) and permeability grade `permeability`. `wire`
// is looked up again by its own standard and size at 20 °C. Fr is 1 when the
// size number times the frequency is below 10 or the size is not in its
// table, and 1 + the skin effect alone when the core has no toroid
// dimensions. `diagnostic` does not change the result.
float acResistanceFactor(WireRecord& wire, float turns, int strands, float id, float od, float permeability,
                         float frequency, int diagnostic);

// The same for the wire, turns and strands of a design row.
float acResistanceFactor(DesignRow& row, float id, float od, float permeability, float frequency,
                         int diagnostic);

// Table lookups, exposed for their axis rules. K1 takes the nearest
// Dia/depth row (a midpoint moves on to the larger row) and the Pitch/Dia
// column at or below `pitch` (below 0.75: the first column). K2 takes the
// nearest spacing row and Dia/depth column, a midpoint staying at the smaller.
double k1_factor(double pitch, double diaDepth);
double k2_factor(float permeability, double pitch, double spacing, double diaDepth);

}  // namespace velquor
