// SPDX-License-Identifier: MIT
#include "files/requirement_file_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "files/requirement_file.h"
#include "files/text_file_reading.h"
#include "forms/workbench.h"
#include "support/design_cases.h"
#include "support/scratch_folder.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"

namespace velquor {
namespace {

// Starts from a default AcceptedRequirement and sets the six parts that expectSame later compares.
// Anything else in the struct keeps its default.
AcceptedRequirement make(Application application, RequirementRecord record, CoreShape shape, float stack,
                         Winding windg, int strands) {
  AcceptedRequirement a;
  a.application = application;
  a.record = record;
  a.shape = shape;
  a.stack = stack;
  a.windg = windg;
  a.strands = strands;
  return a;
}

// One saved requirement per application the screen offers, with the
// values each one's line carries.
std::vector<AcceptedRequirement> savedRequirements() {
  // The records hold inductance in mH, current in A and frequency in kHz, except fHz. An L1 of
  // 0.47 is therefore 470 uH, which is how the entry title shows it further down. Fields that an
  // application does not use stay at their defaults, and expectSame compares those too.
  RequirementRecord dc;
  dc.L1 = 0.47f, dc.Rs = 0.05f, dc.I1 = 10, dc.Von = 12, dc.Voff = 5, dc.fk = 100, dc.Ta = 25;
  RequirementRecord swing;
  swing.L1 = 0.1f, swing.Rs = 0, swing.I1 = 12.5f, swing.L2 = 1.5f, swing.I2 = 2, swing.Von = 48,
  swing.Voff = 3.3f, swing.fk = 250, swing.Ta = -10;
  RequirementRecord pfc;
  pfc.L1 = 2.2f, pfc.Rs = 0.1f, pfc.I1 = 4.5f, pfc.Vpfc1 = 400, pfc.Vpfc2 = 370, pfc.fk = 65, pfc.Ta = 40;
  RequirementRecord ac;
  ac.L1 = 10, ac.Rs = 0, ac.I1rms = 3, ac.L2 = 15, ac.I2rms = 0.5f, ac.fHz = 60, ac.Ta = 25;
  RequirementRecord resonant;
  resonant.L1 = 0.0235f, resonant.Rs = 0.01f, resonant.Ipk = 2, resonant.Vpk = 100, resonant.fk = 338.7f,
  resonant.Ta = 55;
  // The order matters: the tests pick entries by index, and fileOf dates them by position. The
  // second one must stay the ControlledSwing case, because the skipping test garbles its L2 text.
  return {
      make(Application::DcBiased, dc, CoreShape::Toroid, 1, Winding::FullWindow, 1),
      make(Application::ControlledSwing, swing, CoreShape::ECore, 2, Winding::SingleLayer, 3),
      make(Application::PfcBoost, pfc, CoreShape::Toroid, 1.5f, Winding::FullWindow, 2),
      make(Application::AcInductor, ac, CoreShape::ECore, 3, Winding::FullWindow, 1),
      make(Application::Resonant, resonant, CoreShape::Toroid, 1, Winding::SingleLayer, 12),
  };
}

// Builds the text of a whole requirement file with the same functions the program saves with, so
// the reader is tested against the real format and not against a hand-made copy of it.
std::string fileOf(const std::vector<AcceptedRequirement>& requirements) {
  std::string text = requirementFileHeader("Tue Dec 29 09:00:00 2026");
  int minute = 10;
  for (const AcceptedRequirement& r : requirements) {
    // EXPECT and not ASSERT is used on the result below, because a fatal check can only stand in a
    // function that returns void.
    std::string summary;
    EXPECT_EQ(requirementSummary(r.application, r, summary), 1);
    // Each entry gets its own minute, counting up from 10: the first is dated 09:10:00, the second
    // 09:11:00. The tests tell entries apart by these dates.
    text += requirementFileEntry(cformat("Tue Dec 29 09:%02d:00 2026", minute++), summary);
  }
  return text;
}

// Compares the two records as flat blocks of floats, position by position, so a value that landed
// in the wrong field is found as well as one that was lost. The index in the failure text says
// which position differs.
void expectSame(const AcceptedRequirement& read, const AcceptedRequirement& saved) {
  EXPECT_EQ(read.application, saved.application);
  const auto a = requirementBlock(read.record);
  const auto b = requirementBlock(saved.record);
  // The values went through decimal text and a change of unit, so they may differ in the last
  // bits. EXPECT_FLOAT_EQ allows four units in the last place.
  for (std::size_t k = 0; k < a.size(); ++k) EXPECT_FLOAT_EQ(a[k], b[k]) << "value " << k;
  EXPECT_EQ(read.shape, saved.shape);
  EXPECT_FLOAT_EQ(read.stack, saved.stack);
  EXPECT_EQ(read.windg, saved.windg);
  EXPECT_EQ(read.strands, saved.strands);
}

TEST(RequirementFileReader, EveryApplicationReadsBackAsSaved) {
  const auto saved = savedRequirements();
  const RequirementFileReading reading = readRequirementText(fileOf(saved));
  ASSERT_TRUE(reading.problem.empty()) << reading.problem;
  EXPECT_TRUE(reading.skipped.empty());
  // The loop indexes both lists with the same k, so a different length has to end the test here.
  ASSERT_EQ(reading.entries.size(), saved.size());
  for (std::size_t k = 0; k < saved.size(); ++k) {
    SCOPED_TRACE(applicationCode(saved[k].application));
    // Repeats the numbering of fileOf, so entry 2 is expected at 09:12:00. The cast is needed
    // because %d takes an int and k is a size_t.
    EXPECT_EQ(reading.entries[k].date, cformat("Tue Dec 29 09:%02d:00 2026", static_cast<int>(10 + k)));
    expectSame(reading.entries[k].requirement, saved[k]);
  }
  // The title is made from the values that were read: 0.47 mH turns into 470.0 uH and 10 into
  // 10.00 A.
  EXPECT_EQ(requirementEntryTitle(reading.entries[0]),
            "Tue Dec 29 09:10:00 2026  DC BIASED  L1 470.0 uH, I 10.00 A");
}

TEST(RequirementFileReader, EachEntryReloadsIntoTheFieldValuesThatWereSaved) {
  // Every application typed and accepted on one screen, each saved as an entry.
  RecordingMessageService messages;
  // One bench serves all the cases, so each case's field texts have to be copied before the next
  // case is typed over them.
  Workbench bench(messages);
  std::string text = requirementFileHeader("Tue Dec 29 09:00:00 2026");
  std::vector<std::array<std::string, kRequirementFieldCount>> typed;
  for (const testing::DesignCase& c : testing::kDesignCases) {
    ASSERT_TRUE(testing::typeRequirement(bench, c)) << applicationCode(c.application);
    std::array<std::string, kRequirementFieldCount> fields;
    // Hidden fields are copied as well, which keeps the index k the same as the field number. They
    // are left out only when comparing.
    for (int k = 0; k < kRequirementFieldCount; ++k) fields[k] = bench.requirements.field(k).text;
    typed.push_back(fields);
    std::string summary;
    // accepted() is meaningful here because typeRequirement has just returned true for this case.
    ASSERT_EQ(requirementSummary(c.application, bench.requirements.accepted(), summary), 1);
    text += requirementFileEntry("Tue Dec 29 09:10:00 2026", summary);
  }
  const RequirementFileReading reading = readRequirementText(text);
  // Entries, typed texts and design cases share the index e from here on. One skipped entry would
  // pair the rest with the wrong case, so the count is checked first.
  ASSERT_EQ(reading.entries.size(), std::size(testing::kDesignCases));
  for (std::size_t e = 0; e < reading.entries.size(); ++e) {
    const Application application = testing::kDesignCases[e].application;
    SCOPED_TRACE(applicationCode(application));
    RecordingMessageService quiet;
    // A new bench for each entry, so that no text left from an earlier entry can pass for a loaded
    // one.
    Workbench fresh(quiet);
    // Opened as DcBiased with a toroid whatever the entry holds. Loading the requirement must then
    // switch the screen to the entry's own application by itself, which the next check proves.
    fresh.requirements.open(Application::DcBiased, CoreShape::Toroid, 0, &fresh.catalog, &fresh.material);
    fresh.requirements.loadRequirement(reading.entries[e].requirement);
    EXPECT_EQ(fresh.requirements.application(), application);
    // Every field shows the value that was typed.
    for (int k = 0; k < kRequirementFieldCount; ++k) {
      if (!fresh.requirements.field(k).visible) continue;
      // Compared as numbers because the reloaded text may be written differently: "10" and "10.00"
      // both parse to 10. The comparison is exact, so a digit lost in the saved text fails.
      EXPECT_EQ(std::strtof(fresh.requirements.field(k).text.c_str(), nullptr),
                std::strtof(typed[e][k].c_str(), nullptr))
          << "field " << k << ": " << fresh.requirements.field(k).text << " for " << typed[e][k];
    }
    EXPECT_EQ(fresh.requirements.windingType(), reading.entries[e].requirement.windg);
    EXPECT_TRUE(fresh.requirements.accept()) << "the reloaded requirement is ready for OK";
  }
}

TEST(RequirementFileReader, AnUnreadableEntryIsNamedAndSkipped) {
  const auto saved = savedRequirements();
  // The three entries are dated 09:10, 09:11 and 09:12, in that order.
  std::string text = fileOf({saved[0], saved[1], saved[2]});
  // Garble the value of the second entry's L2, and cut the last entry short.
  const std::size_t l2 = text.find("L2: 1.500 mH");
  ASSERT_NE(l2, std::string::npos);
  // Both texts are 12 characters long, and the new one has two capital letters O in place of
  // zeros. No line moves, so the line number expected below still holds.
  text.replace(l2, 12, "L2: 1.5OO mH");
  // Written by hand because it must stop in the middle of an entry: nothing follows the Vpk value,
  // neither a frequency nor the Shape line.
  text += "\nWed Dec 30 10:00:00 2026 \nRESONANT, L1: 23.50 uH, Rs: 0.01, Ipk: 2.000 A, Vpk: 100";
  const RequirementFileReading reading = readRequirementText(text);
  ASSERT_TRUE(reading.problem.empty()) << reading.problem;
  // Four entries went in. The garbled second and the cut fourth are left out, so the third moves
  // up to index 1.
  ASSERT_EQ(reading.entries.size(), 2u);
  expectSame(reading.entries[0].requirement, saved[0]);
  expectSame(reading.entries[1].requirement, saved[2]);
  ASSERT_EQ(reading.skipped.size(), 2u);
  EXPECT_NE(reading.skipped[0].find("Tue Dec 29 09:11:00 2026 (line 11)"), std::string::npos)
      << reading.skipped[0];
  EXPECT_NE(reading.skipped[0].find("L2"), std::string::npos) << reading.skipped[0];
  EXPECT_NE(reading.skipped[1].find("Wed Dec 30 10:00:00 2026"), std::string::npos) << reading.skipped[1];
}

// Values the requirements screen would refuse, beyond their quantity's
// range, or that a float cannot hold once in the record's unit, skip their
// entry with the reason; the sound entry after them still loads.
TEST(RequirementFileReader, AValueTheScreenWouldRefuseSkipsItsEntry) {
  // l1 is put into the file as the L1 value, and says is a piece of the reason expected for it.
  // The value 1e-30 uH is not zero, even as a float, and is refused all the same. In the 1.1e37 H
  // case the number itself fits a float, whose largest value is about 3.4e38, and only the step to
  // mH overflows. 2.000 kH is 2e6 mH, twice the upper end of the range.
  struct Case {
    const char* l1;
    const char* says;
  } cases[] = {
      {"0 uH", "lower Limit"},
      {"-00.0 uH", "lower Limit"},
      {"1e-30 uH", "lower Limit"},
      {"1.1e37 H", "cannot be read"},  // 1.1e40 mH
      {"2.000 kH", "the value of L1, \"2.000 kH\", is outside its range, 0 to 1e+06 mH"},
      {"10999999999999999999999999999999999999999999.0 uH", "cannot be read"},
  };
  for (const Case& c : cases) {
    // The entry under test comes first and a sound one second, so the reader has to find its way
    // to the next entry after refusing one.
    const std::string text =
        requirementFileHeader("Tue Dec 29 09:00:00 2026") +
        requirementFileEntry("Tue Dec 29 09:10:00 2026",
                             std::string("DC BIASED, L1: ") + c.l1 +
                                 ", Rs: 0, I1: 10.00 A, Von: 12, Voff: 5, f: 100 k, Ta: 25 C \n"
                                 "    Shape: T, Stack: 1, Windg: Full, Strands: 1 \n") +
        requirementFileEntry("Tue Dec 29 09:11:00 2026",
                             "DC BIASED, L1: 100.0 uH, Rs: 0, I1: 10.00 A, Von: 12, Voff: 5, "
                             "f: 100 k, Ta: 25 C \n"
                             "    Shape: T, Stack: 1, Windg: Full, Strands: 1 \n");
    const RequirementFileReading reading = readRequirementText(text);
    SCOPED_TRACE(c.l1);
    ASSERT_EQ(reading.entries.size(), 1u);
    EXPECT_EQ(reading.entries[0].date, "Tue Dec 29 09:11:00 2026");
    // 100.0 uH is 0.1 in the record's mH.
    EXPECT_FLOAT_EQ(reading.entries[0].requirement.record.L1, 0.1f);
    ASSERT_EQ(reading.skipped.size(), 1u);
    EXPECT_NE(reading.skipped[0].find("Tue Dec 29 09:10:00 2026"), std::string::npos) << reading.skipped[0];
    EXPECT_NE(reading.skipped[0].find(c.says), std::string::npos) << reading.skipped[0];
  }
}

// badLine counts from 1 and points at the first line with text: two empty lines before "some
// notes" give 3. An empty text has no such line and reports 1.
TEST(RequirementFileReader, FilesOfAnotherKindAreRefusedWithTheirFirstLine) {
  struct Case {
    const char* text;
    int badLine;
  } cases[] = {
      {"{\"format\": \"velquor-session\"}\n", 1},
      {"\n\nsome notes\nmore notes\n", 3},
      {"", 1},
  };
  for (const Case& c : cases) {
    const RequirementFileReading reading = readRequirementText(c.text);
    EXPECT_FALSE(reading.problem.empty()) << c.text;
    EXPECT_EQ(reading.badLine, c.badLine) << c.text;
    EXPECT_TRUE(reading.entries.empty());
  }
  // A file with only the header holds nothing to load yet.
  EXPECT_EQ(readRequirementText(requirementFileHeader("Tue Dec 29 09:00:00 2026")).problem,
            "it holds no requirement yet");
}

// Some problems belong to one line and some to the file as a whole. The first kind reports its
// line counted from 1, the second reports 0.
TEST(TextFileReading, RefusesWhatIsNotASmallTextFile) {
  const testing::ScratchFolder scratch("velquor-text-file-reading");
  const std::filesystem::path folder = scratch.path();
  ASSERT_FALSE(folder.empty());
  // Writes the bytes into the scratch folder and hands back the full path. The case table calls it
  // while it is being initialised, so the files exist before the loop starts.
  auto write = [&](const char* name, const std::string& bytes) {
    return std::filesystem::path(scratch.write(name, bytes));
  };
  // The binary case gives its length, 18, because a plain C string would end at the zero byte. In
  // the Latin-1 case the byte EF would open a three-byte UTF-8 character, but a plain v follows
  // it, so the third line is not valid UTF-8. The last two cases hold no text at all: one is a
  // folder and one does not exist.
  struct Case {
    std::filesystem::path file;
    std::size_t limit;
    const char* says;
    int line;
  } cases[] = {
      {write("binary.req", std::string("line one\nline\0two\n", 18)), 1000, "binary", 2},
      {write("latin1.req", "ok\nok\nna\xefve\n"), 1000, "UTF-8", 3},
      {write("huge.req", std::string(2000, 'x')), 1000, "more than the 1000", 0},
      {folder, 1000, "folder", 0},
      {folder / "missing.req", 1000, "No such file", 0},
  };
  for (const Case& c : cases) {
    const TextFileReading reading = readTextFile(c.file, c.limit);
    EXPECT_FALSE(reading.ok) << c.file;
    EXPECT_NE(reading.problem.find(c.says), std::string::npos) << reading.problem;
    EXPECT_EQ(reading.badLine, c.line) << c.file;
  }
  // The accepted counterpart: a two-byte UTF-8 letter, a carriage return before the line end and a
  // tab are all allowed in a text file.
  const TextFileReading text = readTextFile(write("fine.req", "caf\xc3\xa9\r\n\tok\n"), 1000);
  EXPECT_TRUE(text.ok) << text.problem;
  EXPECT_EQ(fileProblemText("/x/y.req", 3, "it is odd"),
            "The file /x/y.req cannot be used: line 3: it is odd");
}

}  // namespace
}  // namespace velquor
