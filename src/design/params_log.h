// SPDX-License-Identifier: MIT
// The parameter log: the design parameters written as text when the program
// ends and read back when it starts.
#pragma once

#include <ctime>
#include <filesystem>
#include <istream>
#include <string>

#include "design/design_params.h"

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

// Replaces folder/ZelkorDesignParams.log with the log text by way of a
// temporary file in the same folder, so a failed write leaves the old log as
// it was. A failure is reported with the file name; returns false then.
bool writeParamsLog(const DesignParams& params, const std::filesystem::path& folder,
                    const std::string& dateText, MessageService& messages);

// Applies every block of the log that parses completely and holds values in
// their allowed ranges; anything else changes nothing. Returns the number of
// blocks applied.
int readParamsLog(DesignParams& params, std::istream& in);
// The same from a file; -1 when it cannot be opened.
int readParamsLogFile(DesignParams& params, const std::filesystem::path& file);

// Start-up: reads folder/ZelkorDesignParams.log when it can be opened, else
// folder/KandrixParams.Log, then sets the display factors of the unit system.
// Returns the file read, or an empty path when neither could be opened.
std::filesystem::path loadStartupParams(DesignParams& params, const std::filesystem::path& folder);

}  // namespace velquor
