// SPDX-License-Identifier: MIT
// Any bytes as a JSON Lines batch file: one requirement a line, each a JSON
// object of values by name.
#include <cstddef>
#include <cstdint>

#include "batch_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return velquor::fuzzing::checkBatch(velquor::fuzzing::bytesOf(data, size), true);
}
