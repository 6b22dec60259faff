// SPDX-License-Identifier: MIT
// The parameter log on folders and disks that refuse it: a folder in the
// log's place, a read-only folder, a disk that fills up while the new log is
// written, and an endless device read as the log. The old log
// always survives, no temporary file is left behind, and the user is told
// which log was not saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "design/params_log.h"
#include "support/file_size_limit.h"
#include "support/read_only_path.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDate = "Thu Dec 31 04:40:51 2026";

class ParamsLogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velquor-logfile-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    log_ = folder_ / kParamsLogWriteName;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  static void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  static std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void expectNotSaved() {
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0],
              (RecordedMessage{"PARAMETER LOG NOT SAVED",
                               "The parameter settings could not be written to " + log_.string()}));
  }
  // Nothing but `names` in the folder: no temporary file stayed.
  void expectOnly(std::initializer_list<const char*> names) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      ++count;
      EXPECT_NE(std::find_if(names.begin(), names.end(),
                             [&](const char* n) { return entry.path().filename() == n; }),
                names.end())
          << entry.path();
    }
    EXPECT_EQ(count, names.size());
  }

  fs::path folder_;
  fs::path log_;
  RecordingMessageService messages_;
};

TEST_F(ParamsLogFile, AFolderInTheLogsPlaceIsLeftAlone) {
  fs::create_directory(log_);
  writeFile(log_ / "inside.txt", "kept");
  EXPECT_FALSE(writeParamsLog(DesignParams(), folder_, kDate, messages_));
  expectNotSaved();
  EXPECT_TRUE(fs::is_directory(log_));
  EXPECT_EQ(readFile(log_ / "inside.txt"), "kept");
  expectOnly({kParamsLogWriteName});
}

TEST_F(ParamsLogFile, AnEmptyFolderInTheLogsPlaceIsLeftAlone) {
  // rename() may replace an empty folder by another empty folder, never by a file.
  fs::create_directory(log_);
  EXPECT_FALSE(writeParamsLog(DesignParams(), folder_, kDate, messages_));
  expectNotSaved();
  EXPECT_TRUE(fs::is_directory(log_));
  expectOnly({kParamsLogWriteName});
}

TEST_F(ParamsLogFile, AReadOnlyFolderKeepsTheOldLog) {
  writeFile(log_, "old settings\n");
  {
    testing::ReadOnlyPath readOnly(folder_);
    if (!readOnly.readOnly()) GTEST_SKIP() << "this file system lets the folder be written";
    EXPECT_FALSE(writeParamsLog(DesignParams(), folder_, kDate, messages_));
  }
  expectNotSaved();
  EXPECT_EQ(readFile(log_), "old settings\n");
  expectOnly({kParamsLogWriteName});
}

TEST_F(ParamsLogFile, ADiskThatFillsUpMidLogKeepsTheOldLog) {
  const std::string old(5000, 'o');  // longer than the limit: the limit binds new writes only
  writeFile(log_, old);
  {
    testing::FileSizeLimit limit(100);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(writeParamsLog(DesignParams(), folder_, kDate, messages_));
  }
  expectNotSaved();
  EXPECT_EQ(readFile(log_), old);
  expectOnly({kParamsLogWriteName});
}

TEST_F(ParamsLogFile, ADiskThatFillsUpWithoutAnOldLogLeavesNone) {
  {
    testing::FileSizeLimit limit(100);
    EXPECT_FALSE(writeParamsLog(DesignParams(), folder_, kDate, messages_));
  }
  expectNotSaved();
  expectOnly({});
  // Once there is room, the next write succeeds whole.
  messages_.clear();
  EXPECT_TRUE(writeParamsLog(DesignParams(), folder_, kDate, messages_));
  EXPECT_EQ(readFile(log_), formatParamsLog(DesignParams(), kDate));
}

bool sameSettings(const DesignParams& a, const DesignParams& b) {
  return std::memcmp(a.blocks, b.blocks, sizeof a.blocks) == 0 && a.application == b.application &&
         a.units == b.units && a.gaugeStd == b.gaugeStd;
}

TEST_F(ParamsLogFile, AnEndlessDeviceIsReadUpToTheByteLimit) {
  if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
  DesignParams params;
  EXPECT_EQ(readParamsLogFile(params, "/dev/zero"), 0);
  EXPECT_TRUE(sameSettings(params, DesignParams()));
}

}  // namespace
}  // namespace velquor
