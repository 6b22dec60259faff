// SPDX-License-Identifier: MIT
// The requirement vocabulary: every quantity an inductor requirement or an
// analysis operating point is made of, with its key, its dimension, its units
// (as typed into a field, as the record keeps it, as the requirement line
// writes it), its range and its label on the requirement line; per
// application the entry fields that ask for it (which field, with which label
// and hint, which characters the field takes, the command-line option that
// fills it) and the items of the requirement line. The requirements screen,
// the analysis screen, the command line, the requirement line's writer and
// reader and the session and log readers all read these tables, so a new
// quantity is added here once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design/requirement_record.h"
#include "model/application.h"

namespace velquor {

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

// What a quantity measures.
enum class Dimension : std::uint8_t {
  Inductance,
  Current,
  Frequency,
  Resistance,
  Temperature,
  Voltage,
  Count
};
const char* dimensionName(Dimension dimension);  // "inductance", ...

// How the requirement line writes a value.
enum class LineNotation : std::uint8_t {
  Engineering,  // four digits and a prefixed unit: "470.0 uH", "2.000 A rms"
  Plain,        // the shortest %g text, then the unit after a blank when there is one: "100 k", "12"
};

// The units of a quantity. A typed number becomes the record's value through
// `scale`; the record's value times `linePerValue` is the requirement line's
// number, and a number read from a line times `valuePerLine` is the record's
// value again.
struct QuantityUnits {
  Dimension dimension;
  const char* typed;      // unit of the number typed into a field ("uH")
  const char* unitLabel;  // caption of the field's unit label on the requirements screen
  EntryScale scale;
  const char* value;  // unit of the record's value ("mH")
  const char* line;   // unit on the requirement line ("H", prefixed there; "k" for kHz; "" for none)
  LineNotation notation;
  float linePerValue;
  double valuePerLine;
};

// What the design and the analysis ask of a value, as the rules of its
// quantity: isNeededOperatingValue, isPositiveOperatingValue and
// mayBeLeftEmpty below say why.
inline constexpr std::uint8_t kNoRule = 0;
inline constexpr std::uint8_t kNeeded = 1;
inline constexpr std::uint8_t kPositive = 2;
inline constexpr std::uint8_t kMayBeEmpty = 4;

// One quantity: its stable key (the name in files and on the command line),
// its units, the range of its value in the record's unit (what a file may
// hold and OK accepts), its label on the requirement line, and where the
// requirement record holds it (null for the construction counts, which the
// form keeps apart and the construction line writes), and the rules its value
// follows.
struct QuantityInfo {
  Quantity quantity;
  const char* key;
  QuantityUnits units;
  double lowest;
  double highest;
  const char* lineLabel;  // null for the construction counts
  float RequirementRecord::*member;
  std::uint8_t rules;
};

const QuantityInfo& quantityInfo(Quantity quantity);
const char* quantityKey(Quantity quantity);
std::optional<Quantity> quantityOfKey(std::string_view key);

// A typed number of `quantity` as the record keeps it, and back.
float typedToValue(Quantity quantity, float typed);
float valueToTyped(Quantity quantity, float value);

// Whether the record's value `value` lies in the range of `quantity`, and
// the range as messages name it: "0 to 1e+06 mH", or in the typed unit
// "0 to 1e+09 uH".
bool isInRange(Quantity quantity, double value);
std::string rangeText(Quantity quantity);
std::string typedRangeText(Quantity quantity);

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

// Whether 0 means none for `quantity` (no resistance limit, no second point
// of an AC inductor; a swinging choke's own checks refuse a 0 there), so an
// empty field gives no value rather than an error.
bool mayBeLeftEmpty(Quantity quantity);

// One entry field of the requirements screen for one application; its unit
// label and scale are its quantity's.
struct RequirementFieldInfo {
  int field;  // Param number, 0 .. 10
  Quantity quantity;
  const char* label;
  const char* hint;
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

// One item of an application's requirement line ("L1: 470.0 uH"). The
// swing line writes the frequency's unit into its label ("f k: 100").
struct RequirementLineItem {
  Quantity quantity;
  bool unitInLabel = false;
};

// The requirement line of one application: its code and its items in order;
// a null code for the applications that have none.
struct RequirementLineLayout {
  const char* code;
  std::span<const RequirementLineItem> items;
};
const RequirementLineLayout& requirementLineLayout(Application application);

// An item's label as the line writes it ("L1", "f k"), the text after the
// value's number ("H" after the prefix of an engineering value, " k", " C",
// or nothing), and the value written from the record's value.
std::string lineItemLabel(const RequirementLineItem& item);
std::string lineItemSuffix(const RequirementLineItem& item);
std::string lineItemText(const RequirementLineItem& item, float value);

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
