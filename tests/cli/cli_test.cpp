// SPDX-License-Identifier: MIT
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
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

TEST(CommandLine, AnUnknownCommandIsNamedWithTheCommands) {
  const std::string list =
      "; the commands are version, core, list, design, wire, material, plot, analyze, catalog, sweep, log, "
      "session (see velquor --help)\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"nosuchcmd"}, "velquor: unknown command nosuchcmd" + list},
      {{"nosuchcmd", "--app", "dcbiased"}, "velquor: unknown command nosuchcmd" + list},
      {{"--version", "desing"}, "velquor: unknown command desing" + list},
      {{"\x1b[2J"}, "velquor: unknown command \\x1b[2J" + list},
  };
  for (const Case& c : cases) {
    const auto result = runCli(c.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
  }
  // A command, however its options go, is no unknown one.
  EXPECT_EQ(runCli({"version"}).status, 0);
  EXPECT_EQ(runCli({"completion", "bash"}).status, 0);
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

namespace velquor {
namespace {

// Standard output that takes nothing, as on a full disk.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CommandLine, OutputThatCannotBeWrittenFailsTheCommand) {
  RefusingBuffer refusing;
  std::ostream out(&refusing);
  std::ostringstream err;
  const char* argv[] = {"velquor", "design", "--app", "dcbiased", "--L1", "100", "--I1",
                        "10",      "--Von",  "12",    "--Voff",   "5",    "--f", "100"};
  EXPECT_EQ(runCommandLine(14, argv, out, err), 1);
  EXPECT_EQ(err.str(), "velquor: cannot write the results to standard output\n");
}

}  // namespace
}  // namespace velquor
