// SPDX-License-Identifier: MIT
// The design session: one automatic design run's requirement, construction
// choices, the catalog and material model in use, and the candidate core the
// search is evaluating. A plain value; it owns nothing.
#pragma once

#include <cstdint>

#include "design/requirement_record.h"
#include "model/application.h"
#include "model/core_record.h"

namespace velquor {

class CoreCatalog;
class CoreMaterial;

// The session is the requirement record (the operating point, in the
// record's units) with the run's catalog, material, construction and candidate.
struct DesignSession : RequirementRecord {
  CoreRecord core;                 // current candidate; "END OF CATALOG" after a full walk
  CoreCatalog* catalog = nullptr;  // catalog in use; not owned
  CoreMaterial* defaultMaterial =
      nullptr;  // material model in use; not owned; no core is evaluated while null
  Application application = Application::DcBiased;
  std::uint8_t catalogId = 0;  // catalog family: 0 "KANDRIX", 1 "ZELKOR", 2 also lists "COMPOSITE"
  CoreShape shape = CoreShape::Toroid;
  float stack = 1;  // count of identical stacked cores; may be fractional
  Winding windg = Winding::FullWindow;
  std::int32_t strands = 1;   // count of parallel magnet wires
  std::uint8_t gaugeStd = 1;  // wire gauge standard: 0 metric mm, 1 AWG, 2 SWG
};

}  // namespace velquor
