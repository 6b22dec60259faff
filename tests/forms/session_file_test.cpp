// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "display/design_row_fields.h"
#include "forms/workbench.h"
#include "forms/workbench_session.h"
#include "support/design_cases.h"
#include "support/row_fields.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// A bench where every kind of setting differs from the defaults.
void setEverything(Workbench& bench) {
  bench.params.units = kUnitsMetric;
  bench.params.gaugeStd = kGaugeSwg;
  bench.params.applyUnitSystem();
  bench.params.application = Application::PfcBoost;
  bench.params.setValue(Application::DcBiased, kParamTempRiseLimit, 55);
  bench.params.setValue(Application::AcInductor, kParamWindowFill, 33.3f);
  bench.params.setValue(Application::Resonant, kParamLeadLength, 1.75f);
  bench.params.setValue(Application::InverterOutput, kParamTempRiseExponent, 0.9f);
  bench.materials.setSelectedGrade(CoreShape::Toroid, 0, 1, 0);
  bench.materials.setSelectedFamily(CoreShape::ECore, 1, "");
  bench.materials.shape = CoreShape::ECore;
  bench.notes = "Wind tightly.\nCheck the lead length, \"twice\".";
  for (const testing::DesignCase& c : testing::kDesignCases) ASSERT_TRUE(testing::typeRequirement(bench, c));
}

TEST(SessionFile, SavedAndReopenedRestoresEveryValue) {
  RecordingMessageService messages;
  Workbench saved(messages);
  setEverything(saved);
  ASSERT_EQ(saved.table.result.hasResults, 1);
  const Session session =
      captureSession(saved, Application::Resonant, CoreShape::ECore, "Thu Dec 31 10:00:00 2026");
  const std::string text = sessionJson(session);

  RecordingMessageService quiet;
  Workbench restored(quiet);
  const SessionReading reading = parseSession(text, restored.material);
  ASSERT_TRUE(reading.ok) << reading.problem << " at line " << reading.line;
  EXPECT_EQ(reading.session.application, Application::Resonant);
  EXPECT_EQ(reading.session.coreShape, CoreShape::ECore);
  applySession(reading.session, restored);

  // Every application's entries and the construction.
  const RequirementsFormState a = saved.requirements.state();
  const RequirementsFormState b = restored.requirements.state();
  EXPECT_EQ(b.application, a.application);
  EXPECT_EQ(b.shape, a.shape);
  EXPECT_EQ(b.windg, a.windg);
  EXPECT_EQ(b.savedWindg, a.savedWindg);
  EXPECT_EQ(b.stack, a.stack);
  EXPECT_EQ(b.strands, a.strands);
  for (int app = 0; app < kApplicationCount; ++app)
    EXPECT_EQ(requirementBlock(b.entered[app]), requirementBlock(a.entered[app]))
        << applicationCode(kAllApplications[app]);
  EXPECT_EQ(requirementBlock(b.record), requirementBlock(a.record));
  saved.requirements.activate();  // the typed texts shown as the screen shows them on activation
  for (int k = 0; k < kRequirementFieldCount; ++k)
    EXPECT_EQ(restored.requirements.field(k).text, saved.requirements.field(k).text) << "field " << k;
  // The parameters of every application, units and gauge.
  EXPECT_EQ(restored.params.units, kUnitsMetric);
  EXPECT_EQ(restored.params.gaugeStd, kGaugeSwg);
  EXPECT_EQ(restored.params.application, Application::PfcBoost);
  EXPECT_EQ(restored.params.dimensionFactor(), saved.params.dimensionFactor());
  for (const Application app : kAllApplications)
    for (int k = 0; k < kParamCheckedCount; ++k)
      EXPECT_EQ(restored.params.value(app, k), saved.params.value(app, k))
          << applicationCode(app) << " " << k;
  // The material selection of both shapes.
  for (CoreShape shape : {CoreShape::Toroid, CoreShape::ECore})
    for (int f = 0; f < kSelectFamilySlots; ++f) {
      EXPECT_STREQ(restored.materials.selectedFamily(shape, f), saved.materials.selectedFamily(shape, f));
      for (int g = 0; g < kSelectGradeSlots; ++g)
        EXPECT_EQ(restored.materials.selectedGrade(shape, f, g), saved.materials.selectedGrade(shape, f, g));
    }
  EXPECT_EQ(restored.materials.shape, CoreShape::ECore);
  EXPECT_EQ(restored.notes, saved.notes);
  // The result, without a search.
  EXPECT_EQ(restored.lastSearch.count, 0);
  EXPECT_EQ(restored.table.result.rowCount, saved.table.result.rowCount);
  for (int r = 0; r < saved.table.result.rowCount; ++r) {
    EXPECT_STREQ(restored.table.row(r).partNumber, saved.table.row(r).partNumber);
    testing::expectSameRowFields(restored.table.row(r), saved.table.row(r));
    for (int v = 0; v < kTableViews; ++v)
      for (int c = 0; c < kTableCells; ++c)
        EXPECT_STREQ(restored.table.cell(static_cast<TableView>(v), r, c),
                     saved.table.cell(static_cast<TableView>(v), r, c));
  }
  // Saved again, the restored bench writes the same file.
  EXPECT_EQ(sessionJson(captureSession(restored, Application::Resonant, CoreShape::ECore,
                                       "Thu Dec 31 10:00:00 2026")),
            text);
}

TEST(SessionFile, BadSessionsAreRefusedAndChangeNothing) {
  RecordingMessageService messages;
  Workbench bench(messages);
  setEverything(bench);
  const std::string good = sessionJson(
      captureSession(bench, Application::DcBiased, CoreShape::Toroid, "Thu Dec 31 10:00:00 2026"));
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  // The first `from` after `anchor`, replaced.
  auto replacedAfter = [&](const std::string& anchor, const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from, text.find(anchor));
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  } cases[] = {
      {"a log, not a session", replaced("\"velquor-session\"", "\"velquor-log\""), "not \"velquor-session\""},
      {"a newer version", replaced("\"version\": 2", "\"version\": 3"), "reads versions 1 to 2"},
      {"truncated", good.substr(0, good.size() * 2 / 3), "truncated"},
      {"garbled", replaced("\"stack\": ", "\"stack\": 1..5, \"x\": "), "not valid JSON"},
      {"a number no double holds", replaced("\"stack\": ", "\"stack\": -2e308, \"x\": "),
       "a number too large"},
      {"a family the slot does not offer", replacedAfter("\"families\"", "\"QA\"", "\"QZ\""),
       "not the family of this slot"},
      {"a grade the slot does not offer", replacedAfter("\"grades\"", "14", "15"), "grade 14 of this slot"},
      {"a parameter out of range", replacedAfter("\"blocks\"", "\"Trise_lim\": 55", "\"Trise_lim\": 555"),
       "outside 0 to 200"},
      // Each requirement value is held to its own quantity's range.
      {"an inductance out of range", replacedAfter("\"record\"", "\"L1\": ", "\"L1\": 2e6, \"x\": "),
       "\"requirements/record/L1\" is 2e+06, outside the inductance range of L1, 0 to 1e+06 mH"},
      {"a temperature out of range", replacedAfter("\"entered\"", "\"Ta\": ", "\"Ta\": 300, \"x\": "),
       "outside the temperature range of Ta, -273.15 to 250 C"},
      {"strands out of range", replaced("\"strands\": ", "\"strands\": 20000, \"x\": "),
       "\"requirements/strands\" is 20000, outside the count range of strands, 1 to 10000"},
      {"an unknown application",
       replaced("\"application\": \"DC BIASED\",\n  \"coreShape\"",
                "\"application\": \"BUCK\",\n  \"coreShape\""),
       "none of the applications a design runs for"},
      {"binary", std::string("{\"format\"\0", 10), "not valid JSON"},
  };
  for (const Case& c : cases) {
    const SessionReading reading = parseSession(c.text, bench.material);
    EXPECT_FALSE(reading.ok) << c.name;
    EXPECT_NE(reading.problem.find(c.says), std::string::npos) << c.name << ": " << reading.problem;
    EXPECT_GT(reading.line, 0) << c.name;
  }
}

// A session of the first version (its result a log of the first version)
// opens with every row of its design, and the setting it held.
TEST(SessionFile, ASessionOfTheFirstVersionOpens) {
  const std::string text = testing::readFile(std::filesystem::path(VELQUOR_SOURCE_DIR) /
                                             "tests/forms/data/session-version-1.json");
  const nlohmann::json file = nlohmann::json::parse(text);
  ASSERT_EQ(file["version"], 1);
  RecordingMessageService messages;
  Workbench bench(messages);
  const SessionReading reading = parseSession(text, bench.material);
  ASSERT_TRUE(reading.ok) << reading.problem << " at line " << reading.line;
  EXPECT_EQ(reading.session.notes, "Wind tightly.");
  const std::vector<LoggedRow>& rows = reading.session.result.rows;
  ASSERT_EQ(rows.size(), 40u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(std::string(rows[r].row.partNumber), file["result"]["rows"][r]["partNumber"]);
    for (const DesignRowFloatField& field : designRowFloatFields())
      EXPECT_EQ(rows[r].row.*field.member, file["result"]["rows"][r][field.name].get<float>()) << field.name;
  }
  applySession(reading.session, bench);
  EXPECT_STREQ(bench.table.row(0).partNumber, rows[0].row.partNumber);
  // Saved again it is of the current version.
  const nlohmann::json saved = nlohmann::json::parse(sessionJson(reading.session));
  EXPECT_EQ(saved["version"], kSessionVersion);
  EXPECT_EQ(saved["result"]["version"], kLogVersion);
}

// The session the schema's cases validate is the one the program saves of
// a known bench, so the sample follows the program's format.
TEST(SessionFile, TheSchemasSampleIsWhatTheProgramSaves) {
  RecordingMessageService messages;
  Workbench bench(messages);
  bench.notes = "Wind tightly.";
  ASSERT_TRUE(testing::typeRequirement(bench, testing::kDesignCases[1]));
  const std::string saved = sessionJson(
      captureSession(bench, Application::ControlledSwing, CoreShape::Toroid, "Thu Dec 31 10:00:00 2026"));
  const auto sample = std::filesystem::path(VELQUOR_SOURCE_DIR) / "schemas/cases/session-sample.json";
  EXPECT_EQ(testing::readFile(sample), saved)
      << "schemas/cases/session-sample.json is no longer what the "
         "program saves of this bench; write it again from sessionJson";
}

TEST(SessionFile, TheLastSessionFileIsRemembered) {
  const testing::ScratchFolder scratch("velquor-last-session");
  const std::filesystem::path folder = scratch.path();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(lastSessionFile(folder).empty());
  ASSERT_TRUE(rememberLastSessionFile(folder, folder / "a session.json"));
  EXPECT_EQ(lastSessionFile(folder), folder / "a session.json");
}

}  // namespace
}  // namespace velquor
