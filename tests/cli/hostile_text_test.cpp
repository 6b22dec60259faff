// SPDX-License-Identifier: MIT
// Arguments and file texts made to attack the terminal (escape sequences
// that retitle the window or clear the screen, NUL, bytes that are no
// UTF-8) or to flood it (100 kB): every failure is still one short line on
// standard error, with the text escaped and cut, and no command writes a
// file's texts raw to the terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "forms/workbench.h"
#include "forms/workbench_session.h"
#include "support/cli_runner.h"
#include "support/design_cases.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

using testing::runCli;

const std::string kEscapes = "\x1b]0;PWNED\a\x1b[2J";
const std::string kShownEscapes = "\\x1b]0;PWNED\\x07\\x1b[2J";
const std::string kHuge(100000, 'a');

// No byte a terminal acts on but the line breaks given.
bool isInert(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') continue;
    if (c < 0x20 || c == 0x7f) return false;
    if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0) return false;
  }
  return true;
}

const std::vector<std::string> kDesign = {"--app", "dcbiased", "--L1",   "100", "--I1", "10",
                                          "--Von", "12",       "--Voff", "5",   "--f",  "100"};
const std::vector<std::string> kAnalyze = {
    "analyze", "--app", "dcbiased", "--part", "QE-096125-8", "--turns", "37",  "--wire", "15",
    "--I1",    "10",    "--Von",    "12",     "--Voff",      "5",       "--f", "100"};

std::vector<std::string> with(std::vector<std::string> args, const std::string& option,
                              const std::string& value) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == option) {
      args[i + 1] = value;
      return args;
    }
  }
  args.push_back(option);
  args.push_back(value);
  return args;
}

std::vector<std::string> command(const std::string& name, std::vector<std::string> args) {
  args.insert(args.begin(), name);
  return args;
}

// Each command line with the hostile text in one place; "%" stands for it.
std::vector<std::vector<std::string>> hostileCommandLines(const std::string& text) {
  const std::vector<std::string> sweep = with(command("sweep", kDesign), "--vary", "I1=5:10:2");
  return {
      {"core", text},
      {"log", "/tmp/" + text + ".json"},
      {"session", "/tmp/" + text + ".json"},
      with(kAnalyze, "--part", text),
      with(kAnalyze, "--turns", text),
      with(kAnalyze, "--stack", text),
      with(kAnalyze, "--strands", text),
      with(kAnalyze, "--app", text),
      with(command("design", kDesign), "--families", text),
      with(command("design", kDesign), "--app", text),
      with(command("design", kDesign), "--view", text),
      with(command("design", kDesign), "--params", "/tmp/" + text),
      {"design", "--batch", "/tmp/" + text},
      with(sweep, "--app", text),
      with(sweep, "--format", text),
      with(sweep, "--best", text),
      with(sweep, "--vary", text + "=1:2:2"),
      with(command("plot", with(with(kDesign, "--vary", "I1=5:10:2"), "--out", "/tmp/x.svg")), "--x", text),
      {"plot", "tradeoff", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5",
       "--f", "100", "--out", "/tmp/x.svg", "--y", text},
      {"plot", text},
      {"material", "limits", "--family", text, "--grade", "60"},
      {"design", "--" + text},
  };
}

TEST(HostileText, EveryFailureIsOneShortInertLine) {
  for (const std::string& text : {kEscapes, kHuge, std::string("\xff\xfe\x80 \xc2\x9b")}) {
    for (const std::vector<std::string>& args : hostileCommandLines(text)) {
      std::string shown;
      for (const std::string& arg : args) shown += (shown.empty() ? "" : " ") + arg.substr(0, 30);
      SCOPED_TRACE(shown);
      const testing::CliResult result = runCli(args);
      EXPECT_NE(result.status, 0);
      EXPECT_TRUE(isInert(result.err)) << result.err;
      ASSERT_FALSE(result.err.empty());
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
      // The argument itself at most 60 characters (a file name 240), the
      // message around it short.
      EXPECT_LT(result.err.size(), 700u) << result.err.substr(0, 700);
      // Shown escaped (an entry field may cut it to its width).
      if (text == kEscapes && result.err.find("PWNED") != std::string::npos) {
        EXPECT_NE(result.err.find("\\x1b]0;PWNED\\x07"), std::string::npos) << result.err;
      }
    }
  }
}

TEST(HostileText, TheUnknownPartMessageIsOneLine) {
  const testing::CliResult result = runCli({"core", kEscapes});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "UNKNOWN CORE PART NUMBER: \"" + kShownEscapes +
                "\" is not a part number of the catalog. A part number is a material family (QA, QB, QC, QD "
                "or QE), "
                "a dash, the size and the grade, as in QA-106060-2; an E-core's begins with E, as in "
                "EQD-0301511-060.\n");
}

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(scratch.path().empty()); }
  std::string path(const std::string& name) const { return (scratch / name).string(); }
  testing::ScratchFolder scratch{"velquor-hostile"};
};

TEST_F(HostileFiles, ALogsSavedTextAndCellsAreShownEscaped) {
  std::vector<std::string> args = command("design", kDesign);
  args.insert(args.end(), {"--save-log", path("log.json")});
  ASSERT_EQ(runCli(args).status, 0);
  nlohmann::json log = nlohmann::json::parse(testing::readFile(path("log.json")));
  log["saved"] = kEscapes;
  for (auto& view : log["rows"][0]["texts"]) view[0] = "\x1b[31mRED";
  testing::writeFile(path("hostile.json"), log.dump());
  const testing::CliResult result = runCli({"log", path("hostile.json")});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(isInert(result.out)) << result.out.substr(0, 300);
  EXPECT_NE(result.out.find("Saved " + kShownEscapes), std::string::npos);
  EXPECT_NE(result.out.find("\\x1b[31mRED"), std::string::npos);
}

TEST_F(HostileFiles, SessionNotesAreShownEscapedWithTheirLines) {
  RecordingMessageService messages;
  Workbench bench(messages);
  ASSERT_TRUE(testing::typeRequirement(bench, testing::kDesignCases[0]));
  bench.notes = "first line\n" + kEscapes + "\nlast";
  testing::writeFile(path("s.json"),
                     sessionJson(captureSession(bench, Application::DcBiased, CoreShape::Toroid,
                                                "Thu Dec 31 10:00:00 2026")));
  const testing::CliResult result = runCli({"session", path("s.json")});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(isInert(result.out));
  EXPECT_NE(result.out.find("first line\n" + kShownEscapes + "\nlast"), std::string::npos) << result.out;
}

TEST_F(HostileFiles, AMasWireTypeWithNulIsQuotedEscaped) {
  std::vector<std::string> args = kAnalyze;
  args.insert(args.end(), {"--format", "mas"});
  const testing::CliResult written = runCli(args);
  ASSERT_EQ(written.status, 0) << written.err;
  std::string document = written.out;
  const std::size_t at = document.find("\"type\": \"round\"");
  ASSERT_NE(at, std::string::npos);
  document.replace(at, 15, "\"type\": \"\\u0000\\u001b[2J\"");
  testing::writeFile(path("wire.json"), document);
  const testing::CliResult result = runCli({"analyze", "--mas", path("wire.json")});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(isInert(result.err)) << result.err;
  EXPECT_NE(result.err.find("\\x00\\x1b[2J"), std::string::npos) << result.err;
}

TEST_F(HostileFiles, BatchColumnsAndKeysAreQuotedEscaped) {
  const struct {
    const char* what;
    std::string text;
    std::string expected;  // a part of standard error
  } cases[] = {
      {"JSON key", "{\"\\u001b]0;PWNED\\u0007\": 1}\n", "unknown key \"\\x1b]0;PWNED\\x07\""},
      {"CSV column",
       "id,\xc2\x9b"
       "2J\n1,2\n",
       "unknown column \"\\u009b2J\""},
      {"CSV application",
       "app,L1\n\xc2\x9b"
       "x,100\n",
       "unknown application \\u009bx"},
  };
  for (const auto& c : cases) {
    testing::writeFile(path("batch"), c.text);
    const testing::CliResult result = runCli({"design", "--batch", path("batch")});
    EXPECT_NE(result.status, 0) << c.what;
    EXPECT_TRUE(isInert(result.err)) << c.what << ": " << result.err;
    EXPECT_NE(result.err.find(c.expected), std::string::npos) << c.what << ": " << result.err;
  }
}

}  // namespace
}  // namespace velquor
