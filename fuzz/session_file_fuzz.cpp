// SPDX-License-Identifier: MIT
// Any bytes as a session file ("Open Session", `velquor session`): the file
// is refused with a reason and a line of its own, or read whole; a session
// read is written again as a file the reader takes back unchanged.
#include <cstddef>
#include <cstdint>

#include "files/session_file.h"
#include "materials/zelkor_material.h"
#include "reader_harness.h"
#include "toolkit/message_service.h"

namespace fz = velquor::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static velquor::RecordingMessageService messages;
  static const velquor::ZelkorMaterial material(messages);
  const std::string_view bytes = fz::bytesOf(data, size);
  const velquor::SessionReading reading = velquor::readSessionFile(fz::asFile("session", bytes), material);
  if (!reading.ok) {
    fz::requireReason(reading.problem, reading.line, bytes);
    return 0;
  }
  fz::require(reading.problem.empty(), "a session read whole carries a problem", reading.problem);
  const std::string written = velquor::sessionJson(reading.session);
  const velquor::SessionReading again = velquor::parseSession(written, material);
  fz::require(again.ok, "a session read cannot be read again once written", again.problem);
  fz::require(velquor::sessionJson(again.session) == written, "a written session reads back changed");
  return 0;
}
