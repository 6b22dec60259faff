// SPDX-License-Identifier: MIT
// `velquor design --batch FILE`: many requirements, one a line, designed in
// one process on several threads, one result per requirement in input order.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace velquor {

struct CommandContext;
struct DesignOptions;

// The lines of a batch in flight: read ahead of the designs and held until
// their results are written, however long the input.
constexpr std::size_t kBatchWindow = 1024;

struct BatchOptions {
  std::string file;         // the requirements; "-" reads standard input
  std::optional<int> jobs;  // threads; the processors this process may use when unset
  bool best = false;        // only the first kept row of each requirement
  // JSON Lines rows carry their fields only, unless these add the cells of
  // the three views or the wire's record.
  bool texts = false;
  bool full = false;
  // Read in place of `file` when set: the requirements of a caller that
  // holds them in memory (the Python module).
  std::istream* input = nullptr;
};

// The options of the command line are every line's defaults; a line's own
// columns or keys replace them. `format` is "json" (JSON Lines, the default
// when empty) or "csv"; a CSV line is the id and the fields of one row.
int runDesignBatchCommand(const DesignOptions& defaults, const BatchOptions& batch, const std::string& format,
                          const std::string& view, CommandContext& context);

}  // namespace velquor
