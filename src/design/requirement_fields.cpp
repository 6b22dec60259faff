// SPDX-License-Identifier: MIT
#include "design/requirement_fields.h"

#include <array>

#include "util/autoformat.h"
#include "util/cformat.h"

namespace velquor {
namespace {

using R = RequirementRecord;

constexpr std::array<QuantityInfo, kQuantityCount> kQuantities = {{
    {Quantity::L1, "L1", "mH", &R::L1},
    {Quantity::L2, "L2", "mH", &R::L2},
    {Quantity::I1, "I1", "A", &R::I1},
    {Quantity::I2, "I2", "A", &R::I2},
    {Quantity::I1rms, "I1rms", "A rms", &R::I1rms},
    {Quantity::I2rms, "I2rms", "A rms", &R::I2rms},
    {Quantity::Ipk, "Ipk", "A", &R::Ipk},
    {Quantity::fHz, "fHz", "Hz", &R::fHz},
    {Quantity::fk, "fk", "kHz", &R::fk},
    {Quantity::Rs, "Rs", "ohm", &R::Rs},
    {Quantity::Ta, "Ta", "C", &R::Ta},
    {Quantity::Von, "Von", "V", &R::Von},
    {Quantity::Voff, "Voff", "V", &R::Voff},
    {Quantity::Vpk, "Vpk", "V", &R::Vpk},
    {Quantity::Vpfc1, "Vpfc1", "V", &R::Vpfc1},
    {Quantity::Vpfc2, "Vpfc2", "V", &R::Vpfc2},
    {Quantity::Stack, "stack", "", nullptr},
    {Quantity::Strands, "strands", "", nullptr},
}};

// --- the requirements screen

using F = RequirementFieldInfo;
constexpr EntryScale kNone = EntryScale::None;
constexpr EntryScale kMicro = EntryScale::MicroToMilli;
constexpr EntryFormat kF2 = EntryFormat::Fixed2;

// The fields every application shares.
constexpr F kL1{0,
                Quantity::L1,
                "Inductance at Maximum Current:",
                "Inductance at Maximum Current indicated below",
                "micro Henries",
                kMicro,
                kF2,
                kTypingNumber,
                kAcceptedNumber,
                "L1"};
constexpr F kRs{1,
                Quantity::Rs,
                "Maximum DC Resistance:",
                "Maximum allowable dc resistance.  Enter 0.0 if not applicable",
                "Ohms (Optional)",
                kNone,
                kF2,
                kTypingNumber,
                kAcceptedNumber,
                "Rs"};
constexpr F kTa{8,
                Quantity::Ta,
                "Temperature:",
                "Abient temperature used in calculating wire resistance",
                "Degrees C",
                kNone,
                EntryFormat::Fixed1,
                kTypingSignedNumber,  // the temperature may be negative
                kAcceptedSignedNumber,
                "Ta"};
constexpr F kStack{9,
                   Quantity::Stack,
                   "Stacked Cores:",
                   "Number of cores to be stacked.  Minimum = 1",
                   "",
                   kNone,
                   EntryFormat::Compact,
                   kTypingNumber,
                   kAcceptedFraction,
                   "stack"};
constexpr F kStrands{10,
                     Quantity::Strands,
                     "Wire Strands:",
                     "Number of parallel connected magnet wires to use",
                     "",
                     kNone,
                     EntryFormat::Count,
                     kTypingNumber,
                     kAcceptedCount,
                     "strands"};

// A plain number of field `k`.
constexpr F number(int k, Quantity q, const char* label, const char* hint, const char* unit,
                   const char* option) {
  return F{k, q, label, hint, unit, kNone, kF2, kTypingNumber, kAcceptedNumber, option};
}

constexpr const char* kPwmHint = "Switchmode PWM frequency";
constexpr F kOnVoltage = number(
    5, Quantity::Von, "Switch Mode Inductor ON Voltage:", "Switch Mode Inductor ON voltage", "Volts", "Von");
constexpr F kOffVoltage =
    number(6, Quantity::Voff, "Switch Mode Inductor OFF Voltage:", "Switch Mode Inductor OFF voltage",
           "Volts", "Voff");
constexpr F kPwmFrequency = number(7, Quantity::fk, "Frequency:", kPwmHint, "kHertz", "f");

constexpr F kDcBiased[] = {
    kL1,
    kRs,
    number(2, Quantity::I1, "Maximum Current:", "Maximum peak current for switchmode operation", "Amperes",
           "I1"),
    kOnVoltage,
    kOffVoltage,
    kPwmFrequency,
    kTa,
    kStack,
    kStrands,
};

constexpr F kCtrlSwing[] = {
    kL1,
    kRs,
    number(2, Quantity::I1, "Maximum Current:", "Maximum peak current for switchmode operation", "Amperes",
           "I1"),
    {3, Quantity::L2, "Inductance at Minimum Current:", "Inductance at the Minimum Current below",
     "micro Henries", kMicro, kF2, kTypingNumber, kAcceptedNumber, "L2"},
    number(4, Quantity::I2, "Minimum Current:", "Minimum average operating current for Swinging Inductor",
           "Amperes", "I2"),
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
           "Amperes", "I1"),
    number(5, Quantity::Vpfc2, "Peak Regulator Input voltage:", "Peak AC voltage at Regulator Input", "Volts",
           "Vpfc2"),
    number(6, Quantity::Vpfc1, "Regulator DC Output voltage:", "DC voltage at Boost Regulator Output",
           "Volts", "Vpfc1"),
    kPwmFrequency,
    kTa,
    kStack,
    kStrands,
};

constexpr F kAcInductor[] = {
    kL1,
    kRs,
    number(2, Quantity::I1rms, "Maximum Current:", "Maximum AC operating current, for Inductance above",
           "Amperes rms", "I1"),
    {3, Quantity::L2, "Inductance at Minimum Current:", "Inductance at the Minimum Current indicated below",
     "micro Henries", kMicro, kF2, kTypingNumber, kAcceptedNumber, "L2"},
    number(4, Quantity::I2rms, "Minimum Current:", "Minimum AC current for Inductance above", "Amperes rms",
           "I2"),
    number(7, Quantity::fHz, "Frequency:", "AC Sinewave Operating Frequency", "Hertz", "f"),
    kTa,
    kStack,
    kStrands,
};

// The frequency follows from L, I and V: the screen computes it, no option sets it.
constexpr F kResonant[] = {
    kL1,
    kRs,
    number(2, Quantity::Ipk, "Peak inductor current:", "Peak AC sinewave inductor current", "Amperes", "I1"),
    number(3, Quantity::Vpk, "Peak inductor voltage:", "Peak AC sinewave inductor voltage", "Volts", "Vpk"),
    number(7, Quantity::fk, "Frequency:",
           "This value is calculated from the Specified voltage, current, and inductance and CANNOT BE "
           "CHANGED HERE.",
           "kHertz", nullptr),
    kTa,
    kStack,
    kStrands,
};

constexpr F kSharedOnly[] = {kL1, kRs, kTa, kStack, kStrands};

// --- the analysis screen

using O = OperatingFieldInfo;
constexpr O kTemperature{8, Quantity::Ta, EntryFormat::Fixed1, "Ta", nullptr};

constexpr O kSwitchmodeOperating[] = {
    {4, Quantity::I1, kF2, "I1", nullptr},
    {5, Quantity::Von, kF2, "Von", nullptr},
    {6, Quantity::Voff, kF2, "Voff", nullptr},
    {7, Quantity::fk, EntryFormat::Fixed1, "f", nullptr},
    kTemperature,
};
constexpr O kPfcOperating[] = {
    {4, Quantity::I1, kF2, "I1", nullptr},
    {5, Quantity::Vpfc2, kF2, "Vpfc2", nullptr},
    {6, Quantity::Vpfc1, kF2, "Vpfc1", nullptr},
    {7, Quantity::fk, EntryFormat::Fixed1, "f", nullptr},
    kTemperature,
};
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

float entryToValue(EntryScale scale, float entry) {
  return scale == EntryScale::MicroToMilli ? entry * 0.001f : entry;
}

float valueToEntry(EntryScale scale, float value) {
  return scale == EntryScale::MicroToMilli ? value * 1000.0f : value;
}

std::string formatEntry(EntryFormat format, double value) {
  switch (format) {
    case EntryFormat::Fixed1:
      return cformat("%6.1f", value);
    case EntryFormat::Compact:
      return trimFormat(static_cast<float>(value));
    case EntryFormat::Count:
      return cformat("%2d", static_cast<int>(value));
    case EntryFormat::Fixed2:
    default:
      return cformat("%6.2f", value);
  }
}

const QuantityInfo& quantityInfo(Quantity quantity) {
  return kQuantities[static_cast<std::size_t>(quantity)];
}

const char* quantityKey(Quantity quantity) { return quantityInfo(quantity).key; }

bool isNeededOperatingValue(Quantity quantity) {
  switch (quantity) {
    case Quantity::I1:
    case Quantity::I1rms:
    case Quantity::Ipk:
    case Quantity::Von:
    case Quantity::Voff:
    case Quantity::Vpfc1:
    case Quantity::Vpfc2:
    case Quantity::fk:
    case Quantity::fHz:
      return true;
    default:
      return false;
  }
}

bool isPositiveOperatingValue(Quantity quantity) {
  switch (quantity) {
    case Quantity::Von:
    case Quantity::Voff:
    case Quantity::Vpfc1:
    case Quantity::Vpfc2:
    case Quantity::fk:
    case Quantity::fHz:
      return true;
    default:
      return false;
  }
}

std::optional<Quantity> quantityOfKey(std::string_view key) {
  for (const QuantityInfo& info : kQuantities)
    if (key == info.key) return info.quantity;
  return std::nullopt;
}

float* recordValue(RequirementRecord& record, Quantity quantity) {
  float R::*member = quantityInfo(quantity).member;
  return member != nullptr ? &(record.*member) : nullptr;
}

const float* recordValue(const RequirementRecord& record, Quantity quantity) {
  float R::*member = quantityInfo(quantity).member;
  return member != nullptr ? &(record.*member) : nullptr;
}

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
  return kSharedOnly;
}

const RequirementFieldInfo* requirementField(Application application, int field) {
  for (const RequirementFieldInfo& f : requirementFields(application))
    if (f.field == field) return &f;
  return nullptr;
}

const RequirementFieldInfo* requirementFieldOf(Application application, Quantity quantity) {
  for (const RequirementFieldInfo& f : requirementFields(application))
    if (f.quantity == quantity) return &f;
  return nullptr;
}

const RequirementFieldInfo* requirementFieldOfOption(Application application, std::string_view option) {
  for (const RequirementFieldInfo& f : requirementFields(application))
    if (f.option != nullptr && option == f.option) return &f;
  return nullptr;
}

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
  for (const OperatingFieldInfo& f : operatingFields(application))
    if (name == f.option || (f.alias != nullptr && name == f.alias)) return &f;
  return nullptr;
}

std::span<const OptionHelp> designOptionHelp() { return kDesignOptionHelp; }

std::span<const OptionHelp> analysisOptionHelp() { return kAnalysisOptionHelp; }

}  // namespace velquor
