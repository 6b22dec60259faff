// SPDX-License-Identifier: MIT
// The analysis screen's logic on the built-in catalog: labels per
// application, the prefill from a design row, the OK action's checks and
// messages in order, anything typed into any entry, the views, printing,
// repainting and the graph buttons.
#include "forms/analysis_form.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

using Entries = std::map<int, std::string>;  // Param number → text

// A design that analyses: the README's sample filter's first core.
const Entries kGoodDcBiased = {{1, "QE-096125-8"}, {2, "#15"}, {3, "37"}, {4, "10"}, {5, "12"},
                               {6, "5"},           {7, "100"}, {8, "25"}, {12, "1"}, {13, "1"}};

// The form works on the bench's own parameters, table and requirements, not on copies, so a test
// can fill a table row or the requirements screen and the form sees it. A test opens an
// application, writes entries, then calls analyse() or a button handler and looks at the result,
// the report and the recorded messages.
class AnalysisFormTest : public ::testing::Test {
 protected:
  // Follows the order of the program: the requirements screen is opened first, since the form
  // refers to it, then the form loads its labels and entries, and activation comes last because it
  // runs OK when the table holds results.
  void open(Application app) {
    bench.requirements.open(app, CoreShape::Toroid, 0, &bench.catalog, &bench.material);
    form.load(app);
    form.activate();
  }
  // Writes the texts straight into the fields, past the key handling, so even text that the
  // keyboard filter would stop reaches the checks of OK. Fields not named keep what they held.
  void enter(const Entries& entries) {
    for (const auto& [k, text] : entries) form.field(k).text = text;
  }
  // base is a copy, so the good design stays as it is for the next case. A change replaces an
  // entry or adds one.
  Entries with(Entries base, const Entries& changes) {
    for (const auto& [k, text] : changes) base[k] = text;
    return base;
  }

  // The order of these three members counts: the bench takes the messages, and the form takes both
  // the messages and parts of the bench.
  RecordingMessageService messages;
  Workbench bench{messages};
  AnalysisForm form{messages, bench.params, bench.table, bench.requirements};
};

TEST_F(AnalysisFormTest, LabelsAndRowsPerApplication) {
  // Numbers 4 to 6 are row names and 24, 25 and 27 are units; these are the labels that change
  // with the application. row5 and row6 tell whether these rows are shown.
  struct Case {
    Application app;
    const char* label4;
    const char* label5;
    const char* label6;
    const char* label24;
    const char* label25;
    const char* label27;
    bool row5;
    bool row6;
  };
  // Only AcInductor hides both voltage rows and takes its frequency in Hz. Resonant hides row 6
  // alone. The trailing spaces in the PfcBoost label are part of the expected text.
  const Case cases[] = {
      {Application::DcBiased, "DC CURRENT", "PEAK INDUCTOR VOLTAGE", "INDUCTOR OFF VOLTAGE", "AMPS", "VOLTS",
       "kHz", true, true},
      {Application::ControlledSwing, "DC CURRENT", "PEAK INDUCTOR VOLTAGE", "INDUCTOR OFF VOLTAGE", "AMPS",
       "VOLTS", "kHz", true, true},
      {Application::PfcBoost, "PEAK INPUT CURRENT", "PEAK REGULATOR INPUT VOLTAGE  ", "DC OUTPUT VOLTAGE",
       "AMPS", "VOLTS", "kHz", true, true},
      {Application::AcInductor, "AC CURRENT", "PEAK INDUCTOR VOLTAGE", "INDUCTOR OFF VOLTAGE", "AMPS RMS",
       "VOLTS", "Hz", false, false},
      {Application::Resonant, "PEAK CURRENT", "PEAK VOLTAGE", "INDUCTOR OFF VOLTAGE", "AMPS", "VOLTS", "kHz",
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(applicationCode(c.app));
    // The same form is reopened for each application, so a label or a hidden row left over from
    // the one before would show up here.
    open(c.app);
    EXPECT_EQ(form.title(), std::string(applicationTitle(c.app)) + " ANALYSIS");
    EXPECT_EQ(form.label(1), "CORE PART NUMBER");
    EXPECT_EQ(form.label(2), "WIRE SIZE");
    EXPECT_EQ(form.label(3), "NUMBER OF TURNS");
    EXPECT_EQ(form.label(4), c.label4);
    EXPECT_EQ(form.label(5), c.label5);
    // Checked for hidden rows as well: a row that is not shown still has its label text.
    EXPECT_EQ(form.label(6), c.label6);
    EXPECT_EQ(form.label(8), "AMBIENT TEMPERATURE");
    EXPECT_EQ(form.label(14), "STRANDS");
    EXPECT_EQ(form.label(20), "STACKED");
    EXPECT_EQ(form.label(24), c.label24);
    EXPECT_EQ(form.label(25), c.label25);
    EXPECT_EQ(form.label(27), c.label27);
    EXPECT_EQ(form.label(28), "DEG. C");
    EXPECT_EQ(form.rowVisible(5), c.row5);
    EXPECT_EQ(form.rowVisible(6), c.row6);
    // A hidden row must also be out of reach of the keyboard, or the focus would land on an entry
    // the user cannot see.
    EXPECT_EQ(form.field(5).canFocus(), c.row5);
    EXPECT_EQ(form.field(6).canFocus(), c.row6);
    EXPECT_FALSE(form.field(9).canFocus());
    // The button keeps its place in the list although it is hidden and disabled, so the indexes of
    // the other buttons do not shift.
    EXPECT_FALSE(form.buttons()[7].visible);  // "T RISE"
    EXPECT_FALSE(form.buttons()[7].enabled);
  }
}

TEST_F(AnalysisFormTest, EmptyTableLeavesThePartEmptyAndCountsAtOne) {
  open(Application::DcBiased);
  EXPECT_EQ(form.field(1).text, "");
  // Stack and strands start at 1 and not empty, so a user who fills in the rest gets one core and
  // one strand.
  EXPECT_EQ(form.field(12).text, "1");
  EXPECT_EQ(form.field(13).text, "1");
  EXPECT_TRUE(form.fresh());
  EXPECT_FALSE(form.reportShown());
  EXPECT_TRUE(messages.messages().empty());  // no results: activation runs no OK
}

TEST_F(AnalysisFormTest, PrefillFromADesignRowAndItsWireText) {
  // text is what the prefill writes for the wire and parsed is what OK must read back from it, so
  // every case is a round trip. The aught sizes have gages of 0 and below, written with 1 minus
  // the gage zeros: 4/0 has gage -3 and is written with four.
  struct Case {
    const char* note;
    std::uint8_t standard;
    const char* name;
    float gage;
    const char* text;  // buffer 2
    float parsed;      // the size OK reads back
    bool fits;         // 37 turns of two strands of the aught sizes overfill the small toroid
  };
  const Case cases[] = {
      {"AWG 22", kGaugeAwg, " AWG", 22, "#22  AWG", 22, true},
      {"AWG 2/0", kGaugeAwg, " AWG", -1, "#00    AWG", -1, false},
      {"AWG 1/0", kGaugeAwg, " AWG", 0, "#0     AWG", 0, false},
      {"AWG 4/0", kGaugeAwg, " AWG", -3, "#0000  AWG", -3, false},
      {"SWG 20", kGaugeSwg, " SWG", 20, "#20  SWG", 20, true},
      {"metric 0.5 mm", kGaugeMetric, "Metric", 0.5f, " 0.50 mm", 0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    messages.clear();
    // Marks the table as holding results. Without it activate() would not run OK and the wire text
    // would not be read back.
    bench.table.result.hasResults = 1;
    // A reference into the table, so the lines below fill the row that load() is given further
    // down.
    DesignRow& source = bench.table.row(3);
    std::snprintf(source.partNumber, sizeof source.partNumber, "%s", "QE-096125-8");
    // Not a whole number on purpose: the entry must show 37, so the fraction is cut off and not
    // rounded up to 38.
    source.turns = 37.6f;
    source.stackedCores = 2;
    source.strands = 2;
    source.wire.gage_std = c.standard;
    std::snprintf(source.wire.std_name, sizeof source.wire.std_name, "%s", c.name);
    source.wire.gage = c.gage;
    bench.requirements.open(Application::DcBiased, CoreShape::Toroid, 0, &bench.catalog, &bench.material);
    // The operating point the table was designed at.
    RequirementsFormState state = bench.requirements.state();
    // The values are put into the saved state and restored from there, so the operating point is
    // set without typing it and without running a search that would replace the prepared row.
    state.record.I1 = 10;
    state.record.Von = 12;
    state.record.Voff = 5;
    state.record.fk = 100;
    bench.requirements.restoreState(state);
    form.load(Application::DcBiased, 3);
    EXPECT_EQ(form.buffer(1), "QE-096125-8");
    EXPECT_EQ(form.buffer(2), c.text);
    EXPECT_EQ(form.buffer(3), "37");
    EXPECT_EQ(form.buffer(12), "2");
    EXPECT_EQ(form.buffer(13), "2");
    // The text alone does not always tell the standard, so the form keeps it from the row.
    EXPECT_EQ(form.gaugeStandard(), c.standard);
    // Results in the table: activation runs OK, which reads the wire back.
    form.activate();
    if (c.fits) {
      EXPECT_TRUE(form.reportShown());
    }
    // Checked for the windings that do not fit too, because the wire is read before the winding is
    // worked out.
    EXPECT_FLOAT_EQ(form.row().wire.gage, c.parsed);
    EXPECT_EQ(form.row().wire.gage_std, c.standard);
    if (c.fits) {
      EXPECT_TRUE(messages.messages().empty()) << messages.messages().front().text;
    } else {
      ASSERT_EQ(messages.messages().size(), 1u);
      // rfind with position 0 matches only at the start of the text. The fill percentage after it
      // differs between the sizes and is left open.
      EXPECT_EQ(messages.messages()[0].text.rfind("the winding does not fit the core's window: ", 0), 0u);
    }
  }
}

// A resonant design is wound as a single layer; the screen analyses a row of
// it as it was wound and shows the row's own values, and a blank screen
// after it winds a full window again.
TEST_F(AnalysisFormTest, ARowIsAnalysedWithTheWindingItWasDesignedWith) {
  bench.requirements.open(Application::Resonant, CoreShape::Toroid, 0, &bench.catalog, &bench.material);
  // The requirement goes through the real screen, so that accept() runs a search and fills the
  // table with rows designed as a single layer.
  for (const auto& [k, text] : std::map<int, std::string>{{0, "50"}, {2, "5"}, {3, "100"}, {8, "25"}})
    bench.requirements.setFieldText(k, text);
  bench.requirements.fieldExit(2);
  ASSERT_TRUE(bench.requirements.accept());
  ASSERT_EQ(bench.requirements.windingType(), Winding::SingleLayer);
  // Row 0 is used below, so there must be at least one design.
  ASSERT_GT(bench.lastSearch.count, 0);
  // A copy, so the comparison is with the values as they were designed even if the table changes
  // later.
  const DesignRow designed = bench.table.row(0);
  messages.clear();
  form.load(Application::Resonant, 0);
  EXPECT_EQ(form.windingType(), Winding::SingleLayer);
  form.activate();
  ASSERT_TRUE(form.reportShown());
  const DesignRow& row = form.row();
  // The tolerance is relative, one part in ten thousand: a resistance of 0.05 may differ by
  // 0.000005. The entries are rounded text, so the last digits need not agree, but another winding
  // type would move these values much further.
  for (const auto& [analysed, kept] :
       {std::pair{row.rdc, designed.rdc}, std::pair{row.rac, designed.rac},
        std::pair{row.woundOd, designed.woundOd}, std::pair{row.tempRise, designed.tempRise}})
    EXPECT_NEAR(analysed, kept, 1e-4f * kept);
  // A row number of -1 loads the form without a design row, so the single layer of the row before
  // must not carry over.
  form.load(Application::Resonant, -1);
  EXPECT_EQ(form.windingType(), Winding::FullWindow);
}

TEST_F(AnalysisFormTest, OperatingValuesPerApplication) {
  open(Application::AcInductor);
  // Rows 5 and 6 are emptied because this application hides them; the analysis must do without
  // them.
  enter(with(kGoodDcBiased, {{1, "QA-221026-8"}, {3, "184"}, {4, "5"}, {5, ""}, {6, ""}, {7, "60"}}));
  ASSERT_TRUE(form.analyse());
  EXPECT_FLOAT_EQ(form.operatingValues().I1rms, 5);
  EXPECT_FLOAT_EQ(form.operatingValues().fHz, 60);
  // The entry is in Hz here and fk is in kHz, so 60 gives 0.06. The row's own frequency below is
  // in Hz.
  EXPECT_FLOAT_EQ(form.operatingValues().fk, 0.06f);
  EXPECT_FLOAT_EQ(form.row().frequency, 60);

  // Opening again on the same form also checks that the values of one application do not leak into
  // the next.
  open(Application::PfcBoost);
  enter(with(kGoodDcBiased, {{4, "4"}, {5, "370"}, {6, "400"}}));
  ASSERT_TRUE(form.analyse());
  // The numbers cross over: row 5, the peak input voltage, goes to Vpfc2, and row 6, the output
  // voltage, to Vpfc1. Swapping them would still give a report, only a wrong one.
  EXPECT_FLOAT_EQ(form.operatingValues().Vpfc2, 370);
  EXPECT_FLOAT_EQ(form.operatingValues().Vpfc1, 400);
  EXPECT_STREQ(form.electrical()[5].name, "AVG. AC FLUX DENSITY");

  open(Application::Resonant);
  enter(with(kGoodDcBiased, {{1, "QD-134014-6"}, {2, "#21"}, {3, "45"}, {4, "5"}, {5, "100"}, {7, "63.7"}}));
  ASSERT_TRUE(form.analyse());
  // The same rows 4 and 5 fill different fields of the record here, Ipk and Vpk.
  EXPECT_FLOAT_EQ(form.operatingValues().Ipk, 5);
  EXPECT_FLOAT_EQ(form.operatingValues().Vpk, 100);
  EXPECT_GT(form.electrical()[2].value, 0);  // the AC resistance line has a value
}

TEST_F(AnalysisFormTest, AnythingTypedEndsInTheMessageOrAReport) {
  // changes is laid over the good DC biased design, so each case shows what one difference does.
  // expected is the complete list of messages in their order.
  struct Case {
    const char* note;
    Application app;
    Entries changes;
    std::vector<RecordedMessage> expected;  // empty: a report without messages
    bool report;
  };
  // These texts are shared by several cases. A bad count gives the same message whether it is zero
  // or too large.
  const RecordedMessage checkCounts{"ESSENTIAL DATA MISSING", "CHECK TURNS, STRANDS, STACKED CORES"};
  const RecordedMessage gageRange{"ESSENTIAL DATA MISSING", "WIRE GAGE is OUT OF RANGE"};
  const RecordedMessage invalidWire{"DATA ENTRY ERROR", "Invalid Wire Size"};
  // One turn at 10 A: 0.154 µH ripples 7.06 V / 2 / (L·100 kHz) = 230 A p-p.
  const RecordedMessage oneTurn{
      "DISCONTINUOUS CONDUCTION",
      "RIPPLE CURRENT: 230.5 Amperes p-p is more than the 10 Amperes DC current: the "
      "inductor current stops in every period. The AC flux density and core loss shown "
      "assume it never stops."};
  // The message names the row by its label.
  auto invalid = [](int position, const char* label, const char* text) {
    // Positions count from 1, and %2d pads them to two places, so "12a" as turns reads "position
    // 3 of NUMBER OF TURNS.  12a ".
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "INVALID CHARACTER in position %2d of %s.  %s ", position, label,
                  text);
    return RecordedMessage{"DATA ENTRY ERROR", buffer};
  };
  // A minus is accepted only as the first character of the temperature: "-150" passes, "-2-5"
  // fails at position 3 and "-100" as a frequency fails at position 1. A wrong wire size gives two
  // messages, the specific one first. For the 4/0 wire, 37 turns at about 73.9 % of the window
  // each make the 2734 % in the message. Rows an application hides may hold anything, which the
  // cases with x and y show.
  const Case cases[] = {
      {"the good design", Application::DcBiased, {}, {}, true},
      {"letters in the turns",
       Application::DcBiased,
       {{3, "12a"}},
       {invalid(3, "NUMBER OF TURNS", "12a")},
       false},
      {"a # as turns is no number",
       Application::DcBiased,
       {{3, "#"}},
       {{"DATA ENTRY ERROR", "INVALID NUMBER in NUMBER OF TURNS.  # "}},
       false},
      {"letters in the current",
       Application::DcBiased,
       {{4, "abc"}},
       {invalid(1, "DC CURRENT", "abc")},
       false},
      {"a minus inside the temperature",
       Application::DcBiased,
       {{8, "-2-5"}},
       {invalid(3, "AMBIENT TEMPERATURE", "-2-5")},
       false},
      {"a minus in the frequency",
       Application::DcBiased,
       {{7, "-100"}},
       {invalid(1, "FREQUENCY", "-100")},
       false},
      {"letters in the strands", Application::DcBiased, {{13, "two"}}, {invalid(1, "STRANDS", "two")}, false},
      {"-150 degrees becomes -100", Application::DcBiased, {{8, "-150"}}, {}, true},
      {"no part number",
       Application::DcBiased,
       {{1, ""}},
       {{"DATA ENTRY ERROR", "MISSING OR INCOMPLETE CORE PART NUMBER  "}},
       false},
      {"four characters",
       Application::DcBiased,
       {{1, "QE-0"}},
       {{"DATA ENTRY ERROR", "MISSING OR INCOMPLETE CORE PART NUMBER QE-0 "}},
       false},
      {"turns 0", Application::DcBiased, {{3, "0"}}, {checkCounts}, false},
      {"strands 0", Application::DcBiased, {{13, "0"}}, {checkCounts}, false},
      {"a stack of 0 counts as one", Application::DcBiased, {{12, "0"}}, {}, true},
      {"a huge turns count", Application::DcBiased, {{3, "9999999999999"}}, {checkCounts}, false},
      {"a huge strands count", Application::DcBiased, {{13, "9999999999999"}}, {checkCounts}, false},
      {"a huge stack", Application::DcBiased, {{12, "1000"}}, {checkCounts}, false},
      // One turn of 4/0 fills three quarters of the small toroid's window.
      {"4/0 as 0000", Application::DcBiased, {{2, "0000"}, {3, "1"}}, {oneTurn}, true},
      {"37 turns of 4/0 do not fit",
       Application::DcBiased,
       {{2, "0000"}},
       {{"WINDING ERROR", "the winding does not fit the core's window: 2734 % fill"}},
       false},
      {"#55", Application::DcBiased, {{2, "#55"}}, {invalidWire, gageRange}, false},
      {"a metric wire too thin",
       Application::DcBiased,
       {{2, "0.01 mm"}},
       {invalidWire, {"PROGRAM ERROR ", "Wire Table Lookup error, Gage indicates 0.010000"}},
       false},
      // Both wind the round size the row holds (1/0 here), so with one turn.
      {"foil skips the wire check", Application::DcBiased, {{2, "0.005 x 0.5"}, {3, "1"}}, {oneTurn}, true},
      {"letters as the wire", Application::DcBiased, {{2, "abc"}, {3, "1"}}, {oneTurn}, true},
      {"rows 5 and 6 are not read for ACINDUCTOR",
       Application::AcInductor,
       {{1, "QA-221026-8"}, {3, "184"}, {5, "x"}, {6, "y"}, {7, "60"}},
       {},
       true},
      {"row 6 is not read for RESONANT",
       Application::Resonant,
       {{1, "QD-134014-6"}, {2, "#21"}, {3, "45"}, {5, "100"}, {6, "y"}, {7, "63.7"}},
       {},
       true},
      {"row 5 is read for RESONANT",
       Application::Resonant,
       {{1, "QD-134014-6"}, {5, "x"}},
       {invalid(1, "PEAK VOLTAGE", "x")},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    // Reopening sets the entries back, so text from the case before cannot reach this one.
    open(c.app);
    // Comes after open(), so only messages of the analysis itself are counted.
    messages.clear();
    enter(with(kGoodDcBiased, c.changes));
    EXPECT_EQ(form.analyse(), c.report);
    // Compares the whole list, so an extra message, a missing one or a changed order fails even if
    // the report is as expected.
    EXPECT_EQ(messages.messages(), c.expected);
  }
}

TEST_F(AnalysisFormTest, TemperatureBelowMinusHundredIsReplacedBeforeTheChecks) {
  open(Application::DcBiased);
  enter(with(kGoodDcBiased, {{8, "-150"}}));
  ASSERT_TRUE(form.analyse());
  // The replacement is written back into the entry, so the user sees the temperature that the
  // report was worked out with.
  EXPECT_EQ(form.field(8).text, "-100");
  EXPECT_FLOAT_EQ(form.operatingValues().Ta, -100);
}

TEST_F(AnalysisFormTest, PartNumbersOfAnyLength) {
  open(Application::DcBiased);
  // The part number buffer holds 31 characters. The first two are exactly that long, the third is
  // nearly twice as long, and the last is short but has no letter or digit. The second begins with
  // a real part number and must still not be taken for it.
  for (const std::string& part : {std::string(31, 'Q'), "QE-096125-8" + std::string(20, 'X'),
                                  std::string(60, '9'), std::string("##########")}) {
    SCOPED_TRACE(part);
    messages.clear();
    enter(with(kGoodDcBiased, {{1, part}}));
    EXPECT_FALSE(form.analyse());
    EXPECT_FALSE(messages.messages().empty());  // the catalog's own message
    // A longer text is cut to the buffer: 60 characters leave 31, and ten stay ten.
    EXPECT_EQ(form.buffer(1).size(), std::min<std::size_t>(part.size(), 31));
    // Nothing has been analysed on this form yet, so after each refusal the report values must
    // still be zero.
    for (int i = 0; i < kReportValueLines; ++i)
      EXPECT_EQ(form.electrical()[static_cast<std::size_t>(i)].value, 0);
  }
}

TEST_F(AnalysisFormTest, AnUnknownPartNumberKeepsThePreviousReport) {
  open(Application::DcBiased);
  enter(kGoodDcBiased);
  ASSERT_TRUE(form.analyse());
  EXPECT_GT(form.electrical()[0].value, 0);
  // const auto makes copies here. With references the loop below would compare the report with
  // itself.
  const auto electrical = form.electrical();
  const auto mechanical = form.mechanical();
  // The rejected entry is refused; the last design's report stays beside it.
  enter(with(kGoodDcBiased, {{1, "QZ-999999-9"}}));
  EXPECT_FALSE(form.analyse());
  EXPECT_TRUE(form.reportShown());
  // The values must be exactly equal, since the old report is kept as it was and not worked out
  // again.
  for (int i = 0; i < kReportValueLines; ++i) {
    EXPECT_EQ(form.electrical()[static_cast<std::size_t>(i)].value,
              electrical[static_cast<std::size_t>(i)].value);
    EXPECT_EQ(form.mechanical()[static_cast<std::size_t>(i)].value,
              mechanical[static_cast<std::size_t>(i)].value);
  }
}

TEST_F(AnalysisFormTest, PaintRedrawsTheLastReportAndNeverRepeatsAMessage) {
  open(Application::DcBiased);
  // A fixed clock makes the time text predictable. It is set before the first analysis because
  // that is when the time is taken.
  form.setClock([] { return std::string("12/31/2026  05:00:00"); });
  RecordingCanvas canvas(640, 600);
  form.paint(canvas);
  // No drawing calls at all before a first report, not even a heading.
  EXPECT_TRUE(canvas.ops().empty());  // nothing analysed yet

  enter(kGoodDcBiased);
  ASSERT_TRUE(form.analyse());
  // The time belongs to the analysis, not to the painting, so it is known before paint() is
  // called.
  EXPECT_EQ(form.timeText(), "12/31/2026  05:00:00");
  form.paint(canvas);
  EXPECT_NE(canvas.findText("INDUCTANCE"), nullptr);
  EXPECT_NE(canvas.findText("100 u"), nullptr);

  // A bad entry shows its message once; the repaints its box causes draw the
  // last report again and show nothing more.
  enter(with(kGoodDcBiased, {{3, "12a"}}));
  EXPECT_FALSE(form.analyse());
  // The good analysis before gave no message, so this single one belongs to the bad entry.
  ASSERT_EQ(messages.messages().size(), 1u);
  for (int i = 0; i < 5; ++i) {
    // Cleared in every round, so the text found after the loop comes from the last repaint and not
    // from an earlier one.
    canvas.clear();
    form.paint(canvas);
  }
  EXPECT_EQ(messages.messages().size(), 1u);
  EXPECT_NE(canvas.findText("100 u"), nullptr);
  EXPECT_EQ(form.field(3).text, "12a");  // the entries are not refilled either
}

TEST_F(AnalysisFormTest, ViewsSelectTheLinesDrawn) {
  open(Application::DcBiased);
  enter(kGoodDcBiased);
  // analyse() is not called in this test: the view button runs the analysis itself and then
  // selects its lines.
  form.OnMechanical();
  EXPECT_EQ(form.view(), ReportView::Mechanical);
  EXPECT_EQ(form.viewLines().size(), 17u);
  RecordingCanvas canvas(640, 600);
  form.paint(canvas);
  EXPECT_NE(canvas.findText("CORE OD"), nullptr);
  EXPECT_NE(canvas.findText("WOUND OD"), nullptr);
  form.OnElectrical();
  EXPECT_EQ(form.viewLines().size(), 13u);
  // The canvas collects what is drawn, so the mechanical lines must go before their absence can be
  // checked.
  canvas.clear();
  form.paint(canvas);
  EXPECT_EQ(canvas.findText("CORE OD"), nullptr);
  EXPECT_NE(canvas.findText("PERCENT PERM"), nullptr);
  EXPECT_EQ(canvas.findText("INSULATION CLASS"), nullptr);  // line 13 is printed only

  // The mechanical view of an E-core.
  enter(with(kGoodDcBiased, {{1, "EQD-0301511-060"}, {2, "#19"}, {3, "61"}}));
  // Works the new part out and changes the view in one step. The lines follow the core's shape: an
  // E-core has its lettered dimensions and no wound diameter.
  form.OnMechanical();
  canvas.clear();
  form.paint(canvas);
  EXPECT_NE(canvas.findText("E Core Dimension A"), nullptr);
  EXPECT_EQ(canvas.findText("WOUND OD"), nullptr);
  EXPECT_EQ(form.row().shape, CoreShape::ECore);
}

TEST_F(AnalysisFormTest, PrintWithABadEntryShowsTheMessageAndPrintsTheLastValues) {
  open(Application::DcBiased);
  enter(kGoodDcBiased);
  ASSERT_TRUE(form.analyse());
  enter(with(kGoodDcBiased, {{3, "12a"}}));
  RecordingPrinter printer;
  // Printing runs the checks first. The bad entry gives its message but does not stop the print,
  // which takes the values from the last good report.
  ASSERT_TRUE(form.OnPrint(printer));
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, "DATA ENTRY ERROR");
  EXPECT_EQ(printer.documentsFinished(), 1);
  // The page mixes two states: the values of the last good design, and the entry as it now stands
  // on the screen.
  EXPECT_NE(printer.page().findText("100 u"), nullptr);
  EXPECT_NE(printer.page().findText("12a"), nullptr);  // the entry as it stands
  EXPECT_NE(printer.page().findText("ELECTRICAL PROPERTIES:"), nullptr);
  EXPECT_NE(printer.page().findText("DC BIASED OUTPUT FILTER INDUCTOR  ANALYSIS"), nullptr);
}

TEST_F(AnalysisFormTest, PartNumberKeysWriteCapitalsAndMoveOn) {
  open(Application::DcBiased);
  // character is 0 for keys that type nothing. A focus of -1 means the focus stays where it is.
  struct Case {
    FormKey key;
    char character;
    const char* text;
    const char* shown;
    int focus;
  };
  // A letter raises the whole text to capitals, not just the new character. Enter does so too and
  // then moves to the wire; Down only moves, to field 13.
  const Case cases[] = {
      {FormKey::Character, 'e', "qe-0961", "QE-0961", -1},
      {FormKey::Enter, 0, "qe-096125-8", "QE-096125-8", 2},
      {FormKey::Down, 0, "qe", "qe", 13},           // Down moves on without writing capitals
      {FormKey::Character, '-', "qe-", "qe-", -1},  // no letter or digit key
  };
  for (const Case& c : cases) {
    // The text already contains the typed character, because this handler runs when the key is
    // released.
    form.field(1).text = c.text;
    EXPECT_EQ(form.partNumberKeyUp(c.key, c.character).focusField, c.focus) << c.text;
    EXPECT_EQ(form.field(1).text, c.shown) << c.text;
  }
}

TEST_F(AnalysisFormTest, EachRowsKeysGoToItsHandler) {
  open(Application::DcBiased);
  struct Case {
    int field;
    const char* before;  // the text when the letter is typed, type-over armed
    const char* after;
  };
  // Type-over clears a filtered row; the part number and the wire are not filtered.
  const Case cases[] = {{1, "qe", "qe"}, {2, "#22", "#22"}, {3, "30", ""}, {8, "25", ""}, {13, "1", ""}};
  for (const Case& c : cases) {
    // Type-over is armed anew for each case, so the result does not depend on the key sent before.
    form.setFresh();
    form.field(c.field).text = c.before;
    // The letter x is no valid key in a number row. Type-over empties "30" and the filter then
    // stops the x, so nothing is left.
    form.keyDown(c.field, FormKey::Character, 'x');
    EXPECT_EQ(form.field(c.field).text, c.after) << c.field;
    // A key sent to a row also moves the form's focus there.
    EXPECT_EQ(form.focus(), c.field);
  }
  // The part number's key-up is the form's own: capitals, and Enter moves to the wire.
  form.field(1).text = "qe-0961";
  EXPECT_EQ(form.keyUp(1, FormKey::Enter).focusField, 2);
  EXPECT_EQ(form.field(1).text, "QE-0961");
  // The other rows use the common handling, where Down goes to the next row.
  EXPECT_EQ(form.keyUp(3, FormKey::Down).focusField, 4);
}

TEST_F(AnalysisFormTest, SecondEnterInAnEntryRunsTheAnalysis) {
  open(Application::DcBiased);
  enter(kGoodDcBiased);
  form.setFocus(3);
  // The first Enter in an entry does not run the analysis, and the missing report after it shows
  // this. Only the second one in the same entry presses OK.
  form.OnParamPosKey(3, FormKey::Enter);
  EXPECT_FALSE(form.reportShown());
  EXPECT_TRUE(form.OnParamPosKey(3, FormKey::Enter).pressedOk);
  EXPECT_TRUE(form.reportShown());
}

TEST_F(AnalysisFormTest, GraphButtonsHandTheirRequestsOn) {
  // Holds its own strings, because the hook gets them by reference and they are looked at only
  // after the call has ended.
  struct Request {
    int kind;
    CoreShape shape;
    std::string description;
    int permeability;
    std::string caption;
  };
  std::vector<Request> requests;
  int cleared = 0;
  int inductance = 0;
  // Starts at 0, so a hook that is not called fails the check below.
  float riseFrequency = 0;
  AnalysisGraphHooks hooks;
  hooks.clearCurveList = [&] { ++cleared; };
  hooks.permeabilityGraph = [&](int kind, const CoreMaterial*, CoreShape shape,
                                const std::string& description, int permeability,
                                const std::string& caption) {
    requests.push_back({kind, shape, description, permeability, caption});
  };
  // Checks inside the hook that the row and the operating values already hold what was typed, 37
  // turns and 10 A.
  hooks.inductanceGraph = [&](Application, const DesignRow& row, const RequirementRecord& op) {
    EXPECT_FLOAT_EQ(row.turns, 37);
    EXPECT_FLOAT_EQ(op.I1, 10);
    ++inductance;
  };
  hooks.temperatureRiseView = [&](const DesignRow&, float, float f) { riseFrequency = f; };
  // Must come before open(), because loading the form clears the curve list and that call is
  // counted below.
  form.setGraphHooks(hooks);
  open(Application::DcBiased);
  EXPECT_EQ(cleared, 1);
  enter(kGoodDcBiased);
  // The buttons are pressed without an earlier analyse(), so the requests must come from the
  // entries as they stand.
  form.OnDCPerm();
  form.OnACPerm();
  form.OnInductance();
  form.OnAging();
  form.OnLoss();
  // Two of the five buttons ask for a permeability graph, the first with kind 2 and the second
  // with kind 3. Their order in the list is the order of the calls.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].kind, 2);
  EXPECT_EQ(requests[1].kind, 3);
  EXPECT_EQ(requests[0].caption, "     Core:  QE-096125-8");
  // The core's permeability comes along with the request, 125 for this part.
  EXPECT_EQ(requests[0].permeability, 125);
  EXPECT_FALSE(requests[0].description.empty());
  EXPECT_EQ(inductance, 1);
  // The entry is 100 in kHz, and the hook gets it in Hz.
  EXPECT_FLOAT_EQ(riseFrequency, 100000);
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(requests[0].shape, CoreShape::Toroid);
  // An E-core typed after the prefill: its curves are those of its shape.
  enter(with(kGoodDcBiased, {{1, "EQD-0301511-060"}, {2, "#19"}, {3, "61"}}));
  form.OnDCPerm();
  ASSERT_EQ(requests.size(), 3u);
  // The screen was opened for a toroid, so ECore can only come from the part number typed since.
  EXPECT_EQ(requests[2].shape, CoreShape::ECore);
}

}  // namespace
}  // namespace velquor
