// SPDX-License-Identifier: MIT
// A toroid that no catalog part fits, given by its dimensions, a family of
// the material model and one of its grades: imported and analysed as a
// custom core with the textbook toroid's constants, said so in the report,
// with no price or weight; anything else keeps its refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalog/toroid_geometry.h"
#include "exchange/mas_fixtures.h"
#include "exchange/mas_import.h"
#include "forms/analysis_form.h"
#include "forms/analysis_mas.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

using nlohmann::json;
using testing::runCli;
using testing::ScratchFolder;

// A QA 60 toroid of 24 × 13 × 10 mm, a size no catalog part has, wound as a
// 3 A buck choke, written as another tool would write it.
constexpr const char* kCustomToroid = R"({
  "magnetic": {
    "core": {
      "functionalDescription": {
        "type": "toroidal",
        "material": "QA 60",
        "shape": {"family": "t", "type": "custom", "dimensions": {"A": 0.024, "B": 0.013, "C": 0.010}},
        "numberStacks": 1
      }
    },
    "coil": {
      "functionalDescription": [
        {"name": "winding", "isolationSide": "primary", "numberTurns": 30, "numberParallels": 1,
         "wire": "18 AWG"}
      ]
    }
  },
  "inputs": {
    "designRequirements": {"topology": "buckConverter", "magnetizingInductance": {"minimum": 4e-5}},
    "operatingPoints": [
      {
        "conditions": {"ambientTemperature": 25},
        "excitationsPerWinding": [
          {
            "frequency": 100000,
            "current": {"processed": {"label": "triangular", "offset": 3}},
            "voltage": {"processed": {"label": "rectangular", "positivePeak": 12, "negativePeak": -5}}
          }
        ]
      }
    ]
  }
})";
constexpr const char* kCustomName = "QA 60 T 24.00/13.00/10.00";

void expectRelative(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected)) << what;
}

TEST(MasCustomCore, ATextbookToroidOfItsDimensions) {
  const CoreRecord core = customToroid("QA", 60, 24.0, 13.0, 10.0);
  EXPECT_STREQ(core.partNumber, kCustomName);
  EXPECT_STREQ(core.family, "QA");
  EXPECT_EQ(core.shape, CoreShape::Toroid);
  EXPECT_EQ(core.permeability, 60.0f);
  // Section (2.4 − 1.3)/2 × 1.0 cm²; path π·(2.4 − 1.3)/ln(2.4/1.3) cm.
  const double ae = 0.55;
  const double le = 3.14159265358979 * 1.1 / std::log(24.0 / 13.0);
  expectRelative(core.Ae, ae, "Ae, cm²");
  expectRelative(core.le, le, "le, cm");
  expectRelative(core.le, 5.636481, "le, cm");
  expectRelative(core.volume, ae * le, "Ve, cm³");
  // 0.4π·µ·Ae/le × 10⁻⁸ H a turn², in nH.
  expectRelative(core.AL, 0.4 * 3.14159265358979 * 60 * ae / le * 10, "AL, nH/turn²");
  expectRelative(core.AL, 73.5725, "AL, nH/turn²");
  // The bore of 13 mm is 511.8 mil across: 261 950 circular mils.
  EXPECT_NEAR(core.Aw, (13.0 / 25.4 * 1000) * (13.0 / 25.4 * 1000) / 1000, 1e-3) << "Aw, kcmil";
  // The catalog's own turn: OD − ID + 2·Ht + 0.35·π·ID mm, in feet.
  EXPECT_NEAR(core.MLT, (24.0 - 13.0 + 2 * 10.0 + 0.35 * 3.14159 * 13.0) * 0.03937 / 12, 1e-6) << "MLT, ft";
  expectRelative(core.OD, 24.0 / 25.4, "OD, in");
  expectRelative(core.ID, 13.0 / 25.4, "ID, in");
  expectRelative(core.Ht, 10.0 / 25.4, "Ht, in");
  // Neither is known of a part the catalog does not make.
  EXPECT_EQ(core.price, 0.0f);
  EXPECT_EQ(core.weight, 0.0f);
}

TEST(MasCustomCore, AHandWrittenDocumentImportsAsACustomCore) {
  const MasImportResult imported = readMasText(kCustomToroid);
  ASSERT_TRUE(imported.ok) << imported.error;
  EXPECT_EQ(imported.partNumber, kCustomName);
  ASSERT_TRUE(imported.customCore.has_value());
  const CoreRecord expected = customToroid("QA", 60, 24.0, 13.0, 10.0);
  EXPECT_EQ(imported.customCore->Ae, expected.Ae);
  EXPECT_EQ(imported.customCore->le, expected.le);
  EXPECT_EQ(imported.customCore->AL, expected.AL);
  EXPECT_EQ(imported.turns, 30);
  EXPECT_EQ(imported.wire, "#18");
}

TEST(MasCustomCore, TheReportNamesItCustomWithoutPriceOrWeight) {
  ScratchFolder scratch;
  const std::string file = scratch.write("custom.json", kCustomToroid);
  const auto asJson = runCli({"analyze", "--mas", file, "--format", "json"});
  ASSERT_EQ(asJson.status, 0) << asJson.err;
  const json report = json::parse(asJson.out);
  EXPECT_EQ(report["partNumber"], kCustomName);
  EXPECT_NEAR(report["al"].get<double>(), 73.5725e-9, 1e-12);  // H
  EXPECT_NEAR(report["ac"].get<double>(), 0.55e-4, 1e-10);     // m²
  EXPECT_GT(report["inductance"].get<double>(), 0);
  EXPECT_EQ(report["coreNote"].get<std::string>().rfind("custom core, not in the catalog", 0), 0u);
  EXPECT_TRUE(report["price"].is_null());
  EXPECT_TRUE(report["weight"].is_null());
  for (const json& line : report["mechanical"]) {
    if (line["name"] != "CORE WEIGHT") continue;
    EXPECT_EQ(line["text"], "") << "a weight the catalog does not know";
  }

  const auto asText = runCli({"analyze", "--mas", file});
  ASSERT_EQ(asText.status, 0) << asText.err;
  EXPECT_NE(asText.out.find(std::string("CORE PART NUMBER: ") + kCustomName), std::string::npos)
      << asText.out;
  EXPECT_NE(asText.out.find("  custom core, not in the catalog"), std::string::npos) << asText.out;

  // A catalog part's analysis says nothing of the kind, and keeps its price.
  const auto catalog =
      runCli({"analyze", "--part", "QE-096125-8", "--turns", "37", "--wire", "#15", "--app", "dcbiased",
              "--I1", "10", "--Von", "12", "--Voff", "5", "--f", "100", "--format", "json"});
  ASSERT_EQ(catalog.status, 0) << catalog.err;
  const json part = json::parse(catalog.out);
  EXPECT_FALSE(part.contains("coreNote"));
  EXPECT_GT(part["price"].get<double>(), 0);
  EXPECT_GT(part["weight"].get<double>(), 0);
}

TEST(MasCustomCore, APartNumberTypedOverItIsLookedUpInTheCatalog) {
  RecordingMessageService messages;
  Workbench bench{messages};
  bench.requirements.open(Application::DcBiased, CoreShape::Toroid, 0, &bench.catalog, &bench.material);
  AnalysisForm form{messages, bench.params, bench.table, bench.requirements};
  const MasImportResult imported = readMasText(kCustomToroid);
  ASSERT_TRUE(imported.ok) << imported.error;
  loadMasImport(form, imported);
  ASSERT_TRUE(form.analyse());
  ASSERT_NE(form.customCore(), nullptr);
  EXPECT_EQ(form.core().Ae, imported.customCore->Ae);
  EXPECT_EQ(form.reportInputs().coreNote, form.coreNote());
  EXPECT_FALSE(form.coreNote().empty());

  form.field(1).text = "QE-096125-8";
  ASSERT_TRUE(form.analyse());
  EXPECT_EQ(form.customCore(), nullptr);
  EXPECT_TRUE(form.coreNote().empty());
  EXPECT_FLOAT_EQ(form.core().Ae, 0.5604f);
  EXPECT_GT(form.row().price, 0.0f);
}

TEST(MasCustomCore, AnExportedCustomAnalysisReadsBackAsTheSameCore) {
  ScratchFolder scratch;
  const auto written =
      runCli({"analyze", "--mas", scratch.write("custom.json", kCustomToroid), "--format", "mas"});
  ASSERT_EQ(written.status, 0) << written.err;
  const json doc = json::parse(written.out);
  const json& core = doc["magnetic"]["core"];
  EXPECT_EQ(core["name"], kCustomName);
  EXPECT_FALSE(core.contains("manufacturerInfo")) << "no maker's part is named for a custom core";
  const MasImportResult again = readMasDocument(doc);
  ASSERT_TRUE(again.ok) << again.error;
  ASSERT_TRUE(again.customCore.has_value());
  EXPECT_EQ(again.partNumber, kCustomName);
  EXPECT_NEAR(again.customCore->AL, 73.5725, 1e-3);
}

TEST(MasCustomCore, WhatTheModelLacksKeepsItsRefusal) {
  const std::string shape =
      "magnetic/core/functionalDescription/shape: no catalog toroid has these dimensions";
  struct Case {
    const char* what;
    json material;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a grade its family lacks", "QE 147", shape + " and a permeability of 147 within 1 %"},
      {"a permeability 1.7 % off the grade", "QA 61", shape},
      {"a permeability without a family", {{"permeability", {{"initial", {{"value", 60}}}}}}, shape},
      {"a family the model lacks", "XYZ 60",
       "magnetic/core/functionalDescription/material: the material \"XYZ 60\" is not in Velquor's catalog"},
  };
  for (const Case& c : cases) {
    json doc = json::parse(kCustomToroid);
    doc["magnetic"]["core"]["functionalDescription"]["material"] = c.material;
    const MasImportResult imported = readMasDocument(doc);
    EXPECT_FALSE(imported.ok) << c.what;
    EXPECT_FALSE(imported.customCore.has_value()) << c.what;
    EXPECT_EQ(imported.error.rfind(c.message, 0), 0u) << c.what << ": " << imported.error;
  }
}

}  // namespace
}  // namespace velquor
