// SPDX-License-Identifier: MIT
// Any text as the range of a sweep: `--vary KEY=FROM:TO:COUNT` (the first
// byte chooses equal ratios), and the same four entries as the SWEEP…
// dialog takes them, one a line after a byte that chooses the application.
// A range taken has 2 to 1000 finite values from FROM to TO, each written
// within a requirement field's width (or not at all, which the step then
// refuses); a range refused says why.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/sweep.h"
#include "forms/sweep_request.h"
#include "reader_harness.h"

namespace fz = velquor::fuzzing;

namespace {

void requireSound(const velquor::SweepRange& range, const std::string& text) {
  fz::require(range.count >= 2 && range.count <= velquor::kMaxSweepValues, "a range has an odd count", text);
  fz::require(std::isfinite(range.from) && std::isfinite(range.to), "a range has an end that is not finite",
              text);
  fz::require(!range.logarithmic || (range.from > 0 && range.to > 0), "a range of ratios reaches 0", text);
  const std::vector<double> values = velquor::sweepValues(range);
  fz::require(values.size() == static_cast<std::size_t>(range.count), "a range gives not COUNT values", text);
  fz::require(values.front() == range.from && values.back() == range.to,
              "a range does not run from FROM to TO", text);
  for (double value : values) {
    fz::require(std::isfinite(value), "a step of a range is not finite", text);
    const std::string typed = velquor::sweepValueText(value);
    fz::require(typed.size() <= 11, "a step is written longer than its field", typed);
  }
}

std::string_view lineAt(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool logarithmic = data[0] % 2 == 1;
  const velquor::Application application =
      static_cast<velquor::Application>(data[0] / 2 % velquor::kApplicationCount);
  const std::string_view text = fz::bytesOf(data + 1, size - 1);

  std::string error;
  const std::optional<velquor::SweepRange> range = velquor::parseSweepRange(text, logarithmic, error);
  if (range) {
    requireSound(*range, std::string(text));
    fz::require(range->logarithmic == logarithmic, "a range loses its kind of steps");
  } else {
    fz::require(!error.empty(), "a refused range gives no reason", text);
  }

  std::string_view rest = text;
  velquor::SweepEntries entries;
  entries.key = std::string(lineAt(rest));
  entries.from = std::string(lineAt(rest));
  entries.to = std::string(lineAt(rest));
  entries.count = std::string(lineAt(rest));
  entries.logarithmic = logarithmic;
  const std::vector<velquor::SweepChoice> choices = velquor::sweepChoices(application);
  error.clear();
  const std::optional<velquor::SweepRange> dialog = velquor::sweepRangeOf(entries, choices, error);
  if (dialog) {
    requireSound(*dialog, std::string(text));
    bool offered = false;
    for (const velquor::SweepChoice& choice : choices) offered = offered || choice.key == dialog->key;
    fz::require(offered, "the dialog steps a value its application does not offer", dialog->key);
  } else {
    fz::require(!error.empty(), "the dialog refuses a range without a reason", text);
  }
  return 0;
}
