// SPDX-License-Identifier: MIT
// Any bytes as a MAS document ("Import MAS…", `velquor analyze --mas`): the
// file is refused with the field and the reason, or gives a whole design to
// analyse (a part, at least one turn and strand, a wire, finite operating
// values); the analysis screen then shows its report or says why not.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "exchange/mas_files.h"
#include "exchange/mas_import.h"
#include "forms/analysis_form.h"
#include "forms/analysis_mas.h"
#include "forms/workbench.h"
#include "reader_harness.h"
#include "toolkit/message_service.h"

namespace fz = velquor::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& file = fz::asFile("mas", fz::bytesOf(data, size));
  std::string text;
  std::string error;
  if (!velquor::readMasFile(file, text, error)) {
    fz::require(!error.empty(), "a refused document gives no reason");
    return 0;
  }
  const velquor::MasImportResult imported = velquor::readMasText(text);
  if (!imported.ok) {
    fz::require(!imported.error.empty(), "a refused document gives no reason");
    return 0;
  }
  fz::require(imported.error.empty(), "a document read whole carries an error", imported.error);
  fz::require(!imported.partNumber.empty() && !imported.wire.empty(), "a document read has no part or wire");
  fz::require(imported.stack >= 1 && imported.turns >= 1 && imported.strands >= 1,
              "a document read has no stack, turn or strand");
  for (const auto& [quantity, value] : imported.values)
    fz::require(std::isfinite(value), "a document read has an operating value that is not finite");

  velquor::RecordingMessageService messages;
  velquor::Workbench bench(messages);
  velquor::AnalysisForm form(messages, bench.params, bench.table, bench.requirements);
  form.setClock([] { return std::string("Thu Dec 31 04:40:51 2026"); });
  // As on the analysis screen, an analysis that finds the winding impossible
  // shows its report empty; any other failure says why.
  if (!velquor::importAnalysisMas(form, file, messages) && form.lastResult() >= 1)
    fz::require(!messages.messages().empty(), "an analysis of a document read fails without a message");
  return 0;
}
