// SPDX-License-Identifier: MIT
// What "Save Requirement TO File" appends to: a regular file only, never a
// pipe (which would hold the window until someone reads it), and in a shared
// folder never through a link another user planted there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/requirement_file.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;

// Date and summary go into the entry as they stand. These tests look at where the text goes, so
// one short line of summary is enough.
constexpr const char* kDate = "Thu Dec 31 04:40:51 2026";
constexpr const char* kSummary = "DC BIASED, L1: 470.0uH, Rs: 0, I1: 10.00A \n";
// Must differ from both user ids in the decision test, 1000 and 0, or the cases about another
// user's link would test nothing.
constexpr unsigned kOtherUser = 54321;

// Works on filled-in descriptions alone, without touching the disk, so owners and devices can be
// tried that a test could not create as an ordinary user.
TEST(RequirementTarget, TheDecisionOnEachKindOfTarget) {
  const unsigned me = 1000;
  const unsigned root = 0;
  // Left at its defaults, which stand for a path where nothing exists yet. Such a target is
  // accepted, since a save may create its file.
  RequirementTargetInfo missing;
  RequirementTargetInfo file;
  file.exists = file.isRegular = true;
  RequirementTargetInfo pipe;
  pipe.exists = pipe.isPipe = true;
  RequirementTargetInfo device;
  // Exists but is neither a regular file nor a pipe. That one description stands for devices and
  // folders alike.
  device.exists = true;
  // Takes the description by value, so file, pipe and missing stay unchanged for the other cases.
  // The result describes both ends at once: what the link leads to, and who owns the link and its
  // folder.
  auto link = [](RequirementTargetInfo to, unsigned owner, bool shared, unsigned folderOwner) {
    to.isLink = true;
    to.linkOwner = owner;
    to.folderShared = shared;
    to.folderOwner = folderOwner;
    return to;
  };
  const std::string planted = "it is a link another user made in a shared folder";
  // A link is refused when its folder is shared and its owner is neither the user nor the folder's
  // owner. With me 1000 and the folder owned by 0, a link of user 54321 is refused and one of user
  // 0 is followed. A dangling link is refused in the same way, because saving through it would
  // create a file elsewhere. An accepted link still has its target checked, as the pipe case
  // shows.
  const struct {
    const char* what;
    RequirementTargetInfo target;
    std::string problem;
  } cases[] = {
      {"a new file", missing, ""},
      {"a regular file", file, ""},
      {"a pipe", pipe, "it is a pipe, not a file"},
      {"a device or folder", device, "it is not a regular file"},
      {"my link in my folder", link(file, me, false, me), ""},
      {"another's link in a private folder", link(file, kOtherUser, false, kOtherUser), ""},
      {"my link in a shared folder", link(file, me, true, root), ""},
      {"the folder owner's link in a shared folder", link(file, root, true, root), ""},
      {"another's link in a shared folder", link(file, kOtherUser, true, root), planted},
      {"another's dangling link in a shared folder", link(missing, kOtherUser, true, root), planted},
      {"my link to a pipe", link(pipe, me, false, me), "it is a pipe, not a file"},
  };
  for (const auto& c : cases) EXPECT_EQ(appendTargetProblem(c.target, me), c.problem) << c.what;
}

class RequirementTargetFiles : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
  // folder.
  void SetUp() override { ASSERT_FALSE(scratch.path().empty()); }
  testing::ScratchFolder scratch{"velquor-reqtarget"};
  RecordingMessageService messages;
};

TEST_F(RequirementTargetFiles, APipeIsRefusedWithoutWaiting) {
  const fs::path fifo = scratch / "KANDRIX_REQTS.REQ";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Without a reader, and with one that never reads: neither may block.
  for (const bool reader : {false, true}) {
    // O_NONBLOCK lets the read end open at once although nobody writes. With that reader present,
    // opening the pipe for writing would succeed, so the save must refuse it for being a pipe and
    // not because the open failed.
    const int fd = reader ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    // The count below is for one save, so the messages of the first round must go.
    messages.clear();
    EXPECT_FALSE(saveRequirementToFile(fifo, kDate, kSummary, messages)) << reader;
    // The notice that names the file comes first, then the error.
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_NE(messages.messages()[1].text.find("it is a pipe, not a file"), std::string::npos)
        << messages.messages()[1].text;
    if (fd >= 0) ::close(fd);
  }
}

TEST_F(RequirementTargetFiles, ALinkPlantedInASharedFolderIsNotFollowed) {
  const fs::path shared = scratch / "shared";
  const fs::path victim = scratch / "victim.txt";
  fs::create_directory(shared);
  // Writable by everyone with the sticky bit set, as /tmp is. It is set by chmod because the umask
  // would limit the mode of a newly created folder.
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  testing::writeFile(victim, "the other user's file\n");
  const fs::path link = shared / "KANDRIX_REQTS.REQ";
  // The link belongs to the user running the test at first. lchown then changes the owner of the
  // link itself, where chown would follow it to the victim file.
  fs::create_symlink(victim, link);
  // Made another user's, where this test may (as the superuser it may).
  if (::lchown(link.c_str(), kOtherUser, kOtherUser) != 0)
    GTEST_SKIP() << "cannot give the link to another user";
  EXPECT_FALSE(saveRequirementToFile(link, kDate, kSummary, messages));
  ASSERT_EQ(messages.messages().size(), 2u);
  EXPECT_NE(messages.messages()[1].text.find("a link another user made in a shared folder"),
            std::string::npos)
      << messages.messages()[1].text;
  // The refusal must come before any write, and the link must be left in place, not replaced by a
  // new file.
  EXPECT_EQ(testing::readFile(victim), "the other user's file\n");
  EXPECT_TRUE(fs::is_symlink(link));
}

// The same shared folder and the same kind of link as in the test before, but the owner stays the
// user running it. That alone turns the refusal into a save.
TEST_F(RequirementTargetFiles, MyOwnLinkIsFollowed) {
  const fs::path shared = scratch / "shared";
  const fs::path mine = scratch / "mine.req";
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  testing::writeFile(mine, "earlier\n");
  const fs::path link = shared / "KANDRIX_REQTS.REQ";
  fs::create_symlink(mine, link);
  EXPECT_TRUE(saveRequirementToFile(link, kDate, kSummary, messages));
  // The file behind the link already had text, so the entry is added without a header.
  EXPECT_EQ(testing::readFile(mine), "earlier\n" + requirementFileEntry(kDate, kSummary));
  // The entry went through the link; the save did not put a regular file in its place.
  EXPECT_TRUE(fs::is_symlink(link));
}

}  // namespace
}  // namespace velquor
