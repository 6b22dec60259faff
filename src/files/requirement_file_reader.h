// SPDX-License-Identifier: MIT
// "Open Requirement File": reads back the entries that "Save Requirement TO
// File" appended (a date line, the requirement line and the construction
// line of the requirement summary), so a saved requirement can be loaded
// into the requirements screen again.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "design/requirements.h"

namespace velquor {

inline constexpr const char* kOpenRequirementDialogTitle = "OPEN REQUIREMENT FILE";
inline constexpr const char* kOpenRequirementCaption = "OPEN REQUIREMENT FILE";

struct RequirementFileEntry {
  int line = 0;      // line of the entry's date (from 1)
  std::string date;  // the date text as saved
  AcceptedRequirement requirement;
};

struct RequirementFileReading {
  std::string problem;  // why the file as a whole cannot be used; empty when it can
  int badLine = 0;      // with problem: the first line at fault
  std::vector<RequirementFileEntry> entries;
  // One text per entry that could not be read: its date, its line and why.
  std::vector<std::string> skipped;
};

// The entries of a requirement file's text. A text with neither the file's
// header nor one readable entry is not a requirement file (problem set).
RequirementFileReading readRequirementText(const std::string& text);

// The same from a file, read whole and checked as every data file is.
RequirementFileReading readRequirementFile(const std::filesystem::path& file);

// "Tue Dec 30 10:15:00 2026  DC BIASED  L1 470.0 uH, I1 10.00 A": how the
// choice of entries lists one.
std::string requirementEntryTitle(const RequirementFileEntry& entry);

// Reads one requirement line and the construction line after it into
// `requirement`; false, with `why` set, when either cannot be read.
bool parseRequirementSummary(const std::string& requirementLine, const std::string& constructionLine,
                             AcceptedRequirement& requirement, std::string& why);

}  // namespace velquor
