// SPDX-License-Identifier: MIT
#include "catalog/part_number.h"

#include <climits>
#include <cstddef>

namespace velquor {

namespace {

// A cursor over the text; every step checks the end, so no reader can run past it.
struct Cursor {
  std::string_view text;
  std::size_t at = 0;

  bool done() const { return at >= text.size(); }
  char peek() const { return done() ? '\0' : text[at]; }

  // The " " directive: any run of white space, possibly none.
  void skipBlanks() {
    while (!done()) {
      const char c = text[at];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') break;
      ++at;
    }
  }
  bool literal(char c) {
    if (peek() != c || done()) return false;
    ++at;
    return true;
  }
  // %18[letters]: at least one letter, at most kFamilyTextMax.
  bool familyRun(char (&out)[kFamilyTextMax + 1]) {
    int n = 0;
    while (n < kFamilyTextMax && !done() && isFamilyLetter(text[at])) out[n++] = text[at++];
    out[n] = '\0';
    return n > 0;
  }
  // %d: blanks, optional sign, at least one digit; saturates at the int range.
  bool integer(int& value) {
    skipBlanks();
    std::size_t p = at;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
      negative = text[p] == '-';
      ++p;
    }
    if (p >= text.size() || text[p] < '0' || text[p] > '9') return false;
    long long magnitude = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
      if (magnitude <= static_cast<long long>(INT_MAX) + 1) magnitude = magnitude * 10 + (text[p] - '0');
      ++p;
    }
    at = p;
    if (negative) {
      value = magnitude > static_cast<long long>(INT_MAX) + 1 ? INT_MIN : static_cast<int>(-magnitude);
    } else {
      value = magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
    }
    return true;
  }
  // %31[0-9-] (withDash) or %31[0-9]: at least one character of the set.
  bool digitRun(bool withDash) {
    std::size_t n = 0;
    while (n < 31 && !done() && ((text[at] >= '0' && text[at] <= '9') || (withDash && text[at] == '-'))) {
      ++at;
      ++n;
    }
    return n > 0;
  }
};

}  // namespace

bool isFamilyLetter(char c) { return c == 'Q' || c == 'A' || c == 'B' || c == 'C' || c == 'D' || c == 'E'; }

CoreShape partNumberShape(std::string_view partNumber) {
  if (!partNumber.empty() && partNumber[0] == 'E' && (partNumber.size() < 2 || partNumber[1] != 'E')) {
    return CoreShape::ECore;
  }
  return CoreShape::Toroid;
}

std::string_view withoutECorePrefix(std::string_view partNumber) {
  return partNumberShape(partNumber) == CoreShape::ECore ? partNumber.substr(1) : partNumber;
}

ToroidReading readToroidPartNumber(std::string_view text) {
  ToroidReading reading;
  Cursor in{text};
  if (!in.familyRun(reading.family)) return reading;
  reading.fields = 1;
  in.skipBlanks();
  if (!in.literal('-') || !in.integer(reading.first)) return reading;
  reading.fields = 2;
  in.skipBlanks();
  if (!in.literal('-') || !in.integer(reading.second)) return reading;
  reading.fields = 3;
  return reading;
}

ToroidReading readECorePartNumber(std::string_view text) {
  if (text.empty() || text[0] != 'E') return ToroidReading{};
  return readToroidPartNumber(text.substr(1));
}

LookupKey readLookupKey(std::string_view text) {
  LookupKey key;
  Cursor in{text};
  if (!in.familyRun(key.family)) return key;
  key.fields = 1;
  in.skipBlanks();
  if (!in.literal('-')) return key;
  in.skipBlanks();
  if (in.digitRun(true)) key.fields = 2;
  return key;
}

LookupKey readFamilyField(std::string_view text) {
  LookupKey key;
  Cursor in{text};
  if (!in.familyRun(key.family)) return key;
  key.fields = 1;
  if (in.literal('-') && in.digitRun(false)) key.fields = 2;
  return key;
}

ECoreReading readECoreRow(std::string_view partNumber) {
  ECoreReading reading;
  if (partNumber.size() < 2) return reading;
  Cursor in{partNumber.substr(1)};
  if (!in.familyRun(reading.family)) return reading;
  reading.fields = 1;
  if (in.literal('-') && in.integer(reading.sizeNumber)) reading.fields = 2;
  return reading;
}

bool readIntegerAt(std::string_view text, std::size_t offset, int& value) {
  if (offset >= text.size()) return false;
  Cursor in{text.substr(offset)};
  return in.integer(value);
}

}  // namespace velquor
