// SPDX-License-Identifier: MIT
// The batch's JSON line is the same value nlohmann writes of the same run's
// JSON with its id and line, with every part of a row or without the views'
// texts and the wire's record.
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

#include "cli/json_values.h"
#include "design/requirement_fields.h"
#include "forms/design_batch.h"
#include "materials/zelkor_material.h"

namespace velquor {
namespace {

// Two writers of the same design run are held against each other: byNlohmann builds the value as a
// JSON tree, while direct has the line written as text and parses it back. Comparing parsed values
// leaves spacing and the order of members free, but a missing key or a differing number fails. The
// first test fills the table by real searches through one DesignWorker, the second by hand with
// values that are hard to write. Both go through the three choices of row parts in kParts.
constexpr RunJsonParts kParts[] = {{true, true}, {false, false}, {true, false}};

// The id and the line are added afterwards because designRunJson takes neither, which makes this
// the reference for where they belong: at the top level, beside the run's own members.
nlohmann::json byNlohmann(const DesignTable& table, const DesignSearchOutcome& outcome, bool started,
                          const std::vector<RecordedMessage>& messages, int rowLimit, const std::string& id,
                          int line, const RunJsonParts& parts) {
  nlohmann::json value = designRunJson(table, outcome, started, messages, rowLimit, parts);
  value["id"] = id;
  value["line"] = line;
  return value;
}

// Parsing throws on malformed text, so this also checks that the line is valid JSON before its
// value is compared.
nlohmann::json direct(const DesignTable& table, const DesignSearchOutcome& outcome, bool started,
                      const std::vector<RecordedMessage>& messages, int rowLimit, const std::string& id,
                      int line, const RunJsonParts& parts) {
  std::string out;
  appendDesignRunJsonLine(out, table, outcome, started, messages, rowLimit, id, line, parts);
  return nlohmann::json::parse(out);
}

// The options are written without their dashes. rowLimit goes to the two writers only; the search
// itself does not receive it.
struct SearchCase {
  Application application;
  CoreShape shape;
  std::vector<std::pair<std::string, std::string>> values;  // option, text
  int rowLimit;
};

// Real searches of every application and both shapes, stacked, a summary
// of the first row, one the screen refuses and one that keeps no core.
TEST(DesignRunJsonLine, WritesTheValueOfNlohmannForRealRuns) {
  const std::vector<SearchCase> runs = {
      {Application::DcBiased,
       CoreShape::Toroid,
       {{"L1", "100"}, {"I1", "10"}, {"Von", "12"}, {"Voff", "5"}, {"f", "100"}},
       -1},
      {Application::DcBiased,
       CoreShape::ECore,
       {{"L1", "100"}, {"I1", "10"}, {"Von", "12"}, {"Voff", "5"}, {"f", "100"}},
       -1},
      {Application::ControlledSwing,
       CoreShape::Toroid,
       {{"L1", "100"},
        {"I1", "10"},
        {"L2", "200"},
        {"I2", "2"},
        {"Von", "12"},
        {"Voff", "5"},
        {"f", "100"},
        {"stack", "2"}},
       -1},
      {Application::PfcBoost,
       CoreShape::Toroid,
       {{"L1", "23.88"}, {"I1", "0.10"}, {"Vpfc2", "210.59"}, {"Vpfc1", "400"}, {"f", "35.44"}},
       -1},
      {Application::AcInductor, CoreShape::Toroid, {{"L1", "5000"}, {"I1", "5"}, {"f", "60"}}, 1},
      {Application::Resonant, CoreShape::Toroid, {{"L1", "50"}, {"I1", "5"}, {"Vpk", "100"}}, -1},
      // Refused: the minimum current above the maximum.
      {Application::ControlledSwing,
       CoreShape::Toroid,
       {{"L1", "100"}, {"I1", "1"}, {"L2", "200"}, {"I2", "2"}, {"Von", "12"}, {"Voff", "5"}, {"f", "100"}},
       -1},
      // No core carries it.
      {Application::DcBiased,
       CoreShape::Toroid,
       {{"L1", "100000"}, {"I1", "40"}, {"Von", "12"}, {"Voff", "5"}, {"f", "100"}},
       -1},
  };
  // Each object here is built from the one before it, and this order of declaration keeps the
  // earlier one alive until the later one is gone.
  RecordingMessageService materialMessages;
  ZelkorMaterial material(materialMessages);
  const MaterialSet selection(material);
  DesignParams params;
  params.applyUnitSystem();
  // One worker serves all the runs, so the refused run and the one without a core follow full ones
  // on the same table. Its results must be compared before the next run replaces them.
  DesignWorker worker;
  int line = 0;
  for (const SearchCase& run : runs) {
    SCOPED_TRACE(++line);
    DesignRequest request;
    request.application = run.application;
    request.shape = run.shape;
    // The result of the lookup is used unchecked, so each option in the table above must belong to
    // its run's application.
    for (const auto& [option, text] : run.values)
      request.entries.emplace_back(requirementFieldOfOption(run.application, option)->field, text);
    // The result is passed on rather than asserted, because the writers must agree on a refused
    // run as well.
    const bool started = worker.run(request, params, selection);
    const std::string id = "case " + std::to_string(line);
    for (const RunJsonParts& parts : kParts)
      EXPECT_EQ(direct(worker.bench.table, worker.bench.lastSearch, started, worker.messages.messages(),
                       run.rowLimit, id, line, parts),
                byNlohmann(worker.bench.table, worker.bench.lastSearch, started, worker.messages.messages(),
                           run.rowLimit, id, line, parts));
  }
}

// Values no search gives: numbers that are not finite, extreme and
// negative numbers, texts that need escapes or are not ASCII.
TEST(DesignRunJsonLine, WritesTheValueOfNlohmannForOddValues) {
  DesignTable table;
  DesignRow& row = table.row(0);
  std::strcpy(row.partNumber, "Q\"A\\-1\t2");
  std::strcpy(row.materialName, "\xc2\xb5");  // µ
  // JSON has no notation for NaN or infinity, so both writers must put the same substitute in
  // their place. A NaN kept as a number would fail even against another NaN, as it equals nothing.
  row.rdc = std::numeric_limits<float>::quiet_NaN();
  row.rac = std::numeric_limits<float>::infinity();
  row.inductance = -std::numeric_limits<float>::infinity();
  row.hdc = 1e-30f;
  row.bac = 3.4e38f;
  row.percentPerm = -0.0f;
  row.turns = 1e15f;
  // As a float this is about 0.100000001, so a writer that prints the short form 0.1 differs from
  // one that widens the float to double.
  row.price = 0.1f;
  row.weight = 123456789.0f;
  row.strands = -3;
  row.catalogKind = 255;
  CoreRecord core;
  std::strcpy(core.partNumber, "QA-099060-2");
  table.formatDesignRow(0, 0, core, 1.0f, BobbinRecord{}, row, 1, Application::ControlledSwing);
  // A hex escape takes in every hex digit that follows, so \x01b is the single character 0x1b and
  // the text has four characters. It is set after the row is formatted, so that it is what the
  // cell holds in the end.
  table.restoreCell(TableView::Electrical, 0, 4, "a\x01b\x7f\n");
  std::strcpy(table.requirementLines[0].label, "L\xc3\xa9");
  DesignSearchOutcome outcome;
  outcome.count = 1;
  const std::vector<RecordedMessage> messages = {{"CAPTION", "two\nlines \"quoted\""}, {"", ""}};
  // The empty id counts too: byNlohmann sets the member whatever its text, so the direct line must
  // write it and not leave it out.
  for (const std::string& id : {std::string("plain"), std::string("\xe2\x82\xac \"x\""), std::string()}) {
    SCOPED_TRACE(id);
    for (const RunJsonParts& parts : kParts)
      EXPECT_EQ(direct(table, outcome, true, messages, -1, id, 7, parts),
                byNlohmann(table, outcome, true, messages, -1, id, 7, parts));
  }
}

}  // namespace
}  // namespace velquor
