// SPDX-License-Identifier: MIT
// One design row through every output that writes rows: design JSON and
// CSV, a batch's JSON Lines and CSV, a sweep's JSON and CSV, a log's JSON
// and CSV and a session file; each quantity is the same number under the
// same key, in its SI unit, and each number is the shortest text of its
// float.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "display/design_row_fields.h"
#include "forms/workbench.h"
#include "forms/workbench_session.h"
#include "support/cli_runner.h"
#include "support/design_cases.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

using testing::runCli;

// The requirement of kDesignCases[0] as options.
const std::vector<std::string> kOptions = {"design", "--app", "dcbiased", "--L1", "100",
                                           "--I1",   "10",    "--Von",    "12",   "--Voff",
                                           "5",      "--f",   "100",      "--Ta", "25"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The fields of a CSV line; quotes may hold commas and doubled quotes.
std::vector<std::string> csvCells(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      cells.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// The cells of the first data line under each heading.
std::map<std::string, std::string> firstCsvRow(const std::string& text) {
  const std::size_t end = text.find('\n');
  const std::vector<std::string> headings = csvCells(text.substr(0, end));
  const std::vector<std::string> cells = csvCells(text.substr(end + 1, text.find('\n', end + 1) - end - 1));
  std::map<std::string, std::string> row;
  for (std::size_t i = 0; i < headings.size() && i < cells.size(); ++i) row[headings[i]] = cells[i];
  return row;
}

float floatOf(const std::string& text) {
  float value = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(read.ptr, text.data() + text.size()) << text;
  return value;
}

// The shortest text of the float the text reads as is the text itself.
void expectShortest(const std::string& text) {
  const float value = floatOf(text);
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(text, std::string(buffer, written.ptr));
}

struct Outputs {
  nlohmann::json designJson, batchLine, sweepStep, logJson, sessionRow;
  std::map<std::string, std::string> designCsv, batchCsv, sweepCsv, logCsv;
  DesignRow engineRow;  // the row as the engine holds it
};

const Outputs& outputs() {
  static const Outputs o = [] {
    Outputs out;
    testing::ScratchFolder folder;
    const std::string log = (folder.path() / "log.json").string();
    const testing::CliResult design = runCli(with(kOptions, {"--format", "json", "--save-log", log}));
    EXPECT_EQ(design.status, 0) << design.err;
    out.designJson = nlohmann::json::parse(design.out)["rows"][0];
    out.designCsv = firstCsvRow(runCli(with(kOptions, {"--format", "csv"})).out);

    const auto batchFile = folder.path() / "batch.jsonl";
    testing::writeFile(
        batchFile,
        "{\"id\":\"a\",\"app\":\"dcbiased\",\"L1\":100,\"I1\":10,\"Von\":12,\"Voff\":5,\"f\":100,"
        "\"Ta\":25}\n");
    const testing::CliResult batch = runCli({"design", "--batch", batchFile.string()});
    EXPECT_EQ(batch.status, 0) << batch.err;
    out.batchLine = nlohmann::json::parse(batch.out)["rows"][0];
    out.batchCsv = firstCsvRow(runCli({"design", "--batch", batchFile.string(), "--format", "csv"}).out);

    const std::vector<std::string> sweep = {"sweep", "--app", "dcbiased", "--L1",   "100",
                                            "--Von", "12",    "--Voff",   "5",      "--f",
                                            "100",   "--Ta",  "25",       "--vary", "I1=10:11:2"};
    const testing::CliResult sweepJson = runCli(with(sweep, {"--format", "json"}));
    EXPECT_EQ(sweepJson.status, 0) << sweepJson.err;
    out.sweepStep = nlohmann::json::parse(sweepJson.out)["steps"][0]["design"];
    out.sweepCsv = firstCsvRow(runCli(with(sweep, {"--format", "csv"})).out);

    out.logJson = nlohmann::json::parse(runCli({"log", log, "--format", "json"}).out)["rows"][0];
    out.logCsv = firstCsvRow(runCli({"log", log, "--format", "csv"}).out);

    RecordingMessageService messages;
    Workbench bench(messages);
    EXPECT_TRUE(testing::typeRequirement(bench, testing::kDesignCases[0]));
    out.engineRow = bench.table.row(0);
    const Session session =
        captureSession(bench, Application::DcBiased, CoreShape::Toroid, "Thu Dec 31 10:00:00 2026");
    out.sessionRow = nlohmann::json::parse(sessionJson(session))["result"]["rows"][0];
    return out;
  }();
  return o;
}

// Quantities with the factor from the engine's own unit to SI, worked out
// here apart from the program's table.
struct Quantity {
  const char* key;
  const char* heading;
  float DesignRow::*member;
  double toSi;
};
constexpr Quantity kQuantities[] = {
    {"frequency", "frequency (Hz)", &DesignRow::frequency, 1000},
    {"coreLoss", "coreLoss (W)", &DesignRow::coreLoss, 1e-3},
    {"copperLoss", "copperLoss (W)", &DesignRow::copperLoss, 1e-3},
    {"inductance", "inductance (H)", &DesignRow::inductance, 1},
    {"inductanceAtZero", "inductanceAtZero (H)", &DesignRow::inductanceAtZero, 1},
    {"inductanceAtMinimum", "inductanceAtMinimum (H)", &DesignRow::inductanceAtMinimum, 1},
    {"lineFrequency", "lineFrequency (Hz)", &DesignRow::lineFrequency, 1},
    {"rippleCurrent", "rippleCurrent (A)", &DesignRow::rippleCurrent, 1},
    {"price", "price (USD)", &DesignRow::price, 1},
    {"weight", "weight (kg)", &DesignRow::weight, 0.45359237},
    {"woundOd", "woundOd (m)", &DesignRow::woundOd, 0.0254},
    {"meanTurnLength", "meanTurnLength (m)", &DesignRow::meanTurnLength, 0.3048},
    {"hdc", "hdc (A/m)", &DesignRow::hdc, 79.57747154594767},
    {"bac", "bac (T)", &DesignRow::bac, 1e-4},
    {"al", "al (H)", &DesignRow::al, 1e-9},
    {"ac", "ac (m²)", &DesignRow::ac, 1e-4},
    {"coreVolume", "coreVolume (m³)", &DesignRow::coreVolume, 1e-6},
    {"tempRise", "tempRise (K)", &DesignRow::tempRise, 1},
    {"turns", "turns", &DesignRow::turns, 1},
};

TEST(RowOutputsAgreement, EachQuantityIsTheSameNumberUnderTheSameKeyAndUnitEverywhere) {
  const Outputs& o = outputs();
  for (const Quantity& q : kQuantities) {
    SCOPED_TRACE(q.key);
    const float stored = o.engineRow.*q.member;
    const auto expected = static_cast<float>(static_cast<double>(stored) * q.toSi);
    // A value the application does not have (0 in the row) is none: null, an empty cell.
    const bool none = stored == 0 && designRowField(q.key)->noneAtZero;
    for (const nlohmann::json* json :
         {&o.designJson, &o.batchLine, &o.sweepStep, &o.logJson, &o.sessionRow}) {
      ASSERT_TRUE(json->contains(q.key));
      if (none)
        EXPECT_TRUE((*json)[q.key].is_null());
      else
        EXPECT_EQ(static_cast<float>((*json)[q.key].get<double>()), expected);
    }
    for (const auto* csv : {&o.designCsv, &o.batchCsv, &o.sweepCsv, &o.logCsv}) {
      ASSERT_EQ(csv->count(q.heading), 1u);
      if (none) {
        EXPECT_EQ(csv->at(q.heading), "");
        continue;
      }
      EXPECT_EQ(floatOf(csv->at(q.heading)), expected);
      expectShortest(csv->at(q.heading));
    }
  }
}

// Every field of the table, not only those above, agrees across outputs,
// and the CSV has the gauge as a number beside the wire's text.
TEST(RowOutputsAgreement, EveryFieldAgreesAcrossOutputs) {
  const Outputs& o = outputs();
  for (const DesignRowField& field : designRowFields()) {
    SCOPED_TRACE(field.key);
    for (const nlohmann::json* json : {&o.batchLine, &o.sweepStep, &o.logJson, &o.sessionRow})
      EXPECT_EQ((*json)[field.key], o.designJson[field.key]);
    const std::string heading = designRowCsvHeading(field);
    for (const auto* csv : {&o.batchCsv, &o.sweepCsv, &o.logCsv})
      EXPECT_EQ(csv->at(heading), o.designCsv.at(heading));
  }
  EXPECT_EQ(o.designCsv.at("wireSize"), "# 15");
  EXPECT_EQ(o.designCsv.at("wireGauge"), "15");
}

TEST(RowOutputsAgreement, BatchCsvHasTheAchievedInductancesDesignCsvHas) {
  const Outputs& o = outputs();
  for (const char* heading : {"inductance (H)", "inductanceAtZero (H)", "inductanceAtMinimum (H)"}) {
    EXPECT_EQ(o.batchCsv.count(heading), 1u) << heading;
    EXPECT_EQ(o.designCsv.count(heading), 1u) << heading;
  }
}

// A core loss of a few milliwatts keeps its digits in CSV (a display
// rounding to two decimals wrote it 0.0).
TEST(RowOutputsAgreement, CsvKeepsSmallValuesWhole) {
  const testing::CliResult csv = runCli(with(kOptions, {"--format", "csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::istringstream lines(csv.out);
  std::string line;
  std::getline(lines, line);
  const std::vector<std::string> headings = csvCells(line);
  const auto at = std::find(headings.begin(), headings.end(), "coreLoss (W)") - headings.begin();
  int rows = 0;
  while (std::getline(lines, line)) {
    const std::string cell = csvCells(line).at(static_cast<std::size_t>(at));
    EXPECT_GT(floatOf(cell), 0.0f) << line;
    expectShortest(cell);
    ++rows;
  }
  EXPECT_GT(rows, 10);
}

// The number tokens of a JSON text, outside its strings, that are no whole
// numbers.
std::vector<std::string> fractionTokens(const std::string& text) {
  std::vector<std::string> tokens;
  bool inString = false;
  char before = ' ';  // the last character outside strings that is no blank
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if ((c == '-' || (c >= '0' && c <= '9')) && (before == ':' || before == ',' || before == '[')) {
      const std::size_t end = text.find_first_of(",]}\n ", i);
      const std::string token = text.substr(i, end - i);
      if (token.find_first_of(".e") != std::string::npos) tokens.push_back(token);
      i = end - 1;
      continue;
    }
    if (c != ' ' && c != '\n') before = c;
  }
  return tokens;
}

// Each float of design's JSON, a batch's lines, a sweep and a log is the
// shortest text of its float: no digits of a float widened to double
// (0.1698096923828125), none of a digit search (0.007855468000000001).
TEST(RowOutputsAgreement, NumbersAreShortestFloatTexts) {
  testing::ScratchFolder folder;
  const auto batchFile = folder.path() / "batch.jsonl";
  testing::writeFile(
      batchFile,
      "{\"app\":\"dcbiased\",\"L1\":100,\"I1\":10,\"Von\":12,\"Voff\":5,\"f\":100}\n"
      "{\"app\":\"acinductor\",\"L1\":5000,\"I1\":5,\"f\":60}\n"
      "{\"app\":\"resonant\",\"L1\":50,\"I1\":5,\"Vpk\":100}\n"
      "{\"app\":\"pfcboost\",\"L1\":23.88,\"I1\":0.1,\"Vpfc2\":210.59,\"Vpfc1\":400,\"f\":35.44}\n");
  const std::string log = (folder.path() / "log.json").string();
  const std::vector<std::vector<std::string>> runs = {
      {"design", "--batch", batchFile.string(), "--full", "--texts"},
      {"design", "--app", "pfcboost", "--L1", "23.88", "--I1", "0.10", "--Vpfc2", "210.59", "--Vpfc1", "400",
       "--f", "35.44", "--format", "json", "--save-log", log},
      {"log", log, "--format", "json"},
      {"design", "--app", "acinductor", "--L1", "5000", "--I1", "5", "--f", "60", "--format", "json"},
      {"sweep", "--app", "dcbiased", "--L1", "100", "--Von", "12", "--Voff", "5", "--f", "100", "--vary",
       "I1=2:14:4", "--format", "json"},
  };
  for (const auto& args : runs) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const testing::CliResult run = runCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> tokens = fractionTokens(run.out);
    EXPECT_GT(tokens.size(), 50u);
    for (const std::string& token : tokens) expectShortest(token);
  }
}

}  // namespace
}  // namespace velquor
