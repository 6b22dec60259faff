// SPDX-License-Identifier: MIT
// The batch's JSON line is byte for byte what nlohmann writes of the same
// run's JSON value with its id and line, and so is each float's text.
#include "cli/design_run_json_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/float_json_text.h"
#include "cli/json_values.h"
#include "design/requirement_fields.h"
#include "forms/design_batch.h"
#include "materials/zelkor_material.h"

namespace velquor {
namespace {

std::string byNlohmann(const DesignTable& table, const DesignSearchOutcome& outcome, bool started,
                       const std::vector<RecordedMessage>& messages, int rowLimit, const std::string& id,
                       int line) {
  nlohmann::json value = designRunJson(table, outcome, started, messages, rowLimit);
  value["id"] = id;
  value["line"] = line;
  return value.dump();
}

std::string direct(const DesignTable& table, const DesignSearchOutcome& outcome, bool started,
                   const std::vector<RecordedMessage>& messages, int rowLimit, const std::string& id,
                   int line) {
  std::string out;
  appendDesignRunJsonLine(out, table, outcome, started, messages, rowLimit, id, line);
  return out;
}

struct SearchCase {
  ApplicationType application;
  ShapeCode shape;
  std::vector<std::pair<std::string, std::string>> values;  // option, text
  int rowLimit;
};

// Real searches of every application and both shapes, stacked, a summary
// of the first row, one the screen refuses and one that keeps no core.
TEST(DesignRunJsonLine, WritesTheBytesOfNlohmannForRealRuns) {
  const std::vector<SearchCase> runs = {
      {kAppDcBiased,
       kShapeToroid,
       {{"L1", "100"}, {"I1", "10"}, {"Von", "12"}, {"Voff", "5"}, {"f", "100"}},
       -1},
      {kAppDcBiased,
       kShapeECore,
       {{"L1", "100"}, {"I1", "10"}, {"Von", "12"}, {"Voff", "5"}, {"f", "100"}},
       -1},
      {kAppCtrlSwing,
       kShapeToroid,
       {{"L1", "100"},
        {"I1", "10"},
        {"L2", "200"},
        {"I2", "2"},
        {"Von", "12"},
        {"Voff", "5"},
        {"f", "100"},
        {"stack", "2"}},
       -1},
      {kAppPfcBoost,
       kShapeToroid,
       {{"L1", "23.88"}, {"I1", "0.10"}, {"Vpfc2", "210.59"}, {"Vpfc1", "400"}, {"f", "35.44"}},
       -1},
      {kAppAcInductor, kShapeToroid, {{"L1", "5000"}, {"I1", "5"}, {"f", "60"}}, 1},
      {kAppResonant, kShapeToroid, {{"L1", "50"}, {"I1", "5"}, {"Vpk", "100"}}, -1},
      // Refused: the minimum current above the maximum.
      {kAppCtrlSwing,
       kShapeToroid,
       {{"L1", "100"}, {"I1", "1"}, {"L2", "200"}, {"I2", "2"}, {"Von", "12"}, {"Voff", "5"}, {"f", "100"}},
       -1},
      // No core carries it.
      {kAppDcBiased,
       kShapeToroid,
       {{"L1", "100000"}, {"I1", "40"}, {"Von", "12"}, {"Voff", "5"}, {"f", "100"}},
       -1},
  };
  RecordingMessageService materialMessages;
  ZelkorMaterial material(materialMessages);
  const MaterialSet selection(material);
  DesignParams params;
  params.applyUnitSystem();
  DesignWorker worker;
  int line = 0;
  for (const SearchCase& run : runs) {
    SCOPED_TRACE(++line);
    DesignRequest request;
    request.application = run.application;
    request.shape = run.shape;
    for (const auto& [option, text] : run.values)
      request.entries.emplace_back(requirementFieldOfOption(run.application, option)->field, text);
    const bool started = worker.run(request, params, selection);
    const std::string id = "case " + std::to_string(line);
    EXPECT_EQ(direct(worker.bench.table, worker.bench.lastSearch, started, worker.messages.messages(),
                     run.rowLimit, id, line),
              byNlohmann(worker.bench.table, worker.bench.lastSearch, started, worker.messages.messages(),
                         run.rowLimit, id, line));
  }
}

// Values no search gives: numbers that are not finite, extreme and
// negative numbers, texts that need escapes or are not ASCII.
TEST(DesignRunJsonLine, WritesTheBytesOfNlohmannForOddValues) {
  DesignTable table;
  DesignRow& row = table.row(0);
  std::strcpy(row.partNumber, "Q\"A\\-1\t2");
  std::strcpy(row.materialName, "\xc2\xb5");  // µ
  row.rdc = std::numeric_limits<float>::quiet_NaN();
  row.rac = std::numeric_limits<float>::infinity();
  row.inductance = -std::numeric_limits<float>::infinity();
  row.hdc = 1e-30f;
  row.bac = 3.4e38f;
  row.percentPerm = -0.0f;
  row.turns = 1e15f;
  row.price = 0.1f;
  row.weight = 123456789.0f;
  row.strands = -3;
  row.catalogKind = 255;
  CoreRecord core;
  std::strcpy(core.partNumber, "QA-099060-2");
  table.formatDesignRow(0, 0, core, 1.0f, BobbinRecord{}, row, 1, 1);
  table.restoreCell(TableView::Electrical, 0, 4, "a\x01b\x7f\n");
  std::strcpy(table.requirementLines[0].label, "L\xc3\xa9");
  DesignSearchOutcome outcome;
  outcome.count = 1;
  const std::vector<RecordedMessage> messages = {{"CAPTION", "two\nlines \"quoted\""}, {"", ""}};
  for (const std::string& id : {std::string("plain"), std::string("\xe2\x82\xac \"x\""), std::string()}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(direct(table, outcome, true, messages, -1, id, 7),
              byNlohmann(table, outcome, true, messages, -1, id, 7));
  }
}

}  // namespace
}  // namespace velquor

namespace velquor {
namespace {

std::string floatTextOf(float value) {
  char buffer[kFloatJsonTextCapacity];
  return std::string(buffer, writeFloatJsonText(buffer, value));
}

bool sameAsNlohmann(float value) { return floatTextOf(value) == nlohmann::json(floatJson(value)).dump(); }

// Floats whose shortest text lies at the edge of its double's interval
// (nlohmann writes 7.283000000000001e-42), integers printed whole
// (33554608), powers of ten, the ends of the range and signed zeros.
TEST(FloatJsonText, WritesWhatNlohmannWritesOfTheFloatsDouble) {
  const float values[] = {0.0f,
                          -0.0f,
                          1.0f,
                          0.1f,
                          1000.0f,
                          1e10f,
                          123456.789f,
                          0.000123f,
                          1.5e-7f,
                          33554608.0f,
                          -33554608.0f,
                          16777217.0f,
                          std::bit_cast<float>(0x0000144du),
                          std::bit_cast<float>(0x00002463u),
                          std::bit_cast<float>(0x0000918cu),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::denorm_min(),
                          3.14159f,
                          25.4f};
  for (const float value : values)
    EXPECT_EQ(floatTextOf(value), nlohmann::json(floatJson(value)).dump())
        << std::bit_cast<std::uint32_t>(value);
}

// One float in 16,411 of every finite bit pattern, both signs.
TEST(FloatJsonText, WritesWhatNlohmannWritesForSpreadBitPatterns) {
  int wrong = 0;
  for (std::uint64_t bits = 0; bits < 0x100000000u; bits += 16411) {
    const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (std::isfinite(value) && !sameAsNlohmann(value) && ++wrong <= 10)
      ADD_FAILURE() << "bits " << std::hex << bits << ": " << floatTextOf(value);
  }
  EXPECT_EQ(wrong, 0);
}

// Every finite float, on all processors: about a minute of a dozen cores.
// Run with --gtest_also_run_disabled_tests --gtest_filter='*EveryFiniteFloat*'.
TEST(FloatJsonText, DISABLED_WritesWhatNlohmannWritesForEveryFiniteFloat) {
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<std::uint64_t> wrong{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t)
    workers.emplace_back([t, threads, &wrong] {
      for (std::uint64_t bits = t; bits < 0x100000000u; bits += threads) {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (std::isfinite(value) && !sameAsNlohmann(value)) ++wrong;
      }
    });
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(wrong.load(), 0u);
}

}  // namespace
}  // namespace velquor
