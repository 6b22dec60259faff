// SPDX-License-Identifier: MIT
#include "files/requirement_file_reader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

#include "design/requirement_fields.h"
#include "files/text_file_reading.h"
#include "util/autoformat.h"
#include "util/cformat.h"
#include "util/local_time.h"
#include "util/number_text.h"

namespace velquor {
namespace {

// The title has to equal a whole trimmed line, while the producer text only has to begin one, so
// anything written after it on that line is accepted.
constexpr const char* kHeaderTitle = "List of Requirements for Various Inductor Designs";
constexpr const char* kHeaderProducer = "Produced by KANDRIX Velquor";

// Carriage returns are stripped with the blanks because linesOf cuts at the newline alone, so a
// file with CR LF endings reads like one with plain newlines. A text of nothing but these
// characters gives an empty string.
std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Empty lines are kept so that an index plus one is the line number reported to the user. "a\n"
// gives "a" and "", and an empty text gives one empty line. The loop runs while start equals the
// size too, which yields that last empty line and still keeps substr within its bounds.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The whole text as a finite number; nothing otherwise.
std::optional<double> wholeNumber(const std::string& text) { return readPlainNumber(trimmed(text)); }

// A number followed by a literal suffix ("100 k", "60 Hz", "25 C").
std::optional<double> numberWithSuffix(const std::string& text, const std::string& suffix) {
  const std::string t = trimmed(text);
  // The size is compared first, because the subtraction is unsigned and would wrap round for a
  // text shorter than its suffix.
  if (t.size() < suffix.size() || t.compare(t.size() - suffix.size(), suffix.size(), suffix) != 0)
    return std::nullopt;
  return wholeNumber(t.substr(0, t.size() - suffix.size()));
}

// An engFormat quantity: "470.0 uH", "1.500 mH", "10.00 A", "3.000 A rms", or "0.0000".
std::optional<double> engineeringValue(const std::string& text, const std::string& unit) {
  const std::string t = trimmed(text);
  // A zero is written without a unit, so it has no blank to split at and would be refused just
  // below. Only this exact spelling passes: "0" alone is not accepted.
  if (t == "0.0000") return 0.0;
  // The number and its prefixed unit are apart: "470.0 uH".
  const std::size_t blank = t.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  const std::optional<double> read = readPlainNumber(std::string_view(t).substr(0, blank));
  if (!read) return std::nullopt;
  const double number = *read;
  std::string rest = trimmed(t.substr(blank));
  // The unit is matched from the end, so what stands before it is the prefix: "uH" with the unit
  // "H" leaves "u", and "A rms" with the unit "A rms" leaves an empty prefix, which counts as 1.
  if (rest.size() < unit.size() || rest.compare(rest.size() - unit.size(), unit.size(), unit) != 0)
    return std::nullopt;
  const std::string prefix = rest.substr(0, rest.size() - unit.size());
  // The short prefixes of engFormat; "p" is read as pico, the one a
  // requirement can reach.
  static const std::map<std::string, double> kPrefixes = {
      {"", 1.0},   {"a", 1e-18}, {"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6},
      {"m", 1e-3}, {"k", 1e3},   {"Meg", 1e6}, {"g", 1e9},   {"t", 1e12}, {"e", 1e18}};
  // The lookup is exact and case-sensitive, so an unknown prefix refuses the value instead of
  // being read as a factor of 1. "470.0 uH" becomes 470.0 * 1e-6 = 0.00047.
  const auto found = kPrefixes.find(prefix);
  if (found == kPrefixes.end()) return std::nullopt;
  const double value = number * found->second;
  // Two finite factors can still overflow a double: 1e300 with the prefix "e" would be 1e318.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// A value beyond a float is infinity, which the reader refuses.
float asFloat(double value) {
  // The test has to come before the cast, since converting a double outside the range of float is
  // undefined behaviour in C++.
  if (!roundsToFiniteFloat(value)) return std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// The "Key: value" items after the application code.
bool splitItems(const std::string& body, std::vector<std::pair<std::string, std::string>>& items,
                std::string& why) {
  // "L1: 470.0 uH, I1: 10.00 A" gives the pairs ("L1", "470.0 uH") and ("I1", "10.00 A"). Items
  // are cut at a comma followed by a blank, and names at the first colon followed by a blank.
  // Values are stored untrimmed because the number readers trim them. An empty body succeeds with
  // no items, which the caller's count check then judges.
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find(", ", start);
    if (end == std::string::npos) end = body.size();
    const std::string item = body.substr(start, end - start);
    const std::size_t colon = item.find(": ");
    if (colon == std::string::npos) {
      why = cformat("\"%s\" is not a \"name: value\" item", item.c_str());
      return false;
    }
    items.emplace_back(trimmed(item.substr(0, colon)), item.substr(colon + 2));
    // For the last item end is the size of the body, so this steps past it and ends the loop.
    start = end + 2;
  }
  return true;
}

// Fields are written into the requirement one by one, so a failure leaves it half filled.
// parseRequirementSummary therefore passes its local copy and not the caller's object.
bool parseConstruction(const std::string& line, AcceptedRequirement& requirement, std::string& why) {
  char shape[4] = {};
  char stack[32] = {};
  char winding[8] = {};
  int strands = 0;
  int used = 0;
  const std::string t = trimmed(line);
  // Each width is one less than its buffer, which leaves room for the terminating null. %n stores
  // how many characters were consumed and does not count towards the 4 conversions; comparing it
  // with the size refuses trailing text. "Shape: T, Stack: 1, Windg: Full, Strands: 1" consumes 43
  // of 43 characters, but with " x" added it would be 43 of 45.
  if (std::sscanf(t.c_str(), "Shape: %3[A-Z], Stack: %31[0-9.], Windg: %7[A-Za-z], Strands: %d%n", shape,
                  stack, winding, &strands, &used) != 4 ||
      static_cast<std::size_t>(used) != t.size()) {
    why = "the construction line (\"Shape: ..., Stack: ..., Windg: ..., Strands: ...\") cannot be read";
    return false;
  }
  const std::string s = shape;
  if (s == "T") {
    requirement.shape = CoreShape::Toroid;
  } else if (s == "E") {
    requirement.shape = CoreShape::ECore;
  } else if (s == "CM") {
    requirement.shape = CoreShape::Composite;
  } else {
    why = cformat("the shape \"%s\" is none of T, E and CM", shape);
    return false;
  }
  // The scan set lets through any run of digits and dots, such as "1.2.3", so whether the text is
  // a number is decided here. The lower limit is anything above 0; only the upper one comes from
  // the quantity table.
  const std::optional<double> stackValue = wholeNumber(stack);
  const QuantityInfo& stackInfo = quantityInfo(Quantity::Stack);
  if (!stackValue || *stackValue <= 0 || *stackValue > stackInfo.highest) {
    why = cformat("the stack \"%s\" is not a count from above 0 to %g", stack, stackInfo.highest);
    return false;
  }
  requirement.stack = asFloat(*stackValue);
  const std::string w = winding;
  // Both spellings are tested before the assignment below, which would otherwise turn any unknown
  // word into a single layer.
  if (w != "Full" && w != "Singl") {
    why = cformat("the winding \"%s\" is neither Full nor Singl", winding);
    return false;
  }
  requirement.windg = w == "Full" ? Winding::FullWindow : Winding::SingleLayer;
  if (!isInRange(Quantity::Strands, strands)) {
    const QuantityInfo& info = quantityInfo(Quantity::Strands);
    why = cformat("the strands %d are not a count from %g to %g", strands, info.lowest, info.highest);
    return false;
  }
  requirement.strands = strands;
  return true;
}

}  // namespace

// The code at the start of the line selects a layout, and the layout dictates how many values
// follow, in which order, and with which labels and units. Everything is collected in a local
// requirement that is copied out at the very end, so the caller's object is unchanged when this
// returns false.
bool parseRequirementSummary(const std::string& requirementLine, const std::string& constructionLine,
                             AcceptedRequirement& requirement, std::string& why) {
  const std::string line = trimmed(requirementLine);
  const std::size_t comma = line.find(", ");
  // Without a comma the position is npos and the whole line becomes the code, so an unknown code
  // is reported before missing values are.
  const std::string code = line.substr(0, comma);
  // The first application whose line has the code: the swing applications
  // share theirs, and the screen's is the controlled swing.
  std::optional<Application> found;
  for (int a = 0; a < kApplicationCount && !found; ++a) {
    // An application without a requirement line has a null code, which must be ruled out before
    // the comparison.
    const char* lineCode = requirementLineLayout(static_cast<Application>(a)).code;
    if (lineCode != nullptr && code == lineCode) found = static_cast<Application>(a);
  }
  if (!found) {
    // Arbitrary text can stand after a date line, so no more than 40 characters of it are quoted.
    why = cformat("\"%s\" names no application", code.substr(0, 40).c_str());
    return false;
  }
  const Application application = *found;
  if (comma == std::string::npos) {
    why = "the requirement line holds no values";
    return false;
  }
  std::vector<std::pair<std::string, std::string>> items;
  if (!splitItems(line.substr(comma + 2), items, why)) return false;
  const std::span<const RequirementLineItem> expected = requirementLineLayout(application).items;
  // The counts must agree before the loop below, which uses one index for both lists.
  if (items.size() != expected.size()) {
    why = cformat("the %s line holds %zu values, not %zu", code.c_str(), items.size(), expected.size());
    return false;
  }
  AcceptedRequirement read;
  read.application = application;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const RequirementLineItem& item = expected[k];
    const QuantityInfo& info = quantityInfo(item.quantity);
    const std::string label = lineItemLabel(item);
    // Labels are compared position by position, so the right values in a different order are
    // refused.
    if (items[k].first != label) {
      why = cformat("\"%s\" stands where \"%s\" belongs", items[k].first.c_str(), label.c_str());
      return false;
    }
    const std::optional<double> value = info.units.notation == LineNotation::Engineering
                                            ? engineeringValue(items[k].second, info.units.line)
                                            : numberWithSuffix(items[k].second, lineItemSuffix(item));
    // Finite as the record keeps it: henries become millihenries.
    float& stored = *recordValue(read.record, item.quantity);
    // The value is scaled to the record's unit before it is checked: "470.0 uH" reads as 0.00047 H
    // and is stored as 0.47 mH. The range test further down works on this stored number.
    if (value) stored = asFloat(*value * info.units.valuePerLine);
    if (!value || !std::isfinite(stored)) {
      why = cformat("the value of %s, \"%s\", cannot be read", label.c_str(), items[k].second.c_str());
      return false;
    }
    if (!isInRange(item.quantity, stored)) {
      why = cformat("the value of %s, \"%s\", is outside its range, %s", label.c_str(),
                    items[k].second.c_str(), rangeText(item.quantity).c_str());
      return false;
    }
  }
  if (!parseConstruction(constructionLine, read, why)) return false;
  // Only what the requirements screen itself would accept is loaded into it.
  if (const std::string problem = trimmed(requirementProblem(application, read.record)); !problem.empty()) {
    why = problem;
    return false;
  }
  requirement = read;
  return true;
}

// The lines are walked once. Header lines are noted, a date line opens an entry, and any other
// filled line is passed over with the first one's number remembered. An unreadable entry is
// recorded in skipped and the walk goes on, so one bad entry does not cost the others.
RequirementFileReading readRequirementText(const std::string& text) {
  RequirementFileReading reading;
  const std::vector<std::string> lines = linesOf(text);
  bool header = false;
  int firstForeign = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = trimmed(lines[i]);
    const int number = static_cast<int>(i) + 1;
    if (line.empty()) continue;
    if (line == kHeaderTitle || line.rfind(kHeaderProducer, 0) == 0) {
      header = true;
      continue;
    }
    if (!isCtimeLine(line)) {
      if (firstForeign == 0) firstForeign = number;
      continue;
    }
    // An entry: the date, the requirement line, the construction line.
    std::size_t next = i + 1;
    while (next < lines.size() && trimmed(lines[next]).empty()) ++next;
    // Empty lines are skipped between the date and the requirement, but the construction line must
    // follow the requirement line directly. A missing one is passed on as an empty string, which
    // parseConstruction refuses.
    const std::string requirementLine = next < lines.size() ? lines[next] : std::string();
    const std::string constructionLine = next + 1 < lines.size() ? lines[next + 1] : std::string();
    RequirementFileEntry entry;
    entry.line = number;
    entry.date = line;
    std::string why;
    // Only empty lines follow this date, so there is nothing left to walk through.
    if (next >= lines.size()) {
      reading.skipped.push_back(
          cformat("The entry of %s (line %d) ends before its requirement.", line.c_str(), number));
      break;
    }
    if (parseRequirementSummary(requirementLine, constructionLine, entry.requirement, why)) {
      reading.entries.push_back(entry);
      // This is the index of the construction line; the loop's own increment then moves past the
      // entry.
      i = next + 1;
    } else {
      // When the next filled line is itself a date, the index stays where it is, so that date
      // opens an entry of its own.
      reading.skipped.push_back(
          cformat("The entry of %s (line %d) was skipped: %s.", line.c_str(), number, why.c_str()));
      // The entry's own lines are not taken for foreign text.
      i = next < lines.size() && !isCtimeLine(trimmed(lines[next])) ? next : i;
    }
  }
  if (!header && reading.entries.empty()) {
    reading.badLine = firstForeign != 0 ? firstForeign : 1;
    reading.problem = reading.skipped.empty()
                          ? "it is not a requirement file (no header, no dated requirement)"
                          : "it holds no requirement that can be read";
  } else if (reading.entries.empty()) {
    reading.badLine = firstForeign;
    reading.problem =
        reading.skipped.empty() ? "it holds no requirement yet" : "it holds no requirement that can be read";
  }
  return reading;
}

RequirementFileReading readRequirementFile(const std::filesystem::path& file) {
  const TextFileReading text = readTextFile(file);
  if (!text.ok) {
    RequirementFileReading reading;
    reading.problem = text.problem;
    reading.badLine = text.badLine;
    return reading;
  }
  return readRequirementText(text.text);
}

std::string requirementEntryTitle(const RequirementFileEntry& entry) {
  const AcceptedRequirement& r = entry.requirement;
  // The current shown depends on the application: the rms value for an AC inductor, the peak for a
  // resonant one and I1 for the rest. A new application falls into the last case unless it is
  // added here.
  const float current = r.application == Application::AcInductor ? r.record.I1rms
                        : r.application == Application::Resonant ? r.record.Ipk
                                                                 : r.record.I1;
  return cformat("%s  %s  L1 %s, I %s", entry.date.c_str(), applicationCode(r.application),
                 trimmed(lineItemText({Quantity::L1}, r.record.L1)).c_str(),
                 trimmed(engFormat(current, 4, "A")).c_str());
}

}  // namespace velquor
