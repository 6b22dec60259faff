// SPDX-License-Identifier: MIT
// One result line of a JSON Lines batch written straight into text: the
// bytes `designRunJson(...)` with "id" and "line" added gives as
// `dump()`, without building the JSON value of 40 rows first.
#pragma once

#include <string>
#include <vector>

namespace velquor {

class DesignTable;
struct DesignSearchOutcome;
struct RecordedMessage;

// Appends the line (without the newline) to `out`.
void appendDesignRunJsonLine(std::string& out, const DesignTable& table, const DesignSearchOutcome& outcome,
                             bool started, const std::vector<RecordedMessage>& messages, int rowLimit,
                             const std::string& id, int line);

}  // namespace velquor
