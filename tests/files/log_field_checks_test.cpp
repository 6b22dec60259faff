// SPDX-License-Identifier: MIT
// A log file is checked field by field before any of it is used: a number
// outside what a design can hold, or a name no catalog writes, is named with
// its place and line; and no CSV text cell can reach a spreadsheet as a
// formula.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "display/design_row_fields.h"
#include "files/design_log.h"
#include "forms/workbench.h"
#include "support/design_cases.h"
#include "toolkit/message_service.h"
#include "util/text_fields.h"

namespace velquor {
namespace {

// Checks that the log reader refuses bad numbers and names, and that CSV cells cannot start a
// formula. The two reader tests take one good log as JSON, change a single place in a copy through
// a JSON pointer, write it out as text and read that. The CSV test needs no log and calls csvField
// directly.
nlohmann::json sampleLog() {
  RecordingMessageService messages;
  Workbench bench(messages);
  EXPECT_TRUE(testing::typeRequirement(bench, testing::kDesignCases[0]));
  const DesignLog log =
      captureDesignLog(bench.table, bench.params, bench.requirements.accepted(), "Thu Dec 31 09:00:00 2026");
  return nlohmann::json::parse(designLogJson(log));
}

TEST(LogFieldChecks, ANegativeNumberInAnyFieldIsRefusedByName) {
  const nlohmann::json good = sampleLog();
  // The unchanged log must be accepted first, or the refusals below would prove nothing about the
  // changed field.
  ASSERT_TRUE(parseDesignLog(good.dump(2)).ok);
  std::vector<nlohmann::json::json_pointer> places;
  for (const DesignRowField& field : designRowFields())
    if (field.member != nullptr) places.emplace_back(std::string("/rows/0/") + field.key);
  // Taking the places from the field tables brings a field added there under this test without a
  // change here.
  for (const WireRecordField& field : wireRecordFields())
    places.emplace_back(std::string("/rows/0/wire/") + field.key);
  for (const char* key : {"/rows/0/strands", "/result/operatingCurrent", "/result/operatingAcCurrent",
                          "/result/operatingResonantPeak", "/requirement/record/L1", "/requirement/record/Rs",
                          "/requirement/record/fk"})
    places.emplace_back(key);
  for (const auto& place : places) {
    SCOPED_TRACE(place.to_string());
    // A fresh copy for each place keeps a single fault in the log, so the problem reported can
    // only be about that place.
    nlohmann::json bad = good;
    // The gauge of the aught sizes is below 0: far below them is none.
    bad[place] = place.to_string() == "/rows/0/wire/gauge" ? -4 : -1;
    const DesignLogReading reading = parseDesignLog(bad.dump(2));
    EXPECT_FALSE(reading.ok);
    // The message names the place without its leading slash, as in "rows/0/wire/gauge" is -4.
    // Stopping at the minus sign lets one check serve both -1 and -4.
    EXPECT_NE(reading.problem.find("\"" + place.to_string().substr(1) + "\" is -"), std::string::npos)
        << reading.problem;
    EXPECT_GT(reading.line, 1);
  }
}

TEST(LogFieldChecks, ANameNoCatalogWritesIsRefused) {
  const nlohmann::json good = sampleLog();
  struct Case {
    const char* place;
    const char* text;
    bool accepted;
  };
  // What counts is how the name begins: the hyphens inside QB-096060-8 are accepted while -2+3 is
  // refused, and a leading space, as in " SWG", is allowed.
  const Case cases[] = {
      {"/rows/0/partNumber", "=HYPERLINK(\"http://x.io\")", false},
      {"/rows/0/partNumber", "=1+1", false},
      {"/rows/0/partNumber", "-2+3", false},
      {"/rows/0/partNumber", "@SUM(A1)", false},
      {"/rows/0/partNumber", "QB-096060-8", true},
      {"/rows/0/partNumber", "END OF CATALOG", true},
      {"/rows/0/materialName", "+QA", false},
      {"/rows/0/materialName", "QA", true},
      {"/rows/0/wire/standardName", "=1+1", false},
      {"/rows/0/wire/standardName", " SWG", true},
      {"/result/wireStandardName", "@x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + c.text);
    nlohmann::json changed = good;
    changed[nlohmann::json::json_pointer(c.place)] = c.text;
    const DesignLogReading reading = parseDesignLog(changed.dump(2));
    EXPECT_EQ(reading.ok, c.accepted) << reading.problem;
    if (!c.accepted) {
      // The reason is checked too, so that a refusal for some other fault does not pass.
      EXPECT_NE(reading.problem.find("is not a catalog name"), std::string::npos) << reading.problem;
    }
  }
}

TEST(CsvField, ATextThatWouldRunAsAFormulaIsQuotedAsText) {
  struct Case {
    const char* text;
    const char* written;
  };
  // A text that begins like a formula and is not a plain number gets an apostrophe in front and
  // quotes around it, with inner quotes doubled. So -2+3 is changed while -0.5 and -1e-3 are left
  // alone, and a,b is quoted for its comma but gets no apostrophe.
  const Case cases[] = {
      {"=1+1", "\"'=1+1\""},
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"+1+1", "\"'+1+1\""},
      {"-2+3", "\"'-2+3\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      // Numbers stay numbers; other texts as before.
      {"-0.5", "-0.5"},
      {"+12", "+12"},
      {"-1e-3", "-1e-3"},
      {"QB-096060-8", "QB-096060-8"},
      {"a,b", "\"a,b\""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(csvField(c.text), c.written) << c.text;
}

}  // namespace
}  // namespace velquor
