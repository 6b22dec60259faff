// SPDX-License-Identifier: MIT
// What analyze, wire, catalog and material write for programs: one key and
// one SI unit for a quantity whichever command writes it, numbers as
// numbers, and number texts that read back as the engine's floats.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace velquor {
namespace {

using nlohmann::json;
using velquor::testing::runCli;

json jsonOf(const std::vector<std::string>& args) {
  const auto result = runCli(args);
  EXPECT_EQ(result.status, 0) << result.err;
  return result.status == 0 ? json::parse(result.out) : json();
}

const std::vector<std::string> kSample = {"--app", "dcbiased", "--I1", "10",  "--Von",
                                          "12",    "--Voff",   "5",    "--f", "100"};

std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The README's sample design, and the analysis of its first row.
struct DesignAndAnalysis {
  json row;
  json analysis;
};

const DesignAndAnalysis& sampleDesign() {
  static const DesignAndAnalysis pair = [] {
    DesignAndAnalysis p;
    p.row = jsonOf(with({"design", "--L1", "100"}, with(kSample, {"--format", "json"})))["rows"][0];
    const std::string wire = "#" + std::to_string(p.row["wire"]["gauge"].get<int>());
    p.analysis = jsonOf(with({"analyze", "--part", p.row["partNumber"].get<std::string>(), "--turns",
                              std::to_string(p.row["turns"].get<int>()), "--wire", wire},
                             with(kSample, {"--format", "json"})));
    return p;
  }();
  return pair;
}

json schema(const std::string& name) {
  std::ifstream file(std::string(VELQUOR_SOURCE_DIR) + "/schemas/" + name + ".schema.json");
  EXPECT_TRUE(file.good()) << name;
  return file.good() ? json::parse(file) : json();
}

TEST(MachineOutput, TheAnalysisOfADesignRowHasItsKeysUnitsAndValues) {
  const auto& [row, analysis] = sampleDesign();
  ASSERT_TRUE(row.is_object());
  ASSERT_TRUE(analysis.is_object());
  ASSERT_EQ(analysis["analysed"], true);
  const json analyzeSchema = schema("analyze");
  const json& properties = analyzeSchema["properties"];
  struct Case {
    const char* key;
    const char* unit;
  } cases[] = {
      {"frequency", "Hz"},
      {"coreLoss", "W"},
      {"copperLoss", "W"},
      {"tempRise", "K"},
      {"inductance", "H"},
      {"rdc", "ohm"},
      {"rac", "ohm"},
      {"hdc", "A/m"},
      {"bac", "T"},
      {"percentPerm", "%"},
      {"meanTurnLength", "m"},
      {"woundOd", "m"},
      {"woundHeight", "m"},
      {"wireLength", "m"},
      {"surfaceArea", "m²"},
      {"coreVolume", "m³"},
      {"price", "USD"},
      {"weight", "kg"},
      {"ac", "m²"},
      {"al", "H"},
      {"build", "m"},
      {"turns", "1"},
      {"rippleCurrent", "A"},
      {"lineFrequency", "Hz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(row.contains(c.key));
    ASSERT_TRUE(analysis.contains(c.key));
    EXPECT_EQ(analysis[c.key], row[c.key]);
    EXPECT_EQ(properties[c.key]["x-unit"], c.unit);
  }
  // Every key of the row, the wire's too, is the analysis's with the same value.
  for (const auto& [key, value] : row.items()) {
    if (key == "texts") continue;
    EXPECT_EQ(analysis[key], value) << key;
  }
}

TEST(MachineOutput, TheAnalysisWritesTheCoreAndWireAsCatalogAndLookupDo) {
  const json& analysis = sampleDesign().analysis;
  const json catalog = jsonOf({"catalog", "--shape", "toroid", "--families", "QE", "--format", "json"});
  const std::string part = analysis["partNumber"];
  const json* core = nullptr;
  for (const json& c : catalog)
    if (c["partNumber"] == part) core = &c;
  ASSERT_NE(core, nullptr) << part;
  for (const char* key : {"od", "id", "height", "pathLength"})
    EXPECT_EQ(analysis["core"][key], (*core)[key]) << key;
  // The copper at the ambient of 55 °C, as the lookup gives it there.
  EXPECT_EQ(analysis["copperTemperature"], 55.0);
  EXPECT_EQ(analysis["wire"],
            jsonOf({"wire", "--gauge", "awg", "--size", "15", "--temp", "55", "--format", "json"}));
  // Each report line names the key of its number, and the document has it.
  for (const char* table : {"electrical", "mechanical"}) {
    for (const json& line : analysis[table]) {
      SCOPED_TRACE(line.dump());
      ASSERT_TRUE(line["key"].is_string());
      const std::string key = line["key"];
      const auto dot = key.find('.');
      const json& value =
          dot == std::string::npos ? analysis[key] : analysis[key.substr(0, dot)][key.substr(dot + 1)];
      EXPECT_TRUE(value.is_number());
    }
  }
  // Values the row does not hold, from the report in SI units: the lines show
  // "42.1" PERCENT of window fill and the total loss in W.
  EXPECT_NEAR(analysis["totalLoss"].get<double>(),
              (analysis["coreLoss"].get<double>() + analysis["copperLoss"].get<double>()) / 1000, 1e-6);
  EXPECT_GT(analysis["windowFill"].get<double>(), 0.0);
  EXPECT_LT(analysis["windowFill"].get<double>(), 100.0);
}

TEST(MachineOutput, TheUnitsOptionChangesTheTextsAndNoNumber) {
  const auto& [row, english] = sampleDesign();
  const std::string wire = "#" + std::to_string(row["wire"]["gauge"].get<int>());
  const json metric =
      jsonOf(with({"analyze", "--part", row["partNumber"].get<std::string>(), "--turns",
                   std::to_string(row["turns"].get<int>()), "--wire", wire, "--units", "metric"},
                  with(kSample, {"--format", "json"})));
  for (const auto& [key, value] : english.items()) {
    if (key == "electrical" || key == "mechanical") continue;
    EXPECT_EQ(metric[key], value) << key;
  }
  EXPECT_EQ(english["mechanical"][0]["unit"], "in.");
  EXPECT_EQ(metric["mechanical"][0]["unit"], "mm");
}

TEST(MachineOutput, WireTableNumbersAreNumbers) {
  struct Case {
    std::vector<std::string> args;
    const char* standard;
    std::size_t sizes;
    const char* firstSize;
  } cases[] = {
      {{"--gauge", "awg"}, "AWG", 54, "#0000 AWG"},
      {{"--gauge", "swg", "--units", "metric"}, "SWG", 50, "# 1 SWG"},
      {{"--gauge", "metric", "--length", "10", "--temp", "100"}, "metric", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    const json table = jsonOf(with(with({"wire", "--table"}, c.args), {"--format", "json"}));
    EXPECT_EQ(table["gaugeStandard"], c.standard);
    const json& rows = table["rows"];
    ASSERT_FALSE(rows.empty());
    if (c.sizes != 0) {
      EXPECT_EQ(rows.size(), c.sizes);
    }
    if (c.firstSize != nullptr) {
      EXPECT_EQ(rows[0]["size"], c.firstSize);
    }
    for (const json& row : rows) {
      for (const auto& [key, value] : row.items()) {
        if (key == "size") continue;
        EXPECT_TRUE(value.is_number()) << key << " " << row.dump();
      }
      // The film builds widen the wire, thinnest first.
      EXPECT_LT(row["bareDiameter"].get<double>(), row["maxDiameterSingle"].get<double>());
      EXPECT_LT(row["maxDiameterSingle"].get<double>(), row["maxDiameterQuad"].get<double>());
    }
  }
  // The table's size 10 is the lookup's at 20 °C, in the same keys and units;
  // the metres of --units metric are the metres of the default.
  const json awg = jsonOf({"wire", "--table", "--format", "json"});
  const json metricUnits = jsonOf({"wire", "--table", "--units", "metric", "--format", "json"});
  EXPECT_EQ(awg["rows"], metricUnits["rows"]);
  const json lookup = jsonOf({"wire", "--gauge", "awg", "--size", "10", "--format", "json"});
  const json* ten = nullptr;
  for (const json& row : awg["rows"])
    if (row["gauge"] == 10) ten = &row;
  ASSERT_NE(ten, nullptr);
  for (const char* key : {"bareDiameter", "copperArea", "resistancePerLength"})
    EXPECT_EQ((*ten)[key], lookup[key]) << key;
  // A length in feet is written in metres, its resistance in ohm.
  const json feet = jsonOf({"wire", "--table", "--length", "1000", "--format", "json"});
  EXPECT_EQ(feet["length"], 304.8);
  for (const json& row : feet["rows"])
    if (row["gauge"] == 10) {
      EXPECT_NEAR(row["resistance"].get<double>(), 0.999, 0.001);
    }
}

// The number texts of a JSON or CSV text: what stands where a number starts
// after a separator.
std::vector<std::string> numberTexts(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool starts = (std::isdigit(static_cast<unsigned char>(c)) || c == '-') &&
                        (i == 0 || text[i - 1] == ' ' || text[i - 1] == ',' || text[i - 1] == '[' ||
                         text[i - 1] == ':' || text[i - 1] == '\n');
    if (!starts) continue;
    std::size_t end = i + 1;
    while (end < text.size() && std::strchr("0123456789.eE+-", text[end]) != nullptr) ++end;
    if (end == text.size() || std::strchr(",\n]} ", text[end]) != nullptr)
      found.push_back(text.substr(i, end - i));
    i = end - 1;
  }
  return found;
}

TEST(MachineOutput, NumberTextsReadBackAsTheFloatsWithoutNoise) {
  const std::vector<std::vector<std::string>> commands = {
      with({"analyze", "--part", "QE-104090-8", "--turns", "40", "--wire", "#15"},
           with(kSample, {"--format", "json"})),
      {"wire", "--gauge", "swg", "--size", "20", "--temp", "100", "--format", "json"},
      {"wire", "--table", "--gauge", "metric", "--length", "2.5", "--units", "metric", "--format", "json"},
      {"wire", "--table", "--gauge", "awg", "--length", "10", "--format", "json"},
      {"catalog", "--format", "json"},
      {"catalog", "--format", "csv"},
      {"material", "dcbias", "--family", "QA", "--grade", "60", "--H", "50", "--format", "json"},
      {"material", "loss", "--family", "QD", "--grade", "60", "--B", "1000", "--f", "100000", "--format",
       "json"},
      {"material", "limits", "--family", "QA", "--grade", "125", "--format", "json"},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0] + " " + command[1]);
    const auto result = runCli(command);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> texts = numberTexts(result.out);
    EXPECT_FALSE(texts.empty());
    for (const std::string& text : texts) {
      // The text is the shortest that gives its float: the float's own
      // shortest text reads as the same number.
      float single = 0;
      double written = 0;
      ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), single).ec, std::errc()) << text;
      std::from_chars(text.data(), text.data() + text.size(), written);
      char shortest[32];
      const auto end = std::to_chars(shortest, shortest + sizeof shortest, single).ptr;
      double again = 0;
      std::from_chars(shortest, end, again);
      EXPECT_EQ(written, again) << text << " is not the float " << std::string(shortest, end);
    }
  }
}

TEST(MachineOutput, CatalogCsvHasTheJsonKeysWithUnitsAndItsNumbers) {
  const auto csv = runCli({"catalog", "--families", "QD", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const json cores = jsonOf({"catalog", "--families", "QD", "--format", "json"});
  std::istringstream lines(csv.out);
  std::string heading;
  std::getline(lines, heading);
  EXPECT_EQ(
      heading,
      "partNumber,shape (1),family,permeability (1),price (USD),al (H),od (m),id (m),height (m),eWidth (m),"
      "eHeight (m),eDepth (m),eWindowHeight (m),eLegWidth (m),eInsideWidth (m),ac (m²),pathLength (m),"
      "windowArea (m²),meanTurnLength (m),coreVolume (m³),weight (kg)");
  std::vector<std::string> keys;
  std::istringstream names(heading);
  for (std::string name; std::getline(names, name, ',');) keys.push_back(name.substr(0, name.find(" (")));
  std::size_t count = 0;
  bool sawToroid = false;
  bool sawECore = false;
  for (std::string line; std::getline(lines, line); ++count) {
    ASSERT_LT(count, cores.size());
    const json& core = cores[count];
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    if (line.back() == ',') cells.push_back("");
    ASSERT_EQ(cells.size(), keys.size()) << line;
    (core["shape"] == 1 ? sawECore : sawToroid) = true;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      SCOPED_TRACE(keys[k]);
      if (!core.contains(keys[k])) {
        EXPECT_EQ(cells[k], "") << "a dimension the shape has not is an empty cell";
      } else if (core[keys[k]].is_string()) {
        EXPECT_EQ(cells[k], core[keys[k]].get<std::string>());
      } else {
        EXPECT_EQ(cells[k], core[keys[k]].dump());
      }
    }
  }
  EXPECT_EQ(count, cores.size());
  EXPECT_TRUE(sawToroid);
  EXPECT_TRUE(sawECore);
}

TEST(MachineOutput, MaterialJsonIsTheTextAnswerInSiUnits) {
  constexpr double kAmperesPerMetrePerOersted = 1000 / (4 * 3.14159265358979323846);
  struct Case {
    std::vector<std::string> args;
    const char* textKey;  // the key of the text form, in its customary unit
    const char* jsonKey;
    double factor;  // from the text's unit to the JSON's
  } cases[] = {
      {{"dcbias", "--family", "QA", "--grade", "60", "--H", "50"}, "percent", "percentPerm", 1},
      {{"dcbias", "--family", "QA", "--grade", "60", "--H", "50"},
       "slope",
       "percentPermPerH",
       1 / kAmperesPerMetrePerOersted},
      {{"acflux", "--family", "QC", "--grade", "26", "--B", "1000"}, "slope", "percentPermPerB", 1e4},
      {{"loss", "--family", "QD", "--grade", "60", "--B", "1000", "--f", "100000"},
       "lossDensity",
       "lossDensity",
       1e3},
      {{"limits", "--family", "QA", "--grade", "125"}, "maxDCBias", "maxDCBias", kAmperesPerMetrePerOersted},
      {{"limits", "--family", "QA", "--grade", "125"},
       "startDCBias",
       "startDCBias",
       kAmperesPerMetrePerOersted},
      {{"limits", "--family", "QA", "--grade", "125"}, "acFluxLimit", "acFluxLimit", 1e-4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jsonKey);
    const auto text = runCli(with({"material"}, c.args));
    ASSERT_EQ(text.status, 0) << text.err;
    const auto at = text.out.find(std::string(c.textKey) + " ");
    ASSERT_NE(at, std::string::npos) << text.out;
    const float customary = std::strtof(text.out.c_str() + at + std::string(c.textKey).size(), nullptr);
    const json json = jsonOf(with(with({"material"}, c.args), {"--format", "json"}));
    ASSERT_TRUE(json.contains(c.jsonKey)) << json.dump();
    EXPECT_EQ(static_cast<float>(json[c.jsonKey].get<double>()),
              static_cast<float>(static_cast<double>(customary) * c.factor))
        << json.dump();
  }
}

}  // namespace
}  // namespace velquor
