// SPDX-License-Identifier: MIT
// Every field of a design row by name, with its unit, so each output that
// writes a row (design, batch, sweep, log, session) writes each field the
// same way, under the same key, in the same unit; a field added here is in
// all of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/design_row.h"

namespace velquor {

// The range a reader accepts for each field: what any design or analysis
// can hold. No field is negative but the wire's gauge (the aught sizes are
// 0 to -3); a file that says otherwise was not written by this program.
inline constexpr double kFieldHighest = 3.0e38;

enum class RowFieldKind : std::uint8_t {
  Number,  // a float of the row, written in its SI unit
  Whole,   // a count or a code
  Text,
};

struct DesignRowField {
  const char* key;      // the JSON key, and the CSV heading with the unit
  const char* unit;     // SI spelling of machine output: "W", "m", "1", "text"
  const char* meaning;  // what the schemas and the README say of it
  RowFieldKind kind = RowFieldKind::Number;
  float DesignRow::*member = nullptr;  // a stored float; none for a field worked out of others
  double scale = 1;                    // SI value = stored value × scale
  double lowest = 0;                   // the stored value's range, as a reader checks it
  double highest = kFieldHighest;
  // A value worked out of the row (text, code or number); none where the
  // field does not apply (a metric wire has no gauge number).
  std::optional<double> (*number)(const DesignRow&) = nullptr;
  std::string (*text)(const DesignRow&) = nullptr;
  bool stored = true;  // a log keeps it and reads it back; false for a value worked out of others
  // 0 means the application has no such value: written as none (null, an
  // empty CSV cell), read back as 0.
  bool noneAtZero = false;
};

// The fields of a row in output order: the CSV columns and the JSON keys.
const std::vector<DesignRowField>& designRowFields();
const DesignRowField* designRowField(const std::string& key);

// "coreLoss (W)"; a text, a flag or a pure number has no unit in its heading.
std::string machineCsvHeading(const std::string& key, const std::string& unit);
std::string designRowCsvHeading(const DesignRowField& field);

// The value of a Number field in its SI unit, as the float nearest the
// stored value times the scale; none where it does not apply or is not
// finite.
std::optional<float> designRowNumber(const DesignRow& row, const DesignRowField& field);
// A Whole field's value.
std::int64_t designRowWhole(const DesignRow& row, const DesignRowField& field);
// A Text field's text.
std::string designRowText(const DesignRow& row, const DesignRowField& field);

// The JSON text of a Number or Whole field: the shortest text that reads
// back as the same float, "null" where none applies.
std::string designRowNumberText(const DesignRow& row, const DesignRowField& field);
// The CSV cell of any field: the same number text, empty where none
// applies, a text quoted as CSV needs.
std::string designRowCsvCell(const DesignRow& row, const DesignRowField& field);

// The stored float whose SI value (stored × scale, to float) is `si`, the
// one nearest si / scale where several are; false when none is finite.
bool storedOfSi(double si, double scale, float& stored);

// The fields of the wire record a log keeps, in SI units.
struct WireRecordField {
  const char* key;
  const char* unit;
  const char* meaning;
  float WireRecord::*member;
  double scale = 1;
  double lowest = 0;
  double highest = kFieldHighest;
};
const std::vector<WireRecordField>& wireRecordFields();

// The float fields of a row as the first version of the log and session
// files kept them, in the program's own units (kHz, mW, inch, foot, cm²),
// for reading those files.
struct DesignRowFloatField {
  const char* name;  // key in files, the member's name
  const char* unit;  // "" for a count or a ratio
  float DesignRow::*member;
  double lowest = 0;
  double highest = kFieldHighest;
  bool addedLater = false;  // kept since after the first files were written: an older file lacks it
};
const std::vector<DesignRowFloatField>& designRowFloatFields();

struct WireFloatField {
  const char* name;
  const char* unit;
  float WireRecord::*member;
  double lowest = 0;
  double highest = kFieldHighest;
};
const std::vector<WireFloatField>& wireFloatFields();

}  // namespace velquor
