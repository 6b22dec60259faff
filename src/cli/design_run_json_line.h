// SPDX-License-Identifier: MIT
// One result line of a JSON Lines batch written straight into text: the
// value `designRunJson(...)` with "id" and "line" added, without building
// the JSON value of 40 rows first; each float as its shortest text.
#pragma once

#include <string>
#include <vector>

#include "cli/json_values.h"

namespace velquor {

class DesignTable;
struct DesignSearchOutcome;
struct RecordedMessage;

// Appends the line (without the newline) to `out`.
void appendDesignRunJsonLine(std::string& out, const DesignTable& table, const DesignSearchOutcome& outcome,
                             bool started, const std::vector<RecordedMessage>& messages, int rowLimit,
                             const std::string& id, int line, const RunJsonParts& parts = {});

}  // namespace velquor
