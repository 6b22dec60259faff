// SPDX-License-Identifier: MIT
// A session or log file nested far deeper than any file the program writes
// is refused at once, naming the file, and reading it costs memory in
// proportion to its size, not to the square of its depth.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/design_log.h"
#include "files/json_lines.h"
#include "files/json_reading.h"
#include "support/program_peak.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']') + "\n"; }

TEST(DeepFile, IsRefusedNamingTheFileWithinAMemoryBound) {
  const testing::ScratchFolder scratch("velquor-deep");
  ASSERT_FALSE(scratch.path().empty());
  const std::filesystem::path shallow = scratch.path() / "shallow.json";
  testing::writeFile(shallow, nested(2));
  for (const char* command : {"session", "log"}) {
    // What the command costs on a small file it refuses: the program itself.
    const testing::PeakResult base = testing::runProgramPeak({command, shallow.string()});
    ASSERT_EQ(base.status, 1) << base.err;
    for (const std::size_t depth : {std::size_t{20000}, std::size_t{100000}}) {
      SCOPED_TRACE(std::string(command) + " at depth " + std::to_string(depth));
      const std::filesystem::path file = scratch.path() / ("deep-" + std::to_string(depth) + ".json");
      testing::writeFile(file, nested(depth));
      const testing::PeakResult deep = testing::runProgramPeak({command, file.string()});
      EXPECT_EQ(deep.status, 1) << deep.err;
      EXPECT_NE(
          deep.err.find(file.string() + " cannot be used: line 1: its values nest more than 64 levels deep"),
          std::string::npos)
          << deep.err;
      // The file is 40 to 200 kB; 16 MB above the small file's peak leaves
      // room for the read buffers and nothing for a level-by-level copy.
      EXPECT_LT(deep.peakKiB, base.peakKiB + 16 * 1024) << base.peakKiB;
    }
  }
}

TEST(DeepFile, TheDepthLimitIsSharpAndBracketsInTextsDoNotCount) {
  struct Case {
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {nested(64), true},
      {nested(65), false},
      {"{\"a\": \"" + std::string(500, '[') + "\"}", true},
      {"{\"a\": \"\\\"" + std::string(500, '{') + "\"}", true},
      {"[{\"k\": " + nested(63) + "}]", false},
  };
  for (const Case& c : cases) {
    nlohmann::json json;
    std::string problem;
    int line = 0;
    EXPECT_EQ(parseJsonText(c.text, json, problem, line), c.accepted) << c.text.substr(0, 80) << problem;
  }
}

TEST(DeepFile, ALogNestedTooDeepInsideARowIsNamedWithItsLine) {
  const std::string text = "{\n\"format\": \"velquor-log\",\n\"rows\": " + nested(70) + "}\n";
  const DesignLogReading reading = parseDesignLog(text);
  EXPECT_FALSE(reading.ok);
  EXPECT_EQ(reading.line, 3);
  EXPECT_EQ(reading.problem, "its values nest more than 64 levels deep");
}

TEST(JsonLines, TheLineOfAValueOrOfTheNearestEnclosingOne) {
  const std::string text =
      "{\n"
      "  \"a/b\": 1,\n"
      "  \"rows\": [\n"
      "    {\"turns\": 3},\n"
      "    {\n"
      "      \"turns\": 4, \"x~\": [\"s\",\n"
      "      \"t\"]\n"
      "    }\n"
      "  ],\n"
      "  \"tail\": \"q\\\"}\"\n"
      "}\n";
  struct Case {
    const char* pointer;
    int line;
  };
  const Case cases[] = {
      {"", 1},
      {"/a~1b", 2},
      {"/rows", 3},
      {"/rows/0", 4},
      {"/rows/0/turns", 4},
      {"/rows/1", 5},
      {"/rows/1/turns", 6},
      {"/rows/1/x~0/1", 7},
      {"/rows/1/missing", 5},
      {"/rows/7/turns", 3},
      {"/tail", 10},
      {"/nothing", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(jsonLineOf(text, c.pointer), c.line) << c.pointer;
}

}  // namespace
}  // namespace velquor
