// SPDX-License-Identifier: MIT
#include "design/design_params.h"

#include "util/cformat.h"

namespace velquor {

// Keeps one block of float parameters per application, filled from kDesignParamTable, and turns
// the settings into log and report text. Reads and writes go through one range check, so a bad
// index never touches the blocks. The unit factors and labels are copies taken by applyUnitSystem,
// which has to run again after units changes; parameterLines looks up units and gaugeStd itself
// and does not depend on those copies.
const char* const kGaugeStandardNames[kGaugeStandardCount] = {"METRIC, mm GAGE", "AMERICAN, AWG",
                                                              "BRITISH, SWG"};
// Indexed by gauge standard like kGaugeStandardNames, so the two arrays must keep the same order.
const char* const kGaugeLogCodes[kGaugeStandardCount] = {"METRIC", "AWG", "SWG"};

namespace {

// The two unused block entries hold 1.
constexpr float kUnusedEntry = 1.0f;

// An index below zero or from kParamCheckedCount up has no table default and yields 1.
float defaultOf(int index) {
  if (index >= 0 && index < kParamCheckedCount) return kDesignParamTable[index].defaultValue;
  return kUnusedEntry;
}

bool inTable(Application a, int index) {
  return indexOf(a) < kParamBlockCount && index >= 0 && index < kParamBlockSize;
}

}  // namespace

const UnitSystemSpec& unitSystemSpec(std::uint8_t units) {
  // A units value outside the table falls back to English, so the returned reference is valid for
  // every input.
  return kUnitSystemTable[units < kUnitSystemCount ? units : kUnitsEnglish];
}

const char* gaugeLogCode(std::uint8_t gaugeStd) {
  return kGaugeLogCodes[gaugeStd < kGaugeStandardCount ? gaugeStd : kGaugeAwg];
}

DesignParams::DesignParams() { setDefaults(); }

// Resets the parameter blocks alone; units, gauge standard and the copper temperature choice keep
// their values.
void DesignParams::setDefaults() {
  for (auto& block : blocks) {
    for (int i = 0; i < kParamBlockSize; ++i) block[i] = defaultOf(i);
  }
}

float DesignParams::value(Application a, int index) const {
  // An application without a block still reads the table's default for a checked index, so a
  // caller cannot tell that fallback from a stored value.
  return inTable(a, index) ? blocks[indexOf(a)][index] : defaultOf(index);
}

// A write outside the blocks is dropped without a report.
void DesignParams::setValue(Application a, int index, float v) {
  if (inTable(a, index)) blocks[indexOf(a)][index] = v;
}

std::string copperTemperatureText(bool atWindingTemperature, float rise) {
  if (!atWindingTemperature) return "copper at the ambient temperature";
  return cformat("copper at the winding temperature (ambient + %.1f \u00b0C)", static_cast<double>(rise));
}

// Plain ASCII, with DEG. C in place of the degree sign used by copperTemperatureText.
std::string copperTemperatureReportText(bool atWindingTemperature, float rise) {
  if (!atWindingTemperature) return "COPPER RESISTANCE AT AMBIENT TEMPERATURE";
  return cformat("COPPER RESISTANCE AT WINDING TEMPERATURE (AMBIENT + %.1f DEG. C)",
                 static_cast<double>(rise));
}

void DesignParams::applyUnitSystem() {
  const UnitSystemSpec& entry = unitSystemSpec(units);
  dimensionFactor_ = entry.dimensionFactor;
  lengthFactor_ = entry.lengthFactor;
  weightFactor_ = entry.weightFactor;
  dimensionUnit_ = entry.dimensionUnit;
  lengthUnit_ = entry.lengthUnit;
  weightUnit_ = entry.weightUnit;
}

// The optional copper suffix comes from a temporary string that lives until the whole return
// expression ends, so its c_str() stays valid while the outer cformat reads it.
std::string DesignParams::parameterLines(Application a) const {
  // The label follows the gauge standard, the value the unit system; the log
  // reader converts by the unit system too, so a written log reads back.
  const bool metricGauge = gaugeStd == kGaugeMetric;
  const char* copperLabel = metricGauge ? "I_dens" : "Cudens";
  const char* copperUnit = metricGauge ? "A/sqcm" : "cm/Amp";
  // The stored value is an area per ampere; metric output divides the constant by it, so doubling
  // the stored value halves the printed one.
  const double copper = units == kUnitsMetric
                            ? kCopperDensityConstant / static_cast<double>(value(a, kParamCopperArea))
                            : static_cast<double>(value(a, kParamCopperArea));
  // The copper temperature is written only when it departs from the
  // ambient, so a log of the default settings keeps its three lines as
  // every earlier reader knows them.
  return cformat(
      "    Units: %s, Wire: %s, \n    Params: Trise_lim: %g, %s: %g %s, Fill%%: %g, Min%%mu: %g, "
      "LeadL: %g%s, \n            Rho_f: %g, Trise_ex: %g, Trise_f: %g%s\n",
      unitSystemSpec(units).logCode, gaugeLogCode(gaugeStd),
      static_cast<double>(value(a, kParamTempRiseLimit)), copperLabel, copper, copperUnit,
      static_cast<double>(value(a, kParamWindowFill)), static_cast<double>(value(a, kParamMinPercentPerm)),
      static_cast<double>(value(a, kParamLeadLength)), "in", static_cast<double>(value(a, kParamResistivity)),
      static_cast<double>(value(a, kParamTempRiseExponent)),
      static_cast<double>(value(a, kParamTempRiseFactor)),
      copperAtWindingTemperature
          ? cformat(", %s %s", kCopperTemperatureLogKey, kCopperTemperatureWinding).c_str()
          : "");
}

}  // namespace velquor
