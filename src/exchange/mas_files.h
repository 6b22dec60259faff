// SPDX-License-Identifier: MIT
// MAS documents as files: the bounded reading of a document file that the
// desktop program's "Import MAS…" and `velquor analyze --mas` share, and the
// name a document is offered under.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace velquor {

// A MAS document larger than this is no single inductor.
inline constexpr std::size_t kMasFileLimit = 16 * 1024 * 1024;

// Reads the text of a document file, at most kMasFileLimit bytes, through
// the data-file reader; false with `error` (the file and the reason) for a
// file that is missing, not a regular file, larger or not text.
bool readMasFile(const std::filesystem::path& path, std::string& text, std::string& error);

// The name the save dialog offers for a design's document: its part number.
std::string masFileName(const std::string& partNumber);

}  // namespace velquor
