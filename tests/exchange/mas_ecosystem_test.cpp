// SPDX-License-Identifier: MIT
// MAS documents from other tools: a toroid named by its shape text alone, a
// material the catalog lacks, a ripple that disagrees with the voltages, an
// inductance the design misses, an application told by the document's
// structure rather than by its names; and the shared upstream examples.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "exchange/mas_fixtures.h"
#include "exchange/mas_import.h"
#include "support/ci_skip.h"
#include "support/mas_folder.h"

namespace velquor {
namespace {

using nlohmann::json;
using testing::joined;
using testing::runCli;
using testing::ScratchFolder;

const std::vector<std::string> kChoke = {"--part", "QE-096125-8", "--turns", "37",  "--wire", "#15",
                                         "--app",  "dcbiased",    "--I1",    "10",  "--Von",  "12",
                                         "--Voff", "5",           "--f",     "100", "--Ta",   "25"};

json chokeDocument() {
  const auto written = runCli(joined(joined({"analyze"}, kChoke), {"--format", "mas"}));
  EXPECT_EQ(written.status, 0) << written.err;
  return json::parse(written.out);
}

json& coreOf(json& doc) { return doc["magnetic"]["core"]; }
json& shapeOf(json& doc) { return coreOf(doc)["functionalDescription"]["shape"]; }
json& pointOf(json& doc) { return doc["inputs"]["operatingPoints"][0]; }
json& currentOf(json& doc) { return pointOf(doc)["excitationsPerWinding"][0]["current"]["processed"]; }

bool mentions(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(MasEcosystem, AToroidIsReadBackByVelquorsOwnShapeName) {
  const json written = chokeDocument();
  json byText = written;
  coreOf(byText).erase("name");
  const std::string name = shapeOf(byText)["name"].get<std::string>();
  EXPECT_EQ(name.substr(0, 2), "T ");
  shapeOf(byText) = name;  // the shape as a text, as other tools write it
  const MasImportResult fromText = readMasDocument(byText);
  ASSERT_TRUE(fromText.ok) << fromText.error;
  EXPECT_EQ(fromText.partNumber, "QE-096125-8");

  json byName = written;
  coreOf(byName).erase("name");
  shapeOf(byName).erase("dimensions");
  const MasImportResult fromName = readMasDocument(byName);
  ASSERT_TRUE(fromName.ok) << fromName.error;
  EXPECT_EQ(fromName.partNumber, "QE-096125-8");

  json unreadable = byText;
  shapeOf(unreadable) = "ETD 29/16/10";
  EXPECT_EQ(readMasDocument(unreadable).error,
            "magnetic/core/functionalDescription/shape: the shape \"ETD 29/16/10\" is not a toroid's \"T "
            "OD/ID/height\" in mm, and no dimensions are given");
}

TEST(MasEcosystem, AMaterialTheCatalogLacksHasItsOwnMessage) {
  const json written = chokeDocument();
  const std::string lacks = "magnetic/core/functionalDescription/material: the material ";
  struct Case {
    const char* what;
    json material;
    std::string message;  // empty: the import succeeds
  };
  const std::vector<Case> cases = {
      {"another maker's family and grade", "XYZ 60", lacks + "\"XYZ 60\" is not in Velquor's catalog"},
      {"a ferrite grade alone", "77", lacks + "\"77\" is not in Velquor's catalog"},
      {"an object of another family",
       {{"name", "XF 60"}, {"family", "XF"}},
       lacks + "\"XF 60\" is not in Velquor's catalog"},
      {"the catalog's own", "QE 125", ""},
  };
  for (const Case& c : cases) {
    json doc = written;
    coreOf(doc).erase("name");
    coreOf(doc)["functionalDescription"]["material"] = c.material;
    const MasImportResult imported = readMasDocument(doc);
    if (c.message.empty()) {
      EXPECT_TRUE(imported.ok) << c.what << ": " << imported.error;
    } else {
      EXPECT_NE(imported.error.find(c.message), std::string::npos) << c.what << ": " << imported.error;
      EXPECT_NE(imported.error.find("QA, QB, QC, QD and QE"), std::string::npos) << imported.error;
    }
  }
  // A catalog family on a toroid of no catalog size, of a grade the family
  // lacks, is still told by its size.
  json doc = written;
  coreOf(doc).erase("name");
  shapeOf(doc)["dimensions"]["A"] = 0.1;
  coreOf(doc)["functionalDescription"]["material"] = "QE 147";
  EXPECT_NE(readMasDocument(doc).error.find("no catalog toroid has these dimensions"), std::string::npos);
}

TEST(MasEcosystem, ARippleTheVoltagesDoNotGiveIsWarnedAbout) {
  const json written = chokeDocument();
  const MasImportResult own = readMasDocument(written);
  ASSERT_TRUE(own.ok) << own.error;
  EXPECT_TRUE(own.warnings.empty()) << own.warnings.front();

  json doc = written;
  currentOf(doc)["peakToPeak"] = currentOf(doc)["peakToPeak"].get<double>() * 2;
  const MasImportResult doubled = readMasDocument(doc);
  ASSERT_TRUE(doubled.ok) << doubled.error;
  ASSERT_EQ(doubled.warnings.size(), 1u);
  EXPECT_NE(doubled.warnings[0].find("current/processed/peakToPeak: the ripple"), std::string::npos)
      << doubled.warnings[0];
  EXPECT_NE(doubled.warnings[0].find("the analysis computes the ripple from the voltages"),
            std::string::npos);
  // The operating point is the voltages', not the ripple's.
  EXPECT_EQ(doubled.values.at(Quantity::Von), own.values.at(Quantity::Von));

  // Through the command line: a warning line, and the same report.
  ScratchFolder scratch;
  const std::string file = scratch.write("ripple.json", doc.dump());
  const auto analysed = runCli({"analyze", "--mas", file});
  EXPECT_EQ(analysed.status, 0) << analysed.err;
  EXPECT_NE(analysed.err.find("velquor analyze: " + file + ": warning: inputs/operatingPoints/0/"),
            std::string::npos)
      << analysed.err;
  EXPECT_EQ(analysed.out, runCli({"analyze", "--mas", scratch.write("own.json", written.dump())}).out);
  const auto asJson = runCli({"analyze", "--mas", file, "--format", "json"});
  const json messages = json::parse(asJson.out)["messages"];
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back()["caption"], "MAS");
}

TEST(MasEcosystem, AnInductanceTheDesignMissesIsWarnedAbout) {
  struct Case {
    double required;  // H
    bool minimum;
    double analysed;  // H
    bool warned;
  };
  const Case cases[] = {
      {100e-6, true, 120e-6, false},                                    // above a minimum
      {100e-6, true, 99.5e-6, false},                                   // within 1 %
      {100e-6, true, 90e-6, true},                                      // short of it
      {100e-6, false, 100.5e-6, false}, {100e-6, false, 110e-6, true},  // a nominal one strayed from
      {0, true, 90e-6, false},                                          // no requirement
  };
  for (const Case& c : cases) {
    MasImportResult imported;
    imported.requiredInductance = c.required;
    imported.inductanceIsMinimum = c.minimum;
    const auto warnings = masInductanceWarnings(imported, c.analysed);
    EXPECT_EQ(!warnings.empty(), c.warned) << c.required << " " << c.analysed;
  }

  json doc = chokeDocument();
  doc["inputs"]["designRequirements"]["magnetizingInductance"] = {{"minimum", 1e-3}};
  ScratchFolder scratch;
  const auto analysed = runCli({"analyze", "--mas", scratch.write("short.json", doc.dump())});
  EXPECT_EQ(analysed.status, 0) << analysed.err;
  EXPECT_NE(analysed.err.find("magnetizingInductance: the design gives"), std::string::npos) << analysed.err;
  EXPECT_NE(analysed.err.find("the document requires at least 1000 µH"), std::string::npos) << analysed.err;
}

TEST(MasEcosystem, TheApplicationComesFromTheDocumentsStructure) {
  const json written = chokeDocument();
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    Application application;
    bool warned;
  };
  const std::vector<Case> cases = {
      {"as written", [](json&) {}, Application::DcBiased, false},
      {"no name", [](json& d) { pointOf(d).erase("name"); }, Application::DcBiased, false},
      {"another tool's name", [](json& d) { pointOf(d)["name"] = "Operating Point 1"; },
       Application::DcBiased, false},
      {"a controlled-swing choke's name: the same structure",
       [](json& d) { pointOf(d)["name"] = "CTRLSWNG operating point"; }, Application::ControlledSwing, false},
      {"a resonant inductor's name on a triangular current",
       [](json& d) { pointOf(d)["name"] = "RESONANT operating point"; }, Application::DcBiased, true},
      {"a PFC topology under a DC-biased choke's name",
       [](json& d) { d["inputs"]["designRequirements"]["topology"] = "powerFactorCorrection"; },
       Application::PfcBoost, true},
  };
  for (const Case& c : cases) {
    json doc = written;
    c.change(doc);
    const MasImportResult imported = readMasDocument(doc);
    ASSERT_TRUE(imported.ok) << c.what << ": " << imported.error;
    EXPECT_EQ(imported.application, c.application) << c.what;
    EXPECT_EQ(mentions(imported.warnings, "operatingPoints/0/name"), c.warned) << c.what;
  }
}

// The shared folder's upstream examples (beside the source tree, or
// $VELQUOR_MAS_DIR): their toroids are of materials the catalog lacks, and
// the message says so.
TEST(MasEcosystem, TheUpstreamExamplesSayWhatTheCatalogLacks) {
  const std::filesystem::path folder = testing::masFolder();
  const struct {
    const char* file;
    const char* material;
  } examples[] = {{"05_pfc_inductor_t4020_hf60.json", "High DC Bias XFlux 60"},
                  {"12_boost_inductor_t5026_26.json", "77"}};
  if (!std::filesystem::exists(folder / "examples" / examples[0].file))
    VELQUOR_SKIP_UNLESS_CI("the upstream examples are absent from " + (folder / "examples").string());
  for (const auto& example : examples) {
    std::ifstream in(folder / "examples" / example.file);
    const json doc = json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << example.file;
    const MasImportResult imported = readMasDocument(doc);
    EXPECT_FALSE(imported.ok) << example.file;
    EXPECT_EQ(imported.error.rfind("magnetic/core/functionalDescription/material: the material \"" +
                                       std::string(example.material) + "\" is not in Velquor's catalog",
                                   0),
              0u)
        << imported.error;
  }
}

}  // namespace
}  // namespace velquor
