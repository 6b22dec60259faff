// SPDX-License-Identifier: MIT
// Any bytes as a CSV batch file: a heading naming the columns, then one
// requirement a line.
#include <cstddef>
#include <cstdint>

#include "batch_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return velquor::fuzzing::checkBatch(velquor::fuzzing::bytesOf(data, size), false);
}
