// SPDX-License-Identifier: MIT
#include "exchange/mas_analysis.h"

#include <cstdlib>
#include <string>

#include "catalog/core_catalog.h"
#include "design/required_points.h"
#include "display/achieved_line.h"
#include "exchange/mas_units.h"
#include "util/cformat.h"
#include "util/fixed_text.h"

namespace velquor {
namespace {

// The typed inductance keeps its digits: 220 µH is 0.00022 H, not the
// 0.00022000002 of the float the screen's µH to mH step left. A float
// holds seven digits, and no entry has more.
double typedHenry(float millihenry) {
  return std::strtod(cformat("%.7g", static_cast<double>(millihenry)).c_str(), nullptr) *
         mas::kHenryPerMillihenry;
}

double typedValue(float value) {
  return std::strtod(cformat("%.7g", static_cast<double>(value)).c_str(), nullptr);
}

}  // namespace

MasInductanceRequirement masRequirementOf(Application application, const RequirementRecord& record) {
  MasInductanceRequirement requirement;
  requirement.henry = typedHenry(record.L1);
  // A resonant inductor is wound for its inductance; the others must keep
  // at least theirs at the full current.
  requirement.minimum = application != Application::Resonant;
  requirement.name = std::string(applicationCode(application)) + " requirement";
  switch (application) {
    case Application::AcInductor:
      requirement.current = typedValue(record.I1rms);
      if (record.L2 > 0 && record.I2rms > 0) {
        requirement.secondHenry = typedHenry(record.L2);
        requirement.secondCurrent = typedValue(record.I2rms);
      }
      break;
    case Application::Resonant:
      requirement.current = typedValue(record.Ipk);
      break;
    case Application::ControlledSwing:
    case Application::WideSwing:
      requirement.current = typedValue(record.I1);
      if (record.L2 > 0 && record.I2 > 0) {
        requirement.secondHenry = typedHenry(record.L2);
        requirement.secondCurrent = typedValue(record.I2);
        // The controlled swing holds the inductance at the minimum current
        // within L2; the wide swing reaches at least L2 there.
        requirement.secondAtMost = application == Application::ControlledSwing;
      }
      break;
    case Application::DcBiased:
    case Application::PfcBoost:
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      requirement.current = typedValue(record.I1);
      break;
  }
  // A second point the user gave is written as an operating point of its
  // own, with what the row achieves there; one the search took on its own
  // (a one-point powerline inductor held to L1 at 0 A) is named here.
  const RequiredPoints points = requiredPoints(application, record);
  if (points.count > 1 && !(requirement.secondHenry > 0))
    requirement.name += ": " + requiredPointsText(application, points);
  return requirement;
}

MasInductanceRequirement masRequirementOfAnalysis(const AnalysedDesign& design) {
  MasInductanceRequirement requirement;
  requirement.henry = design.row.inductance;
  requirement.minimum = false;
  requirement.name = std::string(applicationCode(design.application)) + " analysis: the inductance found";
  return requirement;
}

MasExportResult masDocumentOfDesign(const AnalysedDesign& design, CoreCatalog& catalog,
                                    CoreMaterial& material, const MasInductanceRequirement& requirement) {
  MasExportResult result;
  MasExportSource source{};
  source.application = design.application;
  source.op = design.op;
  source.row = design.row;
  source.material = &material;
  source.winding = design.winding;
  source.requirement = requirement;
  source.copperAtWindingTemperature = design.copperAtWindingTemperature;
  if (design.customCore != nullptr) {
    source.core = *design.customCore;  // one core, as the catalog's lookup gives it
    source.customCore = true;
  } else if (catalog.lookUpCore(source.core, fieldText(design.row.partNumber)) < 1) {
    result.error = "magnetic/core: the catalog no longer finds the analysed core";
    return result;
  }
  return buildMasDocument(source);
}

}  // namespace velquor
