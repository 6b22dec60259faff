// SPDX-License-Identifier: MIT
// The records that catalog lookups fill: one core, one entry of a candidate
// list, and the bobbin of an E-core.
#pragma once

#include <cstdint>
#include <optional>

namespace velquor {

// Shape of a core; the number is the one the catalog tables and the screens use.
enum class CoreShape : std::uint8_t {
  Toroid,
  ECore,
  Composite,  // produced only by the base catalog's partShape
  // A second toroidal shape that no catalog here lists: it is wound with the
  // toroid model, and core pre-selection starts its swing search elsewhere.
  AlternateToroid,
};
inline constexpr int kCoreShapeCount = 4;

constexpr int indexOf(CoreShape shape) { return static_cast<int>(shape); }

// The shape numbered `number`, or nothing for a number no shape has.
constexpr std::optional<CoreShape> coreShapeFromIndex(int number) {
  if (number < 0 || number >= kCoreShapeCount) return std::nullopt;
  return static_cast<CoreShape>(number);
}

// True for the shapes wound and drawn as toroids.
constexpr bool isToroidal(CoreShape shape) {
  return shape == CoreShape::Toroid || shape == CoreShape::AlternateToroid;
}

// The material families "QA" .. "QE": one slot each in the material model,
// the selection, the catalog's toroid tables and the material graph windows.
inline constexpr int kFamilyCount = 5;

// One core as a lookup fills it; always one unstacked core. Stacking
// (design pre-selection) scales the caller's copy.
struct CoreRecord {
  char partNumber[32] = {};  // part number text, NUL-terminated
  CoreShape shape = CoreShape::Toroid;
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
