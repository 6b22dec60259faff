// SPDX-License-Identifier: MIT
// Reading a data file the user names (requirement, session or log file)
// whole and safely: only a regular file, never more than a byte limit, and
// text only, so a wrong pick (a folder, a pipe, a picture, a huge file) is
// refused with a reason before any of it is used.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace velquor {

// Requirement, session and log files are far below this.
inline constexpr std::size_t kDataFileByteLimit = 16u << 20;

struct TextFileReading {
  bool ok = false;
  std::string text;     // the whole file when ok
  std::string problem;  // why not, naming the line where one is to blame
  int badLine = 0;      // the first line at fault (from 1), 0 when the whole file is
};

// Reads `file` whole. Refused: a file that cannot be opened, anything but a
// regular file, a file larger than `byteLimit`, and a file holding a NUL or
// another control character than tab, line feed, carriage return or form
// feed, or bytes that are not UTF-8 (the line is named).
TextFileReading readTextFile(const std::filesystem::path& file, std::size_t byteLimit = kDataFileByteLimit);

// Reads standard input to its end, with the same limit and the same check
// of its text; it is read as it comes (a pipe, a terminal), the caller
// having asked for it by name ("-").
TextFileReading readStandardInput(std::size_t byteLimit = kDataFileByteLimit);

// "The file F cannot be used: P" or, with a line, "... line N: P".
std::string fileProblemText(const std::filesystem::path& file, int line, const std::string& problem);

}  // namespace velquor
