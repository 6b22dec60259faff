// SPDX-License-Identifier: MIT
// Any bytes as a log file ("Open Logfile", `velquor log`): the file is
// refused with a reason and a line of its own, or read whole; a log read is
// written again as a file the reader takes back unchanged, and the texts
// `velquor log` prints of it (its summary, its CSV) can be made.
#include <cstddef>
#include <cstdint>
#include <string>

#include "design/requirements.h"
#include "files/design_log.h"
#include "reader_harness.h"

namespace fz = velquor::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fz::bytesOf(data, size);
  const velquor::DesignLogReading reading = velquor::readDesignLog(fz::asFile("log", bytes));
  if (!reading.ok) {
    fz::requireReason(reading.problem, reading.line, bytes);
    return 0;
  }
  const velquor::DesignLog& log = reading.log;
  fz::require(reading.problem.empty(), "a log read whole carries a problem", reading.problem);
  fz::require(log.rows.size() <= static_cast<std::size_t>(velquor::kDesignRowSlots),
              "a log holds more rows than the table has");
  const std::string written = velquor::designLogJson(log);
  const velquor::DesignLogReading again = velquor::parseDesignLog(written);
  fz::require(again.ok, "a log read cannot be read again once written", again.problem);
  fz::require(velquor::designLogJson(again.log) == written, "a written log reads back changed");

  std::string summary;
  velquor::requirementSummary(log.requirement.application, log.requirement, summary);
  const std::string csv = velquor::designLogCsv(log);
  fz::require(!csv.empty() && csv.back() == '\n', "the CSV of a log does not end its last line", csv);
  return 0;
}
