// SPDX-License-Identifier: MIT
// The user's design limits and model constants, one block per application,
// with the measurement unit system, the wire gauge standard and the display
// factors of the unit system.
#pragma once

#include <cstdint>
#include <string>

#include "model/application.h"
#include "model/wire_record.h"  // the gauge standard codes

namespace velquor {

// Positions in a parameter block.
inline constexpr int kParamTempRiseLimit = 0;     // °C
inline constexpr int kParamCopperArea = 1;        // circular mils per ampere
inline constexpr int kParamWindowFill = 2;        // percent
inline constexpr int kParamMinPercentPerm = 3;    // percent of initial permeability
inline constexpr int kParamResistivity = 4;       // dimensionless; shown and logged only
inline constexpr int kParamTempRiseFactor = 5;    // °C per mW per cm²
inline constexpr int kParamTempRiseExponent = 6;  // dimensionless
inline constexpr int kParamLeadLength = 7;        // inch, each lead
inline constexpr int kParamAmbient = 8;           // °C
inline constexpr int kParamBlockSize = 11;        // 9 and 10 are not used
inline constexpr int kParamCheckedCount = 9;      // 0 to 8 have a screen field and a range

// Blocks 0 to 6 are edited on the parameters screen; "INVERTER_OUT" gets a
// block too, so every application value indexes one.
inline constexpr int kParamBlockCount = kApplicationCount;

// One parameter as the screen shows it, with its default and allowed range.
struct DesignParamSpec {
  const char* label;  // screen label
  const char* unit;   // unit label on the screen
  float defaultValue;
  float minimum;
  float maximum;
  const char* logKey;  // key in the parameter log; empty for none
};
extern const DesignParamSpec kDesignParamTable[kParamCheckedCount];

// Display units of a unit system: dimensions from inches, lengths from feet,
// weights from pounds.
struct UnitSystemSpec {
  const char* name;     // units list entry ("METRIC", "ENGLISH", "MIXED ENGLISH")
  const char* logCode;  // code in the parameter lines ("MET", "ENG", "MIXED")
  const char* dimensionUnit;
  float dimensionFactor;
  const char* lengthUnit;
  float lengthFactor;
  const char* weightUnit;
  float weightFactor;
};
inline constexpr int kUnitSystemCount = 3;
extern const UnitSystemSpec kUnitSystemTable[kUnitSystemCount];

inline constexpr std::uint8_t kUnitsMetric = 0;
inline constexpr std::uint8_t kUnitsEnglish = 1;
inline constexpr std::uint8_t kUnitsMixed = 2;

inline constexpr int kGaugeStandardCount = 3;
extern const char* const kGaugeStandardNames[kGaugeStandardCount];  // gauge list entries
extern const char* const kGaugeLogCodes[kGaugeStandardCount];       // "METRIC", "AWG", "SWG"

// Circular mils per ampere times amperes per cm²: the metric gauge shows the
// copper area as a current density, converted both ways by this constant.
inline constexpr double kCopperDensityConstant = 1.974e5;

// The widest stored copper area either screen form can produce: 10 to 9999
// circular mils per ampere, or 10 to 9999 A/cm² converted.
inline constexpr float kCopperAreaStoredMin = 10.0f;
inline constexpr float kCopperAreaStoredMax = 19740.0f;

// The parameter log's copper temperature: "Cu_T: winding" for the
// resistance at the winding's temperature; absent (or "ambient") for the
// resistance at the ambient.
inline constexpr const char* kCopperTemperatureLogKey = "Cu_T:";
inline constexpr const char* kCopperTemperatureWinding = "winding";
inline constexpr const char* kCopperTemperatureAmbient = "ambient";

struct DesignParams {
  float blocks[kParamBlockCount][kParamBlockSize];  // per application, units per kDesignParamTable
  Application application = Application::DcBiased;  // block the screen shows
  std::uint8_t units = kUnitsEnglish;               // 0 metric, 1 English, 2 mixed English
  std::uint8_t gaugeStd = kGaugeAwg;                // 0 metric mm, 1 AWG, 2 SWG
  // Off (the default): the winding's resistance is taken at the ambient
  // temperature. On: at the winding's own temperature, ambient plus rise,
  // which the search and the analysis solve together with the copper loss.
  bool copperAtWindingTemperature = false;

  DesignParams();

  // Every block to the defaults; units, gauge and active factors are kept.
  void setDefaults();

  // One stored value; an index or application beyond the table reads the default.
  float value(Application a, int index) const;
  // Stores one value; an index or application beyond the table is ignored.
  void setValue(Application a, int index, float v);

  float tempRiseLimit(Application a) const { return value(a, kParamTempRiseLimit); }
  float circularMilsPerAmpere(Application a) const { return value(a, kParamCopperArea); }
  float windowFillFraction(Application a) const { return value(a, kParamWindowFill) * 0.01f; }
  float minPercentPerm(Application a) const { return value(a, kParamMinPercentPerm); }
  float resistivityFactor(Application a) const { return value(a, kParamResistivity); }
  float tempRiseFactor(Application a) const { return value(a, kParamTempRiseFactor); }
  float tempRiseExponent(Application a) const { return value(a, kParamTempRiseExponent); }
  float leadLength(Application a) const { return value(a, kParamLeadLength); }
  float ambientTemperature(Application a) const { return value(a, kParamAmbient); }
  void setAmbientTemperature(Application a, float celsius) { setValue(a, kParamAmbient, celsius); }

  // Sets the active display factors and unit texts from `units`.
  void applyUnitSystem();
  float dimensionFactor() const { return dimensionFactor_; }
  float lengthFactor() const { return lengthFactor_; }
  float weightFactor() const { return weightFactor_; }
  const char* dimensionUnit() const { return dimensionUnit_; }
  const char* lengthUnit() const { return lengthUnit_; }
  const char* weightUnit() const { return weightUnit_; }

  // The three parameter lines of application a as the log holds them.
  std::string parameterLines(Application a) const;

 private:
  // Until applyUnitSystem runs the factors are 1, as for inches, feet and pounds.
  float dimensionFactor_ = 1;
  float lengthFactor_ = 1;
  float weightFactor_ = 1;
  const char* dimensionUnit_ = "in.";
  const char* lengthUnit_ = "ft";
  const char* weightUnit_ = "Lbs";
};

// Where the copper's resistance was taken, as the outputs say it: "copper at
// the ambient temperature", or "copper at the winding temperature (ambient +
// 38.3 °C)" with the rise; in capitals, with "DEG. C", for the report.
std::string copperTemperatureText(bool atWindingTemperature, float rise);
std::string copperTemperatureReportText(bool atWindingTemperature, float rise);

// The unit system or gauge standard stored in a byte, kept inside its table.
const UnitSystemSpec& unitSystemSpec(std::uint8_t units);
const char* gaugeLogCode(std::uint8_t gaugeStd);

}  // namespace velquor
