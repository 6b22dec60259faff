// SPDX-License-Identifier: MIT
// The log file: a record of one design run, the requirement, the design
// parameters in force and every row of the design table with every field
// and the texts of its three views. Written as JSON (the form "Open Logfile"
// reads back) or, for a name ending in .csv, as one heading line with units
// and one line per row for a spreadsheet. "Save as Condensed Data File"
// writes the same with the selected row only.
#pragma once

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design/design_params.h"
#include "design/design_table.h"
#include "design/requirements.h"

namespace velquor {

inline constexpr const char* kLogFormat = "velquor-log";
// Version 2 keeps the rows in SI units under the keys design writes; version 1
// (the program's own units, and the blank row after the kept ones) is still read.
inline constexpr int kLogVersion = 2;

inline constexpr const char* kSaveLogDialogTitle = "SAVE AS LOGFILE";
inline constexpr const char* kSaveCondensedDialogTitle = "SAVE AS CONDENSED DATA FILE";
inline constexpr const char* kOpenLogDialogTitle = "OPEN LOGFILE";
inline constexpr const char* kLogDialogFilter =
    "Log files (*.json)|*.JSON|Spreadsheet files (*.csv)|*.CSV|All Files (*.*)|*.*";
inline constexpr const char* kLogInitialName = "velquor-design.json";
inline constexpr const char* kCondensedInitialName = "velquor-selected.json";
inline constexpr const char* kLogCaption = "LOGFILE";

// One row of the table as the log keeps it.
struct LoggedRow {
  DesignRow row;  // `material` is not kept: a reader sets it to its model
  std::array<std::array<std::string, kTableCells>, kTableViews> texts;
};

struct DesignLog {
  std::string saved;  // date text of the save
  AcceptedRequirement requirement;
  std::uint8_t units = kUnitsEnglish;
  std::uint8_t gaugeStd = kGaugeAwg;
  std::array<float, kParamCheckedCount> parameters{};  // the block of the requirement's application
  std::array<RequirementLine, kRequirementLineCount> requirementLines{};
  DesignTableResult result;
  float stackedCores = 1;  // the stack the table's mark shows
  bool condensed = false;  // the selected row only
  int selectedRow = 0;     // the table row that was selected (the logged one of a condensed log)
  DesignTableShown shown;  // the table's date, view and sort as it was shown
  std::vector<LoggedRow> rows;
};

// The table's design as a log: every row shown (the "END OF CATALOG" row
// too), or with `onlyRow` >= 0 that row alone. Without results the log has
// no rows.
DesignLog captureDesignLog(const DesignTable& table, const DesignParams& params,
                           const AcceptedRequirement& requirement, const std::string& dateText,
                           int onlyRow = -1);

std::string designLogJson(const DesignLog& log);
// The same as a JSON object, and its reader, for files that embed a log (the
// session keeps its last result so).
class JsonChecker;
nlohmann::json designLogObject(const DesignLog& log);
bool readDesignLogObject(JsonChecker& checker, const nlohmann::json& json, const std::string& pointer,
                         DesignLog& log);
// One heading line (the keys and units of designRowFields(), as design's
// CSV has them) and one line per row; numbers as their shortest exact text.
std::string designLogCsv(const DesignLog& log);

// True when the file's name ends in .csv (any case): the log is written as CSV.
bool isCsvName(const std::filesystem::path& file);

// Writes the log to `file` whole (replacing it through a temporary file), as
// CSV or JSON by the name; false, with `error` set, when it cannot.
bool writeDesignLog(const DesignLog& log, const std::filesystem::path& file, std::string& error);

struct DesignLogReading {
  bool ok = false;
  std::string problem;
  int line = 0;  // the first bad line, 0 when the whole file is at fault
  DesignLog log;
};

// Why a CSV log is not read back: it is written for spreadsheets.
inline constexpr const char* kCsvLogProblem =
    "it is a CSV log, written for spreadsheets only; a log is opened again from its JSON form (.json)";

// Reads a JSON log; every value is checked before any is used. A CSV log
// (by its name or its heading) is refused with kCsvLogProblem.
DesignLogReading parseDesignLog(const std::string& text);
DesignLogReading readDesignLog(const std::filesystem::path& file);

// Puts the logged rows, their texts, the requirement lines and the result
// state into `table` (the rows keep their table places from 0), each row
// with the material model `material`.
void applyDesignLog(const DesignLog& log, DesignTable& table, const CoreMaterial* material);

}  // namespace velquor
