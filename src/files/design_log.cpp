// SPDX-License-Identifier: MIT
#include "files/design_log.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <utility>

#include "design/params_log.h"
#include "design/required_points.h"
#include "display/design_row_fields.h"
#include "files/json_reading.h"
#include "files/json_text.h"
#include "files/requirement_json.h"
#include "files/text_file_reading.h"
#include "util/cformat.h"
#include "util/fixed_text.h"
#include "util/shown_text.h"
#include "util/staged_file.h"
#include "util/text_fields.h"

namespace velquor {
namespace {

// Moves one finished design between the table on screen, a DesignLog in memory and a file.
// captureDesignLog copies the table, its texts and the parameters into a DesignLog, and
// writeDesignLog turns that into JSON or CSV. Reading runs from readDesignLog through
// parseDesignLog to readDesignLogObject, which fills a private DesignLog and hands it over once
// the shared JsonChecker has no complaint; applyDesignLog then puts it into a table. The position
// of a key in kViewKeys is the view's number, used for the TableView casts and the texts index, so
// the order here must match that enum.
constexpr const char* kViewKeys[kTableViews] = {"electrical", "toroidDimensions", "ecoreDimensions"};

// parseDesignLog compares this with the very start of the text to tell a CSV log from JSON, so it
// has to agree with the first headings designLogCsv writes.
constexpr const char* kCsvLogHeadingStart = "partNumber,materialName";

template <std::size_t N>
std::string textOf(const char (&chars)[N]) {
  return std::string(fieldText(chars));
}

// A catalog name as the program writes it: a part number ("QB-096060-8",
// "END OF CATALOG"), a family ("QA") or a wire standard (" AWG"): letters,
// digits, blanks, points and dashes, starting with neither a dash nor any
// other sign a spreadsheet would take for a formula.
bool isCatalogName(const std::string& text) {
  for (char c : text) {
    // std::isalnum is undefined for negative values, which a plain char can hold for a non-ASCII
    // byte, hence the cast.
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != ' ' && c != '-' && c != '.') return false;
  }
  // Signs such as = + and @ are already refused by the loop, so of the characters let through the
  // dash alone needs a test at the front: "QA-5" passes, "-5" does not. An empty name passes too,
  // as a blank table row has an empty part number.
  return text.empty() || text.front() != '-';
}

// A text field of `json` that must be a catalog name.
template <std::size_t N>
bool readName(JsonChecker& c, const nlohmann::json& json, const std::string& at, const char* key,
              char (&out)[N]) {
  // The text is in `out` before it is judged, so a refused name stays there. The row readers can
  // live with that because they fill a local row and drop it on failure.
  if (!c.text(json, at, key, out)) return false;
  if (isCatalogName(out)) return true;
  c.fail(at + "/" + key, "is not a catalog name (letters, digits, blanks, points and dashes)");
  return false;
}

bool readTexts(JsonChecker& c, const nlohmann::json& json, const std::string& at, LoggedRow& logged) {
  const nlohmann::json* texts = c.member(json, at, "texts");
  if (texts == nullptr) return false;
  for (int v = 0; v < kTableViews; ++v) {
    const std::string place = at + "/texts";
    // kTableCells is given as the limit because k below indexes a fixed array of that size in
    // logged.texts.
    const nlohmann::json* cells = c.array(*texts, place, kViewKeys[v], kTableCells);
    if (cells == nullptr) return false;
    for (std::size_t k = 0; k < cells->size(); ++k) {
      const std::string cellPlace = place + "/" + kViewKeys[v];
      if (!c.textAt(*cells, cellPlace, k, logged.texts[static_cast<std::size_t>(v)][k], kCellCapacity - 1))
        return false;
    }
  }
  return true;
}

// A row of the first version: the program's own units (kHz, mW, inch, foot).
bool readRowVersion1(JsonChecker& c, const nlohmann::json& json, const std::string& at, LoggedRow& out) {
  // Filled locally and copied to `out` at the very end, so a failure halfway leaves the caller's
  // row as it was.
  LoggedRow logged;
  DesignRow& r = logged.row;
  int catalogKind = 0;
  int shape = 0;
  int strands = 0;
  // The chain stops at the first value that fails. The codes are read as int and held to 0 to 2
  // before they are narrowed or turned into an enum below.
  if (!c.integer(json, at, "catalogKind", catalogKind, 0, 2) ||
      !readName(c, json, at, "partNumber", r.partNumber) ||
      !readName(c, json, at, "materialName", r.materialName) || !c.integer(json, at, "shape", shape, 0, 2) ||
      !c.integer(json, at, "strands", strands, 0, 10000))
    return false;
  r.catalogKind = static_cast<std::uint8_t>(catalogKind);
  r.shape = coreShapeFromIndex(shape).value_or(CoreShape::Toroid);
  r.strands = strands;
  // This loop has to finish before the zero-current inductance is derived below, which uses the
  // turns and AL it reads: 20 turns with an AL of 60 give 20 * 20 * 60 * 1e-9 = 2.4e-5.
  for (const DesignRowFloatField& field : designRowFloatFields()) {
    // A field marked addedLater may be missing from an old log, and the row then keeps its
    // default. Any other missing field still goes to the checker.
    if (field.addedLater && json.is_object() && !json.contains(field.name)) continue;
    if (!c.number(json, at, field.name, r.*field.member, field.lowest, field.highest)) return false;
  }
  // An older log did not keep the zero-current inductance; at zero current
  // the core has its full permeability, so the turns and AL give it.
  if (json.is_object() && !json.contains("inductanceAtZero"))
    r.inductanceAtZero = static_cast<float>(static_cast<double>(r.turns) * r.turns * r.al * 1e-9);
  const nlohmann::json* wire = c.member(json, at, "wire");
  if (wire == nullptr) return false;
  int gageStd = 0;
  // The first version names these keys gage_std and std_name; rowJson and readRow use standard and
  // standardName. The two sets must stay apart for old logs to open.
  if (!c.integer(*wire, at + "/wire", "gage_std", gageStd, 0, 2) ||
      !readName(c, *wire, at + "/wire", "std_name", r.wire.std_name))
    return false;
  r.wire.gage_std = static_cast<std::uint8_t>(gageStd);
  for (const WireFloatField& field : wireFloatFields())
    if (!c.number(*wire, at + "/wire", field.name, r.wire.*field.member, field.lowest, field.highest))
      return false;
  if (!readTexts(c, json, at, logged)) return false;
  out = logged;
  return true;
}

nlohmann::json textsJson(const LoggedRow& logged) {
  nlohmann::json texts = nlohmann::json::object();
  for (int v = 0; v < kTableViews; ++v) texts[kViewKeys[v]] = logged.texts[static_cast<std::size_t>(v)];
  return texts;
}

// A row as design writes it (the fields of designRowFields() in SI units),
// the wire's record and the cells of the three views.
nlohmann::json rowJson(const LoggedRow& logged) {
  const DesignRow& r = logged.row;
  nlohmann::json json = nlohmann::json::object();
  for (const DesignRowField& field : designRowFields()) {
    if (field.kind == RowFieldKind::Text) {
      json[field.key] = designRowText(r, field);
    } else if (field.kind == RowFieldKind::Whole) {
      json[field.key] = designRowWhole(r, field);
    } else {
      // An empty optional is written as null, which readRow takes back as 0 for fields marked
      // noneAtZero.
      const std::optional<float> value = designRowNumber(r, field);
      json[field.key] = value ? floatToJson(*value) : nlohmann::json(nullptr);
    }
  }
  nlohmann::json wire = {{"standard", r.wire.gage_std}, {"standardName", textOf(r.wire.std_name)}};
  // The product with the scale is formed in double and rounded to float once, at the end.
  // readSiNumber undoes the scaling with the same field.scale, so both directions depend on one
  // table.
  for (const WireRecordField& field : wireRecordFields())
    wire[field.key] =
        floatToJson(static_cast<float>(static_cast<double>(r.wire.*field.member) * field.scale));
  json["wire"] = wire;
  json["texts"] = textsJson(logged);
  return json;
}

// A stored float from its SI value in `json`, checked against the stored range.
bool readSiNumber(JsonChecker& c, const nlohmann::json& json, const std::string& at, const char* key,
                  double scale, double lowest, double highest, float& out) {
  float si = 0;
  // The first check is against the widest field range, because `lowest` and `highest` are in
  // stored units and cannot be compared with the SI value. The real range check follows the
  // conversion.
  if (!c.number(json, at, key, si, -kFieldHighest, kFieldHighest)) return false;
  float stored = 0;
  const bool finite = storedOfSi(si, scale, stored);
  if (!finite || stored < lowest || stored > highest) {
    // The message gives the limits in SI, as the file's reader sees the value: a stored limit of
    // 500 with a scale of 0.001 is shown as 0.5.
    c.fail(at + "/" + key,
           cformat("is %g, outside %g to %g", static_cast<double>(si), lowest * scale, highest * scale));
    return false;
  }
  out = stored;
  return true;
}

// Reads what rowJson writes. As in readRowVersion1, the row is built locally and `out` changes on
// success alone.
bool readRow(JsonChecker& c, const nlohmann::json& json, const std::string& at, LoggedRow& out) {
  LoggedRow logged;
  DesignRow& r = logged.row;
  int catalogKind = 0;
  int strands = 0;
  CoreShape coreShape = CoreShape::Toroid;
  if (!c.integer(json, at, "catalogKind", catalogKind, 0, 2) ||
      !readName(c, json, at, "partNumber", r.partNumber) ||
      !readName(c, json, at, "materialName", r.materialName) ||
      !readShape(c, json, at, "coreShape", coreShape) || !c.integer(json, at, "strands", strands, 0, 10000))
    return false;
  r.catalogKind = static_cast<std::uint8_t>(catalogKind);
  r.shape = coreShape;
  r.strands = strands;
  for (const DesignRowField& field : designRowFields()) {
    // A field without a float member has nothing to be stored through here; the texts and whole
    // numbers of the row were read by name above.
    if (field.member == nullptr) continue;
    // A value the application does not have is written as none.
    if (field.noneAtZero && json.is_object() && json.contains(field.key) && json[field.key].is_null()) {
      // Zero is the stored form of "none" for such a field. A null in a field not marked
      // noneAtZero skips this branch and is read as a number. The contains test comes before
      // json[...] because looking up a missing key in a const object is undefined.
      r.*field.member = 0;
      continue;
    }
    if (!readSiNumber(c, json, at, field.key, field.scale, field.lowest, field.highest, r.*field.member))
      return false;
  }
  const nlohmann::json* wire = c.member(json, at, "wire");
  if (wire == nullptr) return false;
  const std::string wireAt = at + "/wire";
  int gageStd = 0;
  if (!c.integer(*wire, wireAt, "standard", gageStd, 0, 2) ||
      !readName(c, *wire, wireAt, "standardName", r.wire.std_name))
    return false;
  r.wire.gage_std = static_cast<std::uint8_t>(gageStd);
  for (const WireRecordField& field : wireRecordFields())
    if (!readSiNumber(c, *wire, wireAt, field.key, field.scale, field.lowest, field.highest,
                      r.wire.*field.member))
      return false;
  if (!readTexts(c, json, at, logged)) return false;
  out = logged;
  return true;
}

}  // namespace

// Takes a snapshot that owns its rows and texts, so later changes to the table do not reach the
// log. A negative onlyRow logs the whole table, any other value makes a condensed log.
DesignLog captureDesignLog(const DesignTable& table, const DesignParams& params,
                           const AcceptedRequirement& requirement, const std::string& dateText, int onlyRow) {
  DesignLog log;
  log.saved = dateText;
  log.requirement = requirement;
  log.units = params.units;
  log.gaugeStd = params.gaugeStd;
  // Limits are kept per application, so the block copied is the one of the requirement's
  // application.
  for (int k = 0; k < kParamCheckedCount; ++k)
    log.parameters[static_cast<std::size_t>(k)] = params.value(requirement.application, k);
  log.requirementLines = table.requirementLines;
  log.result = table.result;
  // The requirement's stack is logged only when the table shows a stack mark; without one the log
  // says 1.
  log.stackedCores = table.stackedMark().empty() ? 1.0f : requirement.stack;
  // Leaves a log with the requirement, parameters and result but no rows. Its condensed flag,
  // selected row and shown state keep their defaults, even if onlyRow was given.
  if (table.result.hasResults == 0) return log;
  const int shown = std::clamp(table.result.rowCount, 0, kDesignRowSlots);
  int first = 0;
  int last = shown;
  if (onlyRow >= 0) {
    log.condensed = true;
    // A row past the end falls back to the last one shown: with 10 rows shown, onlyRow 12 logs row
    // 9.
    first = std::min(onlyRow, shown - 1);
    last = first + 1;
  }
  // A condensed log keeps the selected row alone; a full one says which row was selected.
  log.selectedRow = log.condensed ? first : std::clamp(table.shown.selectedRow, 0, std::max(0, shown - 1));
  log.shown = table.shown;
  // The one kept row will stand at place 0 of the reopened table, so the shown selection points
  // there and the sort is cleared; -1 means no sort column. log.selectedRow above still tells the
  // row's place in the full table.
  if (log.condensed) {
    log.shown.selectedRow = 0;
    log.shown.sortColumn = -1;
    log.shown.sortDescending = false;
  }
  // The row after the kept ones is blank unless it ends the catalog: it is
  // no design, and the table puts it back when the log is opened.
  if (!log.condensed && last > 0 && table.row(last - 1).partNumber[0] == '\0') --last;
  // Dropping the blank row does not change log.result.rowCount. A table of 11 rows whose last is
  // blank gives 10 logged rows beside a count of 11, a difference readLogRows accepts.
  for (int r = first; r < last; ++r) {
    LoggedRow logged;
    logged.row = table.row(r);
    // The pointer has no meaning in a file or a later run. applyDesignLog sets it again to the
    // model its caller passes.
    logged.row.material = nullptr;
    for (int v = 0; v < kTableViews; ++v)
      for (int c = 0; c < kTableCells; ++c)
        logged.texts[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)] =
            table.cell(static_cast<TableView>(v), r, c);
    log.rows.push_back(std::move(logged));
  }
  return log;
}

// Builds the whole document that readDesignLogObject reads back. A key added, renamed or dropped
// here needs the same change there, and a new key must be optional in the reader if older logs are
// to open.
nlohmann::json designLogObject(const DesignLog& log) {
  nlohmann::json parameters = {{"units", unitSystemSpec(log.units).name},
                               {"gauge", gaugeLogCode(log.gaugeStd)}};
  for (int k = 0; k < kParamCheckedCount; ++k) {
    // A parameter with an empty logKey goes under "Ambient". readLogParameters has the same
    // fallback, and the two must agree or the value is not found again.
    const char* key = kDesignParamTable[k].logKey[0] != '\0' ? kDesignParamTable[k].logKey : "Ambient";
    parameters[key] = floatToJson(log.parameters[static_cast<std::size_t>(k)]);
  }
  nlohmann::json lines = nlohmann::json::array();
  for (const RequirementLine& line : log.requirementLines)
    lines.push_back(
        {{"label", textOf(line.label)}, {"value", textOf(line.value)}, {"units", textOf(line.units)}});
  const DesignTableResult& r = log.result;
  nlohmann::json result = {{"hasResults", r.hasResults != 0},
                           {"application", applicationCode(r.application)},
                           {"shape", shapeKey(r.shape)},
                           {"wireStandardName", textOf(r.wireStandardName)},
                           {"rowCount", r.rowCount},
                           {"operatingCurrent", floatToJson(r.operatingCurrent)},
                           {"operatingAcCurrent", floatToJson(r.operatingAcCurrent)},
                           {"operatingResonantPeak", floatToJson(r.operatingResonantPeak)},
                           {"operatingMinCurrent", floatToJson(r.operatingMinCurrent)},
                           {"operatingAcMinCurrent", floatToJson(r.operatingAcMinCurrent)},
                           {"askedInductance", floatToJson(r.askedInductance)}};
  // The view number indexes kViewKeys on the next lines, so one out of range is pulled to the
  // nearest view rather than reading past the array.
  const int view = std::clamp(log.shown.view, 0, kTableViews - 1);
  const nlohmann::json shownTable = {{"date", log.shown.date},
                                     {"view", kViewKeys[view]},
                                     {"sortColumn", log.shown.sortColumn},
                                     {"sortDescending", log.shown.sortDescending}};
  // Written when on only: a log of the default settings reads as before.
  if (r.copperAtWindingTemperature) result["copperAtWindingTemperature"] = true;
  nlohmann::json rows = nlohmann::json::array();
  for (const LoggedRow& row : log.rows) rows.push_back(rowJson(row));
  const nlohmann::json json = {{"format", kLogFormat},
                               {"version", kLogVersion},
                               {"saved", log.saved},
                               {"condensed", log.condensed},
                               {"selectedRow", log.selectedRow},
                               {"requirement", acceptedRequirementJson(log.requirement)},
                               {"parameters", parameters},
                               {"requirementLines", lines},
                               {"stackedCores", floatToJson(log.stackedCores)},
                               {"result", result},
                               {"table", shownTable},
                               {"rows", rows}};
  return json;
}

std::string designLogJson(const DesignLog& log) { return jsonText(designLogObject(log), 2) + "\n"; }

std::string designLogCsv(const DesignLog& log) {
  std::string text;
  // While `text` is still empty no comma is put in front, which marks the first heading. The rows
  // below need a flag of their own, because by then `text` holds the heading line.
  for (const DesignRowField& field : designRowFields())
    text += (text.empty() ? "" : ",") + csvField(designRowCsvHeading(field));
  text += '\n';
  // The end test looks for END anywhere in the part number, so a row such as "END OF CATALOG" is
  // left out here although the JSON log keeps it.
  for (const LoggedRow& logged : log.rows) {
    // As design's CSV: the kept rows, not the row that ends the catalog.
    if (fieldText(logged.row.partNumber).find("END") != std::string_view::npos) continue;
    bool first = true;
    for (const DesignRowField& field : designRowFields()) {
      if (!first) text += ',';
      first = false;
      text += designRowCsvCell(logged.row, field);
    }
    text += '\n';
  }
  return text;
}

bool isCsvName(const std::filesystem::path& file) {
  // The extension includes its point, so "run.CSV" gives ".csv" after lowering and matches. A file
  // called just ".csv" has no extension by the rules of std::filesystem and counts as JSON.
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".csv";
}

bool writeDesignLog(const DesignLog& log, const std::filesystem::path& file, std::string& error) {
  // The full content is built in memory before the file is touched, so the target is replaced in
  // one step with finished bytes.
  const std::string bytes = isCsvName(file) ? designLogCsv(log) : designLogJson(log);
  std::string reason;
  if (!replaceFileWhole(file, bytes, reason)) {
    error = cformat("The log file %s could not be written: %s.", shownPath(file.string()).c_str(),
                    reason.c_str());
    return false;
  }
  return true;
}

// The parameters the design ran with: the units, the gauge standard and
// the application's design limits.
void readLogParameters(JsonChecker& c, const nlohmann::json& parameters, const std::string& at,
                       DesignLog& log) {
  // Failures here are only noted in the checker and reading goes on; readDesignLogObject looks at
  // c.ok() at its end and discards the log.
  std::string units;
  std::string gauge;
  if (c.text(parameters, at, "units", units, 16)) {
    bool found = false;
    // The unit system is logged by name and stored as its place in kUnitSystemTable, so the file
    // does not depend on the order of that table. The gauge standard below works the same way with
    // kGaugeLogCodes.
    for (int u = 0; u < kUnitSystemCount; ++u) {
      if (units == kUnitSystemTable[u].name) {
        log.units = static_cast<std::uint8_t>(u);
        found = true;
      }
    }
    if (!found) c.fail(at + "/units", "\"" + units + "\" is no unit system");
  }
  if (c.text(parameters, at, "gauge", gauge, 16)) {
    bool found = false;
    for (int g = 0; g < kGaugeStandardCount; ++g) {
      if (gauge == kGaugeLogCodes[g]) {
        log.gaugeStd = static_cast<std::uint8_t>(g);
        found = true;
      }
    }
    if (!found) c.fail(at + "/gauge", "\"" + gauge + "\" is no gauge standard");
  }
  for (int k = 0; k < kParamCheckedCount; ++k) {
    const DesignParamSpec& param = kDesignParamTable[k];
    const char* key = param.logKey[0] != '\0' ? param.logKey : "Ambient";
    double lowest = param.minimum;
    double highest = param.maximum;
    // The copper area is held to its own stored limits in place of the minimum and maximum of the
    // parameter table.
    if (k == kParamCopperArea) {
      lowest = kCopperAreaStoredMin;
      highest = kCopperAreaStoredMax;
    }
    c.number(parameters, at, key, log.parameters[static_cast<std::size_t>(k)], lowest, highest);
  }
}

// What the search found, as the table's result holds it.
void readLogResult(JsonChecker& c, const nlohmann::json& result, const std::string& at, int version,
                   DesignLog& log) {
  DesignTableResult& r = log.result;
  bool has = false;
  int shape = 0;
  c.boolean(result, at, "hasResults", has);
  r.hasResults = has ? 1 : 0;
  std::string code;
  if (c.text(result, at, "application", code, 15)) {
    const std::optional<Application> a = applicationFromCode(code.c_str());
    // An unknown code fails the log, and the fallback on the next line merely keeps the field a
    // valid value until the log is discarded.
    if (!a) c.fail(at + "/application", "\"" + code + "\" names no application");
    r.application = a.value_or(Application::DcBiased);
  }
  // The first version kept the shape's code, later ones its name.
  if (version == 1) {
    c.integer(result, at, "shape", shape, 0, 2);
    r.shape = coreShapeFromIndex(shape).value_or(CoreShape::Toroid);
  } else {
    readShape(c, result, at, "shape", r.shape);
  }
  readName(c, result, at, "wireStandardName", r.wireStandardName);
  // The bound keeps the count within the table's slots, as applyDesignLog hands it on to the table
  // for a full log.
  c.integer(result, at, "rowCount", r.rowCount, 0, kDesignRowSlots);
  c.number(result, at, "operatingCurrent", r.operatingCurrent, 0, kFieldHighest);
  c.number(result, at, "operatingAcCurrent", r.operatingAcCurrent, 0, kFieldHighest);
  c.number(result, at, "operatingResonantPeak", r.operatingResonantPeak, 0, kFieldHighest);
  // Kept since the achieved line names the minimum current; absent in older logs.
  for (const auto& [key, member] :
       {std::pair{"operatingMinCurrent", &DesignTableResult::operatingMinCurrent},
        std::pair{"operatingAcMinCurrent", &DesignTableResult::operatingAcMinCurrent},
        std::pair{"askedInductance", &DesignTableResult::askedInductance}})
    if (result.is_object() && result.contains(key)) c.number(result, at, key, r.*member, 0, kFieldHighest);
  // designLogObject writes this key only when the setting is on, so its absence means off and is
  // no error.
  r.copperAtWindingTemperature = false;
  if (result.is_object() && result.contains("copperAtWindingTemperature"))
    c.boolean(result, at, "copperAtWindingTemperature", r.copperAtWindingTemperature);
}

// How the table was shown; an older log has none, and its table shows as a new one does.
void readLogTable(JsonChecker& c, const nlohmann::json& json, const std::string& at, DesignLog& log) {
  if (json.is_object() && json.contains("table")) {
    if (const nlohmann::json* shown = c.member(json, at, "table")) {
      const std::string place = at + "/table";
      std::string view;
      c.text(*shown, place, "date", log.shown.date, 64);
      if (c.text(*shown, place, "view", view, 32)) {
        // The place of the name in kViewKeys is the view number: "electrical" gives 0 and
        // "ecoreDimensions" gives 2.
        const auto found = std::find(std::begin(kViewKeys), std::end(kViewKeys), view);
        if (found == std::end(kViewKeys))
          c.fail(place + "/view", "\"" + view + "\" is no view of the table");
        else
          log.shown.view = static_cast<int>(found - std::begin(kViewKeys));
      }
      // -1 is a legal column and stands for an unsorted table, as captureDesignLog sets it for a
      // condensed log.
      c.integer(*shown, place, "sortColumn", log.shown.sortColumn, -1, kTableCells - 1);
      c.boolean(*shown, place, "sortDescending", log.shown.sortDescending);
    }
  }
}

// Needs log.condensed and log.result filled beforehand, since the number of rows is checked
// against both.
void readLogRows(JsonChecker& c, const nlohmann::json& json, const std::string& at, int version,
                 DesignLog& log) {
  if (const nlohmann::json* rows = c.array(json, at, "rows", kDesignRowSlots)) {
    // Stops at the first row with a problem, so the rows after it are not read.
    for (std::size_t k = 0; k < rows->size() && c.ok(); ++k) {
      LoggedRow row;
      const std::string place = at + "/rows/" + std::to_string(k);
      if (version == 1 ? readRowVersion1(c, (*rows)[k], place, row) : readRow(c, (*rows)[k], place, row))
        log.rows.push_back(std::move(row));
    }
    if (c.ok() && log.result.hasResults != 0 && log.rows.empty())
      c.fail(at + "/rows", "is empty for a design with results");
    // The table's last row is blank unless it ends the catalog; the first
    // version kept it, later ones leave it out.
    const auto held = static_cast<int>(log.rows.size());
    // With a result count of 11, version 1 must hold 11 rows, while version 2 may hold 11 (the
    // last one ends the catalog) or 10 (a blank last row was left out).
    const bool whole = held == log.result.rowCount || (version > 1 && held == log.result.rowCount - 1);
    // A condensed log is exempt: it holds one row, but its result still carries the count of the
    // full table.
    if (c.ok() && !log.condensed && log.result.hasResults != 0 && !whole)
      c.fail(at + "/rows",
             cformat("holds %zu rows where the result shows %d", log.rows.size(), log.result.rowCount));
    // Brings a version 1 log to the form later ones have, without the trailing blank row.
    // applyDesignLog adds a blank row after the kept ones in either case. A single row is kept
    // even if blank.
    if (c.ok() && !log.condensed && held > 1 && log.rows.back().row.partNumber[0] == '\0')
      log.rows.pop_back();
  }
}

bool readDesignLogObject(JsonChecker& c, const nlohmann::json& json, const std::string& at, DesignLog& out) {
  DesignLog log;
  std::string format;
  int version = 0;
  // Without a readable format there is no point in going on, so this returns at once. The later
  // checks let reading continue and leave the verdict to c.ok() below.
  if (!c.text(json, at, "format", format, 32)) {
    return false;
  }
  if (format != kLogFormat) {
    c.fail(at + "/format", "is \"" + format + "\", not \"" + kLogFormat + "\"");
  } else if (c.integer(json, at, "version", version, 1, 1000000) && version > kLogVersion) {
    c.fail(at + "/version", cformat("is %d; this program reads versions 1 to %d", version, kLogVersion));
  }
  bool condensed = false;
  c.text(json, at, "saved", log.saved, 64);
  c.boolean(json, at, "condensed", condensed);
  log.condensed = condensed;
  c.integer(json, at, "selectedRow", log.selectedRow, 0, kDesignRowSlots - 1);
  if (const nlohmann::json* requirement = c.member(json, at, "requirement"))
    readAcceptedRequirement(c, *requirement, at + "/requirement", log.requirement);
  if (const nlohmann::json* parameters = c.member(json, at, "parameters"))
    readLogParameters(c, *parameters, at + "/parameters", log);
  if (const nlohmann::json* lines = c.array(json, at, "requirementLines", kRequirementLineCount)) {
    for (std::size_t k = 0; k < lines->size() && c.ok(); ++k) {
      const std::string place = at + "/requirementLines/" + std::to_string(k);
      // Writes straight into the fixed array of lines; the limit given to c.array above is its
      // size. Lines missing from the file keep their empty default.
      RequirementLine& line = log.requirementLines[k];
      c.text((*lines)[k], place, "label", line.label);
      c.text((*lines)[k], place, "value", line.value);
      c.text((*lines)[k], place, "units", line.units);
    }
  }
  c.number(json, at, "stackedCores", log.stackedCores, 0.001, 100);
  if (const nlohmann::json* result = c.member(json, at, "result"))
    readLogResult(c, *result, at + "/result", version, log);
  readLogTable(c, json, at, log);
  // Comes last because the row checks use the version, the condensed flag and the result read
  // above.
  readLogRows(c, json, at, version, log);
  // The one place where the failures noted by the void readers count. `out` is assigned only past
  // this point, so a refused log changes nothing for the caller.
  if (!c.ok()) return false;
  out = std::move(log);
  return true;
}

DesignLogReading parseDesignLog(const std::string& text) {
  DesignLogReading reading;
  // A CSV log keeps the rows' numbers only, without the requirement, the
  // parameters and the cells of the views: it cannot be shown again.
  if (text.rfind(kCsvLogHeadingStart, 0) == 0) {
    reading.problem = kCsvLogProblem;
    return reading;
  }
  nlohmann::json json;
  if (!parseJsonText(text, json, reading.problem, reading.line)) return reading;
  // The checker is given the source text as well as the parsed values, and reports the problem
  // together with a line for it.
  JsonChecker c(text);
  // The empty string is the root of the places named in messages; deeper ones are appended to it,
  // as in "/rows/3/partNumber".
  if (!readDesignLogObject(c, json, "", reading.log)) {
    reading.problem = c.problem();
    reading.line = c.line();
    return reading;
  }
  reading.ok = true;
  return reading;
}

DesignLogReading readDesignLog(const std::filesystem::path& file) {
  // Refused by name before the file is opened. A CSV log saved under another extension is caught
  // by its heading in parseDesignLog.
  if (isCsvName(file)) {
    DesignLogReading reading;
    reading.problem = kCsvLogProblem;
    return reading;
  }
  const TextFileReading text = readTextFile(file);
  if (!text.ok) {
    DesignLogReading reading;
    reading.problem = text.problem;
    reading.line = text.badLine;
    return reading;
  }
  return parseDesignLog(text.text);
}

void applyDesignLog(const DesignLog& log, DesignTable& table, const CoreMaterial* material) {
  table.beginDesignTable(log.stackedCores);
  table.requirementLines = log.requirementLines;
  for (std::size_t k = 0; k < log.rows.size() && k < static_cast<std::size_t>(kDesignRowSlots); ++k) {
    const int r = static_cast<int>(k);
    table.row(r) = log.rows[k].row;
    // Has to follow the row assignment, which overwrites the pointer with the logged one.
    table.row(r).material = material;
    for (int v = 0; v < kTableViews; ++v)
      for (int c = 0; c < kTableCells; ++c)
        table.restoreCell(static_cast<TableView>(v), r, c,
                          log.rows[k].texts[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)]);
  }
  const int count = static_cast<int>(log.rows.size());
  // Puts back the blank row that the log leaves out, and clears what an earlier design may have
  // left in that place. With every slot taken there is no room for it.
  if (count < kDesignRowSlots) table.row(count) = DesignRow{};
  // No search ran: the table's search count goes on from where it was.
  const unsigned searches = table.result.searchSerial;
  table.result = log.result;
  table.result.searchSerial = searches;
  // The light-load point and the rules the rows were held to follow from the
  // requirement the log keeps (an older log has no minimum currents of its own).
  table.result.required = requiredPoints(log.requirement.application, log.requirement.record);
  // Zero is taken as "not logged" and filled from the requirement's I2, or I2rms for the AC value.
  // If the requirement has zero there too, the result stays at zero.
  if (table.result.operatingMinCurrent == 0) table.result.operatingMinCurrent = log.requirement.record.I2;
  if (table.result.operatingAcMinCurrent == 0)
    table.result.operatingAcMinCurrent = log.requirement.record.I2rms;
  // The condensed row is followed by an empty end row, so the scroll bar can select it.
  if (log.condensed) table.result.rowCount = std::min(count + 1, kDesignRowSlots);
  DesignTableShown shown = log.shown;
  // The two kinds of log need different places: a condensed log's row now stands at 0, while its
  // log.selectedRow may be, say, 37 from the full table.
  shown.selectedRow = log.condensed ? 0 : log.selectedRow;
  table.restoreShown(shown);
}

}  // namespace velquor
