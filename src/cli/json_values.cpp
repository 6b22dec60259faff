// SPDX-License-Identifier: MIT
#include "cli/json_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "cli/machine_units.h"
#include "design/design_search.h"
#include "design/design_table.h"
#include "design/requirement_record.h"
#include "toolkit/message_service.h"
#include "util/fixed_text.h"
#include "util/shown_text.h"
#include "util/text_fields.h"

namespace velquor {
namespace {

// Turns wire records, design rows and whole design runs into JSON values. designRunJson is the
// outermost step: it takes the operating points from requiredPointsJson and each shown row from
// designRowJson, which nests the wire from wireRecordJson. Plain floats pass through floatJson, so
// they keep their short decimal form, while the wire's measures go through siJson with a
// conversion factor. The functions keep no state between calls.
std::string text(const char* field, std::size_t capacity) { return std::string(fieldText(field, capacity)); }

}  // namespace

std::string floatText(float value) { return shortestFloatText(value); }

// Goes by way of the shortest text because widening the float directly would expose its binary
// rounding: 0.1f widens to about 0.100000001490116, while parsing "0.1" gives the double that
// prints as 0.1.
nlohmann::json floatJson(float value) {
  // JSON has no number for these, and std::stod would accept the text "nan" or "inf" and hand the
  // value on.
  if (!std::isfinite(value)) return nullptr;
  return std::stod(floatText(value));
}

// A code that is neither metric nor SWG is reported as AWG, so a new standard needs its own case
// here.
const char* gaugeStandardName(std::uint8_t standard) {
  switch (standard) {
    case kGaugeMetric:
      return "metric";
    case kGaugeSwg:
      return "SWG";
    default:
      return "AWG";
  }
}

// The per-foot values use the reciprocal of metres per foot because the length is in the
// denominator: 1 ohm per foot is about 3.28 ohm per metre.
nlohmann::json wireRecordJson(const WireRecord& w) {
  return {{"gaugeStandard", gaugeStandardName(w.gage_std)},
          {"gauge", floatJson(w.gage)},
          {"copperArea", siJson(w.area_cmil, kSquareMetresPerCircularMil)},
          {"bareDiameter", siJson(w.dia_bare, kMetresPerInch)},
          {"nominalDiameter", siJson(w.dia_nom, kMetresPerInch)},
          {"maxDiameter", siJson(w.dia_max, kMetresPerInch)},
          {"build", siJson(w.build, kMetresPerInch)},
          {"resistancePerLength", siJson(w.ohm_per_ft, 1.0 / kMetresPerFoot)},
          {"massPerLength", siJson(w.lb_per_ft, kKilogramsPerPound / kMetresPerFoot)}};
}

// The row's own floats are written as stored, with no change of unit; the nested wire is the part
// that goes over to SI. sizeof gives the capacity of the two text fields only while they are
// arrays inside the row, not pointers.
nlohmann::json designRowJson(const DesignRow& r) {
  return {{"catalogKind", r.catalogKind},
          {"partNumber", text(r.partNumber, sizeof r.partNumber)},
          {"materialName", text(r.materialName, sizeof r.materialName)},
          {"shape", r.shape},
          {"ac", floatJson(r.ac)},
          {"al", floatJson(r.al)},
          {"turns", floatJson(r.turns)},
          {"stackedCores", floatJson(r.stackedCores)},
          {"strands", r.strands},
          {"wire", wireRecordJson(r.wire)},
          {"rdc", floatJson(r.rdc)},
          {"rac", floatJson(r.rac)},
          {"inductance", floatJson(r.inductance)},
          {"inductanceAtZero", floatJson(r.inductanceAtZero)},
          {"inductanceAtMinimum", floatJson(r.inductanceAtMinimum)},
          {"hdc", floatJson(r.hdc)},
          {"bac", floatJson(r.bac)},
          {"percentPerm", floatJson(r.percentPerm)},
          {"permeability", floatJson(r.permeability)},
          {"rippleCurrent", floatJson(r.rippleCurrent)},
          {"currentScale", floatJson(r.currentScale)},
          {"pfcVoltageRatio", floatJson(r.pfcVoltageRatio)},
          {"frequency", floatJson(r.frequency)},
          {"lineFrequency", floatJson(r.lineFrequency)},
          {"coreLoss", floatJson(r.coreLoss)},
          {"copperLoss", floatJson(r.copperLoss)},
          {"tempRise", floatJson(r.tempRise)},
          {"meanTurnLength", floatJson(r.meanTurnLength)},
          {"build", floatJson(r.build)},
          {"woundId", floatJson(r.woundId)},
          {"woundOd", floatJson(r.woundOd)},
          {"woundHeight", floatJson(r.woundHeight)},
          {"wireLength", floatJson(r.wireLength)},
          {"surfaceArea", floatJson(r.surfaceArea)},
          {"coreVolume", floatJson(r.coreVolume)},
          {"price", floatJson(r.price)},
          {"weight", floatJson(r.weight)}};
}

nlohmann::json requiredPointsJson(const DesignTableResult& result) {
  nlohmann::json points = nlohmann::json::array();
  // The first count entries of the points are the ones written; a count of 0 gives an empty array,
  // not null.
  for (int k = 0; k < result.required.count; ++k) {
    const RequiredPoint& p = result.required.points[static_cast<std::size_t>(k)];
    points.push_back({{"current", floatJson(p.current)},
                      {"given", p.given},
                      {"inductance", floatJson(henries(p.inductance))},
                      {"rule", p.text}});
  }
  return points;
}

// A run that did not start still yields the same top-level keys, with empty arrays, false and 0,
// and its table and outcome are not read. The messages are written either way, since they may tell
// why. appendDesignRunJsonLine is declared to write this same value as text, so a key changed here
// must change there too.
nlohmann::json designRunJson(const DesignTable& table, const DesignSearchOutcome& outcome, bool started,
                             const std::vector<RecordedMessage>& messages, int rowLimit) {
  // The end row follows the kept rows: a count of 5 with an end row shows rows 0 to 5, six in all.
  // A rowLimit of 1 cuts that to row 0, and a negative limit leaves it alone.
  int rowsShown = started ? outcome.count + (outcome.endRow ? 1 : 0) : 0;
  if (rowLimit >= 0) rowsShown = std::min(rowsShown, rowLimit);
  nlohmann::json out;
  // Set before the loop so that the key is present as an array even when no line follows.
  out["requirementLines"] = nlohmann::json::array();
  if (started) {
    for (const RequirementLine& line : table.requirementLines)
      out["requirementLines"].push_back(
          {{"label", line.label}, {"value", line.value}, {"units", line.units}});
  }
  out["operatingPoints"] = started ? requiredPointsJson(table.result) : nlohmann::json::array();
  out["rows"] = nlohmann::json::array();
  for (int r = 0; r < rowsShown; ++r) {
    nlohmann::json row = designRowJson(table.row(r));
    nlohmann::json texts;
    // Indexed by the same number that is cast to TableView below, so the names must stay in the
    // order of the enumerators and number at least kTableViews.
    const char* names[3] = {"electrical", "toroidDimensions", "ecoreDimensions"};
    for (int v = 0; v < kTableViews; ++v) {
      nlohmann::json cells = nlohmann::json::array();
      // View 2, the E core dimensions, has 15 columns and the other two have 12, as in
      // designTableHeadings.
      for (int c = 0; c < (v == 2 ? 15 : 12); ++c)
        cells.push_back(table.cell(static_cast<TableView>(v), r, c));
      texts[names[v]] = cells;
    }
    row["texts"] = texts;
    out["rows"].push_back(row);
  }
  out["endRow"] = started && outcome.endRow;
  // Where the rows' copper resistance was taken: at ambient + rise, or at the ambient.
  out["copperAtWindingTemperature"] = started && table.result.copperAtWindingTemperature;
  // Counts the kept rows, without the end row and regardless of rowLimit: with 5 kept rows and a
  // limit of 1, rowCount is 5 while rows has one entry.
  out["rowCount"] = started ? outcome.count : 0;
  out["messages"] = nlohmann::json::array();
  // As shown on screen: a quoted text that is no UTF-8 has no place in JSON.
  for (const RecordedMessage& m : messages)
    out["messages"].push_back({{"caption", shownMessage(m.caption)}, {"text", shownMessage(m.text)}});
  return out;
}

}  // namespace velquor
