// SPDX-License-Identifier: MIT
// velquor design --save-log / --print and velquor log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "support/ci_skip.h"
#include "support/cli_runner.h"
#include "support/program_runner.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

const std::vector<std::string> kSample = {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10",
                                          "--Von",  "12",    "--Voff",   "5",    "--f", "100"};

std::vector<std::string> sampleWith(std::initializer_list<std::string> more) {
  std::vector<std::string> args = kSample;
  args.insert(args.end(), more);
  return args;
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Folder {
  testing::ScratchFolder scratch{"velquor-log-test"};
  std::filesystem::path path = scratch.path();
};

TEST(LogCommand, ADesignSavedAsLogPrintsAsTheSameTable) {
  Folder folder;
  const std::string json = (folder.path / "design.json").string();
  const std::string csv = (folder.path / "design.CSV").string();
  const auto design = runCli(sampleWith({"--save-log", json}));
  ASSERT_EQ(design.status, 0) << design.err;
  ASSERT_EQ(runCli(sampleWith({"--save-log", csv})).status, 0);
  EXPECT_EQ(nlohmann::json::parse(readAll(json))["format"], "velquor-log");
  EXPECT_EQ(readAll(csv).rfind("partNumber,", 0), 0u);

  const auto printed = runCli({"log", json});
  ASSERT_EQ(printed.status, 0) << printed.err;
  // The table rows are the design's, cell for cell.
  const std::string table = design.out.substr(design.out.find("Core Part Number"));
  EXPECT_NE(printed.out.find(table.substr(table.find('\n') + 1)), std::string::npos) << printed.out;
  EXPECT_NE(printed.out.find("DC BIASED, L1: 100.0 uH"), std::string::npos);

  const auto asCsv = runCli({"log", json, "--format", "csv"});
  EXPECT_EQ(asCsv.out, readAll(csv));
  const auto asJson = runCli({"log", json, "--format", "json"});
  EXPECT_EQ(nlohmann::json::parse(asJson.out), nlohmann::json::parse(readAll(json)));
}

TEST(LogCommand, AFileThatIsNoLogIsNamedWithItsLine) {
  Folder folder;
  const std::filesystem::path notes = folder.path / "notes.json";
  std::ofstream(notes) << "{\n  \"format\": \"velquor-session\",\n  \"version\": 1\n}\n";
  const auto result = runCli({"log", notes.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find(notes.string() + " cannot be used: line 2:"), std::string::npos) << result.err;
  EXPECT_NE(runCli({"log", (folder.path / "missing.json").string()}).err.find("No such file"),
            std::string::npos);
  // A log that cannot be written fails the command after the table.
  const auto unwritable =
      runCli(sampleWith({"--save-log", (folder.path / "no" / "such" / "x.json").string()}));
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("could not be written"), std::string::npos) << unwritable.err;
}

TEST(LogCommand, PrintWritesEveryRowOverPages) {
  Folder folder;
  const std::filesystem::path pdf = folder.path / "table.pdf";
  const auto result =
      testing::runProgram(sampleWith({"--print", pdf.string()}), {"QT_QPA_PLATFORM=offscreen"});
  VELQUOR_SKIP_IF_REFUSED_WITHOUT_QT(result.err.find("needs the desktop build") != std::string::npos);
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string bytes = readAll(pdf);
  ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
  const std::regex page("/Type\\s*/Page[^s]");
  const auto pages =
      std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator());
  EXPECT_GE(pages, 2);
}

}  // namespace
}  // namespace velquor
