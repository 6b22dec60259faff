// SPDX-License-Identifier: MIT
// MAS documents to and from the analysis screen's logic: the document of the
// design the screen analysed, and an imported document typed into the
// screen's fields, as the command line and the desktop program both do.
#pragma once

#include <string>

#include "exchange/mas_export.h"
#include "exchange/mas_import.h"

namespace velquor {

class AnalysisForm;
class CoreCatalog;
class CoreMaterial;
struct RequirementRecord;

// The inductance a design requirement asks for, as MAS names it: a minimum
// at the full current, a nominal value for a resonant inductor.
MasInductanceRequirement masRequirementOf(Application application, const RequirementRecord& record);
// The inductance of an analysis without a requirement: what it found, as nominal.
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

}  // namespace velquor
