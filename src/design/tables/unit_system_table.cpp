// SPDX-License-Identifier: MIT
// The display units of the three unit systems, by `units` code: the unit text
// and factor for dimensions (from inches), lengths (from feet) and weights
// (from pounds). 25.4 mm per inch and 0.3048 m per foot are exact; 453.6 g
// per pound is the avoirdupois pound rounded to four figures.
#include "design/design_params.h"

namespace velquor {

const UnitSystemSpec kUnitSystemTable[kUnitSystemCount] = {
    {"METRIC", "MET", "mm ", 25.4f, "m ", 0.3048f, "gm", 453.6f},
    {"ENGLISH", "ENG", "in.", 1.0f, "ft", 1.0f, "Lbs", 1.0f},
    {"MIXED ENGLISH", "MIXED", "in", 1.0f, "ft", 1.0f, "Lbs", 1.0f},
};

}  // namespace velquor
