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

namespace velquor {

// Written at the end; read at the start in preference to the older read name,
// so the settings of one run come back at the next.
inline constexpr const char kParamsLogWriteName[] = "ZelkorDesignParams.log";
inline constexpr const char kParamsLogReadName[] = "KandrixParams.Log";

// Lines longer than this are cut; the rest of such a line is skipped.
inline constexpr std::size_t kParamsLogLineLimit = 255;
// Reading stops after this many bytes, so a stray huge text costs little; a
// log file larger than this is refused (files/params_log_file.h).
inline constexpr std::size_t kParamsLogByteLimit = 16u << 20;

// The local time in the 24-character ctime form ("Thu Dec 31 04:40:51 2026").
std::string logDateText(std::time_t when);

// The whole log text: three header lines, then the blocks of applications 0 to 5.
std::string formatParamsLog(const DesignParams& params, const std::string& dateText);

// Applies every value of the log that reads and lies in its allowed range; a
// value that does not leaves the setting as it was. Returns the number of
// blocks of which a value was applied; `unusedLines` gets the numbers (from
// 1) of the lines holding a value that was not used, or nothing usable at
// all.
int readParamsLog(DesignParams& params, std::istream& in, std::vector<int>* unusedLines = nullptr);

}  // namespace velquor
