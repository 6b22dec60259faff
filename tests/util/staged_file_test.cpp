// SPDX-License-Identifier: MIT
// Replacing a file whole keeps what the user made of it: a link stays a link
// and the file it names gets the text, the file's mode stays (a private
// file stays private), and the temporary files writers killed mid-save left
// beside it are cleared on the next save, none but those.
#include "util/staged_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

unsigned modeOf(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
}

// A process id that ran and no longer runs.
pid_t finishedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

class StagedFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(scratch.path().empty()); }
  testing::ScratchFolder scratch{"velquor-staged"};
};

TEST_F(StagedFileTest, ALinkIsWrittenThroughAndStaysALink) {
  const fs::path real = scratch / "real";
  fs::create_directory(real);
  writeFile(real / "session.json", "old");
  struct Case {
    const char* what;
    fs::path link;
    fs::path pointsTo;  // as the link holds it
    fs::path file;      // the file that gets the text
  } cases[] = {
      {"absolute link", scratch / "a.json", real / "session.json", real / "session.json"},
      {"relative link", scratch / "b.json", "real/session.json", real / "session.json"},
      {"link to a link", scratch / "c.json", "b.json", real / "session.json"},
      {"dangling link", scratch / "d.json", "real/new.json", real / "new.json"},
  };
  for (const Case& c : cases) {
    fs::create_symlink(c.pointsTo, c.link);
    const std::string text = std::string("written through ") + c.what;
    ASSERT_TRUE(replaceFileWhole(c.link, text)) << c.what;
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.what;
    EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo) << c.what;
    EXPECT_EQ(readFile(c.file), text) << c.what;
  }
  // No temporary file was left in either folder.
  for (const fs::path& folder : {scratch.path(), real})
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST_F(StagedFileTest, ALinkLoopIsRefused) {
  fs::create_symlink("loop2", scratch / "loop1");
  fs::create_symlink("loop1", scratch / "loop2");
  StagedFile file;
  std::string error;
  EXPECT_FALSE(file.open(scratch / "loop1", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(StagedFileTest, AReplacedFileKeepsItsModeAndANewOneGetsTheUmasks) {
  for (const unsigned mode : {0600u, 0640u, 0644u, 0444u}) {
    const fs::path file = scratch / ("notes-" + std::to_string(mode));
    writeFile(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    ASSERT_TRUE(replaceFileWhole(file, "new"));
    EXPECT_EQ(modeOf(file), mode) << std::oct << mode;
    EXPECT_EQ(readFile(file), "new");
  }
  const mode_t before = ::umask(027);
  const bool written = replaceFileWhole(scratch / "fresh.json", "new");
  ::umask(before);
  ASSERT_TRUE(written);
  EXPECT_EQ(modeOf(scratch / "fresh.json"), 0640u);
}

TEST_F(StagedFileTest, OnlyTheStaleTemporariesOfTheTargetAreCleared) {
  const std::string dead = std::to_string(finishedProcess());
  const std::string me = std::to_string(::getpid());
  const std::vector<std::string> cleared = {".x.json." + dead + "-3-12345.json",
                                            ".x.json." + dead + "-0-7.json"};
  const std::vector<std::string> kept = {
      ".x.json." + me + "-0-1.json",      // this process: it may be writing it
      ".x.json.1-0-1.json",               // a process that runs
      ".y.json." + dead + "-0-1.json",    // another target's
      ".x.json." + dead + "-0-1.txt",     // another extension
      ".x.json." + dead + "-a-1.json",    // not the pattern
      ".x.json." + dead + "-0-1-2.json",  // not the pattern
      "x.json." + dead + "-0-1.json",     // not hidden
      "x.json.bak",
  };
  for (const std::string& name : cleared) writeFile(scratch / name, "left by a killed save");
  for (const std::string& name : kept) writeFile(scratch / name, "someone's");
  // A link of the pattern is not ours to remove.
  const std::string linkName = ".x.json." + dead + "-9-9.json";
  fs::create_symlink("x.json.bak", scratch / linkName);
  ASSERT_TRUE(replaceFileWhole(scratch / "x.json", "whole"));
  for (const std::string& name : cleared) EXPECT_FALSE(fs::exists(scratch / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(scratch / name)) << name;
  EXPECT_TRUE(fs::is_symlink(scratch / linkName));
  EXPECT_EQ(readFile(scratch / "x.json"), "whole");
}

}  // namespace
}  // namespace velquor
