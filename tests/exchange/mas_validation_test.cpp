// SPDX-License-Identifier: MIT
// Every kind of design Velquor writes validates against the MAS class-A
// schema bundle with the validator of the shared MAS folder beside the
// source tree (../shared/mas, or $VELQUOR_MAS_DIR). Without that folder, or without a Python 3
// that has `jsonschema` (scripts/install-deps installs one), the test is
// skipped and says why.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/mas_fixtures.h"
#include "support/ci_skip.h"
#include "support/mas_folder.h"

namespace velquor {
namespace {

using testing::designOf;
using testing::joined;
using testing::masOfDesign;
using testing::runCli;
using testing::ScratchFolder;

using testing::masFolder;

// The first Python 3 that can import jsonschema, or "".
std::string pythonWithJsonschema() {
  for (const char* python : {"python3", "/usr/bin/python3"}) {
    const std::string probe = std::string(python) + " -c 'import jsonschema' >/dev/null 2>&1";
    if (std::system(probe.c_str()) == 0) return python;
  }
  return {};
}

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

TEST(MasValidation, ExportedDocumentsValidateAgainstClassA) {
  const std::filesystem::path kMasFolder = masFolder();
  if (!std::filesystem::exists(kMasFolder / "validate"))
    VELQUOR_SKIP_UNLESS_CI("the MAS validator " + (kMasFolder / "validate").string() +
                           " is absent (the shared MAS folder lies beside the source tree)");
  const std::string python = pythonWithJsonschema();
  if (python.empty())
    VELQUOR_SKIP_UNLESS_CI(
        "no python3 with the jsonschema module; scripts/install-deps installs python3-jsonschema");

  struct Case {
    const char* name;
    std::vector<std::string> args;  // design options, or a full analyze command line
  };
  const std::vector<Case> cases = {
      {"dcbiased", joined(designOf("dcbiased"), {})},
      {"ctrlswng", designOf("ctrlswng")},  // L2 at I2: a second operating point
      {"pfcboost", designOf("pfcboost")},
      {"acinductor", designOf("acinductor")},
      // Two operating points, and two outputs.
      {"acinductor-two-point", joined(designOf("acinductor"), {"--L2", "6000", "--I2", "1"})},
      {"resonant", designOf("resonant")},
      {"ecore", joined(designOf("dcbiased"), {"--shape", "ecore"})},
      {"ecore-stacked-single",
       joined(designOf("dcbiased"), {"--shape", "ecore", "--stack", "2", "--winding", "single"})},
      {"toroid-stacked-strands", joined(designOf("dcbiased"), {"--stack", "3", "--strands", "4"})},
      {"awg", joined(designOf("pfcboost"), {"--gauge", "awg"})},
      {"swg", joined(designOf("acinductor"), {"--gauge", "swg"})},
      {"metric", joined(designOf("resonant"), {"--gauge", "metric", "--strands", "2"})},
      {"copper-at-winding-temperature", joined(designOf("dcbiased"), {"--copper-at-winding-temperature"})},
  };
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.path().empty());
  std::string files;
  for (const Case& c : cases) {
    const nlohmann::json doc = masOfDesign(c.args);
    ASSERT_TRUE(doc.is_object()) << c.name;
    files += " " + quoted(scratch.write(std::string(c.name) + ".json", doc.dump(2)));
  }
  // The analysis' own document, of an analysis typed as on the screen.
  const auto analysis =
      runCli({"analyze", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--app", "dcbiased",
              "--I1", "10", "--Von", "12", "--Voff", "5", "--f", "100", "--format", "mas"});
  ASSERT_EQ(analysis.status, 0) << analysis.err;
  files += " " + quoted(scratch.write("analysis.json", analysis.out));

  const std::string report = (scratch.path() / "validate.txt").string();
  const std::string command = python + " " + quoted((kMasFolder / "validate").string()) + " " +
                              quoted((kMasFolder / "schemas").string()) + " conformance/class-A.json" +
                              files + " >" + quoted(report) + " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(report);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(status, 0) << text.str();
}

}  // namespace
}  // namespace velquor
