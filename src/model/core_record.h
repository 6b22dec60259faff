// SPDX-License-Identifier: MIT
// The records that catalog lookups fill: one core, one entry of a candidate
// list, and the bobbin of an E-core.
#pragma once

#include <cstdint>

namespace velquor {

// Shape of a core. Composite (2) is produced only by the base catalog's partShape.
using ShapeCode = std::uint8_t;
inline constexpr ShapeCode kShapeToroid = 0;
inline constexpr ShapeCode kShapeECore = 1;
inline constexpr ShapeCode kShapeComposite = 2;
// A second toroidal shape that no catalog here lists: it is wound with the
// toroid model, and core pre-selection starts its swing search elsewhere.
inline constexpr ShapeCode kShapeAltToroid = 3;

// True for the shapes wound and drawn as toroids.
constexpr bool isToroidal(ShapeCode shape) { return shape == kShapeToroid || shape == kShapeAltToroid; }

// The material families "QA" .. "QE": one slot each in the material model,
// the selection, the catalog's toroid tables and the material graph windows.
inline constexpr int kFamilyCount = 5;

// One core as a lookup fills it; always one unstacked core. Stacking
// (design pre-selection) scales the caller's copy.
struct CoreRecord {
  char partNumber[32] = {};  // part number text, NUL-terminated
  ShapeCode shape = kShapeToroid;
  char family[19] = {};     // material family code text ("QA" .. "QE")
  float permeability = 0;   // initial permeability grade (14, 26, 60, ...)
  float price = 0;          // estimated price from the price fit
  float AL = 0;             // nH per turn², inductance index
  float OD = 0;             // inch, toroid outside diameter over the coating; 0 for E-cores
  float ID = 0;             // inch, toroid inside diameter over the coating; 0 for E-cores
  float Ht = 0;             // inch, toroid height over the coating; 0 for E-cores
  float eWidth = 0;         // inch, E-core overall width
  float eHeight = 0;        // inch, E-core height of one half
  float eDepth = 0;         // inch, E-core depth (thickness of the stack)
  float eWindowHeight = 0;  // inch, E-core window height of one half
  float eLegWidth = 0;      // inch, E-core centre-leg width
  float eInsideWidth = 0;   // inch, E-core width between the outer legs
  float Ae = 0;             // cm², effective magnetic area
  float le = 0;             // cm, effective magnetic path length
  float Aw = 0;             // thousands of circular mils, window area
  float MLT = 0;            // foot, mean length of one turn
  float volume = 0;         // cm³, core volume
  float weight = 0;         // pound, core weight
};

// One entry of an ordered candidate list.
struct CoreListEntry {
  char partNumber[16] = {};  // part number text
  int sizeCode = 0;          // toroids: three-digit size; E-cores: leading two digits of the size number
  int rowIndex = 0;          // index of the core's row in its catalog table
  char family[8] = {};       // family code
  int permeability = 0;      // permeability, truncated to an integer
};

// The bobbin of an E-core; all inches.
struct BobbinRecord {
  float flangeDepth = 0;
  float flangeWidth = 0;
  float tubeDepth = 0;
  float tubeWidth = 0;
  float windingInnerWidth = 0;
  float windingInnerDepth = 0;
  float flangeThickness = 0;
  float bobbinLength = 0;
  float windingLength = 0;  // length of the winding space along the leg
  float build = 0;
  float windingInnerPerimeter = 0;  // perimeter of the first turn on the tube
};

}  // namespace velquor
