// SPDX-License-Identifier: MIT
// The numbers of exported MAS documents: the winding and core equal the
// design row's and the catalog's (in metres), the outputs equal the
// analysis, the operating point carries the values the design ran with, and
// what MAS cannot say is refused with the field.
#include <gtest/gtest.h>

#include <cmath>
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

constexpr double kInch = 0.0254;

// Equal to within the rounding of a single-precision float.
void expectClose(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 2e-7 * std::fabs(expected) + 1e-15) << what;
}

json jsonOf(const std::vector<std::string>& args) {
  const auto result = runCli(args);
  EXPECT_EQ(result.status, 0) << result.err;
  return json::parse(result.out, nullptr, false);
}

TEST(MasExport, WindingAndCoreEqualTheRowAndTheCatalog) {
  const std::vector<std::vector<std::string>> designs = {
      joined(designOf("dcbiased"), {"--stack", "2", "--strands", "3"}),
      joined(designOf("dcbiased"), {"--shape", "ecore", "--gauge", "metric"}),
      joined(designOf("acinductor"), {"--gauge", "swg"}),
  };
  for (const auto& design : designs) {
    for (int r = 1; r <= 3; ++r) {
      SCOPED_TRACE(design[1] + " " + design.back() + " row " + std::to_string(r));
      const json doc = masOfDesign(design, r);
      const json rows = jsonOf(joined(joined({"design"}, design), {"--format", "json"}))["rows"];
      const json& row = rows.at(static_cast<std::size_t>(r - 1));
      const std::string part = row["partNumber"];
      const json catalog = jsonOf({"core", part, "--format", "json"});

      const json& winding = doc["magnetic"]["coil"]["functionalDescription"].at(0);
      EXPECT_EQ(winding["numberTurns"].get<double>(), row["turns"].get<double>());
      EXPECT_EQ(winding["numberParallels"].get<int>(), row["strands"].get<int>());
      const json& wire = winding["wire"];
      // The row's wire is in metres, as MAS has it.
      expectClose(wire["conductingDiameter"]["nominal"], row["wire"]["bareDiameter"].get<double>(), "bare");
      expectClose(wire["outerDiameter"]["nominal"], row["wire"]["nominalDiameter"].get<double>(), "outer");

      const json& core = doc["magnetic"]["core"];
      EXPECT_EQ(core["name"], part);
      EXPECT_EQ(core["functionalDescription"]["numberStacks"].get<double>(),
                row["stackedCores"].get<double>());
      const json& dims = core["functionalDescription"]["shape"]["dimensions"];
      const bool ecore = catalog["shape"] == 1;
      const std::vector<std::pair<const char*, const char*>> labels =
          ecore ? std::vector<std::pair<const char*, const char*>>{{"A", "eWidth"},
                                                                   {"B", "eHeight"},
                                                                   {"C", "eDepth"},
                                                                   {"D", "eWindowHeight"},
                                                                   {"E", "eInsideWidth"},
                                                                   {"F", "eLegWidth"}}
                : std::vector<std::pair<const char*, const char*>>{{"A", "OD"}, {"B", "ID"}, {"C", "Ht"}};
      for (const auto& [label, field] : labels)
        expectClose(dims[label], catalog[field].get<double>() * kInch, label);
      const json& effective = core["processedDescription"]["effectiveParameters"];
      const double stack = row["stackedCores"];
      expectClose(effective["effectiveArea"], catalog["Ae"].get<double>() * 1e-4 * stack, "Ae");
      expectClose(effective["effectiveLength"], catalog["le"].get<double>() * 1e-2, "le");
      expectClose(effective["effectiveVolume"], catalog["volume"].get<double>() * 1e-6 * stack, "Ve");
      const json& material = core["functionalDescription"]["material"];
      EXPECT_EQ(material["permeability"]["initial"]["value"].get<double>(),
                catalog["permeability"].get<double>());
      EXPECT_EQ(material["name"],
                catalog["family"].get<std::string>() + " " +
                    std::to_string(static_cast<int>(catalog["permeability"].get<double>())));
    }
  }
}

TEST(MasExport, OutputsEqualTheAnalysis) {
  const std::vector<std::string> analysis = {
      "analyze",   "--part", "QE-096125-8", "--turns",  "37",   "--wire", "#15",
      "--strands", "2",      "--app",       "dcbiased", "--I1", "10",     "--Von",
      "12",        "--Voff", "5",           "--f",      "100",  "--Ta",   "25"};
  const json row = jsonOf(joined(analysis, {"--format", "json"}));
  const json doc = jsonOf(joined(analysis, {"--format", "mas"}));
  const json& out = doc["outputs"].at(0);
  expectClose(out["inductance"]["magnetizingInductance"]["magnetizingInductance"]["nominal"],
              row["inductance"].get<double>(), "inductance");
  expectClose(out["coreLosses"]["coreLosses"], row["coreLoss"].get<double>() / 1000, "core loss");
  expectClose(out["windingLosses"]["windingLosses"], row["copperLoss"].get<double>() / 1000, "copper loss");
  expectClose(out["windingLosses"]["dcResistancePerWinding"][0], row["rdc"].get<double>(), "rdc");
  EXPECT_NEAR(out["temperature"]["maximumTemperature"].get<double>(), 25 + row["tempRise"].get<double>(),
              1e-4);
  // Without a requirement the analysed inductance is the nominal one.
  EXPECT_EQ(doc["inputs"]["designRequirements"]["magnetizingInductance"]["nominal"],
            out["inductance"]["magnetizingInductance"]["magnetizingInductance"]["nominal"]);
  // DC current with the analysis' ripple; the switch voltages with the duty cycle they balance at.
  const json& e = doc["inputs"]["operatingPoints"][0]["excitationsPerWinding"][0];
  EXPECT_EQ(e["frequency"], 100000.0);
  EXPECT_EQ(e["current"]["processed"]["offset"], 10.0);
  expectClose(e["current"]["processed"]["peakToPeak"], row["rippleCurrent"].get<double>(), "ripple");
  EXPECT_EQ(e["voltage"]["processed"]["positivePeak"], 12.0);
  EXPECT_EQ(e["voltage"]["processed"]["negativePeak"], -5.0);
  expectClose(e["voltage"]["processed"]["dutyCycle"], 5.0 / 17.0, "duty");
  EXPECT_EQ(doc["inputs"]["operatingPoints"][0]["conditions"]["ambientTemperature"], 25.0);
}

TEST(MasExport, DesignDocumentsCarryTheRequirement) {
  struct Case {
    const char* app;
    const char* kind;  // minimum or nominal
    double henry;
    const char* topology;  // "" for none
    const char* label;     // current waveform
  };
  const std::vector<Case> cases = {{"dcbiased", "minimum", 100e-6, "buckConverter", "triangular"},
                                   {"ctrlswng", "minimum", 100e-6, "buckConverter", "triangular"},
                                   {"pfcboost", "minimum", 500e-6, "powerFactorCorrection", "triangular"},
                                   {"acinductor", "minimum", 5000e-6, "", "sinusoidal"},
                                   {"resonant", "nominal", 100e-6, "seriesResonantConverter", "sinusoidal"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.app);
    const json doc = masOfDesign(designOf(c.app));
    EXPECT_EQ(doc["masConformance"], "A");
    const json& requirements = doc["inputs"]["designRequirements"];
    EXPECT_EQ(requirements["magnetizingInductance"][c.kind].get<double>(), c.henry);
    EXPECT_EQ(requirements.value("topology", ""), c.topology);
    const json& e = doc["inputs"]["operatingPoints"][0]["excitationsPerWinding"][0];
    EXPECT_EQ(e["current"]["processed"]["label"], c.label);
  }
  // A typed inductance keeps its digits in henries, whatever the float the
  // screen's unit step left (220 µH was 0.00022000002 H).
  const struct {
    const char* microhenries;
    double henries;
  } typed[] = {{"220", 0.00022}, {"4.7", 0.0000047}, {"12345", 0.012345}, {"0.5", 0.0000005}};
  for (const auto& t : typed) {
    std::vector<std::string> design = designOf("dcbiased");
    design[3] = t.microhenries;
    // Half a microhenry at 100 kHz would ripple 70 A p-p on a 10 A choke:
    // at 1 MHz it runs continuous.
    if (std::string(t.microhenries) == "0.5") design[11] = "1000";
    const json doc = masOfDesign(design);
    EXPECT_EQ(doc["inputs"]["designRequirements"]["magnetizingInductance"]["minimum"].get<double>(),
              t.henries)
        << t.microhenries;
  }
  // The powerline inductor: 5 A rms at 60 Hz, excited by the flux the analysis found.
  const json acDoc = masOfDesign(designOf("acinductor"));
  const json& ac = acDoc["inputs"]["operatingPoints"][0]["excitationsPerWinding"][0];
  EXPECT_EQ(ac["frequency"], 60.0);
  expectClose(ac["current"]["processed"]["rms"], 5.0, "rms");
  EXPECT_TRUE(ac.contains("magneticFluxDensity"));
  // The boost inductor at the peak of the line: 300 V in, 100 V across it while off.
  const json pfcDoc = masOfDesign(designOf("pfcboost"));
  const json& pfc = pfcDoc["inputs"]["operatingPoints"][0]["excitationsPerWinding"][0];
  EXPECT_EQ(pfc["voltage"]["processed"]["positivePeak"], 300.0);
  EXPECT_EQ(pfc["voltage"]["processed"]["negativePeak"], -100.0);
}

TEST(MasExport, WhatMasCannotSayIsRefused) {
  const std::vector<std::string> base = {"analyze",  "--part", "QE-096125-8", "--wire",   "#15", "--app",
                                         "dcbiased", "--I1",   "10",          "--Von",    "12",  "--Voff",
                                         "5",        "--f",    "100",         "--format", "mas"};
  auto half = runCli(joined(base, {"--turns", "37.5"}));
  EXPECT_EQ(half.status, 1);
  EXPECT_NE(half.err.find("magnetic/coil/functionalDescription/0/numberTurns: MAS counts whole turns"),
            std::string::npos)
      << half.err;
  auto stack = runCli(joined(base, {"--turns", "37", "--stack", "1.5"}));
  EXPECT_EQ(stack.status, 1);
  EXPECT_NE(stack.err.find("numberStacks: MAS counts whole cores"), std::string::npos) << stack.err;
  EXPECT_EQ(stack.out, "");

  // A row the search did not keep, and --row without the MAS format.
  auto beyond = runCli(joined(joined({"design"}, designOf("dcbiased")), {"--row", "41", "--format", "mas"}));
  EXPECT_EQ(beyond.status, 1);
  EXPECT_NE(beyond.err.find("there is no row 41"), std::string::npos) << beyond.err;
  EXPECT_EQ(runCli(joined(joined({"design"}, designOf("dcbiased")), {"--format", "mas"})).status, 2);
  EXPECT_EQ(runCli(joined(joined({"design"}, designOf("dcbiased")), {"--row", "1"})).status, 2);
}

}  // namespace
}  // namespace velquor
