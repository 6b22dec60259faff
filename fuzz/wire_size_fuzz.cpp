// SPDX-License-Identifier: MIT
// Any text as a typed wire size, in each gauge standard: the reader says at
// most one thing, and says it exactly when it refuses the size, keeping the
// text as typed; the standard it ends with is one of the three.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "toolkit/message_service.h"
#include "wire/wire_size_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the standard before the text.
  const std::uint8_t standard = data[0] % 3;
  const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);
  velquor::RecordingMessageService messages;
  const velquor::WireSizeReading reading = velquor::readWireSize(typed, standard, 0.0f, messages);
  if (messages.messages().size() > 1 || reading.standard > 2) std::abort();
  if (reading.refused != (messages.messages().size() == 1)) std::abort();
  if (reading.refused && reading.text != typed) std::abort();
  return 0;
}
