// SPDX-License-Identifier: MIT
// Requirement files that cannot take an entry: a folder in the file's place,
// a read-only file, a read-only folder, a device that is always full and a
// disk that fills up in the middle of the entry. Each save that fails names
// the file and leaves it exactly as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/requirement_file.h"
#include "support/ci_skip.h"
#include "support/file_size_limit.h"
#include "support/read_only_path.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

constexpr const char* kDate = "Thu Dec 31 04:40:51 2026";
constexpr const char* kSummary =
    "DC BIASED, L1: 470.0uH, Rs: 0, I1: 10.00A, Von: 12, Voff: 5, f: 100 k, Ta: 25 C \n"
    "    Shape: T, Stack: 1, Windg: Full, Strands: 1 \n";
const std::string kEarlier = "    List of Requirements for Various Inductor Designs\nan earlier entry\n";

class RequirementFileFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.path().empty());
    folder_ = scratch_.path();
  }
  // The save failed after naming the file, with one error that names it too.
  void expectRefusal(const fs::path& file, const char* text) {
    ASSERT_EQ(messages_.messages().size(), 2u);
    EXPECT_EQ(messages_.messages()[0], (RecordedMessage{kRequirementSavedCaption, file.string()}));
    EXPECT_EQ(messages_.messages()[1].caption, kRequirementFileErrorCaption);
    EXPECT_EQ(messages_.messages()[1].text, cformatText(text, file));
  }
  // The refusal before anything is written names the reason too (the
  // system's, when `reason` is empty).
  void expectNotOpened(const fs::path& file, const std::string& reason) {
    if (!reason.empty()) {
      expectRefusal(file,
                    (std::string("The requirement file %s could not be opened for appending or writing: ") +
                     reason + ". The requirement was not saved.")
                        .c_str());
      return;
    }
    ASSERT_EQ(messages_.messages().size(), 2u);
    const std::string& text = messages_.messages()[1].text;
    const std::string start =
        cformatText("The requirement file %s could not be opened for appending or writing: ", file);
    const std::string end = ". The requirement was not saved.";
    EXPECT_EQ(text.rfind(start, 0), 0u) << text;
    EXPECT_TRUE(text.size() > start.size() + end.size() &&
                text.compare(text.size() - end.size(), end.size(), end) == 0)
        << text;
  }
  static std::string cformatText(const char* format, const fs::path& file) {
    const std::string f = format;
    const std::size_t at = f.find("%s");
    return f.substr(0, at) + file.string() + f.substr(at + 2);
  }

  testing::ScratchFolder scratch_{"velquor-reqfail"};
  fs::path folder_;
  RecordingMessageService messages_;
};

constexpr const char* kNotWritten = "The requirement could not be written completely to the file %s.";

TEST_F(RequirementFileFailure, AFolderInTheFilesPlaceIsLeftAlone) {
  const fs::path file = folder_ / "KANDRIX_REQTS.REQ";
  fs::create_directory(file);
  writeFile(file / "inside.txt", "kept");
  EXPECT_FALSE(saveRequirementToFile(file, kDate, kSummary, messages_));
  expectNotOpened(file, "it is not a regular file");
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(readFile(file / "inside.txt"), "kept");
}

TEST_F(RequirementFileFailure, AReadOnlyFileKeepsItsText) {
  const fs::path file = folder_ / "old.req";
  writeFile(file, kEarlier);
  {
    testing::ReadOnlyPath readOnly(file);
    if (!readOnly.readOnly()) VELQUOR_SKIP_UNLESS_CI("this file system lets the file be written");
    EXPECT_FALSE(saveRequirementToFile(file, kDate, kSummary, messages_));
  }
  expectNotOpened(file, "");
  EXPECT_EQ(readFile(file), kEarlier);
}

TEST_F(RequirementFileFailure, AReadOnlyFolderGetsNoNewFile) {
  const fs::path file = folder_ / "new.req";
  {
    testing::ReadOnlyPath readOnly(folder_);
    if (!readOnly.readOnly()) VELQUOR_SKIP_UNLESS_CI("this file system lets the folder be written");
    EXPECT_FALSE(saveRequirementToFile(file, kDate, kSummary, messages_));
    EXPECT_FALSE(fs::exists(file));
  }
  expectNotOpened(file, "");
}

TEST_F(RequirementFileFailure, ADeviceIsRefusedBeforeAnyWrite) {
  // A device takes the entry nowhere (every write to /dev/full fails, one to
  // /dev/null is lost): only a regular file is appended to.
  for (const fs::path& device : {fs::path("/dev/full"), fs::path("/dev/null")}) {
    if (!fs::exists(device)) continue;
    messages_.clear();
    EXPECT_FALSE(saveRequirementToFile(device, kDate, kSummary, messages_));
    expectNotOpened(device, "it is not a regular file");
  }
}

// The disk fills up in the middle of the entry: what was written of it is taken back.
TEST_F(RequirementFileFailure, ADiskThatFillsUpMidEntryLeavesTheFileAsItWas) {
  const fs::path file = folder_ / "old.req";
  writeFile(file, kEarlier);
  {
    testing::FileSizeLimit limit(kEarlier.size() + 20);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(saveRequirementToFile(file, kDate, kSummary, messages_));
  }
  expectRefusal(file, kNotWritten);
  EXPECT_EQ(readFile(file), kEarlier);
}

TEST_F(RequirementFileFailure, ADiskThatFillsUpInANewFileLeavesNoFile) {
  const fs::path file = folder_ / "new.req";
  {
    testing::FileSizeLimit limit(30);  // less than the header
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(saveRequirementToFile(file, kDate, kSummary, messages_));
  }
  expectRefusal(file, kNotWritten);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(RequirementFileFailure, AfterAFailureTheNextSaveAppendsWhole) {
  const fs::path file = folder_ / "old.req";
  writeFile(file, kEarlier);
  {
    testing::FileSizeLimit limit(kEarlier.size() + 20);
    EXPECT_FALSE(saveRequirementToFile(file, kDate, kSummary, messages_));
  }
  EXPECT_TRUE(saveRequirementToFile(file, kDate, kSummary, messages_));
  EXPECT_EQ(readFile(file), kEarlier + requirementFileEntry(kDate, kSummary));
}

}  // namespace
}  // namespace velquor
