// SPDX-License-Identifier: MIT
// The parameter log as a file: written when the program ends, read when it
// starts, and read when a command is given one. The text itself is the
// design layer's (design/params_log.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "design/design_params.h"
#include "design/params_log.h"
#include "files/text_file_reading.h"

namespace velquor {

class MessageService;

// Replaces folder/ZelkorDesignParams.log with the log text (replaceFileWhole).
// A failure is reported with the file name; returns false then.
bool writeParamsLog(const DesignParams& params, const std::filesystem::path& folder,
                    const std::string& dateText, MessageService& messages);

// What reading a log file gave.
struct ParamsLogReading {
  bool opened = false;           // a regular text file, read whole
  std::string problem;           // why not, when not opened
  int applied = 0;               // as readParamsLog
  std::vector<int> unusedLines;  // as readParamsLog
  std::string bytes;             // the text read

  // The one message for the user about `file`: why it was not read, or which
  // lines were not used; empty for a log read whole.
  std::string notice(const std::filesystem::path& file) const;
};

// readParamsLog of a file, through the data-file reader: a folder, a pipe or
// a device is refused at once, without waiting on it, and so is a file
// larger than kParamsLogByteLimit or one that is not text.
ParamsLogReading readParamsLogFile(DesignParams& params, const std::filesystem::path& file);

// readParamsLog of a text the data-file reader gave (a file's or standard
// input's); its refusal, with the line it names, when it read none.
ParamsLogReading readParamsLogText(DesignParams& params, TextFileReading text);

// Added to the name of a log with lines that could not be used, for the copy
// kept before the program writes its log anew.
inline constexpr const char kParamsLogBadSuffix[] = ".bad";
// The caption of the start-up message about the log.
inline constexpr const char kParamsLogNoticeCaption[] = "PARAMETER LOG";

// Start-up: reads folder/ZelkorDesignParams.log when it exists and can be
// read, else folder/KandrixParams.Log, then sets the display factors of the
// unit system. A log with unused lines is copied to its name + ".bad".
// `notice` gets the one message for the user (empty when the log was read
// whole or there is none). Returns the file read, or an empty path.
std::filesystem::path loadStartupParams(DesignParams& params, const std::filesystem::path& folder,
                                        std::string* notice = nullptr);

}  // namespace velquor
