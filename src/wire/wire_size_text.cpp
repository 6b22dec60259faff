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

WireSizeReading readWireSize(std::string_view typed, std::uint8_t standardInForce, float sizeInForce,
                             MessageService& messages) {
  WireSizeReading r;
  r.text = std::string(typed);
  r.standard = standardInForce;
  r.size = sizeInForce;
  std::string& text = r.text;
  // Foil or strip: number, one or more x, number. The x run is matched but not
  // stored, so no text length can overrun a buffer.
  if (contains(text, "x")) {
    float a = 0;
    float b = 0;
    // Infinite dimensions ("1e99 x 1") are no foil; the size check below rejects them.
    if (std::sscanf(text.c_str(), "%f %*[x] %f", &a, &b) == 2 && std::isfinite(a) && std::isfinite(b)) {
      r.first = a;
      r.second = b;
      r.kind = a >= 0.01f ? kConductorStrip : kConductorFoil;
      text = cformat("%5.3f x %5.3f %s", static_cast<double>(a), static_cast<double>(b), "Cu");
      return r;
    }
  }

  // "4/0" is the usual name of 0000: an AWG size, whatever the standard in force.
  if (const std::optional<float> aught = slashAughtSize(text)) {
    r.standard = kGaugeAwg;
    r.size = *aught;
    text = cformat("#%s AWG", std::string(static_cast<std::size_t>(aughtZeroCount(r.size)), '0').c_str());
    return r;
  }
  // Any other slash ("5/0", "1/2") names no size; read as a number it would be another wire.
  if (contains(text, "/")) {
    r.size = NAN;
    r.refused = true;
    messages.show("DATA ENTRY ERROR", "Invalid Wire Size");
    return r;
  }
  // Single letters choose the standard, in this order of precedence.
  std::uint8_t standard = r.standard;
  if (contains(text, "S")) {
    standard = kGaugeSwg;
  } else if (contains(text, "m")) {
    standard = kGaugeMetric;
  } else if (contains(text, "A")) {
    standard = kGaugeAwg;
  }
  r.standard = standard;
  const char* unit = unitText(standard);

  // "#22" style texts must begin with the #; otherwise the number leads.
  float read = 0;
  int end = 0;
  const bool hashed = contains(text, "#");
  const int items = hashed ? std::sscanf(text.c_str(), "%*[#] %f%n", &read, &end)
                           : std::sscanf(text.c_str(), "%f%n", &read, &end);
  if (items != 1) return r;  // no number: size and text stay as they were
  float size = read;
  r.size = size;
  // The number as typed, for what the float no longer tells: a hexadecimal
  // text, a value below the float range ("1e-400" reads as 0), the length of
  // a run of zeros.
  std::size_t start = text.find_first_not_of(hashed ? "# \t\n\v\f\r" : " \t\n\v\f\r");
  if (start == std::string::npos || start > static_cast<std::size_t>(end))
    start = static_cast<std::size_t>(end);
  const std::string number = text.substr(start, static_cast<std::size_t>(end) - start);

  // Non-finite sizes ("nan", "1e99") name no wire and cannot be written as a
  // size, so they are refused like the sizes past the ends of the tables.
  const bool awg = standard != kGaugeMetric && standard != kGaugeSwg;
  const bool invalid = !std::isfinite(size) || (awg && size > kFinestAwgGage) ||
                       (standard == kGaugeMetric && size < kFinestMetricMm) ||
                       (standard == kGaugeSwg && std::fabs(size) >= 2147483648.0f);
  if (invalid) {
    r.refused = true;
    messages.show("DATA ENTRY ERROR", "Invalid Wire Size");
    return r;
  }
  // A size the tables do not hold reads as none: a number not plain
  // ("0x1A", "1e-400"), a run of more than four zeros ("00000"), or an AWG
  // size between the aught sizes and 1 ("0.000001", which holds a run of
  // zeros but is no aught size).
  const bool zeroRun = !number.empty() && number.find_first_not_of('0') == std::string::npos;
  const bool noSuchSize =
      !readPlainNumber(number) ||
      (awg && size < 1.0f &&
       (zeroRun ? number.size() > static_cast<std::size_t>(kLargestAwgRun) : size != std::trunc(size)));
  if (noSuchSize) {
    r.size = NAN;
    r.refused = true;
    messages.show("DATA ENTRY ERROR", "Invalid Wire Size");
    return r;
  }

  // A run of zeros is an aught size: 0 is 1/0, 00 is 2/0, 000 is 3/0, 0000 is 4/0.
  if (awg && zeroRun) size = 1.0f - static_cast<float>(number.size());
  r.size = size;

  if (standard == kGaugeMetric) {
    text = cformat("%5.2f %s", static_cast<double>(size), unit);
  } else if (!awg || size > 0) {
    text = cformat("#%3d %s", static_cast<int>(size), unit);
  } else {
    // 1/0 to 4/0 are written as runs of one to four zeros. Sizes beyond 4/0
    // are refused by the form afterwards; they keep the text as typed rather
    // than grow an endless run of zeros. The run is counted as a float first:
    // a size such as -1e30 has no int.
    if (1.0f - size > static_cast<float>(kLargestAwgRun)) return r;
    text = cformat("#%s %s", std::string(static_cast<std::size_t>(aughtZeroCount(size)), '0').c_str(), unit);
  }
  return r;
}

}  // namespace velquor
