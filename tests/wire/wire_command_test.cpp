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
    const char* standard;
    double gauge;
  } cases[] = {
      {{"wire", "--gauge", "awg", "--size", "10", "--format", "json"}, "AWG", 10},
      {{"wire", "--gauge", "AWG", "--area", "8000", "--format", "json"}, "AWG", 11},
      {{"wire", "--gauge", "awg", "--fit", "0.03", "--format", "json"}, "AWG", 22},
      {{"wire", "--gauge", "swg", "--size", "22.4", "--format", "json"}, "SWG", 22},
      {{"wire", "--gauge", "metric", "--size", "0.33", "--format", "json"}, "metric", 0.32},
  };
  for (const Case& c : cases) {
    const auto result = runCli(c.args);
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    for (const char* key : {"gaugeStandard", "gauge", "copperArea", "bareDiameter", "nominalDiameter",
                            "maxDiameter", "build", "resistancePerLength", "massPerLength"}) {
      EXPECT_TRUE(json.contains(key)) << key;
    }
    EXPECT_EQ(json.size(), 9u);
    EXPECT_EQ(json["gaugeStandard"], c.standard);
    EXPECT_DOUBLE_EQ(json["gauge"].get<double>(), c.gauge);
  }
  // In SI units: AWG 10 is 0.1019 in (2.58826 mm) bare, 0.999 ohm per 1000 ft at 20 °C.
  const auto result = runCli({"wire", "--gauge", "awg", "--size", "10", "--format", "json", "--temp", "100"});
  const nlohmann::json json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["bareDiameter"].get<double>(), 2.58826e-3);
  EXPECT_NE(result.out.find("\"bareDiameter\": 0.00258826,"), std::string::npos) << result.out;
  EXPECT_NEAR(json["resistancePerLength"].get<double>(), 0.000999 / 0.3048 * (80 / 254.4 + 1), 7e-6);
}

TEST(WireCommand, ParsesAWireSizeText) {
  auto result = runCli({"wire", "--parse", "#22"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "text      \"# 22 AWG\"\nkind      round\nsize      22\nstandard  AWG\n");

  result = runCli({"wire", "--parse", "0.3", "--gauge", "metric", "--format", "json"});
  ASSERT_EQ(result.status, 0) << result.err;
  nlohmann::json json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["text"], " 0.30 mm");
  EXPECT_EQ(json["gaugeStandard"], "metric");
  EXPECT_EQ(json["gauge"].get<double>(), 0.3);
  EXPECT_EQ(json["kind"], "round");

  result = runCli({"wire", "--parse", "0.05x0.25", "--format", "json"});
  ASSERT_EQ(result.status, 0) << result.err;
  json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["text"], "0.050 x 0.250 Cu");
  EXPECT_EQ(json["kind"], "strip");
  // Typed in inches, written in metres.
  EXPECT_EQ(json["firstDimension"].get<double>(), 1.27e-3);
  EXPECT_EQ(json["secondDimension"].get<double>(), 6.35e-3);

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
