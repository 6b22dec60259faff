// SPDX-License-Identifier: MIT
// JSON values of the records the commands print, keyed by field name.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/design_row.h"
#include "model/wire_record.h"

namespace velquor {

class DesignTable;
struct DesignSearchOutcome;
struct RecordedMessage;

// The shortest decimal text that reads back as the same float, so 0.1019
// stays 0.1019; "nan", "inf" or "-inf" for a value that is not finite.
std::string floatText(float value);
// The same as a JSON number; null for a value that is not finite.
nlohmann::json floatJson(float value);

// "AWG", "SWG" or "metric".
const char* gaugeStandardName(std::uint8_t standard);
// The wire in SI units: diameters and build in m, copper area in m²,
// resistance per length (at the lookup's temperature) in ohm/m, copper mass
// per length in kg/m; gauge is the standard's size number (the bare
// diameter in mm for metric sizes, which are named by it).
nlohmann::json wireRecordJson(const WireRecord& wire);
// Every field of a design row but the material model, which is named by the
// row's materialName.
nlohmann::json designRowJson(const DesignRow& row);

struct DesignTableResult;
// The points the run held its rows to ("operatingPoints"): current (A),
// inductance asked there (H), whether the requirement gave the point, and
// the rule a kept row meets there.
nlohmann::json requiredPointsJson(const DesignTableResult& result);

// What `velquor design --format json` prints of one run: the requirement
// lines, the rows shown (kept rows, then the end row) with the cells of the
// three views, endRow, rowCount and the messages. `rowLimit` cuts the rows
// (the first kept row only, for a summary); -1 keeps them all.
nlohmann::json designRunJson(const DesignTable& table, const DesignSearchOutcome& outcome, bool started,
                             const std::vector<RecordedMessage>& messages, int rowLimit = -1);

}  // namespace velquor
