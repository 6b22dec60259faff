// SPDX-License-Identifier: MIT
#include "forms/data_file_kind.h"

#include <nlohmann/json.hpp>

#include "files/design_log.h"
#include "files/requirement_file_reader.h"
#include "files/session_file.h"

namespace velquor {

DataFileKind dataFileKind(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string::npos && text[first] == '{') {
    // A JSON file names its format; a broken one is taken for the kind it
    // names, so its reader can say what is wrong with it.
    for (const auto& [name, kind] :
         {std::pair{kSessionFormat, DataFileKind::Session}, std::pair{kLogFormat, DataFileKind::Log}}) {
      if (text.find("\"format\": \"" + std::string(name) + "\"") != std::string::npos ||
          text.find("\"format\":\"" + std::string(name) + "\"") != std::string::npos)
        return kind;
    }
    return DataFileKind::Unknown;
  }
  const RequirementFileReading reading = readRequirementText(text);
  if (reading.problem.empty() || !reading.skipped.empty() ||
      text.find("List of Requirements for Various Inductor Designs") != std::string::npos)
    return DataFileKind::Requirement;
  return DataFileKind::Unknown;
}

const char* dataFileKindName(DataFileKind kind) {
  switch (kind) {
    case DataFileKind::Session:
      return "a session file";
    case DataFileKind::Log:
      return "a log file";
    case DataFileKind::Requirement:
      return "a requirement file";
    default:
      return "a file of another kind";
  }
}

}  // namespace velquor
