// SPDX-License-Identifier: MIT
// MAS documents as files: the desktop program's "Export MAS…" of a design
// table row and of the analysis screen, and its "Import MAS…", each with
// the messages it shows; and the bounded reading of a document file that
// `velquor analyze --mas` shares.
#pragma once

#include <filesystem>
#include <string>

#include "exchange/mas_import.h"

namespace velquor {

class AnalysisForm;
class MessageService;
struct Workbench;

inline constexpr const char* kMasExportTitle = "Export MAS…";
inline constexpr const char* kMasImportTitle = "Import MAS…";
inline constexpr const char* kMasFileFilter = "MAS documents (*.json)|*.JSON";
inline constexpr const char* kMasMessageCaption = "MAS";
// A MAS document larger than this is no single inductor.
inline constexpr std::size_t kMasFileLimit = 16 * 1024 * 1024;

// Reads the text of a document file, at most kMasFileLimit bytes, through
// the data-file reader; false with `error` (the file and the reason) for a
// file that is missing, not a regular file, larger or not text.
bool readMasFile(const std::filesystem::path& path, std::string& text, std::string& error);

// The name the save dialog offers for a design's document: its part number.
std::string masFileName(const std::string& partNumber);

// Writes the document of row `tableRow` (0 for the first) of the bench's
// last search to `path`, analysed as the analysis screen analyses that row.
// False after a message saying why.
bool exportDesignRowMas(Workbench& bench, int tableRow, const std::filesystem::path& path,
                        MessageService& messages);

// Writes the document of the analysis the form shows; false after a message.
bool exportAnalysisMas(const AnalysisForm& form, Workbench& bench, const std::filesystem::path& path,
                       MessageService& messages);

// Reads a document into the form's fields and presses OK; false after a
// message when the file cannot be read or mapped, or OK finds no report.
bool importAnalysisMas(AnalysisForm& form, const std::filesystem::path& path, MessageService& messages);

}  // namespace velquor
