// SPDX-License-Identifier: MIT
// --copper-at-winding-temperature on the command line: design, analyze and
// a batch take it, and every output says where the copper's resistance was
// taken (the design and analysis JSON, the CSV, the report and the MAS
// document).
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

using nlohmann::json;
using testing::runCli;

// The README's sample at the default ambient of 55 °C.
const std::vector<std::string> kSample = {"--app", "dcbiased", "--L1",   "100", "--I1", "10",
                                          "--Von", "12",       "--Voff", "5",   "--f",  "100"};
constexpr const char* kHot = "--copper-at-winding-temperature";

std::vector<std::string> designArgs(bool hot, std::vector<std::string> more) {
  std::vector<std::string> args = {"design"};
  args.insert(args.end(), kSample.begin(), kSample.end());
  if (hot) args.push_back(kHot);
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

json jsonOf(const std::vector<std::string>& args) {
  const auto result = runCli(args);
  EXPECT_EQ(result.status, 0) << result.err;
  return json::parse(result.out, nullptr, false);
}

// With the copper at 55 °C QE-104090-8 is kept at 38.25 °C; at the
// winding's own temperature it is too hot, and the first row is another.
TEST(CopperTemperatureCommand, DesignSaysWhichAndKeepsOnlyWhatStaysWithinTheLimit) {
  for (bool hot : {false, true}) {
    SCOPED_TRACE(hot ? "winding" : "ambient");
    const json out = jsonOf(designArgs(hot, {"--format", "json"}));
    EXPECT_EQ(out["copperAtWindingTemperature"], hot);
    const json& first = out["rows"][0];
    EXPECT_EQ(first["partNumber"], hot ? "QE-104125-8" : "QE-104090-8");
    for (int r = 0; r < out["rowCount"].get<int>(); ++r)
      EXPECT_LE(out["rows"][r]["tempRise"].get<double>(), 40.0);
  }
}

TEST(CopperTemperatureCommand, TheCsvNamesItAndGivesTheTemperature) {
  for (bool hot : {false, true}) {
    SCOPED_TRACE(hot ? "winding" : "ambient");
    const auto run = runCli(designArgs(hot, {"--format", "csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string heading, first;
    std::getline(lines, heading);
    std::getline(lines, first);
    const std::string name = ",copperAtWindingTemperature,copperTemperature (°C)";
    EXPECT_EQ(heading.substr(heading.size() - name.size()), name);
    const std::string flag = first.substr(0, first.rfind(','));
    EXPECT_EQ(flag.substr(flag.rfind(',') + 1), hot ? "true" : "false");
    const json row = jsonOf(designArgs(hot, {"--format", "json"}))["rows"][0];
    const double expected = 55.0 + (hot ? row["tempRise"].get<double>() : 0.0);
    EXPECT_NEAR(std::stod(first.substr(first.rfind(',') + 1)), expected, 1e-4);
  }
}

TEST(CopperTemperatureCommand, TheBatchTakesTheOption) {
  testing::ScratchFolder scratch("velquor-batch");
  const std::string file = scratch.write("batch.txt", "app,L1,I1,Von,Voff,f\ndcbiased,100,10,12,5,100\n");
  const auto run = runCli({"design", "--batch", file, kHot, "--best"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json line = json::parse(run.out.substr(0, run.out.find('\n')), nullptr, false);
  EXPECT_EQ(line["copperAtWindingTemperature"], true);
  EXPECT_EQ(line["rows"][0]["partNumber"], "QE-104125-8");
}

// The analysis of the row the hot design kept gives its values, and the
// report says where the copper was taken.
TEST(CopperTemperatureCommand, AnalyzeAgreesWithTheHotRowAndSaysSo) {
  const json designed = jsonOf(designArgs(true, {"--format", "json"}))["rows"][0];
  const std::vector<std::string> analysis = {
      "analyze", "--part", "QE-104125-8", "--turns", "37", "--wire", "#15", "--app", "dcbiased", "--I1",
      "10",      "--Von",  "12",          "--Voff",  "5",  "--f",    "100", "--Ta",  "55"};
  std::vector<std::string> hot = analysis;
  hot.push_back(kHot);
  std::vector<std::string> hotJson = hot;
  hotJson.insert(hotJson.end(), {"--format", "json"});
  const json out = jsonOf(hotJson);
  for (const char* field : {"rdc", "rac", "copperLoss", "tempRise"})
    EXPECT_EQ(out[field], designed[field]) << field;
  EXPECT_EQ(out["copperAtWindingTemperature"], true);
  EXPECT_NEAR(out["copperTemperature"].get<double>(), 55.0 + designed["tempRise"].get<double>(), 1e-4);

  std::vector<std::string> coldJson = analysis;
  coldJson.insert(coldJson.end(), {"--format", "json"});
  const json cold = jsonOf(coldJson);
  EXPECT_EQ(cold["copperAtWindingTemperature"], false);
  EXPECT_EQ(cold["copperTemperature"], 55.0);
  EXPECT_LT(cold["tempRise"].get<double>(), out["tempRise"].get<double>());

  const auto text = runCli(hot);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("COPPER RESISTANCE AT WINDING TEMPERATURE (AMBIENT + 38.3 DEG. C)"),
            std::string::npos)
      << text.out;
  const auto coldText = runCli(analysis);
  EXPECT_NE(coldText.out.find("COPPER RESISTANCE AT AMBIENT TEMPERATURE"), std::string::npos) << coldText.out;
}

TEST(CopperTemperatureCommand, TheMasWindingLossesCarryTheCopperTemperature) {
  for (bool hot : {false, true}) {
    SCOPED_TRACE(hot ? "winding" : "ambient");
    const json row = jsonOf(designArgs(hot, {"--format", "json"}))["rows"][0];
    const json doc = jsonOf(designArgs(hot, {"--row", "1", "--format", "mas"}));
    const json& losses = doc["outputs"][0]["windingLosses"];
    const double expected = 55.0 + (hot ? row["tempRise"].get<double>() : 0.0);
    EXPECT_NEAR(losses["temperature"].get<double>(), expected, 1e-4);
    const std::string method = losses["methodUsed"];
    EXPECT_NE(method.find(hot ? "at the winding temperature" : "at the ambient temperature"),
              std::string::npos)
        << method;
    EXPECT_NEAR(losses["dcResistancePerWinding"][0].get<double>(), row["rdc"].get<double>(), 1e-9);
  }
}

}  // namespace
}  // namespace velquor
