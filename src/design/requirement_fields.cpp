// SPDX-License-Identifier: MIT
#include "design/requirement_fields.h"

#include <array>

#include "util/autoformat.h"
#include "util/cformat.h"

namespace velquor {
namespace {

using R = RequirementRecord;

constexpr EntryScale kNone = EntryScale::None;
// Marks quantities whose typed number is a thousand times the kept one; entryToValue and
// valueToEntry are the two places that apply it.
constexpr EntryScale kMicro = EntryScale::MicroToMilli;
// The notation picks the path in lineItemText: engineering hands the number and its unit to
// engFormat, plain prints the number with %g and takes the unit from lineItemSuffix.
constexpr LineNotation kEng = LineNotation::Engineering;
constexpr LineNotation kPlain = LineNotation::Plain;

// Inductances are typed in microhenries, kept in millihenries and written in
// henries with a prefix.
constexpr QuantityUnits kInductance{
    Dimension::Inductance, "uH", "micro Henries", kMicro, "mH", "H", kEng, 0.001f, 1000.0};
constexpr QuantityUnits kAmperes{Dimension::Current, "A", "Amperes", kNone, "A", "A", kEng, 1.0f, 1.0};
constexpr QuantityUnits kAmperesRms{
    Dimension::Current, "A rms", "Amperes rms", kNone, "A rms", "A rms", kEng, 1.0f, 1.0};
constexpr QuantityUnits kHertz{Dimension::Frequency, "Hz", "Hertz", kNone, "Hz", "Hz", kPlain, 1.0f, 1.0};
// The line unit is only "k", so 100 is written as "100 k", or as a bare "100" when the item puts
// the unit in its label.
constexpr QuantityUnits kKilohertz{
    Dimension::Frequency, "kHz", "kHertz", kNone, "kHz", "k", kPlain, 1.0f, 1.0};
// The empty line unit makes lineItemSuffix return nothing, so a resistance of 0.05 is written as
// "0.05" alone.
constexpr QuantityUnits kOhms{
    Dimension::Resistance, "ohm", "Ohms (Optional)", kNone, "ohm", "", kPlain, 1.0f, 1.0};
constexpr QuantityUnits kCelsius{
    Dimension::Temperature, "C", "Degrees C", kNone, "C", "C", kPlain, 1.0f, 1.0};
constexpr QuantityUnits kVolts{Dimension::Voltage, "V", "Volts", kNone, "V", "", kPlain, 1.0f, 1.0};
constexpr QuantityUnits kCount{Dimension::Count, "", "", kNone, "", "", kPlain, 1.0f, 1.0};

// The ranges hold every requirement a powder core can be wound for, with
// room to spare: up to 1000 H, 100 kA, 1 MV and 1 Mohm. The frequencies go
// to 1 THz, so that every resonant frequency the screen computes into its
// field (up to eleven characters of kHz) is one. The temperature goes from
// absolute zero to the parameters screen's ceiling for the ambient (the
// requirements screen raises one below -100 C to it); the construction
// counts keep the limits of their own fields.
constexpr double kMostInductance = 1.0e6;  // mH
constexpr double kMostCurrent = 1.0e5;     // A
constexpr double kMostVoltage = 1.0e6;     // V

// Both bits are set, so isNeededOperatingValue and isPositiveOperatingValue each answer true for
// these rows; the two rules are tested separately.
constexpr std::uint8_t kNeededPositive = kNeeded | kPositive;

// Rows are found by position, so their order must follow Quantity. The limits are in the kept
// unit, not the typed one: 1.0e6 for L1 means mH. The first text is the unique key, while the
// later one is the label on a requirement line and may repeat, as "I1" does for I1 and I1rms. The
// last two rows have neither a line label nor a record member, so code that uses those must allow
// for null.
constexpr std::array<QuantityInfo, kQuantityCount> kQuantities = {{
    {Quantity::L1, "L1", kInductance, 0, kMostInductance, "L1", &R::L1, kNoRule},
    {Quantity::L2, "L2", kInductance, 0, kMostInductance, "L2", &R::L2, kMayBeEmpty},
    {Quantity::I1, "I1", kAmperes, 0, kMostCurrent, "I1", &R::I1, kNeeded},
    {Quantity::I2, "I2", kAmperes, 0, kMostCurrent, "I2", &R::I2, kMayBeEmpty},
    {Quantity::I1rms, "I1rms", kAmperesRms, 0, kMostCurrent, "I1", &R::I1rms, kNeeded},
    {Quantity::I2rms, "I2rms", kAmperesRms, 0, kMostCurrent, "I2", &R::I2rms, kMayBeEmpty},
    {Quantity::Ipk, "Ipk", kAmperes, 0, kMostCurrent, "Ipk", &R::Ipk, kNeeded},
    {Quantity::fHz, "fHz", kHertz, 0, 1.0e12, "f", &R::fHz, kNeededPositive},
    {Quantity::fk, "fk", kKilohertz, 0, 1.0e9, "f", &R::fk, kNeededPositive},
    {Quantity::Rs, "Rs", kOhms, 0, 1.0e6, "Rs", &R::Rs, kMayBeEmpty},
    {Quantity::Ta, "Ta", kCelsius, -273.15, 250, "Ta", &R::Ta, kNoRule},
    {Quantity::Von, "Von", kVolts, 0, kMostVoltage, "Von", &R::Von, kNeededPositive},
    {Quantity::Voff, "Voff", kVolts, 0, kMostVoltage, "Voff", &R::Voff, kNeededPositive},
    {Quantity::Vpk, "Vpk", kVolts, 0, kMostVoltage, "Vpk", &R::Vpk, kNoRule},
    {Quantity::Vpfc1, "Vpfc1", kVolts, 0, kMostVoltage, "Vpfc1", &R::Vpfc1, kNeededPositive},
    {Quantity::Vpfc2, "Vpfc2", kVolts, 0, kMostVoltage, "Vpfc2", &R::Vpfc2, kNeededPositive},
    {Quantity::Stack, "stack", kCount, 0.001, 100, nullptr, nullptr, kNoRule},
    {Quantity::Strands, "strands", kCount, 1, 10000, nullptr, nullptr, kNoRule},
}};

// Runs at compile time and compares the enumerator in row k with k. If the Rs and Ta rows were
// swapped, row 9 would hold Ta, whose value is 10, and the build would stop.
constexpr bool inQuantityOrder() {
  for (std::size_t k = 0; k < kQuantities.size(); ++k)
    if (static_cast<std::size_t>(kQuantities[k].quantity) != k) return false;
  return true;
}
// quantityInfo indexes the table without a search, so a misplaced row would silently give one
// quantity the units, limits and record member of another.
static_assert(inQuantityOrder(), "the quantity table lists every quantity once, in the order of Quantity");

// --- the requirements screen

using F = RequirementFieldInfo;
constexpr EntryFormat kF2 = EntryFormat::Fixed2;

// The fields every application shares.
constexpr F kL1{0,
                Quantity::L1,
                "Inductance at Maximum Current:",
                "Inductance at Maximum Current indicated below",
                kF2,
                kTypingNumber,
                kAcceptedNumber,
                "L1"};
// The number that opens an entry identifies the field on the screen, not its place in a list.
// Fields 0, 1, 8, 9 and 10 are the same for all applications; 2 to 7 change with the application,
// and some lists leave gaps there.
constexpr F kRs{1,
                Quantity::Rs,
                "Maximum DC Resistance:",
                "Maximum allowable dc resistance.  Enter 0.0 if not applicable",
                kF2,
                kTypingNumber,
                kAcceptedNumber,
                "Rs"};
constexpr F kTa{8,
                Quantity::Ta,
                "Temperature:",
                "Abient temperature used in calculating wire resistance",
                EntryFormat::Fixed1,
                kTypingSignedNumber,  // the temperature may be negative
                kAcceptedSignedNumber,
                "Ta"};
constexpr F kStack{9,
                   Quantity::Stack,
                   "Stacked Cores:",
                   "Number of cores to be stacked.  Minimum = 1",
                   EntryFormat::Compact,
                   kTypingNumber,
                   kAcceptedFraction,
                   "stack"};
// The Count format prints a whole number, which fits the whole-number acceptance rule used here.
constexpr F kStrands{10,
                     Quantity::Strands,
                     "Wire Strands:",
                     "Number of parallel connected magnet wires to use",
                     EntryFormat::Count,
                     kTypingNumber,
                     kAcceptedCount,
                     "strands"};

// A plain number of field `k`.
constexpr F number(int k, Quantity q, const char* label, const char* hint, const char* option) {
  // Fixes two decimals and unsigned typing, so a field that may go negative, such as the
  // temperature, has to be spelled out in full. The option may be null for a field that no option
  // sets.
  return F{k, q, label, hint, kF2, kTypingNumber, kAcceptedNumber, option};
}

constexpr const char* kPwmHint = "Switchmode PWM frequency";
constexpr F kOnVoltage =
    number(5, Quantity::Von, "Switch Mode Inductor ON Voltage:", "Switch Mode Inductor ON voltage", "Von");
constexpr F kOffVoltage = number(
    6, Quantity::Voff, "Switch Mode Inductor OFF Voltage:", "Switch Mode Inductor OFF voltage", "Voff");
// The quantity is fk, so the number is in kHz. The powerline inductor puts fHz in the same field 7
// and is typed in Hz.
constexpr F kPwmFrequency = number(7, Quantity::fk, "Frequency:", kPwmHint, "f");

// Fields 3 and 4 are absent because this application has no light-load point, so the frequency,
// field 7, stands at index 5.
constexpr F kDcBiased[] = {
    kL1,
    kRs,
    number(2, Quantity::I1, "Maximum Current:", "Maximum peak current for switchmode operation", "I1"),
    kOnVoltage,
    kOffVoltage,
    kPwmFrequency,
    kTa,
    kStack,
    kStrands,
};

// Serves both swing applications. They differ in how the inductance at I2 is judged, not in what
// is asked for.
constexpr F kCtrlSwing[] = {
    kL1,
    kRs,
    number(2, Quantity::I1, "Maximum Current:", "Maximum peak current for switchmode operation", "I1"),
    number(3, Quantity::L2, "Inductance at Minimum Current:", "Inductance at the Minimum Current below",
           "L2"),
    number(4, Quantity::I2, "Minimum Current:", "Minimum average operating current for Swinging Inductor",
           "I2"),
    kOnVoltage,
    kOffVoltage,
    kPwmFrequency,
    kTa,
    kStack,
    kStrands,
};

// The screen asks for the peak input first and the DC output second.
constexpr F kPfcBoost[] = {
    kL1,
    kRs,
    number(2, Quantity::I1, "Maximum Current:", "Maximum peak inductor current for Switchmode Operation",
           "I1"),
    number(5, Quantity::Vpfc2, "Peak Regulator Input voltage:", "Peak AC voltage at Regulator Input",
           "Vpfc2"),
    number(6, Quantity::Vpfc1, "Regulator DC Output voltage:", "DC voltage at Boost Regulator Output",
           "Vpfc1"),
    kPwmFrequency,
    kTa,
    kStack,
    kStrands,
};

// The options keep the names "I1", "I2" and "f" but lead to the rms currents and to a frequency in
// Hz, so an option name has a definite quantity only together with its application.
constexpr F kAcInductor[] = {
    kL1,
    kRs,
    number(2, Quantity::I1rms, "Maximum Current:", "Maximum AC operating current, for Inductance above",
           "I1"),
    number(3, Quantity::L2,
           "Inductance at Minimum Current:", "Inductance at the Minimum Current indicated below", "L2"),
    number(4, Quantity::I2rms, "Minimum Current:", "Minimum AC current for Inductance above", "I2"),
    number(7, Quantity::fHz, "Frequency:", "AC Sinewave Operating Frequency", "f"),
    kTa,
    kStack,
    kStrands,
};

// The frequency follows from L, I and V: the screen computes it, no option sets it.
constexpr F kResonant[] = {
    kL1,
    kRs,
    number(2, Quantity::Ipk, "Peak inductor current:", "Peak AC sinewave inductor current", "I1"),
    number(3, Quantity::Vpk, "Peak inductor voltage:", "Peak AC sinewave inductor voltage", "Vpk"),
    number(7, Quantity::fk, "Frequency:",
           "This value is calculated from the Specified voltage, current, and inductance and CANNOT BE "
           "CHANGED HERE.",
           nullptr),
    kTa,
    kStack,
    kStrands,
};

// For the applications without entries of their own: no current, voltage or frequency field, so
// lookups for those return null.
constexpr F kSharedOnly[] = {kL1, kRs, kTa, kStack, kStrands};

// --- the requirement lines of the requirement file

using Item = RequirementLineItem;
// The order here is the order of the items on the written line and is independent of the field
// order on the screen.
constexpr Item kDcBiasedLine[] = {{Quantity::L1},   {Quantity::Rs}, {Quantity::I1}, {Quantity::Von},
                                  {Quantity::Voff}, {Quantity::fk}, {Quantity::Ta}};
// Both swing applications write this line, the frequency's unit in its label.
constexpr Item kSwingLine[] = {{Quantity::L1},   {Quantity::Rs},       {Quantity::I1},
                               {Quantity::L2},   {Quantity::I2},       {Quantity::Von},
                               {Quantity::Voff}, {Quantity::fk, true}, {Quantity::Ta}};
// Vpfc1 comes before Vpfc2 here, the reverse of the screen's order; sorting one list to match the
// other would change the line.
constexpr Item kPfcBoostLine[] = {{Quantity::L1},    {Quantity::Rs}, {Quantity::I1}, {Quantity::Vpfc1},
                                  {Quantity::Vpfc2}, {Quantity::fk}, {Quantity::Ta}};
// The currents are the rms quantities, though their line labels read "I1" and "I2" as for the
// other applications. The frequency is in Hz and keeps its unit after the number.
constexpr Item kAcInductorLine[] = {{Quantity::L1},    {Quantity::Rs},  {Quantity::I1rms}, {Quantity::L2},
                                    {Quantity::I2rms}, {Quantity::fHz}, {Quantity::Ta}};
constexpr Item kResonantLine[] = {{Quantity::L1},  {Quantity::Rs}, {Quantity::Ipk},
                                  {Quantity::Vpk}, {Quantity::fk}, {Quantity::Ta}};

// Indexed by indexOf(application), so the rows must stay in the order of Application. The two
// swing rows share both word and items, so the line by itself does not tell them apart. The last
// two rows have a null name and no items.
constexpr RequirementLineLayout kLineLayouts[kApplicationCount] = {
    {"DC BIASED", kDcBiasedLine},
    {"WIDESWNG", kSwingLine},
    {"WIDESWNG", kSwingLine},
    {"PFCBOOST", kPfcBoostLine},
    {"ACINDUCTOR", kAcInductorLine},
    {"RESONANT", kResonantLine},
    {nullptr, {}},
    {nullptr, {}},
};

// --- the analysis screen

using O = OperatingFieldInfo;
// Has the same field number, 8, as the temperature on the requirements screen, but that agreement
// does not hold for all fields: the current is field 4 here and field 2 there.
constexpr O kTemperature{8, Quantity::Ta, EntryFormat::Fixed1, "Ta", nullptr};

// The frequency shows one decimal here and two on the requirements screen, so the same 100 kHz
// reads 100.0 here and 100.00 there.
constexpr O kSwitchmodeOperating[] = {
    {4, Quantity::I1, kF2, "I1", nullptr},
    {5, Quantity::Von, kF2, "Von", nullptr},
    {6, Quantity::Voff, kF2, "Voff", nullptr},
    {7, Quantity::fk, EntryFormat::Fixed1, "f", nullptr},
    kTemperature,
};
// Field 5 holds Vpfc2 and field 6 holds Vpfc1, the same pairing as on the requirements screen.
constexpr O kPfcOperating[] = {
    {4, Quantity::I1, kF2, "I1", nullptr},
    {5, Quantity::Vpfc2, kF2, "Vpfc2", nullptr},
    {6, Quantity::Vpfc1, kF2, "Vpfc1", nullptr},
    {7, Quantity::fk, EntryFormat::Fixed1, "f", nullptr},
    kTemperature,
};
// The last text is a second name for the option: "I1" and "I1rms" both reach field 4. Null means
// there is no second name.
constexpr O kAcOperating[] = {
    {4, Quantity::I1rms, kF2, "I1", "I1rms"},
    {7, Quantity::fHz, kF2, "f", nullptr},
    kTemperature,
};
constexpr O kResonantOperating[] = {
    {4, Quantity::Ipk, kF2, "I1", "Ipk"},
    {5, Quantity::Vpk, kF2, "Vpk", nullptr},
    {7, Quantity::fk, kF2, "f", nullptr},
    kTemperature,
};

// One list covers all applications, so a text has to name the unit or rule wherever it depends on
// the application. It is not built from the field tables; a changed option must be changed here as
// well.
constexpr OptionHelp kDesignOptionHelp[] = {
    {"L1", "inductance at the maximum current, uH"},
    {"Rs", "maximum DC resistance, ohms (0: no limit)"},
    {"I1", "maximum current, A (rms for acinductor, peak for resonant)"},
    {"L2",
     "inductance at the minimum current, uH: ctrlswng keeps L at I2 \u2264 L2 (controlled swing), a ceiling; "
     "wideswng and acinductor keep at least L2 (acinductor without L2: L1 at 0 A)"},
    {"I2", "minimum current, A"},
    {"Von", "inductor ON voltage, V"},
    {"Voff", "inductor OFF voltage, V"},
    {"Vpfc1", "PFC regulator DC output voltage, V"},
    {"Vpfc2", "PFC peak regulator input voltage, V"},
    {"Vpk", "peak inductor voltage (resonant), V"},
    {"f", "frequency, kHz (Hz for acinductor)"},
    {"Ta", "ambient temperature, deg C"},
};

// Lists the second names "I1rms" and "Ipk" as entries of their own, since operatingFieldOfOption
// accepts them beside "I1".
constexpr OptionHelp kAnalysisOptionHelp[] = {
    {"I1", "current, A (rms for acinductor, peak for resonant)"},
    {"I1rms", "AC current, A rms (acinductor)"},
    {"Ipk", "peak current, A (resonant)"},
    {"Von", "inductor ON voltage, V"},
    {"Voff", "inductor OFF voltage, V"},
    {"Vpfc1", "PFC regulator DC output voltage, V"},
    {"Vpfc2", "PFC peak regulator input voltage, V"},
    {"Vpk", "peak inductor voltage (resonant), V"},
    {"f", "frequency, kHz (Hz for acinductor)"},
    {"Ta", "ambient temperature, deg C (default: the design parameters')"},
};

}  // namespace

// A typed 250 uH becomes 0.25 mH; with any other scale the number passes through unchanged.
float entryToValue(EntryScale scale, float entry) {
  return scale == EntryScale::MicroToMilli ? entry * 0.001f : entry;
}

// The reverse of entryToValue. The factor 0.001f has no exact binary form, so a value taken there
// and back may differ in its last bit and should not be compared for equality.
float valueToEntry(EntryScale scale, float value) {
  return scale == EntryScale::MicroToMilli ? value * 1000.0f : value;
}

// The fixed formats pad to a width, so the text can begin with blanks: 12.5 gives " 12.50" with
// two decimals and "  12.5" with one.
std::string formatEntry(EntryFormat format, double value) {
  switch (format) {
    case EntryFormat::Fixed1:
      return cformat("%6.1f", value);
    case EntryFormat::Compact:
      return trimFormat(static_cast<float>(value));
    case EntryFormat::Count:
      // The cast drops the fraction rather than rounding, so 2.9 prints as " 2". The value must
      // fit an int, because converting a larger one is undefined.
      return cformat("%2d", static_cast<int>(value));
    case EntryFormat::Fixed2:
    // A format value outside the enumeration also ends up with two decimals.
    default:
      return cformat("%6.2f", value);
  }
}

// There is no bounds check, so the argument must be a real enumerator. The reference points into a
// constant table and stays valid for the whole run.
const QuantityInfo& quantityInfo(Quantity quantity) {
  return kQuantities[static_cast<std::size_t>(quantity)];
}

const char* dimensionName(Dimension dimension) {
  switch (dimension) {
    case Dimension::Inductance:
      return "inductance";
    case Dimension::Current:
      return "current";
    case Dimension::Frequency:
      return "frequency";
    case Dimension::Resistance:
      return "resistance";
    case Dimension::Temperature:
      return "temperature";
    case Dimension::Voltage:
      return "voltage";
    case Dimension::Count:
    default:
      return "count";
  }
}

// Applies the scale of the quantity's own units, so only the inductances change: L1 typed as 250
// is kept as 0.25, while I1 typed as 10 stays 10.
float typedToValue(Quantity quantity, float typed) {
  return entryToValue(quantityInfo(quantity).units.scale, typed);
}

float valueToTyped(Quantity quantity, float value) {
  return valueToEntry(quantityInfo(quantity).units.scale, value);
}

// Expects the kept unit, so a typed number must go through typedToValue first. Both ends are
// included, and a NaN fails because its comparisons are false. The comparison is in double:
// -273.15 held as a float is about -273.149994, which still lies inside the lower limit for Ta.
bool isInRange(Quantity quantity, double value) {
  const QuantityInfo& info = quantityInfo(quantity);
  return value >= info.lowest && value <= info.highest;
}

namespace {

std::string rangeIn(double lowest, double highest, const char* unit) {
  // %g keeps six significant digits and switches to an exponent for large numbers, so a limit of
  // one million reads "1e+06".
  std::string text = cformat("%g to %g", lowest, highest);
  // A count has an empty unit; the test keeps a trailing blank off its text, so strands read "1 to
  // 10000".
  if (unit[0] != '\0') text += std::string(" ") + unit;
  return text;
}

}  // namespace

// Gives the limits in the kept unit, for example "0 to 1e+06 mH" for L1.
std::string rangeText(Quantity quantity) {
  const QuantityInfo& info = quantityInfo(quantity);
  return rangeIn(info.lowest, info.highest, info.units.value);
}

// Gives the same limits in the unit the user types, for messages about an entry: L1 reads "0 to
// 1e+09 uH", because 1e6 mH times 1000 is 1e9 uH.
std::string typedRangeText(Quantity quantity) {
  const QuantityInfo& info = quantityInfo(quantity);
  return rangeIn(static_cast<double>(valueToTyped(quantity, static_cast<float>(info.lowest))),
                 static_cast<double>(valueToTyped(quantity, static_cast<float>(info.highest))),
                 info.units.typed);
}

const RequirementLineLayout& requirementLineLayout(Application application) {
  // Static, because the function returns a reference to it that must outlive the call.
  static constexpr RequirementLineLayout kNoLine{nullptr, {}};
  // An index past the table gets the empty layout, which looks the same as the rows of the
  // applications without a line. A single test for a null name therefore covers both cases.
  return indexOf(application) < kApplicationCount ? kLineLayouts[indexOf(application)] : kNoLine;
}

std::string lineItemLabel(const RequirementLineItem& item) {
  const QuantityInfo& info = quantityInfo(item.quantity);
  // The label must not be null here, so an item may not name Stack or Strands, whose rows have
  // none.
  std::string label = info.lineLabel;
  // The swing lines use this for the frequency, giving the label "f k".
  if (item.unitInLabel) label += std::string(" ") + info.units.line;
  return label;
}

// Returns what follows the number on a line. A plain unit brings its own leading blank, as in "
// C", while an engineering unit comes without one.
std::string lineItemSuffix(const RequirementLineItem& item) {
  const QuantityUnits& units = quantityInfo(item.quantity).units;
  if (units.notation == LineNotation::Engineering) return units.line;
  // A unit already shown in the label must not be repeated after the number, and a quantity
  // without a line unit must not leave a stray blank.
  if (item.unitInLabel || units.line[0] == '\0') return {};
  return std::string(" ") + units.line;
}

std::string lineItemText(const RequirementLineItem& item, float value) {
  const QuantityUnits& units = quantityInfo(item.quantity).units;
  // Converts from the kept unit to the line's unit before formatting: an L1 of 0.25 mH times 0.001
  // is 0.00025 H, and engFormat gets that figure.
  const float written = value * units.linePerValue;
  if (units.notation == LineNotation::Engineering) return engFormat(written, 4, units.line);
  // A Ta of 25 becomes "25 C". On a swing line an fk of 100 becomes "100", since its unit is in
  // the label.
  return cformat("%g", static_cast<double>(written)) + lineItemSuffix(item);
}

const char* quantityKey(Quantity quantity) { return quantityInfo(quantity).key; }

bool isNeededOperatingValue(Quantity quantity) { return (quantityInfo(quantity).rules & kNeeded) != 0; }

bool isPositiveOperatingValue(Quantity quantity) { return (quantityInfo(quantity).rules & kPositive) != 0; }

bool mayBeLeftEmpty(Quantity quantity) { return (quantityInfo(quantity).rules & kMayBeEmpty) != 0; }

// Compares exactly, including case, and the keys are distinct, so at most one row can match. The
// line label "f" is not a key; only "fHz" and "fk" are.
std::optional<Quantity> quantityOfKey(std::string_view key) {
  for (const QuantityInfo& info : kQuantities)
    if (key == info.key) return info.quantity;
  return std::nullopt;
}

// Goes through the table's pointer to member and returns the address inside the caller's record,
// so writing through it changes that record and it is valid only as long as the record lives.
// Stack and Strands have no member and give null, which callers must test for.
float* recordValue(RequirementRecord& record, Quantity quantity) {
  float R::*member = quantityInfo(quantity).member;
  return member != nullptr ? &(record.*member) : nullptr;
}

// The read-only twin of the function above; both must treat a missing member alike.
const float* recordValue(const RequirementRecord& record, Quantity quantity) {
  float R::*member = quantityInfo(quantity).member;
  return member != nullptr ? &(record.*member) : nullptr;
}

// The span refers to constant tables, so it can be kept without copying.
std::span<const RequirementFieldInfo> requirementFields(Application application) {
  switch (application) {
    case Application::DcBiased:
      return kDcBiased;
    case Application::ControlledSwing:
    case Application::WideSwing:  // the same entries: only the test at the light load differs
      return kCtrlSwing;
    case Application::PfcBoost:
      return kPfcBoost;
    case Application::AcInductor:
      return kAcInductor;
    case Application::Resonant:
      return kResonant;
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      return kSharedOnly;
  }
  // Reached only by a value outside the enumeration, which gets the shared fields instead of
  // running off the end of the function.
  return kSharedOnly;
}

// Searches by field number because the lists have gaps: for a DC biased design field 7 is the
// sixth entry, and field 3 gives null.
const RequirementFieldInfo* requirementField(Application application, int field) {
  for (const RequirementFieldInfo& f : requirementFields(application))
    if (f.field == field) return &f;
  return nullptr;
}

// Null means the application does not ask for that quantity, as with fk for the powerline
// inductor, which uses fHz.
const RequirementFieldInfo* requirementFieldOf(Application application, Quantity quantity) {
  for (const RequirementFieldInfo& f : requirementFields(application))
    if (f.quantity == quantity) return &f;
  return nullptr;
}

const RequirementFieldInfo* requirementFieldOfOption(Application application, std::string_view option) {
  // The null test must come first: comparing a string view with a null pointer is undefined. The
  // resonant frequency has no option, so "f" finds nothing for that application.
  for (const RequirementFieldInfo& f : requirementFields(application))
    if (f.option != nullptr && option == f.option) return &f;
  return nullptr;
}

// The last two applications get the switchmode fields here, although requirementFields gives them
// only the shared ones; the two lists must not be assumed to match.
std::span<const OperatingFieldInfo> operatingFields(Application application) {
  switch (application) {
    case Application::PfcBoost:
      return kPfcOperating;
    case Application::AcInductor:
      return kAcOperating;
    case Application::Resonant:
      return kResonantOperating;
    case Application::DcBiased:
    case Application::ControlledSwing:
    case Application::WideSwing:
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      return kSwitchmodeOperating;
  }
  return kSwitchmodeOperating;
}

const OperatingFieldInfo* operatingFieldOfOption(Application application, std::string_view name) {
  // The option is compared without a null test, so an entry of these tables must have one; only
  // the second name may be null.
  for (const OperatingFieldInfo& f : operatingFields(application))
    if (name == f.option || (f.alias != nullptr && name == f.alias)) return &f;
  return nullptr;
}

std::span<const OptionHelp> designOptionHelp() { return kDesignOptionHelp; }

std::span<const OptionHelp> analysisOptionHelp() { return kAnalysisOptionHelp; }

}  // namespace velquor
