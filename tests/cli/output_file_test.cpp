// SPDX-License-Identifier: MIT
// The printed report and the exported graphs on targets that cannot take
// them: a device, a full file system, an empty name. Each is refused with
// one line and a non-zero status, and no file, whole or partial, is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ci_skip.h"
#include "support/full_file_system.h"
#include "support/program_runner.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;
using velquor::testing::runProgram;
using velquor::testing::withoutQtNotes;

const std::vector<std::string> kAnalysis = {
    "analyze", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--app", "dcbiased", "--I1",
    "10",      "--Von",  "12",          "--Voff",  "5",  "--f",    "100", "--Ta",  "25"};

std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

bool builtWithoutQt(const velquor::testing::ProgramResult& result) {
  return result.err.find("needs the desktop build") != std::string::npos ||
         result.err.find("needs the desktop build (with Qt)") != std::string::npos;
}

struct OutputCase {
  std::vector<std::string> args;
  int status;
  std::string message;  // the one line on standard error
};

TEST(OutputFile, AnEmptyFileNameIsAUsageError) {
  const OutputCase cases[] = {
      {with(kAnalysis, {"--pdf", ""}), 2, "velquor: --pdf: a file name is needed (see velquor --help)\n"},
      {{"plot", "initial", "--family", "QA", "--out", ""},
       2,
       "velquor: --out: a file name is needed (see velquor --help)\n"},
      {{"plot", "initial", "--family", "QA", "--print", ""},
       2,
       "velquor: --print: a file name is needed (see velquor --help)\n"},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[c.args.size() - 2]);
    const auto result = runProgram(c.args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(withoutQtNotes(result.err), c.message);
  }
}

TEST(OutputFile, ADeviceIsRefusedAndLeftAsItWas) {
  if (!fs::exists("/dev/full")) VELQUOR_SKIP_UNLESS_CI("no /dev/full");
  const OutputCase cases[] = {
      {with(kAnalysis, {"--pdf", "/dev/full"}), 1,
       "velquor analyze: cannot write /dev/full: Cannot write the PDF file /dev/full: it is not a regular "
       "file\n"},
      {{"plot", "initial", "--family", "QA", "--print", "/dev/full"},
       1,
       "velquor plot: cannot print to /dev/full: Cannot write the PDF file /dev/full: it is not a regular "
       "file\n"},
  };
  for (const OutputCase& c : cases) {
    const auto result = runProgram(c.args);
    VELQUOR_SKIP_IF_REFUSED_WITHOUT_QT(builtWithoutQt(result));
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(withoutQtNotes(result.err), c.message);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
}

TEST(OutputFile, AFullFileSystemGetsNoFile) {
  velquor::testing::FullFileSystem full;
  if (!full.mounted()) VELQUOR_SKIP_UNLESS_CI("cannot mount a small file system here");
  const std::string folder = full.folder().string();
  const std::vector<std::vector<std::string>> cases = {
      with(kAnalysis, {"--pdf", folder + "/report.pdf"}),
      {"plot", "initial", "--family", "QA", "--print", folder + "/page.pdf"},
      {"plot", "initial", "--family", "QA", "--out", folder + "/graph.pdf"},
      {"plot", "initial", "--family", "QA", "--out", folder + "/graph.svg"},
      {"plot", "initial", "--family", "QA", "--out", folder + "/graph.png"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    const auto result = runProgram(args);
    VELQUOR_SKIP_IF_REFUSED_WITHOUT_QT(builtWithoutQt(result));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot "), std::string::npos) << result.err;
    EXPECT_EQ(full.otherEntries(), 0);
  }
}

}  // namespace
}  // namespace velquor
