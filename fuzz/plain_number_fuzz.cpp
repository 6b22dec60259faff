// SPDX-License-Identifier: MIT
// Any text as a numeric option of the command line: the strict reader
// takes only a plain decimal (one optional sign, digits with at most one
// point, an optional exponent, nothing else) whose value is a finite float,
// and gives the value the text spells; the option checks agree with it; an
// argument echoed in a message holds no control character and is cut to
// its length.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/number_option.h"
#include "reader_harness.h"
#include "util/number_text.h"

namespace fz = velquor::fuzzing;

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The grammar of a plain number, written out again apart from the reader.
bool plainSpelling(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t start = i;
  while (i < text.size() && digit(text[i])) ++i;
  bool digits = i > start;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < text.size() && digit(text[i])) ++i;
    digits = digits || i > fraction;
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponent = i;
    while (i < text.size() && digit(text[i])) ++i;
    if (i == exponent) return false;
  }
  return i == text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fz::bytesOf(data, size);
  const std::optional<double> value = velquor::readPlainNumber(text);
  const std::string copy(text);
  if (value) {
    fz::require(plainSpelling(text), "a text that is no plain number is read", copy);
    fz::require(velquor::roundsToFiniteFloat(*value), "a number read is beyond a float", copy);
    fz::require(*value == std::strtod(copy.c_str(), nullptr), "a number read is not the one its text spells",
                copy);
  } else if (plainSpelling(text)) {
    const double spelt = std::strtod(copy.c_str(), nullptr);
    // Refused only beyond a float at either end: one that rounds to no
    // finite float, or a nonzero number that would read as 0 below its smallest.
    const std::string mantissa = copy.substr(0, copy.find_first_of("eE"));
    const bool nonzero = mantissa.find_first_of("123456789") != std::string::npos;
    const bool belowFloat = nonzero && std::fabs(spelt) < FLT_TRUE_MIN * 0.5;
    fz::require(!velquor::roundsToFiniteFloat(spelt) || belowFloat, "a plain number within range is refused",
                copy);
  }

  // The option checks take a text exactly when the reader does and its
  // value is in their range.
  std::string option = copy;
  const bool inRange = value && *value >= -1 && *value <= 1000;
  fz::require(velquor::numberInRange(-1, 1000)(option).empty() == inRange,
              "the range check and the reader disagree", copy);
  const bool whole = inRange && *value == std::trunc(*value);
  option = copy;
  fz::require(velquor::wholeNumberInRange(-1, 1000)(option).empty() == whole,
              "the whole-number check and the reader disagree", copy);
  option = copy;
  fz::require(velquor::entryNumber()(option).empty() == value.has_value(),
              "the entry-number check and the reader disagree", copy);
  // What a program's number is written as for its field reads back to the
  // float the field stores.
  if (value) {
    const std::string entry = velquor::floatEntryText(*value, 11);
    const std::optional<double> back = velquor::readPlainNumber(entry);
    fz::require(back && static_cast<float>(*back) == static_cast<float>(*value),
                "a program's number does not read back as its float", entry);
  }

  for (const std::size_t limit : {std::size_t{0}, std::size_t{5}, velquor::kShownTextLength}) {
    const std::string shown = velquor::shownText(text, limit);
    for (char c : shown) {
      const auto byte = static_cast<unsigned char>(c);
      fz::require(byte >= 0x20 && byte != 0x7f, "an echoed argument holds a control character", shown);
    }
    // At most `limit` characters of the argument, each at most six bytes
    // shown ("\u202e", "\x1b", a stray byte as "\x80" or a UTF-8 character), then "…".
    fz::require(shown.size() <= 6 * limit + 3, "an echoed argument is longer than its limit", shown);
  }
  return 0;
}
