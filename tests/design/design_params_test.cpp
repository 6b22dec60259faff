// SPDX-License-Identifier: MIT
#include "design/design_params.h"

#include <gtest/gtest.h>

#include <string>

namespace velquor {
namespace {

// Pins the parameter table, the per-application blocks of values, the unit systems and the text
// lines built from them. A DesignParams starts with the table's defaults in every application's
// block, and reads and writes pick a block by application and a slot by index. The unit system and
// gauge standard are fields shared by all the blocks. The display factors follow the units only
// after applyUnitSystem has run, whereas the parameter lines follow both fields with no such call.
// Expected values are written out here, so a changed default, limit or label must be changed in
// both places.
struct ParamCase {
  int index;
  const char* label;
  const char* unit;
  float defaultValue;
  float minimum;
  float maximum;
  const char* logKey;
};

// The parameter table as the parameters screen lists it.
const ParamCase kParams[] = {
    {0, "MAXIMUM TEMPERATURE RISE", "DEGREES C", 40, 0, 200, "Trise_lim"},
    {1, "MINIMUM COPPER AREA", "CIR MILS PER AMPERE", 150, 10, 9999, "Cudens"},
    {2, "MAXIMUM WINDOW FILL FACTOR", "PERCENT", 40, 0.1f, 99, "Fill%"},
    {3, "MINIMUM % PERM UNDER DC BIAS", "PERCENT", 40, 10, 100, "Min%mu"},
    {4, "WIRE RESISTIVITY ADJUST FACTOR", "DIMENSIONLESS", 1, 0.9f, 1.1f, "Rho_f"},
    {5, "TEMPERATURE RISE FACTOR", "DEG C  / mW / sq cm", 1, 0.1f, 10, "Trise_f"},
    {6, "TEMP RISE CHARACTERISTIC EXPONENT", "DIMENSIONLESS", 0.833f, 0.25f, 1, "Trise_ex"},
    {7, "LEAD LENGTH ALLOWANCE", "INCHES, EACH", 0.25f, 0, 100, "LeadL"},
    {8, "AMBIENT TEMPERATURE", "DEGREES C", 55, -200, 250, ""},
};

TEST(DesignParams, DefaultsAndRangesOfEveryApplication) {
  const DesignParams params;
  for (const auto& c : kParams) {
    SCOPED_TRACE(c.label);
    // The case's index selects the entry, so moving a row of the parameter table breaks the match
    // even when its contents stay the same.
    const DesignParamSpec& entry = kDesignParamTable[c.index];
    EXPECT_STREQ(entry.label, c.label);
    EXPECT_STREQ(entry.unit, c.unit);
    // Exact equality works because both sides are floats; a default such as 0.833 must be stored
    // as the same float, with no rounding on the way.
    EXPECT_EQ(entry.defaultValue, c.defaultValue);
    EXPECT_EQ(entry.minimum, c.minimum);
    EXPECT_EQ(entry.maximum, c.maximum);
    EXPECT_STREQ(entry.logKey, c.logKey);
    // Each application has to start from the same defaults, so a block left unfilled shows up
    // under its application number.
    for (const Application a : kAllApplications) {
      EXPECT_EQ(params.value(a, c.index), c.defaultValue) << "application " << int(a);
    }
  }
  for (const Application a : kAllApplications) {
    // Slots 9 and 10 lie past the nine listed parameters, 0 to 8, but still have to start at 1.
    EXPECT_EQ(params.blocks[indexOf(a)][9], 1.0f);
    EXPECT_EQ(params.blocks[indexOf(a)][10], 1.0f);
  }
  EXPECT_EQ(params.application, Application::DcBiased);
  EXPECT_EQ(params.units, kUnitsEnglish);
  EXPECT_EQ(params.gaugeStd, kGaugeAwg);
}

TEST(DesignParams, ReadOperationsUseTheApplicationsBlock) {
  DesignParams params;
  // Writes straight into one block, so the reads below show whether each accessor picks the block
  // of the application it is given.
  params.blocks[indexOf(Application::PfcBoost)][kParamWindowFill] = 35;
  params.blocks[indexOf(Application::PfcBoost)][kParamTempRiseLimit] = 60;
  params.setAmbientTemperature(Application::PfcBoost, -40);
  // The fill is stored in percent and read as a fraction: 35 gives 0.35. The other accessors
  // checked here return the stored number unchanged.
  EXPECT_FLOAT_EQ(params.windowFillFraction(Application::PfcBoost), 0.35f);
  EXPECT_FLOAT_EQ(params.windowFillFraction(Application::DcBiased), 0.40f);
  EXPECT_EQ(params.tempRiseLimit(Application::PfcBoost), 60.0f);
  EXPECT_EQ(params.ambientTemperature(Application::PfcBoost), -40.0f);
  // Setting PfcBoost to -40 must leave the other applications at 55.
  EXPECT_EQ(params.ambientTemperature(Application::Resonant), 55.0f);
  EXPECT_EQ(params.circularMilsPerAmpere(Application::Resonant), 150.0f);
  EXPECT_EQ(params.minPercentPerm(Application::Resonant), 40.0f);
  EXPECT_EQ(params.resistivityFactor(Application::Resonant), 1.0f);
  EXPECT_EQ(params.tempRiseFactor(Application::Resonant), 1.0f);
  EXPECT_EQ(params.tempRiseExponent(Application::Resonant), 0.833f);
  EXPECT_EQ(params.leadLength(Application::Resonant), 0.25f);
}

TEST(DesignParams, ApplicationsAndIndexesBeyondTheTableAreSafe) {
  DesignParams params;
  params.setValue(static_cast<Application>(200), kParamTempRiseLimit, 99);  // ignored
  params.setValue(Application::DcBiased, 11, 99);                           // ignored
  params.setValue(Application::DcBiased, -1, 99);                           // ignored
  // The same unknown application is used for the read, which still gives 40, so the 99 was not
  // kept under it.
  EXPECT_EQ(params.tempRiseLimit(static_cast<Application>(200)), 40.0f);
  // An index past the last slot, 10, reads as 1 even after the attempted write.
  EXPECT_EQ(params.value(Application::DcBiased, 11), 1.0f);
  // Shows that neither the unknown application nor the bad indexes changed the temperature limit
  // of DcBiased.
  EXPECT_EQ(params.tempRiseLimit(Application::DcBiased), 40.0f);
  // INVERTER_OUT has a block of its own.
  params.setValue(Application::InverterOutput, kParamTempRiseLimit, 70);
  EXPECT_EQ(params.tempRiseLimit(Application::InverterOutput), 70.0f);
}

// The factors multiply English values: 1 inch shows as 25.4 mm, 1 foot as 0.3048 m and 1 pound as
// 453.6 gm, which is why the English rows hold 1.
struct UnitCase {
  std::uint8_t units;
  const char* dimensionUnit;
  float dimensionFactor;
  const char* lengthUnit;
  float lengthFactor;
  const char* weightUnit;
  float weightFactor;
};

// Display factors of the unit systems; 9 is not a unit system and shows English.
const UnitCase kUnits[] = {
    {0, "mm ", 25.4f, "m ", 0.3048f, "gm", 453.6f},
    {1, "in.", 1, "ft", 1, "Lbs", 1},
    {2, "in", 1, "ft", 1, "Lbs", 1},
    {9, "in.", 1, "ft", 1, "Lbs", 1},
};

TEST(DesignParams, DisplayFactorsOfTheUnitSystems) {
  for (const auto& c : kUnits) {
    SCOPED_TRACE(int(c.units));
    DesignParams params;
    // Setting the field alone changes no factor; whoever changes the units must call
    // applyUnitSystem before showing a value.
    params.units = c.units;
    // The factors stay 1 until they are set from the unit system.
    EXPECT_EQ(params.dimensionFactor(), 1.0f);
    EXPECT_EQ(params.lengthFactor(), 1.0f);
    EXPECT_EQ(params.weightFactor(), 1.0f);
    params.applyUnitSystem();
    // Label and factor are checked as a pair, since a metric label beside an English factor would
    // show a wrong size. The labels are exact too: system 1 writes "in." and system 2 writes "in".
    EXPECT_STREQ(params.dimensionUnit(), c.dimensionUnit);
    EXPECT_EQ(params.dimensionFactor(), c.dimensionFactor);
    EXPECT_STREQ(params.lengthUnit(), c.lengthUnit);
    EXPECT_EQ(params.lengthFactor(), c.lengthFactor);
    EXPECT_STREQ(params.weightUnit(), c.weightUnit);
    EXPECT_EQ(params.weightFactor(), c.weightFactor);
  }
}

// The position in each list is the code stored in units or gaugeStd, so the order matters. The
// same code differs between the lists: 2 is mixed English units, but the British gauge.
TEST(DesignParams, UnitAndGaugeListNames) {
  EXPECT_STREQ(kUnitSystemTable[0].name, "METRIC");
  EXPECT_STREQ(kUnitSystemTable[1].name, "ENGLISH");
  EXPECT_STREQ(kUnitSystemTable[2].name, "MIXED ENGLISH");
  EXPECT_STREQ(kGaugeStandardNames[0], "METRIC, mm GAGE");
  EXPECT_STREQ(kGaugeStandardNames[1], "AMERICAN, AWG");
  EXPECT_STREQ(kGaugeStandardNames[2], "BRITISH, SWG");
}

// Units and gauge vary separately, so the rows with 0 and 1 or 1 and 0 show which part of the text
// follows which field.
struct LinesCase {
  std::uint8_t units;
  std::uint8_t gaugeStd;
  const char* expected;
};

// The label follows the gauge standard and the copper value the unit system:
// 1.974e5 / 150 = 1316 when the units are metric.
const LinesCase kLines[] = {
    {1, 1,
     "    Units: ENG, Wire: AWG, \n    Params: Trise_lim: 40, Cudens: 150 cm/Amp, Fill%: 40, "
     "Min%mu: 40, LeadL: 0.25in, \n            Rho_f: 1, Trise_ex: 0.833, Trise_f: 1\n"},
    {0, 0,
     "    Units: MET, Wire: METRIC, \n    Params: Trise_lim: 40, I_dens: 1316 A/sqcm, Fill%: 40, "
     "Min%mu: 40, LeadL: 0.25in, \n            Rho_f: 1, Trise_ex: 0.833, Trise_f: 1\n"},
    {2, 2,
     "    Units: MIXED, Wire: SWG, \n    Params: Trise_lim: 40, Cudens: 150 cm/Amp, Fill%: 40, "
     "Min%mu: 40, LeadL: 0.25in, \n            Rho_f: 1, Trise_ex: 0.833, Trise_f: 1\n"},
    {0, 1,
     "    Units: MET, Wire: AWG, \n    Params: Trise_lim: 40, Cudens: 1316 cm/Amp, Fill%: 40, "
     "Min%mu: 40, LeadL: 0.25in, \n            Rho_f: 1, Trise_ex: 0.833, Trise_f: 1\n"},
    {1, 0,
     "    Units: ENG, Wire: METRIC, \n    Params: Trise_lim: 40, I_dens: 150 A/sqcm, Fill%: 40, "
     "Min%mu: 40, LeadL: 0.25in, \n            Rho_f: 1, Trise_ex: 0.833, Trise_f: 1\n"},
};

TEST(DesignParams, ParameterLinesOfTheDefaults) {
  for (const auto& c : kLines) {
    DesignParams params;
    params.units = c.units;
    params.gaugeStd = c.gaugeStd;
    // One expected text serves all applications because their defaults are equal.
    for (const Application a : kAllApplications) {
      EXPECT_EQ(params.parameterLines(a), c.expected) << int(c.units) << "/" << int(c.gaugeStd);
    }
  }
}

// The eight values all differ, so two swapped parameters would change the text. With the defaults
// alone a swap could go unseen, since slots 0, 2 and 3 all hold 40 and slots 4 and 5 both hold 1.
TEST(DesignParams, ParameterLinesTakeEachValueFromItsPlace) {
  DesignParams params;
  float* block = params.blocks[indexOf(Application::AcInductor)];
  block[0] = 61;
  block[1] = 222;
  block[2] = 33;
  block[3] = 44;
  block[4] = 0.95f;
  // Slots 5 and 6 are printed in reverse: Trise_ex, from slot 6, comes before Trise_f, from slot
  // 5.
  block[5] = 2.5f;
  block[6] = 0.5f;
  block[7] = 1.5f;
  // Units and gauge are left at their starting values, which give ENG and AWG. The ambient
  // temperature in slot 8 has no place in these lines.
  EXPECT_EQ(params.parameterLines(Application::AcInductor),
            "    Units: ENG, Wire: AWG, \n    Params: Trise_lim: 61, Cudens: 222 cm/Amp, Fill%: 33, "
            "Min%mu: 44, LeadL: 1.5in, \n            Rho_f: 0.95, Trise_ex: 0.5, Trise_f: 2.5\n");
}

}  // namespace
}  // namespace velquor
