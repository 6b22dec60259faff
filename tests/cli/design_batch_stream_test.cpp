// SPDX-License-Identifier: MIT
// `velquor design --batch` reads, designs and writes a window of lines at a
// time: the output is the one the batch wrote when it read the whole file
// first, and a batch longer than the window keeps input order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/design_batch_command.h"
#include "cli/design_options.h"
#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

std::string fixture(const std::string& name) {
  return (std::filesystem::path(VELQUOR_SOURCE_DIR) / "tests/cli/data/batch" / name).string();
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line number a message names ("velquor design: line 7: ...").
int lineNamed(const std::string& message) {
  const std::string mark = "velquor design: line ";
  EXPECT_EQ(message.rfind(mark, 0), 0u) << message;
  return std::stoi(message.substr(mark.size()));
}

// Mixed files of every application, both shapes, refused and unkept
// requirements, and lines skipped for each reason (blank, not JSON, unknown
// key, application, shape or value, a missing operating value, binary
// data); the expected files are what the batch wrote when it read its
// whole input before designing. Standard output is the same to the byte;
// the messages are the same, now each in the place of its line.
TEST(DesignBatchStream, WritesWhatTheWholeFileBatchWrote) {
  struct Run {
    std::string input;
    std::vector<std::string> options;
    std::string out;
    std::string err;
  };
  const std::vector<Run> runs = {
      {"mixed.jsonl", {"--best"}, "mixed.jsonl.best.out", "mixed.jsonl.err"},
      {"mixed.jsonl", {"--format", "csv"}, "mixed.jsonl.csv.out", "mixed.jsonl.err"},
      {"mixed.csv", {"--best"}, "mixed.csv.best.out", "mixed.csv.err"},
      {"mixed.csv", {"--format", "csv"}, "mixed.csv.csv.out", "mixed.csv.err"},
  };
  for (const Run& r : runs) {
    for (const char* jobs : {"1", "3"}) {
      SCOPED_TRACE(r.out + " on " + jobs);
      std::vector<std::string> args = {"design", "--batch", fixture(r.input), "--jobs", jobs};
      args.insert(args.end(), r.options.begin(), r.options.end());
      const auto run = runCli(args);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, contents(fixture(r.out)));
      std::vector<std::string> messages = linesOf(run.err);
      std::vector<int> numbers;
      for (const std::string& m : messages) numbers.push_back(lineNamed(m));
      EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << run.err;
      std::vector<std::string> expected = linesOf(contents(fixture(r.err)));
      std::sort(messages.begin(), messages.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(messages, expected);
    }
  }
}

// Three windows of lines, a few of them bad, come out one result or one
// message per line in input order, on one thread and on several.
TEST(DesignBatchStream, ABatchLongerThanTheWindowKeepsInputOrder) {
  const std::size_t count = 3 * kBatchWindow;
  std::string input;
  for (std::size_t i = 0; i < count; ++i) {
    if (i % 500 == 499) {
      input += "{\"app\": \"dcbiased\", \"L1\": 100}\n";  // no operating values: skipped
      continue;
    }
    nlohmann::json line = {{"id", "r" + std::to_string(i)},
                           {"app", "resonant"},
                           {"L1", 20 + static_cast<int>(i % 5) * 10},
                           {"I1", 2},
                           {"Vpk", 100}};
    input += line.dump() + "\n";
  }
  const velquor::testing::ScratchFolder scratch("velquor-batch-stream");
  const std::string path = scratch.write("long.jsonl", input);
  for (const char* jobs : {"1", "4"}) {
    SCOPED_TRACE(std::string("jobs ") + jobs);
    const auto run = runCli({"design", "--batch", path, "--best", "--jobs", jobs});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> results = linesOf(run.out);
    std::size_t k = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (i % 500 == 499) continue;
      ASSERT_LT(k, results.size());
      const nlohmann::json result = nlohmann::json::parse(results[k++]);
      ASSERT_EQ(result["id"], "r" + std::to_string(i));
      ASSERT_EQ(result["line"], static_cast<int>(i) + 1);
    }
    EXPECT_EQ(k, results.size());
    std::string skipped;
    for (std::size_t i = 499; i < count; i += 500)
      skipped += "velquor design: line " + std::to_string(i + 1) + ": DC BIASED needs I1; skipped\n";
    EXPECT_EQ(run.err, skipped);
  }
}

// What is wrong with the whole input is found before anything is written,
// however far into a file it lies: a line too long three windows on.
TEST(DesignBatchStream, ALineTooLongFarOnRefusesTheFileBeforeAnyDesign) {
  std::string input;
  for (std::size_t i = 0; i < 3 * kBatchWindow; ++i)
    input += "{\"app\": \"resonant\", \"L1\": 50, \"I1\": 5, \"Vpk\": 100}\n";
  input += "{\"id\": \"" + std::string(70000, 'x') + "\"}\n";
  const velquor::testing::ScratchFolder scratch("velquor-batch-stream");
  const std::string path = scratch.write("long-line.jsonl", input);
  const auto run = runCli({"design", "--batch", path, "--best"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "velquor design: cannot read the batch file " + path + ": line " +
                         std::to_string(3 * kBatchWindow + 1) +
                         ": a line holds more than 65536 characters\n");
}

// Text read once, as from a pipe: it cannot go back (no seeking).
class OnceBuffer : public std::streambuf {
 public:
  explicit OnceBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 private:
  std::string text_;
};

// Input read once cannot be checked to its end first: a line too long
// after the first window ends the batch there, the results before it
// written, with the message a file gets and status 1.
TEST(DesignBatchStream, InputReadOnceEndsAtALineTooLongAfterTheFirstWindow) {
  const std::size_t good = kBatchWindow + 100;
  std::string text;
  for (std::size_t i = 0; i < good; ++i)
    text += "{\"app\": \"resonant\", \"L1\": 50, \"I1\": 5, \"Vpk\": 100}\n";
  text += "{\"id\": \"" + std::string(70000, 'x') + "\"}\n";
  text += "{\"app\": \"resonant\", \"L1\": 50, \"I1\": 5, \"Vpk\": 100}\n";
  OnceBuffer buffer(text);
  std::istream input(&buffer);
  BatchOptions batch;
  batch.file = "-";
  batch.input = &input;
  batch.best = true;
  batch.jobs = 3;
  std::ostringstream out;
  std::ostringstream err;
  CommandContext context{out, err, 0, nullptr, nullptr};
  EXPECT_EQ(runDesignBatchCommand(DesignOptions{}, batch, "json", "electrical", context), 1);
  EXPECT_EQ(linesOf(out.str()).size(), good);
  EXPECT_EQ(err.str(), "velquor design: cannot read the batch file the requirements given: line " +
                           std::to_string(good + 1) + ": a line holds more than 65536 characters\n");
}

}  // namespace
}  // namespace velquor
