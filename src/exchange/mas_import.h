// SPDX-License-Identifier: MIT
// A MAS document read back into the inputs of one Velquor analysis: the
// catalog core (by part number, or a toroid by its dimensions and
// permeability; a toroid no catalog part fits as a custom core), the stack,
// the one winding's turns, strands and round copper wire, and the operating
// point of the application it describes. What cannot be mapped is refused
// with the field and the reason; nothing is guessed.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "design/requirement_fields.h"
#include "model/application.h"
#include "model/core_record.h"

namespace velquor {

// How close a toroid's dimensions and permeability must come to a catalog
// core's to be taken for it.
inline constexpr double kMasCoreMatchTolerance = 0.01;
// How close a conducting diameter must come to a table wire's.
inline constexpr double kMasWireMatchTolerance = 0.01;
// How far a document's ripple may stray from the one its voltages give
// before the import says so.
inline constexpr double kMasRippleTolerance = 0.05;
// How far the analysed inductance may fall below a minimum (or stray from a
// nominal) requirement before the import says so.
inline constexpr double kMasInductanceTolerance = 0.01;

struct MasImportResult {
  bool ok = false;
  std::string error;  // "<field>: <why>", the first field that cannot be mapped
  Application application = Application::DcBiased;
  std::string partNumber;  // the catalog's, or the name of the custom core
  // A toroid the catalog does not list, given by its dimensions, a family of
  // the material model and one of its grades: analysed as it is.
  std::optional<CoreRecord> customCore;
  int stack = 1;
  int turns = 0;
  int strands = 1;
  std::string wire;  // the wire size as typed on the analysis screen ("#22", "20 SWG", "0.5 mm")
  Winding winding = Winding::FullWindow;
  // The operating values of the application, in the record's units (fk in
  // kHz, fHz in Hz, currents in A, voltages in V, Ta in °C).
  std::map<Quantity, double> values;
  // What the document says that the analysis does not follow, one line each
  // ("<field>: <what>"): a ripple its voltages do not give, a name of
  // another application than its structure's.
  std::vector<std::string> warnings;
  // The inductance the document requires, H; 0 when it requires none.
  double requiredInductance = 0;
  bool inductanceIsMinimum = true;  // "minimum", else "nominal"
};

MasImportResult readMasDocument(const nlohmann::json& document);

// The design analysed from a document against the inductance the document
// requires: one line when it falls short (or strays from a nominal one).
std::vector<std::string> masInductanceWarnings(const MasImportResult& imported, double analysedHenry);
// The same from the text of a file; text that is not JSON is refused.
MasImportResult readMasText(const std::string& text);

}  // namespace velquor
