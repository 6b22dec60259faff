// SPDX-License-Identifier: MIT
// The requirement vocabulary: every quantity an inductor requirement or an
// analysis operating point is made of, its record member and its key, and per
// application the entry fields that ask for it: which field, with which
// label, hint and unit label, how the typed number becomes the record's
// value, which characters the field takes, and the command-line option that
// fills it. The requirements screen, the analysis screen and the command line
// all read these tables, so a new quantity is added here once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design/requirement_record.h"
#include "model/application.h"

namespace velquor {

enum class Quantity : std::uint8_t {
  L1,
  L2,
  I1,
  I2,
  I1rms,
  I2rms,
  Ipk,
  fHz,
  fk,
  Rs,
  Ta,
  Von,
  Voff,
  Vpk,
  Vpfc1,
  Vpfc2,
  Stack,    // construction: stacked cores, a count that may be fractional
  Strands,  // construction: parallel wire strands, a whole count
};
inline constexpr int kQuantityCount = 18;

// How the number typed into a field becomes the value the record holds.
// Inductances are typed in microhenries and kept in millihenries.
enum class EntryScale : std::uint8_t { None, MicroToMilli };

// The two directions of that conversion; every requirement value that moves
// between a text and the record goes through these.
float entryToValue(EntryScale scale, float entry);
float valueToEntry(EntryScale scale, float value);

// How a field's text is written from its value.
enum class EntryFormat : std::uint8_t {
  Fixed2,   // "%6.2f"
  Fixed1,   // "%6.1f"
  Compact,  // trimFormat: a whole number without decimals
  Count,    // "%2d"
};
std::string formatEntry(EntryFormat format, double value);

// Characters of the requirement entries: what the key filter lets stay while
// typing, and what OK accepts (blanks of the padded texts included).
inline constexpr const char* kTypingNumber = ".0123456789";
inline constexpr const char* kTypingSignedNumber = "-.0123456789";
inline constexpr const char* kAcceptedNumber = " .0123456789";
inline constexpr const char* kAcceptedSignedNumber = " -.0123456789";
inline constexpr const char* kAcceptedFraction = ".0123456789";
inline constexpr const char* kAcceptedCount = " 0123456789";

// One quantity: its stable key (the name in files and on the command line)
// and where the requirement record holds it (null for the construction
// counts, which the form keeps apart).
struct QuantityInfo {
  Quantity quantity;
  const char* key;
  const char* valueUnit;  // unit of the record's value
  float RequirementRecord::*member;
};

const QuantityInfo& quantityInfo(Quantity quantity);
const char* quantityKey(Quantity quantity);
std::optional<Quantity> quantityOfKey(std::string_view key);

// The record's value of `quantity`; null for Stack and Strands.
float* recordValue(RequirementRecord& record, Quantity quantity);
const float* recordValue(const RequirementRecord& record, Quantity quantity);

// Whether the design and the analysis compute with `quantity` only when it
// is given: the currents, the switching voltages, the PFC voltages and the
// frequency. Without them the losses would be computed at 0 V or 0 Hz. The
// resistance limit, the ambient temperature (it has its stated default),
// the second inductance point and the construction counts are not.
// The resonant peak voltage is not either: the resonant design reports its
// absence itself, and the resonant analysis computes from the frequency.
bool isNeededOperatingValue(Quantity quantity);

// Whether a value of `quantity` must be above 0 for the design or the
// analysis to mean anything: the switching voltages (no ripple, no AC flux
// and no core loss without them), the PFC voltages and the switching and line
// frequencies. The currents have checks of their own; the resistance limit
// (0 is no limit), the temperature and the second inductance point are not
// limited so. The resonant design also needs its peak voltage above 0, since
// its frequency follows from it.
bool isPositiveOperatingValue(Quantity quantity);

// One entry field of the requirements screen for one application.
struct RequirementFieldInfo {
  int field;  // Param number, 0 .. 10
  Quantity quantity;
  const char* label;
  const char* hint;
  const char* unit;  // caption of the unit label
  EntryScale scale;
  EntryFormat format;
  const char* typing;    // characters the key filter keeps while typing
  const char* accepted;  // characters OK accepts
  const char* option;    // command-line option, or null when the field is computed
};

// The fields `application` shows, in field order; a field not listed is
// hidden. Applications that no screen starts ask only for the fields every
// application shares (inductance, resistance, temperature, construction).
std::span<const RequirementFieldInfo> requirementFields(Application application);
// The field `field` of `application`, or null when that application hides it.
const RequirementFieldInfo* requirementField(Application application, int field);
// The field of `application` that holds `quantity`, or null.
const RequirementFieldInfo* requirementFieldOf(Application application, Quantity quantity);
// The field of `application` that the command-line option `option` fills, or null.
const RequirementFieldInfo* requirementFieldOfOption(Application application, std::string_view option);

// One operating value of the analysis screen for one application.
struct OperatingFieldInfo {
  int row;  // Param number of the analysis input form
  Quantity quantity;
  EntryFormat format;
  const char* option;  // command-line option
  const char* alias;   // a second name the command line takes, or null
};

std::span<const OperatingFieldInfo> operatingFields(Application application);
// The operating value of `application` that the option or its alias `name` fills, or null.
const OperatingFieldInfo* operatingFieldOfOption(Application application, std::string_view name);

// The command-line options of the requirement values with their help, in the
// order the help lists them: those of `velquor design` and of `velquor analyze`.
struct OptionHelp {
  const char* option;
  const char* help;
};
std::span<const OptionHelp> designOptionHelp();
std::span<const OptionHelp> analysisOptionHelp();

}  // namespace velquor
