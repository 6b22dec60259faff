// SPDX-License-Identifier: MIT
#include "forms/settings_folders.h"

#include <cstdlib>
#include <system_error>

#include "design/params_log.h"
#include "files/session_file.h"

namespace velquor {
namespace {

constexpr const char* kProgramFolder = "velquor";

bool isThere(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
}

// The base folder of one XDG variable, or empty when neither it nor a home
// folder is known.
std::filesystem::path baseFolder(const EnvironmentLookup& environment, const char* variable,
                                 const char* homeRelative) {
  if (const char* value = environment(variable); value && *value) {
    const std::filesystem::path path(value);
    if (path.is_absolute()) return path;
  }
  if (const char* home = environment("HOME"); home && *home) {
    const std::filesystem::path path(home);
    if (path.is_absolute()) return path / homeRelative;
  }
  return {};
}

}  // namespace

SettingsFolders settingsFolders(const std::filesystem::path& start, const EnvironmentLookup& environment) {
  SettingsFolders folders{start, start};
  const bool localLog = isThere(start / kParamsLogWriteName) || isThere(start / kParamsLogReadName);
  if (!localLog) {
    const std::filesystem::path config = baseFolder(environment, "XDG_CONFIG_HOME", ".config");
    if (!config.empty()) folders.params = config / kProgramFolder;
  }
  if (!isThere(start / kLastSessionNoteName)) {
    const std::filesystem::path data = baseFolder(environment, "XDG_DATA_HOME", ".local/share");
    if (!data.empty()) folders.notes = data / kProgramFolder;
  }
  return folders;
}

SettingsFolders settingsFolders(const std::filesystem::path& start) {
  return settingsFolders(start, [](const char* name) -> const char* { return std::getenv(name); });
}

bool makeSettingsFolders(const SettingsFolders& folders, std::string& error) {
  for (const std::filesystem::path& folder : {folders.params, folders.notes}) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
      error = "cannot make the folder " + folder.string() + ": " + failure.message();
      return false;
    }
  }
  return true;
}

}  // namespace velquor
