// SPDX-License-Identifier: MIT
#include "files/requirement_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

constexpr const char* kDate = "Thu Dec 31 04:40:51 2026";
// Two lines, the second ending in a line break. The entry adds a space and another line break
// after the summary, so a saved entry ends in a line that holds one space.
constexpr const char* kSummary =
    "DC BIASED, L1: 470.0uH, Rs: 0, I1: 10.00A, Von: 12, Voff: 5, f: 100 k, Ta: 25 C \n"
    "    Shape: T, Stack: 1, Windg: Full, Strands: 1 \n";

// Gives each test an empty folder and a message service that records the messages in order, so the
// tests can check both the file and what the user was told.
class RequirementFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder.empty()); }
  static std::string read(const std::filesystem::path& file) { return testing::readFile(file); }

  testing::ScratchFolder scratch{"velquor-req"};
  // Initialised from scratch, so it has to stay declared after it: members are built in the order
  // of their declaration.
  std::filesystem::path folder = scratch.path();
  RecordingMessageService messages;
};

// The texts are compared in full, spaces at the line ends included, because later saves and the
// reader of these files depend on this layout.
TEST_F(RequirementFileTest, HeaderAndEntryTexts) {
  EXPECT_EQ(requirementFileHeader(kDate),
            "    List of Requirements for Various Inductor Designs\n"
            "    Produced by KANDRIX Velquor       Thu Dec 31 04:40:51 2026\n\n\n");
  EXPECT_EQ(requirementFileEntry(kDate, "X"), "\nThu Dec 31 04:40:51 2026 \nX \n");
}

// The second save finds the file present and adds only its entry, so the header keeps the date of
// the first save.
TEST_F(RequirementFileTest, TwoSavesToANewFileWriteTheHeaderOnce) {
  const std::filesystem::path file = folder / "KANDRIX_REQTS.REQ";
  ASSERT_TRUE(saveRequirementToFile(file, kDate, kSummary, messages));
  ASSERT_TRUE(saveRequirementToFile(file, "Fri Jan  1 00:00:01 2027", kSummary, messages));
  EXPECT_EQ(read(file), requirementFileHeader(kDate) + requirementFileEntry(kDate, kSummary) +
                            requirementFileEntry("Fri Jan  1 00:00:01 2027", kSummary));
  // Each save names the file first; the answer does not matter.
  const RecordedMessage told{"Requirements Will Be Saved to File:", file.string()};
  // The whole list is compared: two notices and nothing else, so an error message beside a
  // successful save would fail here.
  EXPECT_EQ(messages.messages(), (std::vector<RecordedMessage>{told, told}));
}

TEST_F(RequirementFileTest, CancelOnTheNoticeStillSaves) {
  // The notice only informs. Even a Cancel must leave the result true and the entry written.
  messages.setAnswer(MessageAnswer::Cancel);
  const std::filesystem::path file = folder / "a.req";
  EXPECT_TRUE(saveRequirementToFile(file, kDate, kSummary, messages));
  EXPECT_NE(read(file).find("DC BIASED, L1: "), std::string::npos);
}

TEST_F(RequirementFileTest, AnExistingFileIsAppendedToWithoutHeader) {
  const std::filesystem::path file = folder / "notes.txt";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // save appends to it.
  std::ofstream(file) << "written by hand\n";
  // An empty summary is no error; the entry then holds the date line and a line with one space.
  ASSERT_TRUE(saveRequirementToFile(file, kDate, "", messages));
  EXPECT_EQ(read(file), "written by hand\n" + requirementFileEntry(kDate, ""));
}

TEST_F(RequirementFileTest, AFileThatCannotBeOpenedIsNamedAndNothingIsWritten) {
  // The parent folder is missing. The save must not create it, and so cannot create the file
  // either.
  const std::filesystem::path missing = folder / "no-folder" / "x.REQ";
  EXPECT_FALSE(saveRequirementToFile(missing, kDate, kSummary, messages));
  // The notice is shown before the file is opened, so the error is the second message.
  ASSERT_EQ(messages.messages().size(), 2u);
  EXPECT_EQ(messages.messages()[1].caption, "REQUIREMENT FILE ERROR");
  EXPECT_NE(messages.messages()[1].text.find(missing.string()), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// Permission bits do not bind the superuser, so as root the save runs in a
// child that has become an ordinary user first; the file then is that
// user's, writable by it and not readable.
TEST_F(RequirementFileTest, AnUnreadableFileIsAppendedToNeverReplaced) {
  const std::filesystem::path file = folder / "write-only.req";
  std::ofstream(file) << "keep me\n";
  // Replaces all permission bits with write for the owner. A save that had to read the file first
  // would fail here, or might take it for a new one.
  std::filesystem::permissions(file, std::filesystem::perms::owner_write);
  if (::geteuid() != 0) {
    ASSERT_TRUE(saveRequirementToFile(file, kDate, kSummary, messages));
  } else {
    constexpr uid_t kUser = 65534;  // nobody
    constexpr gid_t kGroup = 65534;
    // The folder changes hands as well, so that the ordinary user can reach the file inside it.
    ASSERT_EQ(::chown(folder.c_str(), kUser, kGroup), 0);
    ASSERT_EQ(::chown(file.c_str(), kUser, kGroup), 0);
    // The change of user cannot be undone by the process that makes it, so it happens in a child
    // and the parent stays root for the rest of the run.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit on every path. Returning would run the remaining tests a
    // second time and the destructor of the scratch folder, which the parent still needs.
    if (child == 0) {
      // The groups go first and the user last, because after setuid the process no longer has the
      // right to change its groups.
      if (::setgroups(0, nullptr) != 0 || ::setgid(kGroup) != 0 || ::setuid(kUser) != 0) ::_exit(2);
      if (::open(file.c_str(), O_RDONLY) >= 0) ::_exit(3);  // the file must really be unreadable
      // Recorded in the child's memory only. The exit status is all that reaches the parent: 0
      // saved, 1 not saved, 2 no change of user, 3 file readable.
      RecordingMessageService childMessages;
      ::_exit(saveRequirementToFile(file, kDate, kSummary, childMessages) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The special codes are checked before the general one, so a problem with the setup is not
    // reported as a failed save.
    ASSERT_NE(WEXITSTATUS(status), 2) << "could not become an ordinary user";
    ASSERT_NE(WEXITSTATUS(status), 3) << "the ordinary user could read the file";
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the save failed";
  }
  // Makes the file readable again for the comparison below, which needs it when the test does not
  // run as root.
  std::filesystem::permissions(file,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(read(file), "keep me\n" + requirementFileEntry(kDate, kSummary));
}

}  // namespace
}  // namespace velquor
