// SPDX-License-Identifier: MIT
// JSON values of the records the commands print, keyed by field name.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "model/design_row.h"
#include "model/wire_record.h"

namespace velquor {

// The shortest decimal text that reads back as the same float, so 0.1019
// stays 0.1019; "nan", "inf" or "-inf" for a value that is not finite.
std::string floatText(float value);
// The same as a JSON number; null for a value that is not finite.
nlohmann::json floatJson(float value);

nlohmann::json wireRecordJson(const WireRecord& wire);
// Every field of a design row but the material model, which is named by the
// row's materialName.
nlohmann::json designRowJson(const DesignRow& row);

}  // namespace velquor
