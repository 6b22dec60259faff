// SPDX-License-Identifier: MIT
// Runs the command line in-process and keeps what it wrote.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace velquor::testing {

struct CliResult {
  int status = 0;
  std::string out;
  std::string err;
};

inline CliResult runCli(const std::vector<std::string>& args) {
  std::vector<std::string> words = {"velquor"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  std::ostringstream out;
  std::ostringstream err;
  CliResult result;
  result.status = runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

inline CliResult runCli(std::initializer_list<std::string> args) {
  return runCli(std::vector<std::string>(args));
}

}  // namespace velquor::testing
