// SPDX-License-Identifier: MIT
// What kind of data file a text is, by its content, for the Files menu's
// "Open": a session, a log, or a requirement file.
#pragma once

#include <string>

namespace velquor {

enum class DataFileKind { Session, Log, Requirement, Unknown };

DataFileKind dataFileKind(const std::string& text);

// "a session file", "a log file", "a requirement file".
const char* dataFileKindName(DataFileKind kind);

}  // namespace velquor
