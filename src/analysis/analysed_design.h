// SPDX-License-Identifier: MIT
// One design and what its analysis found, as a report or an exchange
// document is written from it: whoever ran the analysis (the analysis
// screen, a command) hands this record on, so a writer needs no screen.
#pragma once

#include "design/requirement_record.h"
#include "model/application.h"
#include "model/core_record.h"
#include "model/design_row.h"

namespace velquor {

struct AnalysedDesign {
  Application application = Application::DcBiased;
  RequirementRecord op;  // the operating values the analysis ran with
  DesignRow row;         // the design (part, turns, stack, strands, wire) and its results
  Winding winding = Winding::FullWindow;
  // A core the catalog does not list (a toroid given by its dimensions),
  // analysed in place of the part number's; nullptr for a catalog part. Not owned.
  const CoreRecord* customCore = nullptr;
  // Whether the winding's resistance was taken at its own temperature
  // (ambient plus rise) rather than at the ambient.
  bool copperAtWindingTemperature = false;
};

}  // namespace velquor
