// SPDX-License-Identifier: MIT
#include "files/design_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "display/design_row_fields.h"
#include "forms/workbench.h"
#include "support/design_cases.h"
#include "support/row_fields.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

using testing::DesignCase;
using testing::kDesignCases;

// Types sample designs into a workbench, captures the resulting table as a log and checks what the
// log's text gives back when read. The path is captureDesignLog, then designLogJson or
// designLogCsv, then parseDesignLog for JSON, and applyDesignLog to fill a second workbench that
// is compared with the first. Two tests start from a stored log of the first version instead, and
// the last one damages a good text and expects a refusal. A design must have run before its table
// is captured, and a reading's log is used only after ok is asserted.
void runDesign(Workbench& bench, const DesignCase& c) { testing::typeRequirement(bench, c); }

// The rows of the table a log keeps: the kept ones, and the end row when
// it ends the catalog; not the blank row after them.
int loggedRows(const DesignTable& table) {
  const int shown = table.result.rowCount;
  // An empty part number marks the blank row: 41 rows with a blank last one give 40. The test for
  // shown > 0 comes first so that an empty table never asks for row -1.
  return shown > 0 && table.row(shown - 1).partNumber[0] == '\0' ? shown - 1 : shown;
}

TEST(DesignLog, SavedAndReopenedShowsTheSameRowsForEveryApplication) {
  for (const DesignCase& c : kDesignCases) {
    SCOPED_TRACE(applicationCode(c.application));
    RecordingMessageService messages;
    Workbench bench(messages);
    runDesign(bench, c);
    ASSERT_EQ(bench.table.result.hasResults, 1);
    // With -1 the log keeps the whole table; with 2 it keeps that single row, which becomes row 0
    // of the log.
    for (int only : {-1, 2}) {
      const DesignLog log = captureDesignLog(bench.table, bench.params, bench.requirements.accepted(),
                                             "Thu Dec 31 09:00:00 2026", only);
      const std::string text = designLogJson(log);
      const DesignLogReading reading = parseDesignLog(text);
      ASSERT_TRUE(reading.ok) << reading.problem << " at line " << reading.line;
      // Every field comes back: the log read back writes the same file.
      EXPECT_EQ(designLogJson(reading.log), text);
      // The log is applied to a second, untouched workbench, so a field the log fails to carry
      // cannot pass by still being there from the run.
      RecordingMessageService quiet;
      Workbench other(quiet);
      applyDesignLog(reading.log, other.table, &other.material);
      // Row r of the reopened table stands for row first + r of the original: with only at 2, row
      // 0 is compared with row 2.
      const int first = only < 0 ? 0 : only;
      const int count = only < 0 ? loggedRows(bench.table) : 1;
      ASSERT_EQ(static_cast<int>(reading.log.rows.size()), count);
      for (int r = 0; r < count; ++r) {
        testing::expectSameRowFields(other.table.row(r), bench.table.row(first + r));
        // A material pointer cannot be stored in a file, so the reopened rows must point at the
        // material handed to applyDesignLog, not at the first bench's.
        EXPECT_EQ(other.table.row(r).material, &other.material);
        // The cells are compared as shown text in each view, which also catches a value that came
        // back right but is formatted differently.
        for (int v = 0; v < kTableViews; ++v)
          for (int col = 0; col < kTableCells; ++col)
            EXPECT_STREQ(other.table.cell(static_cast<TableView>(v), r, col),
                         bench.table.cell(static_cast<TableView>(v), first + r, col));
      }
      EXPECT_EQ(other.table.stackedMark(), bench.table.stackedMark());
      for (int k = 0; k < kRequirementLineCount; ++k)
        EXPECT_STREQ(other.table.requirementLines[k].value, bench.table.requirementLines[k].value);
      EXPECT_EQ(other.table.result.application, bench.table.result.application);
      // For a single kept row the table counts 2 although the log holds 1, so rowCount must not be
      // taken for the number of logged rows.
      EXPECT_EQ(other.table.result.rowCount, only < 0 ? bench.table.result.rowCount : 2);
      const AcceptedRequirement& saved = bench.requirements.accepted();
      EXPECT_EQ(reading.log.requirement.application, saved.application);
      // The records are compared through their text blocks, so a mismatch prints as readable
      // requirement lines.
      EXPECT_EQ(requirementBlock(reading.log.requirement.record), requirementBlock(saved.record));
      EXPECT_EQ(reading.log.requirement.stack, saved.stack);
      EXPECT_EQ(reading.log.requirement.strands, saved.strands);
      // Only the parameters of this case's application are compared; the log holds them by the
      // same index k as the bench.
      for (int k = 0; k < kParamCheckedCount; ++k)
        EXPECT_EQ(reading.log.parameters[k], bench.params.value(c.application, k));
    }
  }
}

std::string fixtureText(const char* name) {
  return testing::readFile(std::filesystem::path(VELQUOR_SOURCE_DIR) / "tests/forms/data" / name);
}

// A log of the first version (the program's own units, kHz, mW, inch, and
// the blank row after the kept ones) opens with the rows it holds, each
// value as the file has it; saved again it is the current version and
// opens with the same rows.
TEST(DesignLog, ALogOfTheFirstVersionOpensWithItsRows) {
  const std::string text = fixtureText("design-log-version-1.json");
  const nlohmann::json file = nlohmann::json::parse(text);
  ASSERT_EQ(file["version"], 1);
  // The file's 41 rows include the blank one at the end, which the reader drops, leaving the 40
  // expected below.
  ASSERT_EQ(file["rows"].size(), 41u);
  const DesignLogReading reading = parseDesignLog(text);
  ASSERT_TRUE(reading.ok) << reading.problem << " at line " << reading.line;
  ASSERT_EQ(reading.log.rows.size(), 40u);
  for (std::size_t r = 0; r < reading.log.rows.size(); ++r) {
    const DesignRow& row = reading.log.rows[r].row;
    EXPECT_EQ(std::string(row.partNumber), file["rows"][r]["partNumber"]);
    // The file's number is narrowed to float before the comparison, so exact equality is right
    // here. It also shows that reading leaves the values in the units of the file; only saving
    // converts them.
    for (const DesignRowFloatField& field : designRowFloatFields())
      EXPECT_EQ(row.*field.member, file["rows"][r][field.name].get<float>()) << field.name;
    for (const WireFloatField& field : wireFloatFields())
      EXPECT_EQ(row.wire.*field.member, file["rows"][r]["wire"][field.name].get<float>()) << field.name;
  }
  const nlohmann::json saved = nlohmann::json::parse(designLogJson(reading.log));
  EXPECT_EQ(saved["version"], kLogVersion);
  const DesignLogReading again = parseDesignLog(saved.dump(2));
  ASSERT_TRUE(again.ok) << again.problem;
  // The loop below indexes both logs by r, so unequal sizes must end the test here.
  ASSERT_EQ(again.log.rows.size(), reading.log.rows.size());
  for (std::size_t r = 0; r < again.log.rows.size(); ++r)
    testing::expectSameRowFields(again.log.rows[r].row, reading.log.rows[r].row);
  // In SI units: 100 kHz, the core loss in watts.
  EXPECT_EQ(saved["rows"][0]["frequency"], 100000.0);
  // The old file has milliwatts, so 250 there must be saved as 0.25. The division can round in the
  // last digits, hence the comparison with a float tolerance.
  EXPECT_FLOAT_EQ(saved["rows"][0]["coreLoss"].get<float>(), file["rows"][0]["coreLoss"].get<float>() / 1000);
}

// A log of the first version written before it kept the zero- and
// minimum-current inductance, price, weight, the minimum currents and the
// table's look still opens; the zero-current inductance follows from the
// turns and AL.
TEST(DesignLog, AnOlderLogWithoutTheLaterFieldsStillOpens) {
  nlohmann::json json = nlohmann::json::parse(fixtureText("design-log-version-1.json"));
  // Taken before the loop below erases the key, as the value the reader has to work out again.
  const float atZero = json["rows"][0]["inductanceAtZero"];
  json.erase("table");
  json["result"].erase("operatingMinCurrent");
  json["result"].erase("operatingAcMinCurrent");
  for (nlohmann::json& row : json["rows"])
    for (const char* key : {"inductanceAtZero", "inductanceAtMinimum", "price", "weight"}) row.erase(key);
  const DesignLogReading reading = parseDesignLog(json.dump(2));
  ASSERT_TRUE(reading.ok) << reading.problem << " at line " << reading.line;
  const DesignRow& row = reading.log.rows.at(0).row;
  // The value is recomputed rather than read, so it may differ by one part in a million: 5e-6 for
  // an inductance of 5.
  EXPECT_NEAR(row.inductanceAtZero, atZero, 1e-6 * atZero);
  // Without the table entry the log falls back to no sorted column, which is -1 because 0 is a
  // valid column index, and to an empty date.
  EXPECT_EQ(reading.log.shown.sortColumn, -1);
  EXPECT_TRUE(reading.log.shown.date.empty());

  RecordingMessageService messages;
  Workbench bench(messages);
  runDesign(bench, kDesignCases[1]);  // the controlled swing: both currents
  ASSERT_EQ(bench.table.result.hasResults, 1);
  // Today's log keeps them all, and how the table was shown.
  bench.table.shown = {"Thu Dec 31 05:19:02 2026\n", 1, 4, true, 3};
  const DesignLogReading today = parseDesignLog(designLogJson(captureDesignLog(
      bench.table, bench.params, bench.requirements.accepted(), "Thu Dec 31 09:00:00 2026")));
  ASSERT_TRUE(today.ok) << today.problem;
  EXPECT_EQ(today.log.result.operatingMinCurrent, 2.0f);
  EXPECT_EQ(today.log.rows.at(0).row.inductanceAtMinimum, bench.table.row(0).inductanceAtMinimum);
  EXPECT_GT(today.log.rows.at(0).row.price, 0);
  // The last value set in shown above, 3, comes back as the log's own selectedRow, not as part of
  // its shown.
  EXPECT_EQ(today.log.selectedRow, 3);
  // The newline at the end of the date must survive; the JSON text carries it as an escape.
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
  // The heading and each row end with a newline, the last row included, so 40 rows give 41.
  EXPECT_EQ(lines, 1 + loggedRows(bench.table));
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // columns after turns are left open.
  EXPECT_EQ(csv.rfind("partNumber,materialName,catalogKind,coreShape,price (USD),ac (m²),al (H),turns,", 0),
            0u);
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
  // Only the first occurrence changes, so a row field is damaged in the first row. A pattern that
  // is not found is reported by name before replace throws.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    return text;
  };
  // Damaged texts with the words and line expected of the refusal. Where a value is swapped, an
  // extra key takes up the old one, as in "turns": 1e400, "x": 40, so the text stays well formed
  // and just the new value is at fault. No replacement adds a newline, so lines counted in the
  // good text still hold.
  struct Case {
    const char* name;
    std::string text;
    const char* says;
    // 0 leaves the line unchecked, as for a missing field, which has no line of its own to point
    // at.
    int line;
  } cases[] = {
      {"session, not log", replaced("\"velquor-log\"", "\"velquor-session\""), "not \"velquor-log\"",
       lineOf(good, "\"format\"")},
      {"newer version", replaced("\"version\": 2", "\"version\": 3"), "reads versions 1 to 2",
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
      {"requirement out of range", replaced("\"Vpfc1\": ", "\"Vpfc1\": 2e6, \"y\": "),
       "outside the voltage range of Vpfc1, 0 to 1e+06 V", lineOf(good, "\"Vpfc1\"")},
      {"missing field", replaced("\"rdc\":", "\"rdcx\":"), "lacks \"rdc\"", 0},
      {"not JSON at all", "DC BIASED, L1: 100.0 uH\n", "not valid JSON", 1},
  };
  for (const Case& c : cases) {
    const DesignLogReading reading = parseDesignLog(c.text);
    EXPECT_FALSE(reading.ok) << c.name;
    // The name in the message tells which case failed, since the loop goes on after a failed
    // check.
    EXPECT_NE(reading.problem.find(c.says), std::string::npos) << c.name << ": " << reading.problem;
    if (c.line > 0) {
      EXPECT_EQ(reading.line, c.line) << c.name << ": " << reading.problem;
    }
  }
}

}  // namespace
}  // namespace velquor
