// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "velquor_version.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

TEST(CommandLine, VersionAndHelp) {
  const std::string title = std::string(kProgramTitle) + " " + kVersion + "\n";
  auto result = runCli({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, title);
  result = runCli({"version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, title);

  result = runCli({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("version"), std::string::npos);
  EXPECT_NE(result.out.find("velquor"), std::string::npos);
}

TEST(CommandLine, UsageErrorsEndWithOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"}, {"nosuchcommand"}, {"version", "--extra"}};
  for (const auto& args : cases) {
    const auto result = runCli(args);
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_TRUE(result.out.empty());
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

// The installed program answers the same way as the in-process front end.
TEST(CommandLine, TheProgramPrintsItsVersion) {
  const std::string command = std::string(VELQUOR_BINARY) + " --version 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_NE(pipe, nullptr);
  std::array<char, 256> buffer{};
  std::string output;
  while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) output += buffer.data();
  EXPECT_EQ(output, std::string(kProgramTitle) + " " + kVersion + "\n");
}

}  // namespace
}  // namespace velquor
