// SPDX-License-Identifier: MIT
#include "exchange/mas_files.h"

#include <string>
#include <utility>

#include "files/text_file_reading.h"
#include "util/shown_text.h"

namespace velquor {

bool readMasFile(const std::filesystem::path& path, std::string& text, std::string& error) {
  // The reader every data file goes through: a folder, a pipe, a device, a
  // huge or a binary file is refused with the reason, never waited on.
  TextFileReading reading = readTextFile(path, kMasFileLimit);
  if (!reading.ok) {
    error = "cannot read " + shownPath(path.string()) + ": " +
            (reading.badLine > 0 ? "line " + std::to_string(reading.badLine) + ": " : std::string()) +
            reading.problem;
    return false;
  }
  text = std::move(reading.text);
  return true;
}

std::string masFileName(const std::string& partNumber) {
  return (partNumber.empty() ? std::string("design") : partNumber) + ".mas.json";
}

}  // namespace velquor
