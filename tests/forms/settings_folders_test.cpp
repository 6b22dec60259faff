// SPDX-License-Identifier: MIT
#include "forms/settings_folders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/scratch_folder.h"

namespace velquor {
namespace {

struct FoldersCase {
  const char* what;
  std::map<std::string, std::string> environment;
  const char* fileInStart;  // a file already in the start folder, or null
  const char* params;       // expected, "START" for the start folder
  const char* notes;
};

// The XDG base-directory rules: the variable when it is an absolute path,
// else the home folder's default; a log or note in the start folder wins.
const FoldersCase kCases[] = {
    {"home only",
     {{"HOME", "/home/ann"}},
     nullptr,
     "/home/ann/.config/velquor",
     "/home/ann/.local/share/velquor"},
    {"XDG variables",
     {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}},
     nullptr,
     "/cfg/velquor",
     "/data/velquor"},
    {"relative XDG variables are ignored",
     {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", ""}},
     nullptr,
     "/home/ann/.config/velquor",
     "/home/ann/.local/share/velquor"},
    {"no home at all", {}, nullptr, "START", "START"},
    {"a log in the start folder stays there",
     {{"HOME", "/home/ann"}},
     "ZelkorDesignParams.log",
     "START",
     "/home/ann/.local/share/velquor"},
    {"the older log name counts too",
     {{"HOME", "/home/ann"}},
     "KandrixParams.Log",
     "START",
     "/home/ann/.local/share/velquor"},
    {"a note in the start folder stays there",
     {{"HOME", "/home/ann"}},
     "VelquorLastSession.txt",
     "/home/ann/.config/velquor",
     "START"},
};

TEST(SettingsFoldersTest, FollowTheBaseDirectoryRulesAndKeepFilesOfTheStartFolder) {
  for (const FoldersCase& c : kCases) {
    SCOPED_TRACE(c.what);
    testing::ScratchFolder start;
    if (c.fileInStart) start.write(c.fileInStart, "x\n");
    const auto lookup = [&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    const SettingsFolders folders = settingsFolders(start.path(), lookup);
    auto expected = [&](const char* text) {
      return std::string(text) == "START" ? start.path() : std::filesystem::path(text);
    };
    EXPECT_EQ(folders.params, expected(c.params));
    EXPECT_EQ(folders.notes, expected(c.notes));
  }
}

TEST(SettingsFoldersTest, MakesTheFoldersOrSaysWhichCannotBeMade) {
  testing::ScratchFolder home;
  const SettingsFolders folders{home / "cfg/velquor", home / "data/velquor"};
  std::string error;
  ASSERT_TRUE(makeSettingsFolders(folders, error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(folders.params));
  EXPECT_TRUE(std::filesystem::is_directory(folders.notes));

  home.write("file", "not a folder\n");
  EXPECT_FALSE(makeSettingsFolders({home / "file/velquor", folders.notes}, error));
  EXPECT_NE(error.find((home / "file/velquor").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace velquor
