// SPDX-License-Identifier: MIT
// Programs that end in the same folder at once, and programs killed while
// they write: the parameter log is always absent or one writer's whole log,
// never empty and never a mix. The kills fall wherever they fall; the checks
// hold for every moment, so nothing here waits on a clock.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "design/params_log.h"
#include "files/params_log_file.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;

class ParamsLogRace : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.path().empty());
    folder_ = scratch_.path();
    log_ = folder_ / kParamsLogWriteName;
  }

  // The settings writer `n` saves: its own temperature-rise limit.
  static DesignParams settingsOf(int n) {
    DesignParams params;
    params.blocks[indexOf(Application::DcBiased)][kParamTempRiseLimit] = static_cast<float>(10 + n);
    return params;
  }
  static std::string logOf(int n) { return formatParamsLog(settingsOf(n), "date"); }

  // A child process that writes its log over and over until it is killed;
  // it tells the parent through `ready` once the first write is done.
  static pid_t startWriter(const fs::path& folder, int n, int ready) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    RecordingMessageService quiet;
    const DesignParams params = settingsOf(n);
    bool told = false;
    for (;;) {
      writeParamsLog(params, folder, "date", quiet);
      if (!told) {
        const char byte = 1;
        if (write(ready, &byte, 1) != 1) _exit(3);
        told = true;
      }
    }
  }
  static void waitReady(int ready) {
    char byte = 0;
    ASSERT_EQ(read(ready, &byte, 1), 1);
  }
  static void stop(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
  }

  std::string readLog() const {
    std::ifstream in(log_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The log is one of the writers' whole logs.
  void expectWhole(int writers) const {
    const std::string text = readLog();
    bool whole = false;
    for (int n = 0; n < writers; ++n) whole = whole || text == logOf(n);
    EXPECT_TRUE(whole) << "a log of " << text.size() << " bytes that no writer wrote";
  }
  // Only the log in the folder: a killed writer may leave its own
  // temporary file, never a file of the log's name but torn.
  void removeLeftovers() const {
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path() != log_) fs::remove(entry.path());
    }
  }

  testing::ScratchFolder scratch_{"velquor-race"};
  fs::path folder_;
  fs::path log_;
};

TEST_F(ParamsLogRace, TwoWritersAtOnceLeaveOneWholeLog) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t first = startWriter(folder_, 0, pipeEnds[1]);
  const pid_t second = startWriter(folder_, 1, pipeEnds[1]);
  waitReady(pipeEnds[0]);
  waitReady(pipeEnds[0]);
  // Every read while both write sees a whole log.
  for (int i = 0; i < 300; ++i) expectWhole(2);
  stop(first);
  stop(second);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  expectWhole(2);
  DesignParams read;
  std::vector<int> unused;
  std::ifstream in(log_, std::ios::binary);
  EXPECT_EQ(readParamsLog(read, in, &unused), 6);
  EXPECT_TRUE(unused.empty());
}

TEST_F(ParamsLogRace, WritersKilledMidWriteLeaveAWholeLog) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  for (int round = 0; round < 100; ++round) {
    const pid_t first = startWriter(folder_, round % 5, pipeEnds[1]);
    const pid_t second = startWriter(folder_, 5 + round % 5, pipeEnds[1]);
    waitReady(pipeEnds[0]);
    waitReady(pipeEnds[0]);
    // Killed at whatever point of a write each has reached.
    stop(round % 2 ? first : second);
    expectWhole(10);
    stop(round % 2 ? second : first);
    expectWhole(10);
    removeLeftovers();
  }
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

}  // namespace
}  // namespace velquor
