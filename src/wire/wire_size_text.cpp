// SPDX-License-Identifier: MIT
#include "wire/wire_size_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "util/aught_text.h"
#include "util/cformat.h"
#include "util/fixed_text.h"
#include "util/number_text.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

constexpr int kLargestAwgRun = 4;  // "0000" is 4/0, the largest AWG size

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const char* unitText(std::uint8_t standard) {
  switch (standard) {
    case kGaugeMetric:
      return "mm";
    case kGaugeSwg:
      return "SWG";
    default:
      return "AWG";
  }
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<float> slashAughtSize(std::string_view text) {
  std::string_view t = trimmed(text);
  if (!t.empty() && t.front() == '#') t = trimmed(t.substr(1));
  if (t.size() >= 3 && t.substr(t.size() - 3) == "AWG") t = trimmed(t.substr(0, t.size() - 3));
  if (t.size() != 3 || t[1] != '/' || t[2] != '0' || t[0] < '1' || t[0] > '0' + kLargestAwgRun)
    return std::nullopt;
  return 1.0f - static_cast<float>(t[0] - '0');
}

std::optional<float> aughtSizeOfText(std::string_view text) {
  if (const std::optional<float> slash = slashAughtSize(text)) return slash;
  const std::string_view t = trimmed(text);
  if (t.empty() || t.size() > static_cast<std::size_t>(kLargestAwgRun) ||
      t.find_first_not_of('0') != std::string_view::npos)
    return std::nullopt;
  return 1.0f - static_cast<float>(t.size());
}

namespace {

// The shown refusal of a text that names no wire.
void refuse(WireSizeReading& r, MessageService& messages) {
  r.refused = true;
  messages.show("DATA ENTRY ERROR", "Invalid Wire Size");
}

// Foil or strip: number, one or more x, number. The x run is matched but not
// stored, so no text length can overrun a buffer.
bool readFoil(WireSizeReading& r) {
  if (!contains(r.text, "x")) return false;
  float a = 0;
  float b = 0;
  // Infinite dimensions ("1e99 x 1") are no foil; the size check rejects them.
  if (std::sscanf(r.text.c_str(), "%f %*[x] %f", &a, &b) != 2 || !std::isfinite(a) || !std::isfinite(b))
    return false;
  r.first = a;
  r.second = b;
  r.kind = a >= 0.01f ? kConductorStrip : kConductorFoil;
  r.text = cformat("%5.3f x %5.3f %s", static_cast<double>(a), static_cast<double>(b), "Cu");
  return true;
}

// "4/0" is the usual name of 0000: an AWG size, whatever the standard in
// force. Any other slash ("5/0", "1/2") names no size; read as a number it
// would be another wire.
bool readSlashed(WireSizeReading& r, MessageService& messages) {
  if (const std::optional<float> aught = slashAughtSize(r.text)) {
    r.standard = kGaugeAwg;
    r.size = *aught;
    r.text = cformat("#%s AWG", std::string(static_cast<std::size_t>(aughtZeroCount(r.size)), '0').c_str());
    return true;
  }
  if (!contains(r.text, "/")) return false;
  r.size = NAN;
  refuse(r, messages);
  return true;
}

// Single letters choose the standard, in this order of precedence.
std::uint8_t standardOfLetters(const std::string& text, std::uint8_t inForce) {
  if (contains(text, "S")) return kGaugeSwg;
  if (contains(text, "m")) return kGaugeMetric;
  if (contains(text, "A")) return kGaugeAwg;
  return inForce;
}

// The size number and its text as typed, for what the float no longer
// tells: a hexadecimal text, a value below the float range ("1e-400" reads
// as 0), the length of a run of zeros.
struct TypedNumber {
  float value = 0;
  std::string text;
};

// "#22" style texts must begin with the #; otherwise the number leads.
std::optional<TypedNumber> leadingNumber(const std::string& text) {
  TypedNumber number;
  int end = 0;
  const bool hashed = contains(text, "#");
  const int items = hashed ? std::sscanf(text.c_str(), "%*[#] %f%n", &number.value, &end)
                           : std::sscanf(text.c_str(), "%f%n", &number.value, &end);
  if (items != 1) return std::nullopt;
  std::size_t start = text.find_first_not_of(hashed ? "# \t\n\v\f\r" : " \t\n\v\f\r");
  if (start == std::string::npos || start > static_cast<std::size_t>(end))
    start = static_cast<std::size_t>(end);
  number.text = text.substr(start, static_cast<std::size_t>(end) - start);
  return number;
}

bool isAwg(std::uint8_t standard) { return standard != kGaugeMetric && standard != kGaugeSwg; }

bool isZeroRun(const std::string& number) {
  return !number.empty() && number.find_first_not_of('0') == std::string::npos;
}

// Non-finite sizes ("nan", "1e99") name no wire and cannot be written as a
// size, so they are refused like the sizes past the ends of the tables.
bool beyondTables(float size, std::uint8_t standard) {
  return !std::isfinite(size) || (isAwg(standard) && size > kFinestAwgGage) ||
         (standard == kGaugeMetric && size < kFinestMetricMm) ||
         (standard == kGaugeSwg && std::fabs(size) >= 2147483648.0f);
}

// A size the tables do not hold reads as none: a number not plain
// ("0x1A", "1e-400"), a run of more than four zeros ("00000"), or an AWG
// size between the aught sizes and 1 ("0.000001", which holds a run of
// zeros but is no aught size).
bool namesNoSize(const TypedNumber& number, std::uint8_t standard) {
  if (!readPlainNumber(number.text)) return true;
  if (!isAwg(standard) || number.value >= 1.0f) return false;
  return isZeroRun(number.text) ? number.text.size() > static_cast<std::size_t>(kLargestAwgRun)
                                : number.value != std::trunc(number.value);
}

// The size as the tables write it; none where the typed text stays.
std::optional<std::string> sizeText(float size, std::uint8_t standard) {
  const char* unit = unitText(standard);
  if (standard == kGaugeMetric) return cformat("%5.2f %s", static_cast<double>(size), unit);
  if (!isAwg(standard) || size > 0) return cformat("#%3d %s", static_cast<int>(size), unit);
  // 1/0 to 4/0 are written as runs of one to four zeros. Sizes beyond 4/0
  // are refused by the form afterwards; they keep the text as typed rather
  // than grow an endless run of zeros. The run is counted as a float first:
  // a size such as -1e30 has no int.
  if (1.0f - size > static_cast<float>(kLargestAwgRun)) return std::nullopt;
  return cformat("#%s %s", std::string(static_cast<std::size_t>(aughtZeroCount(size)), '0').c_str(), unit);
}

}  // namespace

WireSizeReading readWireSize(std::string_view typed, std::uint8_t standardInForce, float sizeInForce,
                             MessageService& messages) {
  WireSizeReading r;
  r.text = std::string(typed);
  r.standard = standardInForce;
  r.size = sizeInForce;
  if (readFoil(r) || readSlashed(r, messages)) return r;
  r.standard = standardOfLetters(r.text, r.standard);
  const std::optional<TypedNumber> number = leadingNumber(r.text);
  if (!number) return r;  // no number: size and text stay as they were
  r.size = number->value;
  if (beyondTables(number->value, r.standard)) {
    refuse(r, messages);
    return r;
  }
  if (namesNoSize(*number, r.standard)) {
    r.size = NAN;
    refuse(r, messages);
    return r;
  }
  // A run of zeros is an aught size: 0 is 1/0, 00 is 2/0, 000 is 3/0, 0000 is 4/0.
  if (isAwg(r.standard) && isZeroRun(number->text)) r.size = 1.0f - static_cast<float>(number->text.size());
  if (const std::optional<std::string> text = sizeText(r.size, r.standard)) r.text = *text;
  return r;
}

}  // namespace velquor
