// SPDX-License-Identifier: MIT
// A requirement in the session and log files: every quantity of the
// requirement record under its vocabulary key, and the construction
// (shape, stacked cores, winding, strands).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "design/requirements.h"

namespace velquor {

class JsonChecker;

// The value of `quantity` under its key in `object` (whose place is
// `pointer`), within the quantity's range; a value out of it is refused with
// the quantity and its range named. The count reads a whole number.
bool readQuantityValue(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                       Quantity quantity, float& value);
bool readQuantityCount(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                       Quantity quantity, std::int32_t& count);

// {"L1": 0.47, "L2": 0, ..., "Vpfc2": 0} in the record's units (the keys of
// the requirement vocabulary).
nlohmann::json requirementRecordJson(const RequirementRecord& record);
bool readRequirementRecord(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                           RequirementRecord& record);

// {"application": "DC BIASED", "record": {...}, "shape": "toroid",
//  "stack": 1, "winding": "full", "strands": 1}
nlohmann::json acceptedRequirementJson(const AcceptedRequirement& requirement);
bool readAcceptedRequirement(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                             AcceptedRequirement& requirement);

// The application of a code text ("DC BIASED"); the checker names a code
// that is none of the screen's five.
bool readApplication(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
                     const std::string& key, Application& application);

const char* shapeKey(CoreShape shape);  // "toroid", "ecore", "composite"
bool readShape(JsonChecker& checker, const nlohmann::json& object, const std::string& pointer,
               const std::string& key, CoreShape& shape);

}  // namespace velquor
