// SPDX-License-Identifier: MIT
// Any bytes as a requirement file ("Open Requirement File"): the file is
// refused with a reason and a line of its own, or gives its entries in file
// order; each entry, saved again as "Save Requirement TO File" writes it,
// reads back as the same requirement summary.
#include <cstddef>
#include <cstdint>
#include <string>

#include "design/requirements.h"
#include "files/requirement_file.h"
#include "files/requirement_file_reader.h"
#include "reader_harness.h"

namespace fz = velquor::fuzzing;

namespace {

std::string summaryOf(const velquor::AcceptedRequirement& requirement) {
  std::string summary;
  velquor::requirementSummary(requirement.application, requirement, summary);
  return summary;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fz::bytesOf(data, size);
  const velquor::RequirementFileReading reading =
      velquor::readRequirementFile(fz::asFile("requirement", bytes));
  if (!reading.problem.empty()) {
    fz::requireReason(reading.problem, reading.badLine, bytes);
    fz::require(reading.entries.empty(), "a refused file still gives entries");
    return 0;
  }
  fz::require(!reading.entries.empty(), "a file taken gives no entry");
  int previous = 0;
  for (const velquor::RequirementFileEntry& entry : reading.entries) {
    fz::require(entry.line > previous && entry.line <= fz::linesIn(bytes),
                "entries are not named by their lines in file order");
    previous = entry.line;
    fz::require(!velquor::requirementEntryTitle(entry).empty(), "an entry has no title");

    const std::string summary = summaryOf(entry.requirement);
    const std::string saved =
        velquor::requirementFileHeader(entry.date) + velquor::requirementFileEntry(entry.date, summary);
    const velquor::RequirementFileReading again = velquor::readRequirementText(saved);
    fz::require(again.problem.empty() && again.entries.size() == 1 && again.skipped.empty(),
                "a requirement read cannot be read again once saved", saved);
    fz::require(summaryOf(again.entries[0].requirement) == summary, "a saved requirement reads back changed",
                saved);
  }
  return 0;
}
