// SPDX-License-Identifier: MIT
// Any text as a typed wire size, in each gauge standard and in buffers of
// every small size: the reader always returns 1, keeps the rewritten text
// inside its buffer and terminated, and says at most one thing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "toolkit/message_service.h"
#include "wire/wire_size_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the standard before the text and the buffer size.
  const std::uint8_t standard = data[0] % 3;
  const std::size_t capacity = 1 + data[0] / 3 % 40;
  const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);
  velquor::RecordingMessageService messages;

  velquor::WireRecord wire;
  wire.gage_std = standard;
  float wireSize = 0;
  std::uint8_t kind = 0;
  float first = 0;
  float second = 0;
  std::string text = typed;
  if (velquor::parse_wire_size(text, wireSize, kind, wire, first, second, messages) != 1) std::abort();
  if (messages.messages().size() > 1 || wire.gage_std > 2) std::abort();

  // A buffer of exactly `capacity` bytes on the heap, so ASan sees any byte beyond.
  std::vector<char> buffer(capacity);
  const std::size_t kept = std::min(capacity - 1, typed.size());
  std::memcpy(buffer.data(), typed.data(), kept);
  buffer[kept] = '\0';
  velquor::WireRecord other;
  other.gage_std = standard;
  messages.clear();
  if (velquor::parse_wire_size(buffer.data(), capacity, wireSize, kind, other, first, second, messages) != 1)
    std::abort();
  if (std::memchr(buffer.data(), '\0', capacity) == nullptr) std::abort();
  return 0;
}
