// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "support/cli_runner.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

nlohmann::json jsonOf(std::initializer_list<std::string> args, int expectedStatus = 0) {
  const auto result = runCli(args);
  EXPECT_EQ(result.status, expectedStatus) << result.err;
  return nlohmann::json::parse(result.out, nullptr, false);
}

TEST(MaterialCommand, JsonAnswersOfEachQuantity) {
  // Values as the model gives them (the edge cases of the material tests).
  struct Case {
    std::initializer_list<std::string> args;
    const char* key;
    double value;
    double tolerance;
  } cases[] = {
      {{"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "100", "--format", "json"},
       "percent",
       49.8,
       0.1},
      {{"material", "dcbias", "--family", "QD", "--grade", "14", "--shape", "ecore", "--H", "0.01",
        "--format", "json"},
       "percent",
       100.18,
       0.01},
      {{"material", "acflux", "--family", "QD", "--grade", "60", "--B", "1000", "--format", "json"},
       "percent",
       108.8,
       0.05},
      {{"material", "acflux", "--family", "QC", "--grade", "60", "--B", "15000", "--format", "json"},
       "percent",
       7.6,
       0.05},
      {{"material", "acsolve", "--family", "QD", "--grade", "60", "--B", "2000", "--format", "json"},
       "percent",
       110.7,
       0.05},
      {{"material", "freq", "--family", "QA", "--grade", "60", "--f", "1", "--format", "json"},
       "permeability",
       59.88,
       0.01},
      {{"material", "loss", "--family", "QA", "--grade", "60", "--f", "100000", "--B", "1000", "--format",
        "json"},
       "lossDensity",
       880,
       5},
      {{"material", "limits", "--family", "QB", "--grade", "147", "--format", "json"}, "maxDCBias", 800, 0},
      {{"material", "limits", "--family", "QA", "--grade", "60", "--format", "json"}, "startDCBias", 100, 0},
      {{"material", "limits", "--family", "QE", "--grade", "60", "--format", "json"}, "acFluxLimit", 8000, 0},
      {{"material", "limits", "--family", "QB", "--grade", "60", "--format", "json"}, "acFactor", 0.6, 1e-6},
  };
  for (const Case& c : cases) {
    const nlohmann::json json = jsonOf(c.args);
    ASSERT_TRUE(json.contains(c.key)) << json.dump();
    EXPECT_NEAR(json[c.key].get<double>(), c.value, c.tolerance) << json.dump();
  }
  const nlohmann::json dc =
      jsonOf({"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "100", "--format", "json"});
  EXPECT_LT(dc["slope"].get<double>(), 0);
  EXPECT_FALSE(dc.contains("messages"));
}

TEST(MaterialCommand, TextForPeople) {
  auto result = runCli({"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "100"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.rfind("percent      49.8", 0), 0u) << result.out;
  EXPECT_NE(result.out.find("\nslope        -"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(" %/Oe\n"), std::string::npos) << result.out;

  result = runCli({"material", "limits", "--family", "QD", "--grade", "19"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "maxDCBias    0 Oe\n"
            "startDCBias  315.78946 Oe\n"
            "acFluxLimit  10000 G\n"
            "acFactor     0.95\n");
}

TEST(MaterialCommand, MissingDataGivesTheModelsZeroOrNone) {
  // No row: a zero answer for DC bias.
  auto json =
      jsonOf({"material", "dcbias", "--family", "QD", "--grade", "125", "--H", "10", "--format", "json"});
  EXPECT_EQ(json["percent"], 0);
  // A family without E-cores is no E-core material.
  const auto ecore = runCli({"material", "loss", "--family", "QA", "--grade", "60", "--shape", "ecore", "--f",
                             "1000", "--B", "100", "--format", "json"});
  EXPECT_EQ(ecore.status, 1);
  EXPECT_EQ(ecore.err, "velquor material: no E-core family QA; the families are QB, QD\n");
  // None for the AC permeability: null values, status 1.
  json =
      jsonOf({"material", "acflux", "--family", "QA", "--grade", "61", "--B", "1000", "--format", "json"}, 1);
  EXPECT_TRUE(json["percent"].is_null());
  EXPECT_TRUE(json["slope"].is_null());
  auto result = runCli({"material", "acflux", "--family", "QA", "--grade", "61", "--B", "1000"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "percent      none\nslope        none\n");
}

TEST(MaterialCommand, AnUnknownFamilyIsNamedWithTheValidOnes) {
  for (const char* quantity : {"freq", "acsolve", "limits", "dcbias"}) {
    const auto result = runCli({"material", quantity, "--family", "QX", "--grade", "60", "--f", "1000", "--B",
                                "1000", "--H", "10", "--format", "json"});
    EXPECT_EQ(result.status, 1) << quantity;
    EXPECT_EQ(result.err, "velquor material: no toroid family QX; the families are QA, QB, QC, QD, QE\n");
    EXPECT_EQ(result.out, "");
  }
}

TEST(MaterialCommand, BadNumbersAreRefusedOrAnswered) {
  // Out of the models' range: one line, status 2; in range: an answer.
  for (const char* value : {"-1", "1e30", "-3e38", "0", "1e-40"}) {
    const bool refused = value[0] == '-' || std::string(value) == "1e30";
    for (const char* quantity : {"dcbias", "acflux", "acsolve", "freq", "loss"}) {
      const auto result = runCli({"material", quantity, "--family", "QD", "--grade", "60", "--H", value,
                                  "--B", value, "--f", value, "--format", "json"});
      if (refused) {
        EXPECT_EQ(result.status, 2) << quantity << ' ' << value;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_EQ(result.out, "");
      } else {
        EXPECT_LE(result.status, 1) << quantity << ' ' << value << ' ' << result.err;
        EXPECT_FALSE(nlohmann::json::parse(result.out, nullptr, false).is_discarded()) << result.out;
      }
    }
  }
}

TEST(MaterialCommand, UsageErrorsEndWithOneLineAndStatusTwo) {
  const std::initializer_list<std::string> cases[] = {
      {"material", "dcbias", "--family", "QA", "--grade", "60"},                          // --H missing
      {"material", "loss", "--family", "QA", "--grade", "60", "--f", "1000"},             // --B missing
      {"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "12x"},            // malformed number
      {"material", "dcbias", "--family", "QA", "--grade", "sixty", "--H", "10"},          // malformed grade
      {"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "10", "--bogus"},  // unknown option
      {"material", "bulk", "--family", "QA", "--grade", "60"},                            // unknown quantity
      {"material", "limits", "--grade", "60"},                                            // --family missing
      {"material", "limits", "--family", "QA", "--grade", "60", "--shape", "pot"},        // unknown shape
      {"material", "limits", "--family", "QA", "--grade", "60", "--format", "xml"},
      {"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "nan"},  // not a measurement
      {"material", "acflux", "--family", "QA", "--grade", "60", "--B", "-inf"},
      {"material", "freq", "--family", "QA", "--grade", "60", "--f", "1e39"},  // beyond a float
      {"material", "limits", "--family", "QA", "--grade", "99999999999"},      // beyond an int
  };
  for (const auto& args : cases) {
    const auto result = runCli(args);
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_TRUE(result.out.empty()) << result.out;
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

}  // namespace
}  // namespace velquor
