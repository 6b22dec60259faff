// SPDX-License-Identifier: MIT
// The parameter log on folders and disks that refuse it: a folder in the
// log's place, a read-only folder, a disk that fills up while the new log is
// written, and a pipe or a device in the place of the log. The old log
// always survives, no temporary file is left behind, and the user is told
// which log was not saved.
#include "files/params_log_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "design/params_log.h"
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

class ParamsLogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.path().empty());
    folder_ = scratch_.path();
    log_ = folder_ / kParamsLogWriteName;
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

  testing::ScratchFolder scratch_{"velquor-logfile"};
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
    if (!readOnly.readOnly()) VELQUOR_SKIP_UNLESS_CI("this file system lets the folder be written");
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

TEST_F(ParamsLogFile, ADeviceOrAPipeIsRefusedAtOnce) {
  // A pipe without a writer would block an ordinary open forever.
  const fs::path fifo = folder_ / "fifo.log";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    fs::path file;
    const char* problem;
  };
  for (const Case& c : {Case{fifo, "it is a pipe, not a file"}, Case{"/dev/zero", "it is not a regular file"},
                        Case{"/dev/null", "it is not a regular file"}}) {
    if (!fs::exists(c.file)) continue;
    SCOPED_TRACE(c.file);
    DesignParams params;
    const ParamsLogReading reading = readParamsLogFile(params, c.file);
    EXPECT_FALSE(reading.opened);
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_TRUE(sameSettings(params, DesignParams()));
  }
}

TEST_F(ParamsLogFile, APipeInTheLogsPlaceIsNamedAndTheOldNameRead) {
  ASSERT_EQ(mkfifo(log_.c_str(), 0600), 0);
  writeFile(folder_ / kParamsLogReadName,
            "PFCBOOST \n     Units: ENG, Wire: SWG, \n    Params: Trise_lim: 45, Cudens: 200 cm/Amp, "
            "Fill%: 35, Min%mu: 50, LeadL: 0.5in, \n            Rho_f: 1, Trise_ex: 0.7, Trise_f: 1\n");
  DesignParams params;
  std::string notice;
  EXPECT_EQ(loadStartupParams(params, folder_, &notice), folder_ / kParamsLogReadName);
  EXPECT_EQ(notice, "The parameter log " + log_.string() + " cannot be read: it is a pipe, not a file.");
  EXPECT_EQ(params.tempRiseLimit(Application::PfcBoost), 45.0f);
}

// The writer's log, with line 3 of the DC BIASED block garbled.
std::string logWithOneBadLine() {
  std::string text = formatParamsLog(DesignParams(), kDate);
  const std::size_t at = text.find("Trise_lim: 40");
  text.replace(at, 13, "Trise_lim: 4?");
  return text;
}

TEST_F(ParamsLogFile, ALogWithABadValueIsKeptAsBadAndTheLineNamed) {
  const std::string text = logWithOneBadLine();
  std::string changed = text;
  // The other values of the block are the user's, not the defaults.
  changed.replace(changed.find("Fill%: 40"), 9, "Fill%: 33");
  writeFile(log_, changed);
  DesignParams params;
  std::string notice;
  EXPECT_EQ(loadStartupParams(params, folder_, &notice), log_);
  EXPECT_EQ(notice, "Line 7 of the parameter log " + log_.string() +
                        " could not be used; their values are the defaults. The file is kept as " +
                        log_.string() + ".bad.");
  EXPECT_FLOAT_EQ(params.windowFillFraction(Application::DcBiased), 0.33f);
  EXPECT_EQ(params.tempRiseLimit(Application::DcBiased), 40.0f);
  EXPECT_EQ(readFile(folder_ / "ZelkorDesignParams.log.bad"), changed);
  EXPECT_EQ(readFile(log_), changed);  // rewritten only when the program ends
  expectOnly({kParamsLogWriteName, "ZelkorDesignParams.log.bad"});

  // A log read whole says nothing and makes no copy.
  fs::remove(folder_ / "ZelkorDesignParams.log.bad");
  writeFile(log_, formatParamsLog(DesignParams(), kDate));
  notice = "x";
  EXPECT_EQ(loadStartupParams(params, folder_, &notice), log_);
  EXPECT_EQ(notice, "");
  expectOnly({kParamsLogWriteName});
}

// A log past the byte limit is refused whole: a block beyond the limit is
// never silently dropped while the ones before it are applied.
TEST_F(ParamsLogFile, ALogPastTheByteLimitIsRefusedNotCut) {
  DesignParams changed;
  changed.setValue(Application::DcBiased, kParamTempRiseLimit, 45);
  std::string text = formatParamsLog(DesignParams(), kDate);
  text += std::string(kParamsLogByteLimit - text.size(), ' ') + "\n" + formatParamsLog(changed, kDate);
  writeFile(log_, text);
  DesignParams params;
  const ParamsLogReading reading = readParamsLogFile(params, log_);
  EXPECT_FALSE(reading.opened);
  EXPECT_EQ(reading.problem, "it holds " + std::to_string(text.size()) + " bytes, more than the " +
                                 std::to_string(kParamsLogByteLimit) + " a data file may have");
  EXPECT_TRUE(sameSettings(params, DesignParams()));
}

}  // namespace
}  // namespace velquor
