// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

#include "catalog/catalog_tables.h"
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
  // Values as the model gives them (the edge cases of the material tests), in SI units:
  // 1 Oe = 1000/(4π) A/m, 1 G = 1e-4 T, 1 mW/cm³ = 1000 W/m³.
  constexpr double kAmperesPerMetre = 1000 / (4 * 3.14159265358979323846);
  struct Case {
    std::initializer_list<std::string> args;
    const char* key;
    double value;
    double tolerance;
  } cases[] = {
      {{"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "100", "--format", "json"},
       "percentPerm",
       49.8,
       0.1},
      {{"material", "dcbias", "--family", "QD", "--grade", "14", "--shape", "ecore", "--H", "0.01",
        "--format", "json"},
       "percentPerm",
       100.18,
       0.01},
      {{"material", "acflux", "--family", "QD", "--grade", "60", "--B", "1000", "--format", "json"},
       "percentPerm",
       108.8,
       0.05},
      {{"material", "acflux", "--family", "QC", "--grade", "60", "--B", "15000", "--format", "json"},
       "percentPerm",
       7.6,
       0.05},
      {{"material", "acsolve", "--family", "QD", "--grade", "60", "--B", "2000", "--format", "json"},
       "percentPerm",
       110.7,
       0.05},
      {{"material", "freq", "--family", "QA", "--grade", "60", "--f", "1", "--format", "json"},
       "permeability",
       59.88,
       0.01},
      {{"material", "loss", "--family", "QA", "--grade", "60", "--f", "100000", "--B", "1000", "--format",
        "json"},
       "lossDensity",
       880e3,
       5e3},
      {{"material", "limits", "--family", "QB", "--grade", "14", "--format", "json"},
       "maxDCBias",
       2500 * kAmperesPerMetre,
       0.01},
      {{"material", "limits", "--family", "QC", "--grade", "147", "--format", "json"},
       "maxDCBias",
       600 * kAmperesPerMetre,
       0.004},
      {{"material", "limits", "--family", "QA", "--grade", "60", "--format", "json"},
       "startDCBias",
       100 * kAmperesPerMetre,
       0.0005},
      {{"material", "limits", "--family", "QE", "--grade", "60", "--format", "json"},
       "acFluxLimit",
       0.8,
       1e-7},
      {{"material", "limits", "--family", "QB", "--grade", "60", "--format", "json"}, "acFactor", 0.6, 1e-6},
  };
  for (const Case& c : cases) {
    const nlohmann::json json = jsonOf(c.args);
    ASSERT_TRUE(json.contains(c.key)) << json.dump();
    EXPECT_NEAR(json[c.key].get<double>(), c.value, c.tolerance) << json.dump();
  }
  const nlohmann::json dc =
      jsonOf({"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "100", "--format", "json"});
  EXPECT_LT(dc["percentPermPerH"].get<double>(), 0);
  EXPECT_FALSE(dc.contains("messages"));
}

TEST(MaterialCommand, TextForPeople) {
  auto result = runCli({"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "100"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.rfind("percent      49.8", 0), 0u) << result.out;
  EXPECT_NE(result.out.find("\nslope        -"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(" %/Oe\n"), std::string::npos) << result.out;

  result = runCli({"material", "limits", "--family", "QD", "--grade", "90"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "maxDCBias    1000 Oe\n"
            "startDCBias  66.666664 Oe\n"
            "acFluxLimit  10000 G\n"
            "acFactor     0.95\n");
}

TEST(MaterialCommand, AnUnknownFamilyOrGradeIsNamedWithTheValidOnes) {
  // The grades are those the family is made in: a coefficient row without a
  // part ("QD" 19) or a limit row of another family ("QB" 147) is no grade.
  struct Case {
    const char* quantity;
    const char* family;
    const char* grade;
    const char* shape;
    const char* err;
  } cases[] = {
      {"acflux", "QA", "61", "toroid",
       "no grade 61 in toroid family QA; the grades are 14, 26, 60, 125, 147, 160, 173, 205, 250"},
      {"limits", "QB", "147", "toroid",
       "no grade 147 in toroid family QB; the grades are 14, 26, 40, 60, 75, 90, 125"},
      {"limits", "QD", "19", "toroid",
       "no grade 19 in toroid family QD; the grades are 14, 26, 40, 60, 75, 90"},
      {"dcbias", "QD", "35", "toroid",
       "no grade 35 in toroid family QD; the grades are 14, 26, 40, 60, 75, 90"},
      {"dcbias", "QD", "125", "toroid",
       "no grade 125 in toroid family QD; the grades are 14, 26, 40, 60, 75, 90"},
      {"freq", "QE", "147", "toroid",
       "no grade 147 in toroid family QE; the grades are 14, 26, 40, 60, 75, 90, 125"},
      {"acsolve", "QC", "173", "toroid",
       "no grade 173 in toroid family QC; the grades are 14, 26, 60, 125, 147, 160"},
      {"loss", "QB", "125", "ecore",
       "no grade 125 in E-core family QB; the grades are 14, 26, 40, 60, 75, 90"},
      {"limits", "QX", "60", "toroid", "no toroid family QX; the families are QA, QB, QC, QD, QE"},
      {"loss", "QA", "60", "ecore", "no E-core family QA; the families are QB, QD"},
      {"dcbias", "qa", "60", "toroid", "no toroid family qa; the families are QA, QB, QC, QD, QE"},
  };
  for (const Case& c : cases) {
    for (const char* format : {"text", "json"}) {
      const auto result = runCli({"material", c.quantity, "--family", c.family, "--grade", c.grade, "--shape",
                                  c.shape, "--f", "1000", "--B", "1000", "--H", "10", "--format", format});
      EXPECT_EQ(result.status, 1) << c.quantity << ' ' << c.family << ' ' << c.grade;
      EXPECT_EQ(result.err, std::string("velquor material: ") + c.err + "\n");
      EXPECT_EQ(result.out, "");
    }
  }
}

TEST(MaterialCommand, EveryGradeOfTheCatalogIsAnswered) {
  // The family and grade of every part (toroid "QA-014026-8", E-core
  // "EQD-0130604-026"), each queried once.
  std::set<std::tuple<std::string, std::string, std::string>> made;
  const CatalogTables& tables = builtinCatalogTables();
  for (const auto& family : tables.toroidFamilies) {
    for (const CatalogRow& row : family) {
      const std::string part = row.partNumber;
      if (part.empty()) continue;
      const std::size_t dash = part.find('-');
      made.insert({"toroid", part.substr(0, dash), std::to_string(std::stoi(part.substr(dash + 4, 3)))});
    }
  }
  for (const CatalogRow& row : tables.eCores) {
    const std::string part = row.partNumber;
    if (part.empty()) continue;
    made.insert({"ecore", part.substr(1, part.find('-') - 1),
                 std::to_string(std::stoi(part.substr(part.rfind('-') + 1)))});
  }
  ASSERT_GT(made.size(), 40u);
  for (const auto& [shape, family, grade] : made) {
    for (const char* quantity : {"limits", "dcbias", "loss"}) {
      const auto result = runCli({"material", quantity, "--family", family, "--grade", grade, "--shape",
                                  shape, "--H", "10", "--f", "100000", "--B", "1000"});
      EXPECT_EQ(result.status, 0) << quantity << ' ' << shape << ' ' << family << ' ' << grade << ' '
                                  << result.err;
    }
  }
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
