// SPDX-License-Identifier: MIT
#include "exchange/mas_analysis.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "catalog/core_catalog.h"
#include "design/design_params.h"
#include "design/required_points.h"
#include "design/requirement_fields.h"
#include "design/requirements.h"
#include "display/achieved_line.h"
#include "exchange/mas_units.h"
#include "forms/analysis_form.h"
#include "util/cformat.h"
#include "util/fixed_text.h"

namespace velquor {
std::string masFieldText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
  std::string text(buffer, result.ptr);
  // The screen reads 13 characters of an entry.
  if (text.size() > static_cast<std::size_t>(kAnalysisEntryCapacity)) text = cformat("%.6g", value);
  return text;
}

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

MasInductanceRequirement masRequirementOfAnalysis(const AnalysisForm& form) {
  MasInductanceRequirement requirement;
  requirement.henry = form.row().inductance;
  requirement.minimum = false;
  requirement.name = std::string(applicationCode(form.application())) + " analysis: the inductance found";
  return requirement;
}

MasExportResult masDocumentOfAnalysis(const AnalysisForm& form, CoreCatalog& catalog, CoreMaterial& material,
                                      const MasInductanceRequirement& requirement) {
  MasExportResult result;
  if (!form.reportShown() || form.lastResult() < 1) {
    result.error = "(analysis): no analysed design to write";
    return result;
  }
  MasExportSource source{};
  source.application = form.application();
  source.op = form.operatingValues();
  source.row = form.row();
  source.material = &material;
  source.winding = form.windingType();
  source.requirement = requirement;
  source.copperAtWindingTemperature = form.params().copperAtWindingTemperature;
  const DesignRow& row = form.row();
  if (const CoreRecord* custom = form.customCore()) {
    source.core = *custom;  // one core, as the catalog's lookup gives it
    source.customCore = true;
  } else if (catalog.lookUpCore(source.core, fieldText(row.partNumber)) < 1) {
    result.error = "magnetic/core: the catalog no longer finds the analysed core";
    return result;
  }
  return buildMasDocument(source);
}

void loadDesignRowForMas(AnalysisForm& form, Application application, int tableRow,
                         const RequirementRecord& r, Winding winding) {
  form.load(application, tableRow);
  form.setWindingType(winding);
  form.activate(false);
  // The screen shows the requirement rounded to two decimals; the document
  // carries what the search used.
  for (const OperatingFieldInfo& f : operatingFields(application)) {
    const float* value = recordValue(r, f.quantity);
    if (value != nullptr) form.field(f.row).text = masFieldText(*value);
  }
  const WireRecord& wire = form.row().wire;
  if (wire.gage_std == kGaugeMetric)
    form.field(kAnalysisWireRow).text = cformat("%g mm", static_cast<double>(wire.gage));
}

void loadMasImport(AnalysisForm& form, const MasImportResult& imported) {
  form.load(imported.application, -1);
  form.setWindingType(imported.winding);
  form.activate(false);
  if (imported.customCore) form.setCustomCore(*imported.customCore);
  form.field(kAnalysisPartRow).text = imported.partNumber;
  form.field(kAnalysisWireRow).text = imported.wire;
  form.field(kAnalysisTurnsRow).text = cformat("%d", imported.turns);
  form.field(kAnalysisStackRow).text = cformat("%d", imported.stack);
  form.field(kAnalysisStrandsRow).text = cformat("%d", imported.strands);
  for (const OperatingFieldInfo& f : operatingFields(imported.application)) {
    const auto value = imported.values.find(f.quantity);
    // A value the document does not give (a resonant inductor's voltage,
    // which the analysis shows but does not compute with) is left at 0.
    form.field(f.row).text = value != imported.values.end() ? masFieldText(value->second) : std::string("0");
  }
}

}  // namespace velquor
