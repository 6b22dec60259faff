// SPDX-License-Identifier: MIT
// MAS documents to and from the analysis screen's logic: the document of the
// design the screen analysed, an imported document typed into the screen's
// fields, and the desktop program's "Export MAS…" of a design table row and
// of the analysis screen and its "Import MAS…", each with the messages it
// shows. The documents themselves are the exchange layer's.
#pragma once

#include <filesystem>
#include <string>

#include "analysis/analysed_design.h"
#include "exchange/mas_analysis.h"
#include "exchange/mas_files.h"
#include "exchange/mas_import.h"

namespace velquor {

class AnalysisForm;
class CoreCatalog;
class CoreMaterial;
class MessageService;
struct RequirementRecord;
struct Workbench;

inline constexpr const char* kMasExportTitle = "Export MAS…";
inline constexpr const char* kMasImportTitle = "Import MAS…";
inline constexpr const char* kMasFileFilter = "MAS documents (*.json)|*.JSON";
inline constexpr const char* kMasMessageCaption = "MAS";

// The design the form analysed, as its last OK left it.
AnalysedDesign analysedDesignOf(const AnalysisForm& form);

// The inductance of the form's analysis without a requirement: what it found, as nominal.
MasInductanceRequirement masRequirementOfAnalysis(const AnalysisForm& form);

// The document of the form's last analysis; refused when the form shows no
// report, or when the design cannot be written (the reason names the field).
MasExportResult masDocumentOfAnalysis(const AnalysisForm& form, CoreCatalog& catalog, CoreMaterial& material,
                                      const MasInductanceRequirement& requirement);

// Loads the imported design into the form: its application, winding and
// every entry field, ready for OK. The form's own checks then judge them.
void loadMasImport(AnalysisForm& form, const MasImportResult& imported);

// Loads row `tableRow` (0 for the first) of the form's design table with the
// requirement the search ran with, every value at full precision, and the
// design's winding, ready for OK: the analysis of a design row as exported.
void loadDesignRowForMas(AnalysisForm& form, Application application, int tableRow,
                         const RequirementRecord& record, Winding winding);

// A value as an entry field takes it: the shortest text that reads back as
// the same float.
std::string masFieldText(double value);

// Writes the document of row `tableRow` (0 for the first) of the bench's
// last search to `path`, analysed as the analysis screen analyses that row.
// False after a message saying why.
bool exportDesignRowMas(Workbench& bench, int tableRow, const std::filesystem::path& path,
                        MessageService& messages);

// Writes the document of the analysis the form shows; false after a message.
bool exportAnalysisMas(const AnalysisForm& form, Workbench& bench, const std::filesystem::path& path,
                       MessageService& messages);

// Reads a document into the form's fields and presses OK; false after a
// message when the file cannot be read or mapped, or OK finds no report.
bool importAnalysisMas(AnalysisForm& form, const std::filesystem::path& path, MessageService& messages);

}  // namespace velquor
