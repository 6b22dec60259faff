// SPDX-License-Identifier: MIT
#include "cli/machine_units.h"

#include <cmath>

#include "cli/json_values.h"

namespace velquor {

// Converts an engine value to an SI JSON number, multiplying in double so that rounding to float
// happens once.
nlohmann::json siJson(float value, double factor) {
  const double converted = static_cast<double>(value) * factor;
  if (!std::isfinite(converted)) return nullptr;
  return floatJson(static_cast<float>(converted));
}

}  // namespace velquor
