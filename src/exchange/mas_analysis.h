// SPDX-License-Identifier: MIT
// MAS documents of analysed designs: the inductance a requirement asks for,
// as MAS names it, and the document of one analysed design, whoever ran the
// analysis (the analysis screen, a command).
#pragma once

#include "analysis/analysed_design.h"
#include "exchange/mas_export.h"

namespace velquor {

class CoreCatalog;
class CoreMaterial;
struct RequirementRecord;

// The inductance a design requirement asks for, as MAS names it: a minimum
// at the full current, a nominal value for a resonant inductor.
MasInductanceRequirement masRequirementOf(Application application, const RequirementRecord& record);
// The inductance of an analysis without a requirement: what it found, as nominal.
MasInductanceRequirement masRequirementOfAnalysis(const AnalysedDesign& design);

// The document of the analysed design, its core looked up in `catalog`
// (or its custom core); refused when the design cannot be written (the
// reason names the field).
MasExportResult masDocumentOfDesign(const AnalysedDesign& design, CoreCatalog& catalog,
                                    CoreMaterial& material, const MasInductanceRequirement& requirement);

}  // namespace velquor
