// SPDX-License-Identifier: MIT
#include "exchange/mas_files.h"

#include <string>
#include <utility>
#include <vector>

#include "exchange/mas_analysis.h"
#include "files/text_file_reading.h"
#include "forms/analysis_form.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "util/shown_text.h"
#include "util/staged_file.h"

namespace velquor {
namespace {

// Carries MAS documents between files and the analysis form. An export needs an analysis first: a
// table row is analysed in a form of its own, while the analysis screen must already show its
// report. The resulting document ends in writeDocument, which shows the refusal or writes the
// file. An import runs the other way: read the text, parse it, load the form, analyse, then show
// the warnings. Functions that take a MessageService return false after a failure; readMasFile has
// none and hands its reason back instead.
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

bool readMasFile(const std::filesystem::path& path, std::string& text, std::string& error) {
  // The reader every data file goes through: a folder, a pipe, a device, a
  // huge or a binary file is refused with the reason, never waited on.
  TextFileReading reading = readTextFile(path, kMasFileLimit);
  // A badLine of 0 means the problem belongs to no particular line, so the "line N: " part is left
  // out of the message.
  if (!reading.ok) {
    error = "cannot read " + shownPath(path.string()) + ": " +
            (reading.badLine > 0 ? "line " + std::to_string(reading.badLine) + ": " : std::string()) +
            reading.problem;
    return false;
  }
  // Reached only on success, so after a refusal the caller's text is as it was.
  text = std::move(reading.text);
  return true;
}

std::string masFileName(const std::string& partNumber) {
  return (partNumber.empty() ? std::string("design") : partNumber) + ".mas.json";
}

bool exportDesignRowMas(Workbench& bench, int tableRow, const std::filesystem::path& path,
                        MessageService& messages) {
  // The row index is checked against the last search's count before anything is loaded, since -1
  // or a row beyond that count names no design.
  if (bench.table.result.hasResults == 0 || tableRow < 0 || tableRow >= bench.lastSearch.count) {
    messages.show(kMasMessageCaption, "Select a design row of the table to write as MAS.");
    return false;
  }
  // The row's own requirement, whatever the requirements screen shows now.
  const AcceptedRequirement accepted = bench.requirements.accepted();
  const Application application = accepted.application;
  // A form local to this call, so the analysis of the row does not go through a form the caller
  // holds.
  AnalysisForm form(messages, bench.params, bench.table, bench.requirements);
  loadDesignRowForMas(form, application, tableRow, accepted.record, accepted.windg);
  if (!form.analyse()) return false;  // the analysis showed why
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
  // The order matters: the import fills the form, the Enter key normalises the part number, and
  // only then does analyse() read the entries.
  loadMasImport(form, imported);
  form.partNumberKeyUp(FormKey::Enter);  // capitals, as typed
  const bool analysed = form.analyse();
  // What the document says that the analysis did not follow, after the report.
  std::vector<std::string> warnings = imported.warnings;
  // The inductance check needs the analysed row, so it is skipped after a failed analysis; the
  // import's own warnings are shown either way.
  if (analysed)
    for (const std::string& warning : masInductanceWarnings(imported, form.row().inductance))
      warnings.push_back(warning);
  if (!warnings.empty()) {
    std::string text = path.filename().string() + ":";
    for (const std::string& warning : warnings) text += "\n" + warning;
    messages.show(kMasMessageCaption, text);
  }
  // Warnings do not turn the result false; it reports only whether the analysis ran.
  return analysed;
}

}  // namespace velquor
