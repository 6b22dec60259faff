// SPDX-License-Identifier: MIT
// One analysed Velquor inductor written as a MAS document ("Magnetic
// Agnostic Structure", the open exchange format of magnetic components):
// the requirement and operating point as inputs, the catalog core with its
// material model and the winding as the magnetic, and what the analysis
// computed as outputs. Every value is in SI units.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "analysis/analyze_design.h"
#include "design/requirement_record.h"
#include "model/application.h"
#include "model/core_record.h"
#include "model/design_row.h"

namespace velquor {

class CoreMaterial;

// The MAS conformance class Velquor writes: "Inductor Basic", one winding.
inline constexpr const char* kMasConformance = "A";
inline constexpr const char* kMasVersion = "0.1.0";
// The core maker named in the documents.
inline constexpr const char* kMasCoreManufacturer = "Zelkor";

// The inductance the inductor must have: a minimum (the inductance at the
// full current of a filter, boost or powerline inductor) or a nominal value
// (a resonant inductor, or an analysed design without a requirement).
struct MasInductanceRequirement {
  double henry = 0;
  bool minimum = false;
  std::string name;  // what the requirement is, e.g. "DC BIASED requirement"
  // The current the inductance is asked at (A: DC for the switch-mode
  // chokes, rms for the powerline inductor, peak for the resonant one); 0
  // for an analysis without a requirement, whose document states no
  // achievement against it.
  double current = 0;
  // The second point of a two-point design: the inductance asked at the
  // minimum current (I2 of the swinging chokes, I2rms of the powerline
  // inductor). The controlled swing holds the inductance there at most at
  // L2; the other two-point designs reach at least L2.
  double secondHenry = 0;
  double secondCurrent = 0;
  bool secondAtMost = false;

  bool hasSecondPoint() const { return secondHenry > 0 && secondCurrent > 0; }
};

// Everything one document is written from: the analysis' own record.
struct MasExportSource {
  Application application = Application::DcBiased;
  RequirementRecord op;    // the operating values the analysis ran with
  DesignRow row;           // the analysed row (turns, strands, wire, results)
  CoreRecord core;         // one core as the catalog holds it, not stacked
  CoreMaterial* material;  // the core's material model; not owned
  Winding winding = Winding::FullWindow;
  MasInductanceRequirement requirement;
  // Whether the winding's resistance was taken at its own temperature
  // (ambient plus rise) rather than at the ambient.
  bool copperAtWindingTemperature = false;
  // A toroid the catalog does not list: no maker's part is named for it.
  bool customCore = false;
};

struct MasExportResult {
  bool ok = false;
  nlohmann::json document;
  std::string error;  // why the design cannot be written, naming the MAS field
};

MasExportResult buildMasDocument(const MasExportSource& source);

// The texts MAS documents use for the application and the winding type, so
// that an import reads back what an export wrote.
std::string masOperatingPointName(Application application);
std::string masWindingName(Winding winding);

}  // namespace velquor
