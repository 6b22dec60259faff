// SPDX-License-Identifier: MIT
// `velquor analyze --mas`: an exported design analysed again gives the same
// report, a toroid is found by its dimensions, wires by their names or
// diameters, and a document that cannot be mapped names its field.
#include "exchange/mas_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "exchange/mas_fixtures.h"

namespace velquor {
namespace {

using nlohmann::json;
using testing::designOf;
using testing::joined;
using testing::masOfDesign;
using testing::runCli;
using testing::ScratchFolder;

const std::vector<std::string> kDcSample = {"--part", "QE-096125-8", "--turns", "37",  "--wire", "#15",
                                            "--app",  "dcbiased",    "--I1",    "10",  "--Von",  "12",
                                            "--Voff", "5",           "--f",     "100", "--Ta",   "25"};

json analysisJson(const std::vector<std::string>& args) {
  const auto result = runCli(joined(joined({"analyze"}, args), {"--format", "json"}));
  EXPECT_EQ(result.status, 0) << result.err;
  return json::parse(result.out, nullptr, false);
}

// The report of an analysis: both tables and the application.
json reportOf(const json& analysis) {
  return {{"application", analysis["application"]},
          {"electrical", analysis["electrical"]},
          {"mechanical", analysis["mechanical"]}};
}

TEST(MasImport, AnExportedAnalysisGivesTheSameReport) {
  const std::vector<std::vector<std::string>> analyses = {
      kDcSample,
      {"--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--strands", "2", "--stack", "2",
       "--app",  "ctrlswng",    "--I1",    "10", "--Von",  "12",  "--Voff",    "5", "--f",     "100"},
      {"--part", "QE-096125-8", "--turns", "37", "--wire", "20 SWG", "--app", "pfcboost", "--I1", "5",
       "--Vpfc1", "400", "--Vpfc2", "300", "--f", "100", "--Ta", "40.5"},
      {"--part", "QE-096125-8", "--turns", "137", "--wire", "0.5 mm", "--app", "acinductor", "--I1rms", "5",
       "--f", "60"},
      {"--part", "QE-096125-8", "--turns", "37", "--wire", "#18", "--app", "resonant", "--Ipk", "2", "--Vpk",
       "100", "--f", "50"},
      {"--part", "EQD-0301511-060", "--turns", "20", "--wire", "#18", "--stack", "2", "--app", "dcbiased",
       "--I1", "3", "--Von", "12", "--Voff", "5", "--f", "100"},
  };
  ScratchFolder scratch;
  for (const auto& args : analyses) {
    SCOPED_TRACE(args[1] + " " + args[args.size() - 1]);
    const auto exported = runCli(joined(joined({"analyze"}, args), {"--format", "mas"}));
    ASSERT_EQ(exported.status, 0) << exported.err;
    const std::string file = scratch.write("design.json", exported.out);
    const json again = analysisJson({"--mas", file});
    EXPECT_EQ(reportOf(again), reportOf(analysisJson(args)));
  }
}

TEST(MasImport, AnExportedDesignRowAnalysesToItsOutputs) {
  ScratchFolder scratch;
  for (const char* app : {"dcbiased", "ctrlswng", "pfcboost", "acinductor", "resonant"}) {
    SCOPED_TRACE(app);
    const json doc = masOfDesign(designOf(app), 2);
    const json again = analysisJson({"--mas", scratch.write("row.json", doc.dump())});
    EXPECT_EQ(again["partNumber"], doc["magnetic"]["core"]["name"]);
    const json& out = doc["outputs"][0];
    EXPECT_FLOAT_EQ(
        again["inductance"].get<float>(),
        out["inductance"]["magnetizingInductance"]["magnetizingInductance"]["nominal"].get<float>());
    EXPECT_FLOAT_EQ(again["copperLoss"].get<float>(), out["windingLosses"]["windingLosses"].get<float>());
  }
}

TEST(MasImport, AToroidIsFoundByItsDimensionsAndAWireByItsDiameter) {
  json doc = json::parse(runCli(joined(joined({"analyze"}, kDcSample), {"--format", "mas"})).out);
  json& core = doc["magnetic"]["core"];
  core.erase("name");
  // Dimensions 0.5 % off still find the core.
  for (auto& [label, value] : core["functionalDescription"]["shape"]["dimensions"].items())
    value = value.get<double>() * 1.005;
  json& wire = doc["magnetic"]["coil"]["functionalDescription"][0]["wire"];
  wire.erase("name");
  wire.erase("standardName");
  const MasImportResult imported = readMasDocument(doc);
  ASSERT_TRUE(imported.ok) << imported.error;
  EXPECT_EQ(imported.partNumber, "QE-096125-8");
  EXPECT_EQ(imported.wire, "#15");
  EXPECT_EQ(imported.turns, 37);

  // Without the family, four families' toroids of that size and grade fit.
  json anonymous = doc;
  anonymous["magnetic"]["core"]["functionalDescription"]["material"] = {
      {"permeability", {{"initial", {{"value", 125}}}}}};
  const MasImportResult ambiguous = readMasDocument(anonymous);
  EXPECT_NE(
      ambiguous.error.find("magnetic/core/name: the dimensions and permeability fit several catalog cores ("),
      std::string::npos)
      << ambiguous.error;
  EXPECT_NE(ambiguous.error.find("QE-096125-8"), std::string::npos) << ambiguous.error;

  // A wire named as the upstream examples name theirs.
  wire = "Round 0.50 - Grade 1";
  EXPECT_EQ(readMasDocument(doc).wire, "0.5 mm");
  wire = "2/0 AWG";
  EXPECT_EQ(readMasDocument(doc).wire, "#00");
  wire = "20 SWG";
  EXPECT_EQ(readMasDocument(doc).wire, "20 SWG");
}

TEST(MasImport, WhatCannotBeMappedNamesItsField) {
  const json good = json::parse(runCli(joined(joined({"analyze"}, kDcSample), {"--format", "mas"})).out);
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"unknown core",
       [](json& d) {
         d["magnetic"]["core"]["name"] = "XX-123456-7";
         d["magnetic"]["core"]["functionalDescription"].erase("shape");
       },
       "magnetic/core/name: names no core of the catalog"},
      {"toroid of no catalog size, of a grade its family lacks",
       [](json& d) {
         d["magnetic"]["core"].erase("name");
         d["magnetic"]["core"]["functionalDescription"]["shape"]["dimensions"]["A"] = 0.1;
         d["magnetic"]["core"]["functionalDescription"]["material"] = "QE 147";
       },
       "magnetic/core/functionalDescription/shape: no catalog toroid has these dimensions"},
      {"two windings",
       [](json& d) {
         auto& w = d["magnetic"]["coil"]["functionalDescription"];
         w.push_back(w[0]);
       },
       "magnetic/coil/functionalDescription: 2 windings; Velquor analyses inductors of one winding"},
      {"foil wire",
       [](json& d) { d["magnetic"]["coil"]["functionalDescription"][0]["wire"]["type"] = "foil"; },
       "magnetic/coil/functionalDescription/0/wire/type: foil wire; Velquor's tables hold round magnet wire "
       "only"},
      {"litz wire",
       [](json& d) { d["magnetic"]["coil"]["functionalDescription"][0]["wire"]["type"] = "litz"; },
       "wire/type: litz wire"},
      {"aluminium wire",
       [](json& d) { d["magnetic"]["coil"]["functionalDescription"][0]["wire"]["material"] = "aluminium"; },
       "wire/material: Velquor's wire tables are of copper wire"},
      {"a size the tables lack",
       [](json& d) { d["magnetic"]["coil"]["functionalDescription"][0]["wire"]["standardName"] = "60 AWG"; },
       "60 AWG is not a size of Velquor's wire tables"},
      {"missing operating point", [](json& d) { d["inputs"].erase("operatingPoints"); },
       "inputs/operatingPoints: missing; the analysis needs an operating point"},
      {"missing ambient temperature",
       [](json& d) { d["inputs"]["operatingPoints"][0]["conditions"].erase("ambientTemperature"); },
       "inputs/operatingPoints/0/conditions/ambientTemperature: missing"},
      {"irreducible waveform",
       [](json& d) {
         auto& e = d["inputs"]["operatingPoints"][0];
         e.erase("name");
         e["excitationsPerWinding"][0]["current"]["processed"]["label"] = "flybackPrimary";
       },
       "current/processed/label: \"flybackPrimary\" is a waveform Velquor cannot reduce"},
      {"sampled waveform only",
       [](json& d) {
         d["inputs"]["operatingPoints"][0]["excitationsPerWinding"][0]["current"] = {
             {"waveform", {{"data", {1, 2, 1}}}}};
       },
       "excitationsPerWinding/0/current: only a processed description"},
      {"no switch voltages",
       [](json& d) { d["inputs"]["operatingPoints"][0]["excitationsPerWinding"][0].erase("voltage"); },
       "excitationsPerWinding/0/voltage: missing; the switch voltages"},
      {"turns as text",
       [](json& d) { d["magnetic"]["coil"]["functionalDescription"][0]["numberTurns"] = "37"; },
       "numberTurns: not a whole number"},
  };
  for (const Case& c : cases) {
    json doc = good;
    c.change(doc);
    const MasImportResult imported = readMasDocument(doc);
    EXPECT_FALSE(imported.ok) << c.what;
    EXPECT_NE(imported.error.find(c.message), std::string::npos) << c.what << ": " << imported.error;
  }
  EXPECT_EQ(readMasText("{\"inputs\": [").error, "(document): not readable as JSON");
  EXPECT_EQ(readMasText("[1, 2]").error, "(document): not a JSON object");

  // Through the command line: the message on standard error, status 1.
  ScratchFolder scratch;
  const auto garbage = runCli({"analyze", "--mas", scratch.write("garbage.json", "not json at all")});
  EXPECT_EQ(garbage.status, 1);
  EXPECT_NE(garbage.err.find("cannot be analysed: (document): not readable as JSON"), std::string::npos)
      << garbage.err;
  const auto missing = runCli({"analyze", "--mas", (scratch.path() / "none.json").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read " + (scratch.path() / "none.json").string() + ": No such file"),
            std::string::npos)
      << missing.err;
  // A folder or a pipe is refused at once, never waited on.
  const auto folder = runCli({"analyze", "--mas", scratch.path().string()});
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.err.find(": it is a folder"), std::string::npos) << folder.err;
  const std::filesystem::path pipe = scratch.path() / "pipe.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto fifo = runCli({"analyze", "--mas", pipe.string()});
  EXPECT_EQ(fifo.status, 1);
  EXPECT_NE(fifo.err.find(": it is a pipe, not a file"), std::string::npos) << fifo.err;
  EXPECT_EQ(runCli({"analyze", "--mas", "x.json", "--turns", "3"}).status, 2);
  EXPECT_EQ(runCli({"analyze", "--turns", "3"}).err, "velquor analyze: --part is required\n");
}

}  // namespace
}  // namespace velquor
