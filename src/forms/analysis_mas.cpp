// SPDX-License-Identifier: MIT
#include "forms/analysis_mas.h"

#include <charconv>
#include <string>
#include <vector>

#include "design/design_params.h"
#include "design/requirement_fields.h"
#include "forms/analysis_form.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/shown_text.h"
#include "util/staged_file.h"

namespace velquor {
namespace {

// An imported custom core's name fits the core record; the part number
// entry must hold it whole.
static_assert(kAnalysisPartCapacity + 1 == sizeof(CoreRecord::partNumber));

// The common last step of both exports: a conversion error and a failed write each become a
// message and false, so the callers can return its result as it is.
bool writeDocument(const MasExportResult& written, const std::filesystem::path& path,
                   MessageService& messages) {
  if (!written.ok) {
    messages.show(kMasMessageCaption, "The design cannot be written as MAS: " + written.error);
    return false;
  }
  if (!replaceFileWhole(path, written.document.dump(2) + "\n")) {
    messages.show(kMasMessageCaption, "Cannot write " + shownPath(path.string()));
    return false;
  }
  return true;
}

}  // namespace

// The cast to float comes before to_chars, which then writes the fewest digits that identify that
// float: 0.1f widened to double gives "0.1", not "0.10000000149011612". A text over 13 characters
// gives up the exact round trip to fit the entry: "-1.2345679e-05" has 14 and becomes
// "-1.23457e-05".
std::string masFieldText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
  // to_chars writes no terminating NUL, so result.ptr marks the end of the text.
  std::string text(buffer, result.ptr);
  // The screen reads 13 characters of an entry.
  if (text.size() > static_cast<std::size_t>(kAnalysisEntryCapacity)) text = cformat("%.6g", value);
  return text;
}

// Reads the form's state and none of its field texts, so an entry typed since the last OK does not
// reach the document.
AnalysedDesign analysedDesignOf(const AnalysisForm& form) {
  AnalysedDesign design;
  design.application = form.application();
  design.op = form.operatingValues();
  design.row = form.row();
  design.winding = form.windingType();
  design.customCore = form.customCore();
  design.copperAtWindingTemperature = form.params().copperAtWindingTemperature;
  return design;
}

MasInductanceRequirement masRequirementOfAnalysis(const AnalysisForm& form) {
  return masRequirementOfAnalysis(analysedDesignOf(form));
}

MasExportResult masDocumentOfAnalysis(const AnalysisForm& form, CoreCatalog& catalog, CoreMaterial& material,
                                      const MasInductanceRequirement& requirement) {
  // A report on the screen is not enough: the result code must be 1 or more, which also refuses
  // the 0 a form starts with.
  if (!form.reportShown() || form.lastResult() < 1) {
    MasExportResult result;
    result.error = "(analysis): no analysed design to write";
    return result;
  }
  return masDocumentOfDesign(analysedDesignOf(form), catalog, material, requirement);
}

void loadDesignRowForMas(AnalysisForm& form, Application application, int tableRow,
                         const RequirementRecord& r, Winding winding) {
  // The exact texts go in last, after load and activate, so that neither can replace them. Passing
  // false keeps activate from running OK on the entries before they are complete.
  form.load(application, tableRow);
  form.setWindingType(winding);
  form.activate(false);
  // The screen shows the requirement rounded to two decimals; the document
  // carries what the search used.
  for (const OperatingFieldInfo& f : operatingFields(application)) {
    const float* value = recordValue(r, f.quantity);
    // A quantity the record has no value for leaves the field's text as it was loaded.
    if (value != nullptr) form.field(f.row).text = masFieldText(*value);
  }
  const WireRecord& wire = form.row().wire;
  // A metric size is written with its unit, 0.5 as "0.5 mm"; wires of other gauge standards keep
  // the text already in the field.
  if (wire.gage_std == kGaugeMetric)
    form.field(kAnalysisWireRow).text = cformat("%g mm", static_cast<double>(wire.gage));
}

void loadMasImport(AnalysisForm& form, const MasImportResult& imported) {
  form.load(imported.application, -1);
  form.setWindingType(imported.winding);
  form.activate(false);
  // Must follow load, which forgets a custom core. The part number entered next has to be this
  // core's name, or OK looks the entry up in the catalog instead.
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

bool exportDesignRowMas(Workbench& bench, int tableRow, const std::filesystem::path& path,
                        MessageService& messages) {
  // Rows count from 0, so a search with 5 designs accepts 0 to 4.
  if (bench.table.result.hasResults == 0 || tableRow < 0 || tableRow >= bench.lastSearch.count) {
    messages.show(kMasMessageCaption, "Select a design row of the table to write as MAS.");
    return false;
  }
  // The row's own requirement, whatever the requirements screen shows now.
  const AcceptedRequirement accepted = bench.requirements.accepted();
  const Application application = accepted.application;
  // A form of its own does the analysis, so the entries and report of the analysis screen stay as
  // they are; the parameters, table and requirements are the bench's, shared by reference.
  AnalysisForm form(messages, bench.params, bench.table, bench.requirements);
  loadDesignRowForMas(form, application, tableRow, accepted.record, accepted.windg);
  if (!form.analyse()) return false;  // the analysis showed why
  // The inductance requirement comes from the accepted record, whereas exportAnalysisMas has only
  // the inductance its analysis found.
  return writeDocument(masDocumentOfAnalysis(form, bench.catalog, bench.material,
                                             masRequirementOf(application, accepted.record)),
                       path, messages);
}

bool exportAnalysisMas(const AnalysisForm& form, Workbench& bench, const std::filesystem::path& path,
                       MessageService& messages) {
  if (!form.reportShown()) {
    messages.show(kMasMessageCaption, "Analyse a design first: there is no report to write as MAS.");
    return false;
  }
  return writeDocument(
      masDocumentOfAnalysis(form, bench.catalog, bench.material, masRequirementOfAnalysis(form)), path,
      messages);
}

bool importAnalysisMas(AnalysisForm& form, const std::filesystem::path& path, MessageService& messages) {
  std::string text;
  std::string error;
  if (!readMasFile(path, text, error)) {
    messages.show(kMasMessageCaption, error);
    return false;
  }
  const MasImportResult imported = readMasText(text);
  if (!imported.ok) {
    messages.show(kMasMessageCaption, path.filename().string() + " cannot be analysed: " + imported.error);
    return false;
  }
  // Failures to read or map the file return before this, leaving the form untouched. From here its
  // entries are replaced, and they stay so even when the analysis fails.
  loadMasImport(form, imported);
  form.partNumberKeyUp(FormKey::Enter);  // capitals, as typed
  const bool analysed = form.analyse();
  // What the document says that the analysis did not follow, after the report.
  std::vector<std::string> warnings = imported.warnings;
  // These warnings compare the document with the inductance just computed, so they need a
  // successful analysis; the import's own warnings are shown either way, and neither kind changes
  // the returned value.
  if (analysed)
    for (const std::string& warning : masInductanceWarnings(imported, form.row().inductance))
      warnings.push_back(warning);
  if (!warnings.empty()) {
    std::string text = path.filename().string() + ":";
    for (const std::string& warning : warnings) text += "\n" + warning;
    messages.show(kMasMessageCaption, text);
  }
  return analysed;
}

}  // namespace velquor
