// SPDX-License-Identifier: MIT
#include "files/params_log_file.h"

#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "files/text_file_reading.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/shown_text.h"
#include "util/staged_file.h"

namespace velquor {
namespace {

constexpr char kWriteFailCaption[] = "PARAMETER LOG NOT SAVED";

// "line 7", "lines 5, 6 and 9", or the first ten and how many more.
std::string lineList(const std::vector<int>& lines) {
  constexpr std::size_t kShown = 10;
  std::string text = lines.size() == 1 ? "line " : "lines ";
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) {
    // The " and " goes before the last line of the whole list, so it appears only when all are
    // shown. With 12 lines the ten shown are parted by commas and " and 2 more" ends the text.
    if (i > 0) text += i + 1 == lines.size() ? " and " : ", ";
    text += std::to_string(lines[i]);
  }
  if (lines.size() > kShown) text += cformat(" and %zu more", lines.size() - kShown);
  return text;
}

}  // namespace

// The user is told of a failure here, so a caller needs the result only to decide what to do next.
bool writeParamsLog(const DesignParams& params, const std::filesystem::path& folder,
                    const std::string& dateText, MessageService& messages) {
  const std::filesystem::path target = folder / kParamsLogWriteName;
  const bool ok = replaceFileWhole(target, formatParamsLog(params, dateText));
  if (!ok) {
    messages.show(kWriteFailCaption, cformat("The parameter settings could not be written to %s",
                                             shownPath(target.string()).c_str()));
  }
  return ok;
}

ParamsLogReading readParamsLogFile(DesignParams& params, const std::filesystem::path& file) {
  // The reader of every data file: a folder, a pipe or a device is refused
  // at once, and a file past the limit or not text whole, never cut short.
  return readParamsLogText(params, readTextFile(file, kParamsLogByteLimit));
}

ParamsLogReading readParamsLogText(DesignParams& params, TextFileReading text) {
  ParamsLogReading reading;
  // A refused text leaves `params` untouched. The reason gets a line in front only when the reader
  // named one, as a `badLine` above 0.
  if (!text.ok) {
    reading.problem =
        text.badLine > 0 ? "line " + std::to_string(text.badLine) + ": " + text.problem : text.problem;
    return reading;
  }
  reading.opened = true;
  // Kept beyond the parse, because loadStartupParams writes the copy of a faulty log from these
  // bytes.
  reading.bytes = std::move(text.text);
  std::istringstream in(reading.bytes);
  reading.applied = readParamsLog(params, in, &reading.unusedLines);
  return reading;
}

std::string ParamsLogReading::notice(const std::filesystem::path& file) const {
  if (!opened)
    return cformat("The parameter log %s cannot be read: %s.", shownPath(file.string()).c_str(),
                   problem.c_str());
  if (unusedLines.empty()) return {};
  std::string lines = lineList(unusedLines);
  lines[0] = 'L';
  return cformat("%s of the parameter log %s could not be used; their values are the defaults.",
                 lines.c_str(), shownPath(file.string()).c_str());
}

// Tries the name the program writes first and the other one only when the first is absent or
// refused; the first log opened ends the search, even if some of its lines were unused.
std::filesystem::path loadStartupParams(DesignParams& params, const std::filesystem::path& folder,
                                        std::string* notice) {
  std::filesystem::path read;
  std::string told;
  for (const char* name : {kParamsLogWriteName, kParamsLogReadName}) {
    const std::filesystem::path file = folder / name;
    std::error_code error;
    // Looks at the entry itself, not at what a link points to, so a link to nothing still reaches
    // the reader and is reported. An absent entry is passed over without a message.
    const auto status = std::filesystem::symlink_status(file, error);
    if (error || status.type() == std::filesystem::file_type::not_found) continue;
    const ParamsLogReading reading = readParamsLogFile(params, file);
    // The first notice stays: when the first log is refused and the second is read whole, the user
    // still hears about the first.
    if (told.empty()) told = reading.notice(file);
    if (!reading.opened) continue;
    // A log with lines the reader could not use is kept beside the one the
    // program writes at its end.
    if (!reading.unusedLines.empty()) {
      std::filesystem::path bad = file;
      bad += kParamsLogBadSuffix;
      // Written from the bytes already read, so the copy holds just what the line numbers in the
      // notice refer to.
      if (replaceFileWhole(bad, reading.bytes)) {
        told += cformat(" The file is kept as %s.", shownPath(bad.string()).c_str());
      } else {
        told += cformat(" A copy could not be kept as %s.", shownPath(bad.string()).c_str());
      }
    }
    read = file;
    break;
  }
  // Runs after the loop and also when no log was read, so the factors follow from the parameters
  // as they finally stand.
  params.applyUnitSystem();
  if (notice != nullptr) *notice = told;
  return read;
}

}  // namespace velquor
