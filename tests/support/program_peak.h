// SPDX-License-Identifier: MIT
// Runs the built velquor program as a child and reports the largest memory
// it held (its resident peak, from the rusage wait4 returns for it), so a
// test bounds what a command costs without timing anything.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/program_runner.h"

namespace velquor::testing {

struct PeakResult {
  int status = -1;  // exit status, or 128 + signal
  std::string err;
  long peakKiB = 0;  // ru_maxrss of the child
};

inline PeakResult runProgramPeak(const std::vector<std::string>& args) {
  PeakResult result;
  int err[2];
  if (::pipe(err) != 0) return result;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(err[1], 2);
    ::close(err[0]);
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) ::dup2(devNull, 1);
    std::vector<char*> argv;
    std::string program = VELQUOR_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> words = args;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(err[1]);
  result.err = readPipe(err[0]);
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.peakKiB = usage.ru_maxrss;
  return result;
}

}  // namespace velquor::testing
