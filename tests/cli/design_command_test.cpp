// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/cli_runner.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

TEST(DesignCommand, EveryApplicationPrintsATableAndParsesAsJson) {
  const std::vector<std::vector<std::string>> requirements = {
      {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f",
       "100"},
      {"design", "--app", "CTRLSWNG", "--L1", "100", "--I1", "10", "--L2", "200", "--I2", "2", "--Von", "12",
       "--Voff", "5", "--f", "100"},
      {"design", "--app", "pfcboost", "--L1", "500", "--I1", "5", "--Vpfc1", "400", "--Vpfc2", "300", "--f",
       "100"},
      {"design", "--app", "acinductor", "--L1", "5000", "--I1", "5", "--f", "60"},
      {"design", "--app", "resonant", "--L1", "100", "--I1", "2", "--Vpk", "100"},
      {"design", "--app", "DC BIASED", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f",
       "100", "--shape", "ecore", "--view", "dimensions", "--units", "metric"},
  };
  for (const auto& args : requirements) {
    const auto text = runCli(args);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Core Part Number"), std::string::npos);
    EXPECT_NE(text.out.find("Inductance at Maximum Current:"), std::string::npos);

    std::vector<std::string> withJson(args);
    withJson.push_back("--format");
    withJson.push_back("json");
    const auto jsonRun = runCli(withJson);
    ASSERT_EQ(jsonRun.status, 0) << jsonRun.err;
    const auto json = nlohmann::json::parse(jsonRun.out);
    EXPECT_EQ(json["requirementLines"].size(), 9u);
    const int count = json["rowCount"];
    EXPECT_GT(count, 0);
    EXPECT_EQ(json["rows"].size(), static_cast<std::size_t>(count + (json["endRow"] ? 1 : 0)));
    EXPECT_EQ(json["rows"][0]["texts"]["electrical"].size(), 12u);
    EXPECT_EQ(json["rows"][0]["texts"]["ecoreDimensions"].size(), 15u);
    EXPECT_TRUE(json["rows"][0]["wire"].contains("area_cmil"));
    EXPECT_EQ(text.out.find("nan"), std::string::npos);
    EXPECT_EQ(text.out.find("inf"), std::string::npos);
  }
}

TEST(DesignCommand, ChecksFailAsOnTheScreen) {
  auto result = runCli({"design", "--app", "dcbiased", "--L1", "12a", "--I1", "10"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "DATA ENTRY ERROR: INVALID CHARACTER in Parameter 0.  12a \n");
  EXPECT_TRUE(result.out.empty());

  result = runCli({"design", "--app", "dcbiased", "--L1", "100", "--I1", "0", "--format", "json"});
  EXPECT_EQ(result.status, 1);
  const auto json = nlohmann::json::parse(result.out);
  ASSERT_EQ(json["messages"].size(), 1u);
  EXPECT_EQ(json["messages"][0]["text"], "Peak Current must be greater than 1 uA");
  EXPECT_EQ(json["rowCount"], 0);
}

TEST(DesignCommand, SearchMessagesGoToStandardError) {
  const auto result = runCli({"design", "--app", "dcbiased", "--L1", "100000000", "--I1", "100", "--Von",
                              "12", "--Voff", "5", "--f", "100", "--format", "csv"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err.rfind("  ...END OF CATALOG REACHED ...: Energy Product", 0), 0u) << result.err;
  EXPECT_NE(result.out.find("END OF CATALOG"), std::string::npos);
}

TEST(DesignCommand, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {{"design", "--app", "buck"},
                                                       {"design", "--app", "resonant", "--Von", "1"},
                                                       {"design", "--app", "dcbiased", "--shape", "pot"},
                                                       {"design", "--app", "dcbiased", "--families", "QZ"},
                                                       {"design", "--L1", "100"}};
  for (const auto& args : cases) {
    const auto result = runCli(args);
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

}  // namespace
}  // namespace velquor

namespace velquor {
namespace {

TEST(DesignCommand, AParameterLogThatCannotBeReadIsNamed) {
  const std::pair<std::string, std::string> cases[] = {
      {"/nonexistent/velquor/params.log", "No such file or directory"},
      {"/tmp", "it is a folder"},
      {"/dev/zero", "it is not a regular file"},
  };
  for (const auto& [path, reason] : cases) {
    const auto result = velquor::testing::runCli(
        {"design", "--app", "dcbiased", "--L1", "100", "--I1", "10", "--params", path});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "velquor design: the parameter log " + path + " cannot be read: " + reason + ".\n");
    EXPECT_TRUE(result.out.empty());
  }
}

}  // namespace
}  // namespace velquor
