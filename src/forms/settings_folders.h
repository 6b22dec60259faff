// SPDX-License-Identifier: MIT
// Where the desktop program keeps its own files: the parameter log in the
// user's configuration folder and the last-session note in the user's data
// folder, as the XDG base-directory rules place them. A parameter log (or
// note) already in the folder the program starts from is read and written
// there, so a set-up that keeps its log beside its work goes on as before.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace velquor {

// Reads one environment variable: null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

struct SettingsFolders {
  std::filesystem::path params;  // the parameter log's folder
  std::filesystem::path notes;   // the last-session note's folder
};

// $XDG_CONFIG_HOME/velquor (else ~/.config/velquor) for the log and
// $XDG_DATA_HOME/velquor (else ~/.local/share/velquor) for the note; an XDG
// variable that is empty or not an absolute path is ignored, as the rules
// say. `start` for each file already there, and for both when there is no
// home folder at all.
SettingsFolders settingsFolders(const std::filesystem::path& start, const EnvironmentLookup& environment);

// The same from the process's environment.
SettingsFolders settingsFolders(const std::filesystem::path& start);

// Makes the folders that do not exist yet; false, with `error` naming the
// folder and the reason, when one cannot be made.
bool makeSettingsFolders(const SettingsFolders& folders, std::string& error);

}  // namespace velquor
