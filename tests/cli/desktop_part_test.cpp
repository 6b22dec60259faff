// SPDX-License-Identifier: MIT
// The program loads Qt only for what needs it: the desktop program, a PDF
// and an exported picture come from the desktop part beside the program,
// found by the program's own place alone; a command that needs none of them
// never loads Qt, and without the part the program still runs its commands
// and refuses the rest with the reason.
#include "cli/desktop_part.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_runner.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

TEST(DesktopPart, IsLookedForOnlyBesideTheProgram) {
  struct Case {
    const char* program;
    std::vector<std::string> places;
  } cases[] = {
      {"/usr/bin/velquor",
       {"/usr/lib/velquor/velquor-desktop.so", "/usr/bin/lib/velquor/velquor-desktop.so"}},
      {"/opt/vq/bin/velquor",
       {"/opt/vq/lib/velquor/velquor-desktop.so", "/opt/vq/bin/lib/velquor/velquor-desktop.so"}},
      {"/home/u/src/build/dev/velquor",
       {"/home/u/src/build/lib/velquor/velquor-desktop.so",
        "/home/u/src/build/dev/lib/velquor/velquor-desktop.so"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> places;
    for (const std::filesystem::path& place : desktopPartPlaces(c.program)) places.push_back(place.string());
    EXPECT_EQ(places, c.places) << c.program;
  }
}

// The dynamic loader's own account (LD_DEBUG=files) of every library the
// process loaded, on standard error.
bool loadedQt(const std::vector<std::string>& args, const std::filesystem::path& folder) {
  std::vector<std::string> inFolder = args;
  for (std::string& arg : inFolder)
    if (arg.rfind("out:", 0) == 0) arg = (folder / arg.substr(4)).string();
  const testing::ProgramResult result = testing::runProgram(inFolder, {"LD_DEBUG=files"});
  EXPECT_EQ(result.status, 0) << args.front() << ": " << result.err.substr(0, 2000);
  return result.err.find("libQt6Core") != std::string::npos;
}

TEST(DesktopPart, OnlyTheCommandsThatPaintLoadQt) {
  if (!VELQUOR_TESTS_HAVE_QT) GTEST_SKIP() << "built without Qt (the desktop build runs this test)";
  testing::ScratchFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::vector<std::string> design = {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10",
                                           "--Von",  "12",    "--Voff",   "5",    "--f", "100"};
  struct Case {
    std::vector<std::string> args;
    bool qt;
  } cases[] = {
      {{"--version"}, false},
      {design, false},
      {{"analyze", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--app", "dcbiased", "--I1",
        "10", "--Von", "12", "--Voff", "5", "--f", "100"},
       false},
      {{"catalog", "--help"}, false},
      {{"plot", "percent", "--family", "QA", "--out", "out:percent.png"}, true},
      {{"plot", "percent", "--family", "QA", "--print", "out:percent.pdf"}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(loadedQt(c.args, folder.path()), c.qt) << c.args.front() << " " << c.args.back();
  std::vector<std::string> printed = design;
  printed.insert(printed.end(), {"--print", "out:table.pdf"});
  EXPECT_TRUE(loadedQt(printed, folder.path()));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "table.pdf"));
}

TEST(DesktopPart, WithoutItTheCommandsRunAndPaintingIsRefusedWithTheReason) {
  if (!VELQUOR_TESTS_HAVE_QT) GTEST_SKIP() << "built without Qt (the desktop build runs this test)";
  testing::ScratchFolder folder;
  ASSERT_FALSE(folder.path().empty());
  // The program alone in a bin folder, no lib/velquor beside it.
  std::filesystem::create_directory(folder / "bin");
  const std::filesystem::path program = folder / "bin" / "velquor";
  std::filesystem::copy_file(VELQUOR_BINARY, program);
  const std::string missing = (folder / "lib" / "velquor" / "velquor-desktop.so").string();

  testing::ProgramResult result = testing::runProgramAt(program, {"--version"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.rfind("VELQUOR ", 0), 0u) << result.out;

  struct Case {
    std::vector<std::string> args;
    int status;
    const char* start;
  } cases[] = {
      {{"plot", "percent", "--family", "QA", "--out", (folder / "p.png").string()},
       1,
       "velquor plot: cannot write "},
      {{"plot", "percent", "--family", "QA", "--print", (folder / "p.pdf").string()},
       1,
       "velquor plot: cannot print to "},
      {{}, 2, "velquor: "},
  };
  for (const Case& c : cases) {
    result = testing::runProgramAt(program, c.args);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.err.rfind(c.start, 0), 0u) << result.err;
    EXPECT_NE(result.err.find("the desktop part " + missing + " is not installed"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "p.png"));
  EXPECT_FALSE(std::filesystem::exists(folder / "p.pdf"));
}

}  // namespace
}  // namespace velquor
