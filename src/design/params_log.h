// SPDX-License-Identifier: MIT
// The parameter log: the design parameters written as text when the program
// ends and read back when it starts.
#pragma once

#include <ctime>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_params.h"
#include "util/staged_file.h"  // replaceFileWhole

namespace velquor {

class MessageService;

// Written at the end; read at the start in preference to the older read name,
// so the settings of one run come back at the next.
inline constexpr const char kParamsLogWriteName[] = "ZelkorDesignParams.log";
inline constexpr const char kParamsLogReadName[] = "KandrixParams.Log";

// Lines longer than this are cut; the rest of such a line is skipped.
inline constexpr std::size_t kParamsLogLineLimit = 255;
// Reading stops after this many bytes, so a stray huge file costs little.
inline constexpr std::size_t kParamsLogByteLimit = 16u << 20;

// The local time in the 24-character ctime form ("Thu Dec 31 04:40:51 2026").
std::string logDateText(std::time_t when);

// The whole log text: three header lines, then the blocks of applications 0 to 5.
std::string formatParamsLog(const DesignParams& params, const std::string& dateText);

// Replaces folder/ZelkorDesignParams.log with the log text (replaceFileWhole).
// A failure is reported with the file name; returns false then.
bool writeParamsLog(const DesignParams& params, const std::filesystem::path& folder,
                    const std::string& dateText, MessageService& messages);

// Applies every value of the log that reads and lies in its allowed range; a
// value that does not leaves the setting as it was. Returns the number of
// blocks of which a value was applied; `unusedLines` gets the numbers (from
// 1) of the lines holding a value that was not used, or nothing usable at
// all.
int readParamsLog(DesignParams& params, std::istream& in, std::vector<int>* unusedLines = nullptr);

// What reading a log file gave.
struct ParamsLogReading {
  bool opened = false;           // a regular file, read to its end or the byte limit
  std::string problem;           // why not, when not opened
  int applied = 0;               // as readParamsLog
  std::vector<int> unusedLines;  // as readParamsLog
  std::string bytes;             // the text read

  // The one message for the user about `file`: why it was not read, or which
  // lines were not used; empty for a log read whole.
  std::string notice(const std::filesystem::path& file) const;
};

// The same from a file. Only a regular file is read: a folder, a pipe or a
// device is refused at once, without waiting on it.
ParamsLogReading readParamsLogFile(DesignParams& params, const std::filesystem::path& file);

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
