// SPDX-License-Identifier: MIT
// The local time and its ctime text ("Thu Dec 31 05:19:02 2026"), which the
// table, the printouts, the parameter log and the requirement file write
// and the requirement file reader recognises.
#pragma once

#include <ctime>
#include <string>

namespace velquor {

// The local time now.
std::tm localTimeNow();
// The local time of `when`; false when the C library cannot convert it.
bool localTimeAt(std::time_t when, std::tm& local);

// The ctime text of a local time, ending in a newline as ctime's does,
// written without the C library's shared buffer. A weekday or month out of
// range is held to the ends of the name tables.
std::string ctimeText(const std::tm& local);
// The same without the newline.
std::string ctimeLine(const std::tm& local);

// True when the whole line is a date in that form (no newline).
bool isCtimeLine(const std::string& line);

}  // namespace velquor
