// SPDX-License-Identifier: MIT
#include "forms/design_log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "display/design_row_fields.h"
#include "forms/workbench.h"
#include "support/design_cases.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

using testing::DesignCase;
using testing::kDesignCases;

void runDesign(Workbench& bench, const DesignCase& c) { testing::typeRequirement(bench, c); }

void expectSameRow(const DesignRow& a, const DesignRow& b) {
  EXPECT_STREQ(a.partNumber, b.partNumber);
  EXPECT_STREQ(a.materialName, b.materialName);
  EXPECT_EQ(a.shape, b.shape);
  EXPECT_EQ(a.strands, b.strands);
  for (const DesignRowFloatField& field : designRowFloatFields())
    EXPECT_EQ(a.*field.member, b.*field.member) << field.name << " of " << a.partNumber;
  EXPECT_EQ(a.wire.gage_std, b.wire.gage_std);
  EXPECT_STREQ(a.wire.std_name, b.wire.std_name);
  for (const WireFloatField& field : wireFloatFields())
    EXPECT_EQ(a.wire.*field.member, b.wire.*field.member) << field.name;
}

TEST(DesignLog, SavedAndReopenedShowsTheSameRowsForEveryApplication) {
  for (const DesignCase& c : kDesignCases) {
    SCOPED_TRACE(applicationCode(c.application));
    RecordingMessageService messages;
    Workbench bench(messages);
    runDesign(bench, c);
    ASSERT_EQ(bench.table.result.hasResults, 1);
    for (int only : {-1, 2}) {
      const DesignLog log = captureDesignLog(bench.table, bench.params, bench.requirements.accepted(),
                                             "Thu Dec 31 09:00:00 2026", only);
      const DesignLogReading reading = parseDesignLog(designLogJson(log));
      ASSERT_TRUE(reading.ok) << reading.problem << " at line " << reading.line;
      RecordingMessageService quiet;
      Workbench other(quiet);
      applyDesignLog(reading.log, other.table, &other.material);
      const int first = only < 0 ? 0 : only;
      const int count = only < 0 ? bench.table.result.rowCount : 1;
      ASSERT_EQ(static_cast<int>(reading.log.rows.size()), count);
      for (int r = 0; r < count; ++r) {
        expectSameRow(other.table.row(r), bench.table.row(first + r));
        EXPECT_EQ(other.table.row(r).material, &other.material);
        for (int v = 0; v < kTableViews; ++v)
          for (int col = 0; col < kTableCells; ++col)
            EXPECT_STREQ(other.table.cell(static_cast<TableView>(v), r, col),
                         bench.table.cell(static_cast<TableView>(v), first + r, col));
      }
      EXPECT_EQ(other.table.stackedMark(), bench.table.stackedMark());
      for (int k = 0; k < kRequirementLineCount; ++k)
        EXPECT_STREQ(other.table.requirementLines[k].value, bench.table.requirementLines[k].value);
      EXPECT_EQ(other.table.result.application, bench.table.result.application);
      EXPECT_EQ(other.table.result.rowCount, only < 0 ? bench.table.result.rowCount : 2);
      const AcceptedRequirement& saved = bench.requirements.accepted();
      EXPECT_EQ(reading.log.requirement.application, saved.application);
      EXPECT_EQ(requirementBlock(reading.log.requirement.record), requirementBlock(saved.record));
      EXPECT_EQ(reading.log.requirement.stack, saved.stack);
      EXPECT_EQ(reading.log.requirement.strands, saved.strands);
      for (int k = 0; k < kParamCheckedCount; ++k)
        EXPECT_EQ(reading.log.parameters[k], bench.params.value(c.application, k));
    }
  }
}

// A log written before it kept the zero- and minimum-current inductance,
// price, weight, the minimum currents and the table's look still opens; the
// zero-current inductance follows from the turns and AL.
TEST(DesignLog, AnOlderLogWithoutTheLaterFieldsStillOpens) {
  RecordingMessageService messages;
  Workbench bench(messages);
  runDesign(bench, kDesignCases[1]);  // the controlled swing: both currents
  ASSERT_EQ(bench.table.result.hasResults, 1);
  nlohmann::json json = designLogObject(
      captureDesignLog(bench.table, bench.params, bench.requirements.accepted(), "Thu Dec 31 09:00:00 2026"));
  json.erase("table");
  json["result"].erase("operatingMinCurrent");
  json["result"].erase("operatingAcMinCurrent");
  for (nlohmann::json& row : json["rows"])
    for (const char* key : {"inductanceAtZero", "inductanceAtMinimum", "price", "weight"}) row.erase(key);
  const DesignLogReading reading = parseDesignLog(json.dump(2));
  ASSERT_TRUE(reading.ok) << reading.problem << " at line " << reading.line;
  const DesignRow& row = reading.log.rows.at(0).row;
  EXPECT_NEAR(row.inductanceAtZero, bench.table.row(0).inductanceAtZero,
              1e-6 * bench.table.row(0).inductanceAtZero);
  EXPECT_EQ(reading.log.shown.sortColumn, -1);
  EXPECT_TRUE(reading.log.shown.date.empty());

  // Today's log keeps them all, and how the table was shown.
  bench.table.shown = {"Thu Dec 31 05:19:02 2026\n", 1, 4, true, 3};
  const DesignLogReading today = parseDesignLog(designLogJson(captureDesignLog(
      bench.table, bench.params, bench.requirements.accepted(), "Thu Dec 31 09:00:00 2026")));
  ASSERT_TRUE(today.ok) << today.problem;
  EXPECT_EQ(today.log.result.operatingMinCurrent, 2.0f);
  EXPECT_EQ(today.log.rows.at(0).row.inductanceAtMinimum, bench.table.row(0).inductanceAtMinimum);
  EXPECT_GT(today.log.rows.at(0).row.price, 0);
  EXPECT_EQ(today.log.selectedRow, 3);
  EXPECT_EQ(today.log.shown.date, "Thu Dec 31 05:19:02 2026\n");
  EXPECT_EQ(today.log.shown.view, 1);
  EXPECT_EQ(today.log.shown.sortColumn, 4);
  EXPECT_TRUE(today.log.shown.sortDescending);
}

TEST(DesignLog, CsvHasAHeadingWithUnitsAndOneLinePerRow) {
  RecordingMessageService messages;
  Workbench bench(messages);
  runDesign(bench, kDesignCases[0]);
  const DesignLog log =
      captureDesignLog(bench.table, bench.params, bench.requirements.accepted(), "Thu Dec 31 09:00:00 2026");
  const std::string csv = designLogCsv(log);
  int lines = 0;
  for (char ch : csv) lines += ch == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 1 + bench.table.result.rowCount);
  EXPECT_EQ(csv.rfind("partNumber,materialName,shape,catalogKind,strands,ac (cm2),al (nH/T2),turns,", 0), 0u);
  const std::string second = csv.substr(csv.find('\n') + 1);
  EXPECT_EQ(second.rfind(std::string(bench.table.row(0).partNumber) + ",", 0), 0u) << second.substr(0, 80);
  EXPECT_TRUE(isCsvName("a/b/log.CSV"));
  EXPECT_FALSE(isCsvName("log.json"));
}

TEST(DesignLog, BadFilesAreRefusedWithTheirFirstBadLine) {
  RecordingMessageService messages;
  Workbench bench(messages);
  runDesign(bench, kDesignCases[0]);
  const std::string good = designLogJson(
      captureDesignLog(bench.table, bench.params, bench.requirements.accepted(), "Thu Dec 31 09:00:00 2026"));
  auto lineOf = [&](const std::string& text, const std::string& what) {
    const std::size_t at = std::min(text.find(what), text.size());  // not found: the last line
    int line = 1;
    for (std::size_t i = 0; i < at; ++i) line += text[i] == '\n' ? 1 : 0;
    return line;
  };
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* says;
    int line;
  } cases[] = {
      {"session, not log", replaced("\"velquor-log\"", "\"velquor-session\""), "not \"velquor-log\"",
       lineOf(good, "\"format\"")},
      {"newer version", replaced("\"version\": 1", "\"version\": 2"), "reads version 1",
       lineOf(good, "\"version\"")},
      {"truncated", good.substr(0, good.size() / 2), "truncated",
       lineOf(good.substr(0, good.size() / 2), "\x01")},
      {"garbled number", replaced("\"turns\": ", "\"turns\": x"), "not valid JSON",
       lineOf(good, "\"turns\"")},
      {"a number no double holds", replaced("\"turns\": ", "\"turns\": 1e400, \"x\": "), "a number too large",
       lineOf(good, "\"turns\"")},
      {"text for a number", replaced("\"turns\": ", "\"turns\": \"7\", \"x\": "), "turns\" is not a number",
       lineOf(good, "\"turns\"")},
      {"parameter out of range", replaced("\"Fill%\": ", "\"Fill%\": 1000, \"y\": "), "outside 0.1 to 99",
       lineOf(good, "\"Fill%\"")},
      {"missing field", replaced("\"rdc\":", "\"rdcx\":"), "lacks \"rdc\"", 0},
      {"not JSON at all", "DC BIASED, L1: 100.0 uH\n", "not valid JSON", 1},
  };
  for (const Case& c : cases) {
    const DesignLogReading reading = parseDesignLog(c.text);
    EXPECT_FALSE(reading.ok) << c.name;
    EXPECT_NE(reading.problem.find(c.says), std::string::npos) << c.name << ": " << reading.problem;
    if (c.line > 0) {
      EXPECT_EQ(reading.line, c.line) << c.name << ": " << reading.problem;
    }
  }
}

}  // namespace
}  // namespace velquor
