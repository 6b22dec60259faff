// SPDX-License-Identifier: MIT
// Runs the built velquor program as a child process, arguments passed as
// they are (no shell), and keeps its status and what it wrote.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace velquor::testing {

struct ProgramResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

inline std::string readPipe(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

// Runs the program file `program`. `env` entries ("NAME=value") are set and
// `unset` names removed in the child only.
inline ProgramResult runProgramAt(const std::string& program, const std::vector<std::string>& args,
                                  const std::vector<std::string>& env = {},
                                  const std::vector<std::string>& unset = {}) {
  ProgramResult result;
  int out[2];
  int err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return result;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    ::close(out[0]);
    ::close(err[0]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    std::vector<std::string> words = args;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    for (const std::string& name : unset) ::unsetenv(name.c_str());
    for (const std::string& setting : env) ::putenv(const_cast<char*>(setting.c_str()));
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  // Standard error is small; read standard output first, then it.
  result.out = readPipe(out[0]);
  result.err = readPipe(err[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// The built velquor program.
inline ProgramResult runProgram(const std::vector<std::string>& args,
                                const std::vector<std::string>& env = {},
                                const std::vector<std::string>& unset = {}) {
  return runProgramAt(VELQUOR_BINARY, args, env, unset);
}

// The standard error lines Qt prints about the environment, dropped.
inline std::string withoutQtNotes(const std::string& err) {
  std::string kept;
  std::size_t start = 0;
  while (start < err.size()) {
    std::size_t end = err.find('\n', start);
    if (end == std::string::npos) end = err.size() - 1;
    const std::string line = err.substr(start, end + 1 - start);
    if (line.rfind("QStandardPaths:", 0) != 0) kept += line;
    start = end + 1;
  }
  return kept;
}

}  // namespace velquor::testing
