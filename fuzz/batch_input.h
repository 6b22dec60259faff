// SPDX-License-Identifier: MIT
// A batch file (`velquor design --batch FILE`) from any bytes, shared by
// the CSV and the JSON Lines targets: the batch ends with status 0, 1 or
// 2; a usage error writes nothing but its reason; every line of the file
// gives one result or is named as skipped, unless the file is refused
// whole; and every JSON Lines result is
// one JSON object.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/design_batch_command.h"
#include "cli/design_options.h"
#include "reader_harness.h"

namespace velquor::fuzzing {

// Each line that holds a requirement runs a whole search: more than a few
// make an input slow without reaching any more of the reader.
inline constexpr int kMostBatchLines = 6;

// The lines the batch reads as they are: split at line feeds, a carriage
// return before one dropped, lines of blanks and tabs left out.
inline std::vector<std::string> batchLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(bytes)};
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

inline std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// -1 (not kept) for an input of the other format or with too many lines.
inline int checkBatch(std::string_view bytes, bool jsonLines) {
  const std::vector<std::string> lines = batchLines(bytes);
  if (lines.size() > static_cast<std::size_t>(kMostBatchLines)) return -1;
  if (!lines.empty()) {
    const std::string& first = lines.front();
    if ((first[first.find_first_not_of(" \t")] == '{') != jsonLines) return -1;
  }

  DesignOptions defaults;
  BatchOptions batch;
  batch.file = asFile(jsonLines ? "batch-jsonl" : "batch-csv", bytes).string();
  batch.jobs = 1;
  std::ostringstream out;
  std::ostringstream err;
  CommandContext context{out, err, 0, nullptr, nullptr};
  const int status =
      runDesignBatchCommand(defaults, batch, jsonLines ? "json" : "csv", "electrical", context);
  require(status == kExitOk || status == kExitFailed || status == kExitUsage,
          "a batch ends with an odd status");
  require(status == kExitOk || !err.str().empty(), "a batch fails without a reason");
  if (status == kExitUsage) {
    require(out.str().empty(), "a batch refused as a whole writes results");
    return 0;
  }

  const std::vector<std::string> results = textLines(out.str());
  std::size_t skipped = 0;
  for (const std::string& line : textLines(err.str()))
    if (endsWith(line, "; skipped")) ++skipped;
  // A file refused as a whole says why once and designs nothing.
  if (status != kExitOk && results.empty() && skipped == 0) return 0;
  if (jsonLines) {
    for (const std::string& result : results) {
      const nlohmann::json object = nlohmann::json::parse(result, nullptr, false);
      require(object.is_object() && object.contains("id") && object.contains("line"),
              "a batch result is not one JSON object with its id and line", result);
    }
    require(results.size() + skipped == lines.size(), "a batch line gives no result and is not skipped",
            err.str());
  } else {
    require(!results.empty() && results.front().rfind("id,", 0) == 0, "a CSV batch writes no heading",
            out.str());
    // A requirement gives one line per kept row, at least one.
    require(lines.empty() || results.size() - 1 + skipped >= lines.size() - 1,
            "a batch line gives no result and is not skipped", err.str());
  }
  return 0;
}

}  // namespace velquor::fuzzing
