// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/cli_runner.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

bool oneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

TEST(WireCommand, LooksUpBySizeAsText) {
  const auto result = runCli({"wire", "--gauge", "awg", "--size", "10"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("dia_bare    0.1019 in\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("build       0.0023 in\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("std_name    \" AWG\"\n"), std::string::npos) << result.out;
  EXPECT_TRUE(result.err.empty());
}

TEST(WireCommand, JsonKeysAreTheRecordFields) {
  struct Case {
    std::initializer_list<std::string> args;
    int gageStd;
    double gage;
  } cases[] = {
      {{"wire", "--gauge", "awg", "--size", "10", "--format", "json"}, 1, 10},
      {{"wire", "--gauge", "AWG", "--area", "8000", "--format", "json"}, 1, 11},
      {{"wire", "--gauge", "awg", "--fit", "0.03", "--format", "json"}, 1, 22},
      {{"wire", "--gauge", "swg", "--size", "22.4", "--format", "json"}, 2, 22},
      {{"wire", "--gauge", "metric", "--size", "0.33", "--format", "json"}, 0, 0.32},
  };
  for (const Case& c : cases) {
    const auto result = runCli(c.args);
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    for (const char* key : {"gage_std", "std_name", "area_cmil", "dia_bare", "dia_nom", "dia_max", "build",
                            "gage", "ohm_per_ft", "lb_per_ft"}) {
      EXPECT_TRUE(json.contains(key)) << key;
    }
    EXPECT_EQ(json.size(), 10u);
    EXPECT_EQ(json["gage_std"], c.gageStd);
    EXPECT_DOUBLE_EQ(json["gage"].get<double>(), c.gage);
  }
  // Shortest float texts: 0.1019 stays 0.1019, not 0.10189999...
  const auto result = runCli({"wire", "--gauge", "awg", "--size", "10", "--format", "json", "--temp", "100"});
  const nlohmann::json json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["dia_bare"].get<double>(), 0.1019);
  EXPECT_EQ(json["std_name"], " AWG");
  EXPECT_NEAR(json["ohm_per_ft"].get<double>(), 0.000999 * (80 / 254.4 + 1), 2e-6);
}

TEST(WireCommand, ParsesAWireSizeText) {
  auto result = runCli({"wire", "--parse", "#22"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "text      \"# 22 AWG\"\nkind      round\nsize      22\nstandard  AWG\n");

  result = runCli({"wire", "--parse", "0.3", "--gauge", "metric", "--format", "json"});
  ASSERT_EQ(result.status, 0) << result.err;
  nlohmann::json json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["text"], " 0.30 mm");
  EXPECT_EQ(json["gage_std"], 0);
  EXPECT_EQ(json["kind"], "round");

  result = runCli({"wire", "--parse", "0.05x0.25", "--format", "json"});
  ASSERT_EQ(result.status, 0) << result.err;
  json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["text"], "0.050 x 0.250 Cu");
  EXPECT_EQ(json["kind"], "strip");
  EXPECT_EQ(json["first"].get<double>(), 0.05);
  EXPECT_EQ(json["second"].get<double>(), 0.25);

  // No number: no wire size, a usage error.
  for (const char* text : {"AWG #22", "banana"}) {
    result = runCli({"wire", "--parse", text});
    EXPECT_EQ(result.status, 2) << text;
    EXPECT_EQ(result.err,
              std::string("velquor wire: --parse needs a wire size such as #22, 0.5 mm or 20 SWG, not \"") +
                  text + "\"\n");
    EXPECT_EQ(result.out, "");
  }
}

TEST(WireCommand, FailuresEndWithOneLine) {
  struct Case {
    std::initializer_list<std::string> args;
    int status;
  } cases[] = {
      // Lookups and checks that fail.
      {{"wire", "--gauge", "awg", "--area", "0.5"}, 1},
      {{"wire", "--gauge", "awg", "--fit", "0.001", "--format", "json"}, 1},
      {{"wire", "--parse", "60"}, 1},
      {{"wire", "--parse", "1e99"}, 1},
      // Usage errors: sizes beyond the tables, numbers that are none.
      {{"wire", "--gauge", "swg", "--size", "51"}, 2},
      {{"wire", "--gauge", "metric", "--size", "0.04"}, 2},
      {{"wire", "--gauge", "awg", "--size", "nan"}, 2},
      {{"wire", "--gauge", "awg", "--size", "-5"}, 2},
      {{"wire", "--gauge", "awg", "--size", "inf"}, 2},
      {{"wire", "--gauge", "awg", "--size", "10", "--temp", "nan"}, 2},
      {{"wire", "--gauge", "awg", "--size", "10", "--temp", "1e30"}, 2},
      {{"wire", "--gauge", "awg", "--size", "10", "--temp", "-300"}, 2},
      {{"wire", "--gauge", "awg"}, 2},
      {{"wire", "--size", "10"}, 2},
      {{"wire", "--gauge", "awg", "--size", "10", "--fit", "0.02"}, 2},
      {{"wire", "--gauge", "awg", "--size", "ten"}, 2},
      {{"wire", "--gauge", "bogus", "--size", "10"}, 2},
      {{"wire", "--gauge", "awg", "--size", "10", "--format", "xml"}, 2},
      {{"wire", "--parse", "#22", "--size", "22"}, 2},
  };
  for (const Case& c : cases) {
    const auto result = runCli(c.args);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_TRUE(oneLine(result.err)) << result.err;
  }
  EXPECT_EQ(runCli({"wire", "--parse", "60"}).err, "DATA ENTRY ERROR: Invalid Wire Size\n");
}

}  // namespace
}  // namespace velquor
