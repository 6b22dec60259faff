// SPDX-License-Identifier: MIT
// `velquor core` and `velquor list`.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "catalog/zelkor_catalog.h"
#include "support/cli_runner.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(CoreCommand, PrintsTheRecordAsTextOrJson) {
  auto result = runCli({"core", "QB-096060-8"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.err.empty());
  EXPECT_NE(result.out.find("partNumber     QB-096060-8\n"), std::string::npos);
  EXPECT_NE(result.out.find("AL             74.1 nH/turn^2\n"), std::string::npos);

  result = runCli({"core", "EQD-0301511-060", "--format", "json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["partNumber"], "EQD-0301511-060");
  EXPECT_EQ(json["shape"], 1);
  EXPECT_EQ(json["family"], "QD");
  EXPECT_EQ(json["OD"], 0.0);
  EXPECT_EQ(json["volume"], 5.355);
  // 10.65 mm by 19.8 - 7.2 mm of window: 208 thousand square mils, 265 thousand circular mils.
  EXPECT_NEAR(json["Aw"].get<double>(), 207.99, 0.01);
  EXPECT_NE(runCli({"core", "EQD-0301511-060"}).out.find(" ksqmil\n"), std::string::npos);
  EXPECT_NE(runCli({"core", "QB-096060-8"}).out.find(" kcmil\n"), std::string::npos);
  for (const char* key : {"permeability", "price", "AL", "ID", "Ht", "eWidth", "eHeight", "eDepth",
                          "eWindowHeight", "eLegWidth", "eInsideWidth", "Ae", "le", "Aw", "MLT", "weight"}) {
    EXPECT_TRUE(json.contains(key)) << key;
  }
}

TEST(CoreCommand, UnknownPartGivesTheCatalogMessageAndStatusOne) {
  const struct {
    std::string part;
    std::string err;
  } cases[] = {
      {"QA-999999-8", "ZELKOR CATALOG LOOKUP ERROR : Core P/N QA-999999-8 not found in 390 listings\n"},
      // The message's two sentences on one line, as every failure is.
      {"qa", shownMessageLine(kUnreadablePartCaption, unreadablePartText("qa")) + "\n"},
      {std::string(300, 'Q'), ""},
  };
  for (const auto& c : cases) {
    const auto result = runCli({"core", c.part});
    EXPECT_EQ(result.status, 1) << c.part;
    EXPECT_TRUE(result.out.empty());
    if (!c.err.empty()) {
      EXPECT_EQ(result.err, c.err);
    }
  }
}

TEST(ListCommand, ListsTheCandidatesOneALine) {
  auto result = runCli({"list"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(lineCount(result.out), 1449);
  EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1), "QA-014014-8      size  14  row   0  QA   14\n");

  result = runCli({"list", "--shape", "ecore", "--families", "QB,QD", "--grades", "60"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(lineCount(result.out), 54);
  EXPECT_EQ(result.out.find("EQB"), result.out.find("EQB-0130604-060"));
  EXPECT_LT(result.out.rfind("EQD"), result.out.find("EQB"));  // "QD" first

  result = runCli({"list", "--families", "QC", "--grades", "60,125", "--format", "json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json json = nlohmann::json::parse(result.out);
  ASSERT_EQ(json.size(), 92u);
  EXPECT_EQ(json[0], (nlohmann::json{{"partNumber", "QC-014060-2"},
                                     {"sizeCode", 14},
                                     {"rowIndex", 2},
                                     {"family", "QC"},
                                     {"permeability", 60}}));
}

TEST(ListCommand, UsageErrorsEndWithOneLineAndStatusTwo) {
  for (const auto& args : {std::initializer_list<std::string>{"list", "--shape", "pot"},
                           std::initializer_list<std::string>{"list", "--grades", "6x"},
                           std::initializer_list<std::string>{"list", "--bogus"},
                           std::initializer_list<std::string>{"list", "--families", "QZ"},  // not offered
                           std::initializer_list<std::string>{"list", "--shape", "ecore", "--families", "QA"},
                           std::initializer_list<std::string>{"list", "--grades", "61"},
                           std::initializer_list<std::string>{"core"},
                           std::initializer_list<std::string>{"core", "QA-014014-8", "--format", "xml"}}) {
    const auto result = runCli(args);
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(lineCount(result.err), 1) << result.err;
  }
}

}  // namespace
}  // namespace velquor
