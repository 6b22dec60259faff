// SPDX-License-Identifier: MIT
// The analysis of one given inductor: a catalog core (possibly stacked), its
// turns, wire and strands, at the operating point of one application. It
// runs the models of the design search for a fixed design and fills a design
// row with the results, accepting or rejecting nothing.
#pragma once

#include <cstdint>

#include "design/requirement_record.h"
#include "model/application.h"
#include "model/core_record.h"
#include "model/design_row.h"

namespace velquor {

class CoreCatalog;
class CoreMaterial;
class MessageService;
struct DesignParams;

// What the analysis needs of the form that runs it.
struct AnalysisContext {
  MessageService& messages;
  const DesignParams& params;
  CoreCatalog* catalog = nullptr;           // catalog of the part number; not owned
  CoreMaterial* defaultMaterial = nullptr;  // model used when the catalog supplies none; not owned
  Winding windg = Winding::FullWindow;
  std::uint8_t wireKind = 0;  // kind of the typed wire: 0 round, 3 foil, 4 strip
  float typedSize = 0;        // the wire size as typed: gauge number or mm
  // A core the catalog does not list (a toroid given by its dimensions),
  // analysed in place of a lookup of the part number; not owned.
  const CoreRecord* givenCore = nullptr;
};

// Two material mixes that older part lists still name, and the mixes that
// took their place; the catalog carries neither.
inline constexpr const char* kDiscontinuedMixes[2] = {"QF", "QG"};
inline constexpr const char* kDiscontinuedNoticeCaption = "NOTICE: ";
inline constexpr const char* kDiscontinuedNoticeText =
    "Material mixes QF and QG are discontinued. QB replaces QF and QD replaces QG; results are for the "
    "data on record.";

// The caption of the analysis's refusal of a wire the tables do not hold
// ("no such wire") and of a winding that does not fit the core.
inline constexpr const char* kWindingErrorCaption = "WINDING ERROR";

// With the copper at the winding's temperature, a winding whose copper loss
// grows with its temperature faster than its surface sheds the heat has no
// steady temperature: the analysis refuses it.
inline constexpr const char* kNoSteadyTemperatureCaption = "TEMPERATURE RISE";
inline constexpr const char* kNoSteadyTemperatureText =
    "The winding reaches no steady temperature: its copper loss grows with its temperature faster than "
    "its surface sheds the heat.";
// The caption of the note that a buck filter's ripple is above its current.
inline constexpr const char* kDiscontinuousCaption = "DISCONTINUOUS CONDUCTION";

// Sets the result fields of the row to 0, as before every analysis.
void clearAnalysisResults(DesignRow& row);

// Analyses the design held in `row` (partNumber, turns, stackedCores,
// strands, wire.gage_std and wire.gage) for `application` at the operating
// point `op` (its inductances are not used; Vpk is shown and kept but not
// computed with). Fills
// `core` from the catalog (or with the context's given core) and scales it
// for stacking, fills `bobbin` for an E-core, and writes the row's results.
// Returns 1 with results, 0 after a reported error (among them a wire the
// tables do not hold and a winding that does not fit the core, with the
// row's results cleared), or the catalog's result below 1 for an unknown
// part number.
int analyseDesign(const AnalysisContext& context, Application application, CoreRecord& core,
                  BobbinRecord& bobbin, DesignRow& row, const RequirementRecord& op);

}  // namespace velquor
