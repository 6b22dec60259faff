// SPDX-License-Identifier: MIT
#include "display/design_row_fields.h"

#include <cmath>
#include <numbers>

#include "design/design_table.h"
#include "util/fixed_text.h"
#include "util/text_fields.h"

namespace velquor {
namespace {

// From the program's own units to SI.
constexpr double kSquareCentimetre = 1e-4;
constexpr double kCubicCentimetre = 1e-6;
constexpr double kNanohenry = 1e-9;
constexpr double kKilohertz = 1e3;
constexpr double kMilliwatt = 1e-3;
constexpr double kOersted = 1000 / (4 * std::numbers::pi);  // A/m
constexpr double kGauss = 1e-4;
constexpr double kFoot = 0.3048;
constexpr double kInch = 0.0254;
constexpr double kPound = 0.45359237;
constexpr double kCircularMil = std::numbers::pi / 4 * kInch * kInch * 1e-6;

using Kind = RowFieldKind;

DesignRowField number(const char* key, const char* unit, const char* meaning, float DesignRow::*member,
                      double scale = 1, double highest = kFieldHighest) {
  return {key, unit, meaning, Kind::Number, member, scale, 0, highest};
}

// A quantity only some applications have: the search leaves it 0 where the
// application has none, and it is written as none there, never as a 0.
DesignRowField ifApplies(const char* key, const char* unit, const char* meaning, float DesignRow::*member,
                         double scale = 1) {
  DesignRowField field = number(key, unit, meaning, member, scale);
  field.noneAtZero = true;
  return field;
}

DesignRowField workedOut(const char* key, const char* unit, const char* meaning,
                         std::optional<double> (*value)(const DesignRow&)) {
  DesignRowField field{key, unit, meaning, Kind::Number};
  field.number = value;
  field.stored = false;
  return field;
}

DesignRowField whole(const char* key, const char* meaning, std::optional<double> (*value)(const DesignRow&)) {
  DesignRowField field{key, "1", meaning, Kind::Whole};
  field.number = value;
  return field;
}

DesignRowField text(const char* key, const char* meaning, std::string (*value)(const DesignRow&),
                    bool stored = true) {
  DesignRowField field{key, "text", meaning, Kind::Text};
  field.text = value;
  field.stored = stored;
  return field;
}

// The row that ends the catalog has no wire: its record is empty.
bool hasWire(const DesignRow& row) { return row.wire.std_name[0] != '\0'; }

bool namedByGauge(const WireRecord& wire) { return wire.gage_std == kGaugeAwg || wire.gage_std == kGaugeSwg; }

std::string trimmedText(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

const std::vector<DesignRowField>& designRowFields() {
  static const std::vector<DesignRowField> fields = {
      text("partNumber", "core part number (\"END OF CATALOG\" on the row that ends the catalog)",
           [](const DesignRow& r) { return std::string(fieldText(r.partNumber)); }),
      text("materialName", "material family of the core",
           [](const DesignRow& r) { return std::string(fieldText(r.materialName)); }),
      whole("catalogKind", "catalog of the design (0 the built-in one)",
            [](const DesignRow& r) { return std::optional<double>(r.catalogKind); }),
      text("coreShape", "shape of the core: toroid, ecore or composite",
           [](const DesignRow& r) {
             return std::string(r.shape == CoreShape::ECore       ? "ecore"
                                : r.shape == CoreShape::Composite ? "composite"
                                                                  : "toroid");
           }),
      number("price", "USD", "list price of the stacked cores", &DesignRow::price),
      number("ac", "m²", "magnetic cross-section of the core", &DesignRow::ac, kSquareCentimetre),
      number("al", "H", "inductance factor of the core (per turn²)", &DesignRow::al, kNanohenry),
      number("turns", "1", "number of turns", &DesignRow::turns, 1, 100000),
      number("stackedCores", "1", "number of stacked cores", &DesignRow::stackedCores, 1, 100),
      whole("strands", "parallel strands of the wire",
            [](const DesignRow& r) { return std::optional<double>(r.strands); }),
      text(
          "wireSize",
          "the wire as the design table names it (\"# 15\"; a metric wire by its diameter in mm); empty on "
          "the "
          "row that ends the catalog",
          [](const DesignRow& r) { return hasWire(r) ? trimmedText(tableWireText(r.wire)) : std::string(); },
          false),
      workedOut("wireGauge", "1",
                "gauge number of an AWG or SWG wire (1/0 to 4/0 as 0 to -3); none for metric wire or without "
                "a wire",
                [](const DesignRow& r) {
                  return hasWire(r) && namedByGauge(r.wire) ? std::optional<double>(r.wire.gage)
                                                            : std::nullopt;
                }),
      text(
          "wireStandard", "gauge standard of the wire: AWG, SWG or Metric",
          [](const DesignRow& r) { return trimmedText(std::string(fieldText(r.wire.std_name))); }, false),
      workedOut("wireDiameter", "m", "bare copper diameter of the wire; none without a wire",
                [](const DesignRow& r) {
                  return hasWire(r) ? std::optional<double>(static_cast<double>(r.wire.dia_bare) * kInch)
                                    : std::nullopt;
                }),
      number("rdc", "ohm", "DC resistance of the winding", &DesignRow::rdc),
      number("rac", "ohm", "AC resistance of the winding", &DesignRow::rac),
      number("inductance", "H", "inductance at the operating current", &DesignRow::inductance),
      number("inductanceAtZero", "H", "inductance at zero current", &DesignRow::inductanceAtZero),
      ifApplies("inductanceAtMinimum", "H",
                "inductance at the minimum current (swinging chokes, AC inductor); none for the others",
                &DesignRow::inductanceAtMinimum),
      ifApplies("hdc", "A/m",
                "DC magnetising force at the operating current; none for acinductor and resonant",
                &DesignRow::hdc, kOersted),
      number("bac", "T", "peak AC flux density", &DesignRow::bac, kGauss),
      number("percentPerm", "%", "permeability under the DC bias, in percent of the initial",
             &DesignRow::percentPerm, 1, 1000),
      number("permeability", "1", "initial relative permeability of the core", &DesignRow::permeability),
      ifApplies("rippleCurrent", "A", "peak-to-peak ripple current; none for acinductor and resonant",
                &DesignRow::rippleCurrent),
      number("currentScale", "m",
             "current per unit of magnetising force (A per A/m), for the inductance graph",
             &DesignRow::currentScale, 1 / kOersted),
      ifApplies("pfcVoltageRatio", "1", "ratio of the two PFC voltages; none for other applications",
                &DesignRow::pfcVoltageRatio),
      ifApplies("frequency", "Hz", "switching frequency; none for acinductor", &DesignRow::frequency,
                kKilohertz),
      ifApplies("lineFrequency", "Hz", "AC line frequency (acinductor); none for the others",
                &DesignRow::lineFrequency),
      number("coreLoss", "W", "core loss", &DesignRow::coreLoss, kMilliwatt),
      number("copperLoss", "W", "copper loss", &DesignRow::copperLoss, kMilliwatt),
      // The sum of the two losses as written, so a row read back from a log
      // gives the same sum.
      workedOut("totalLoss", "W", "core loss and copper loss",
                [](const DesignRow& r) {
                  const auto core = static_cast<float>(static_cast<double>(r.coreLoss) * kMilliwatt);
                  const auto copper = static_cast<float>(static_cast<double>(r.copperLoss) * kMilliwatt);
                  return std::optional<double>(static_cast<double>(core) + copper);
                }),
      number("tempRise", "K", "temperature rise of the winding over the ambient", &DesignRow::tempRise),
      number("meanTurnLength", "m", "mean length of one turn", &DesignRow::meanTurnLength, kFoot),
      number("build", "m", "winding build", &DesignRow::build, kInch),
      number("woundId", "m", "wound inside diameter", &DesignRow::woundId, kInch),
      number("woundOd", "m", "wound outside diameter", &DesignRow::woundOd, kInch),
      number("woundHeight", "m", "wound height", &DesignRow::woundHeight, kInch),
      number("wireLength", "m", "length of one strand, leads included", &DesignRow::wireLength, kFoot),
      number("surfaceArea", "m²", "surface area of the wound core", &DesignRow::surfaceArea,
             kSquareCentimetre),
      number("coreVolume", "m³", "volume of the core", &DesignRow::coreVolume, kCubicCentimetre),
      number("weight", "kg", "mass of the stacked cores", &DesignRow::weight, kPound),
  };
  return fields;
}

const DesignRowField* designRowField(const std::string& key) {
  for (const DesignRowField& field : designRowFields())
    if (key == field.key) return &field;
  return nullptr;
}

std::string machineCsvHeading(const std::string& key, const std::string& unit) {
  if (unit.empty() || unit == "1" || unit == "text" || unit == "flag") return key;
  return key + " (" + unit + ")";
}

std::string designRowCsvHeading(const DesignRowField& field) {
  return machineCsvHeading(field.key, field.unit);
}

std::optional<float> designRowNumber(const DesignRow& row, const DesignRowField& field) {
  std::optional<double> value;
  if (field.member != nullptr) {
    const float stored = row.*field.member;
    if (field.noneAtZero && stored == 0) return std::nullopt;
    // A scale of 1 keeps the float as it is.
    if (field.scale == 1) return std::isfinite(stored) ? std::optional<float>(stored) : std::nullopt;
    value = static_cast<double>(stored) * field.scale;
  } else if (field.number != nullptr) {
    value = field.number(row);
  }
  if (!value) return std::nullopt;
  const auto f = static_cast<float>(*value);
  return std::isfinite(f) ? std::optional<float>(f) : std::nullopt;
}

std::int64_t designRowWhole(const DesignRow& row, const DesignRowField& field) {
  const std::optional<double> value = field.number != nullptr ? field.number(row) : std::nullopt;
  return value ? static_cast<std::int64_t>(*value) : 0;
}

std::string designRowText(const DesignRow& row, const DesignRowField& field) {
  return field.text != nullptr ? field.text(row) : std::string();
}

std::string designRowNumberText(const DesignRow& row, const DesignRowField& field) {
  if (field.kind == RowFieldKind::Whole) return std::to_string(designRowWhole(row, field));
  const std::optional<float> value = designRowNumber(row, field);
  return value ? shortestFloatText(*value) : std::string("null");
}

std::string designRowCsvCell(const DesignRow& row, const DesignRowField& field) {
  if (field.kind == RowFieldKind::Text) return csvField(designRowText(row, field));
  if (field.kind == RowFieldKind::Whole) return std::to_string(designRowWhole(row, field));
  const std::optional<float> value = designRowNumber(row, field);
  return value ? shortestFloatText(*value) : std::string();
}

bool storedOfSi(double si, double scale, float& stored) {
  const auto target = static_cast<float>(si);
  const auto nearest = static_cast<float>(si / scale);
  if (!std::isfinite(nearest) || !std::isfinite(target)) return false;
  stored = nearest;
  if (scale == 1) return true;
  // Several stored floats may give one SI float, or the nearest may miss it
  // by a step: the neighbours within a few steps are tried, nearest first.
  float below = nearest;
  float above = nearest;
  for (int step = 0; step <= 4; ++step) {
    for (const float candidate : {above, below}) {
      if (static_cast<float>(static_cast<double>(candidate) * scale) == target) {
        stored = candidate;
        return true;
      }
    }
    below = std::nextafter(below, -HUGE_VALF);
    above = std::nextafter(above, HUGE_VALF);
  }
  return true;
}

const std::vector<WireRecordField>& wireRecordFields() {
  static const std::vector<WireRecordField> fields = {
      {"copperArea", "m²", "copper cross-section", &WireRecord::area_cmil, kCircularMil},
      {"bareDiameter", "m", "bare copper diameter", &WireRecord::dia_bare, kInch},
      {"nominalDiameter", "m", "nominal overall diameter", &WireRecord::dia_nom, kInch},
      {"maxDiameter", "m", "largest overall diameter", &WireRecord::dia_max, kInch},
      {"build", "m", "insulation build over the bare wire", &WireRecord::build, kInch},
      {"gauge", "1",
       "the wire's size: its AWG or SWG gauge number (1/0 to 4/0 as 0 to -3), or a metric wire's diameter in "
       "mm",
       &WireRecord::gage, 1, -3, 50},
      {"resistancePerLength", "ohm/m", "resistance per metre at the lookup's temperature",
       &WireRecord::ohm_per_ft, 1 / kFoot},
      {"massPerLength", "kg/m", "copper mass per metre", &WireRecord::lb_per_ft, kPound / kFoot},
  };
  return fields;
}

const std::vector<DesignRowFloatField>& designRowFloatFields() {
  static const std::vector<DesignRowFloatField> fields = {
      {"ac", "cm2", &DesignRow::ac},
      {"al", "nH/T2", &DesignRow::al},
      {"turns", "", &DesignRow::turns, 0, 100000},
      {"stackedCores", "", &DesignRow::stackedCores, 0, 100},
      {"rdc", "ohm", &DesignRow::rdc},
      {"rac", "ohm", &DesignRow::rac},
      {"inductance", "H", &DesignRow::inductance},
      {"inductanceAtZero", "H", &DesignRow::inductanceAtZero, 0, kFieldHighest, true},
      {"inductanceAtMinimum", "H", &DesignRow::inductanceAtMinimum, 0, kFieldHighest, true},
      {"hdc", "Oe", &DesignRow::hdc},
      {"bac", "G", &DesignRow::bac},
      {"percentPerm", "%", &DesignRow::percentPerm, 0, 1000},
      {"permeability", "", &DesignRow::permeability},
      {"rippleCurrent", "A", &DesignRow::rippleCurrent},
      {"currentScale", "A/Oe", &DesignRow::currentScale},
      {"pfcVoltageRatio", "", &DesignRow::pfcVoltageRatio},
      {"frequency", "kHz", &DesignRow::frequency},
      {"lineFrequency", "Hz", &DesignRow::lineFrequency},
      {"coreLoss", "mW", &DesignRow::coreLoss},
      {"copperLoss", "mW", &DesignRow::copperLoss},
      {"tempRise", "C", &DesignRow::tempRise},
      {"meanTurnLength", "ft", &DesignRow::meanTurnLength},
      {"build", "in", &DesignRow::build},
      {"woundId", "in", &DesignRow::woundId},
      {"woundOd", "in", &DesignRow::woundOd},
      {"woundHeight", "in", &DesignRow::woundHeight},
      {"wireLength", "ft", &DesignRow::wireLength},
      {"surfaceArea", "cm2", &DesignRow::surfaceArea},
      {"coreVolume", "cm3", &DesignRow::coreVolume},
      {"price", "", &DesignRow::price, 0, kFieldHighest, true},
      {"weight", "lb", &DesignRow::weight, 0, kFieldHighest, true},
  };
  return fields;
}

const std::vector<WireFloatField>& wireFloatFields() {
  static const std::vector<WireFloatField> fields = {
      {"area_cmil", "cmil", &WireRecord::area_cmil},
      {"dia_bare", "in", &WireRecord::dia_bare},
      {"dia_nom", "in", &WireRecord::dia_nom},
      {"dia_max", "in", &WireRecord::dia_max},
      {"build", "in", &WireRecord::build},
      {"gage", "", &WireRecord::gage, -3, 50},
      {"ohm_per_ft", "ohm/ft", &WireRecord::ohm_per_ft},
      {"lb_per_ft", "lb/ft", &WireRecord::lb_per_ft},
  };
  return fields;
}

}  // namespace velquor
