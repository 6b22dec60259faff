// SPDX-License-Identifier: MIT
// Any bytes as a parameter log: the reader applies only values in their ranges, so every setting stays a
// finite number, and the log written from the result is one the reader takes whole.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "design/design_params.h"
#include "design/params_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  velquor::DesignParams params;
  const int applied = velquor::readParamsLog(params, in);
  if (applied < 0) std::abort();
  for (const auto& block : params.blocks) {
    for (float value : block) {
      if (!std::isfinite(value)) std::abort();
    }
  }
  if (velquor::indexOf(params.application) >= velquor::kApplicationCount || params.gaugeStd > 2) std::abort();

  // What was read is written again as six blocks that all read back.
  std::istringstream again(velquor::formatParamsLog(params, "Thu Dec 31 04:40:51 2026"));
  velquor::DesignParams reread;
  std::vector<int> unused;
  if (velquor::readParamsLog(reread, again, &unused) != 6 || !unused.empty()) std::abort();
  return 0;
}
