// SPDX-License-Identifier: MIT
// The analysis report: the stored tables, the fill rules, the value and unit
// texts, one view drawn on a canvas and the printed page, in pixels.
#include "analysis/report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis/descramble_text.h"
#include "design/design_params.h"
#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

// Checks the analysis report from its stored texts to finished pages, using recorded drawing in
// place of a real screen or printer. Tables are built first, which writes names, units and
// formats, then filled from a design row and a core, and finally drawn or printed, with text
// positions compared in pixels. Filling can rename table lines in place, so a table must be
// rebuilt to get its first names back. Table values stay in inches, feet and pounds; the unit
// system enters only when texts are made. Single lines are also made by hand to test one text at a
// time.
ReportLine line(const char* name, const char* format, float value, const char* unit) {
  ReportLine l{};
  std::snprintf(l.name, sizeof l.name, "%s", name);
  std::snprintf(l.format, sizeof l.format, "%s", format);
  l.value = value;
  std::snprintf(l.unit, sizeof l.unit, "%s", unit);
  return l;
}

// applyUnitSystem takes no argument, so units has to be set before the call; the other way round
// the parameters would still describe the default system.
DesignParams paramsIn(std::uint8_t units) {
  DesignParams params;
  params.units = units;
  params.applyUnitSystem();
  return params;
}

// Character i loses A + i·B before the remainder by M is taken. With A 17 and B 5 the second
// character of "RW" gives 87 - 22 = 65, the same 'A' as the first one, 82 - 17 = 65.
TEST(DescrambleTextTest, FollowsTheRuleCharacterByCharacter) {
  struct Case {
    const char* stored;
    int A, B, M;
    // Integers rather than a string, since a result may hold a zero byte, as in {2, 0}, which
    // would end a C string early.
    std::vector<int> shown;  // bytes
  };
  const Case cases[] = {
      {"R", 17, 5, 256, {'A'}},                         // 82 - 17
      {"RW", 17, 5, 256, {'A', 'A'}},                   // 87 - 17 - 5
      {"$", 17, 5, 256, {239}},                         // "$" is 0: -17 keeps its sign, stored as a byte
      {"\x82", 0, 0, 256, {0x82}},                      // -126 widened, then back to a byte
      {"\x82", 17, 5, 256, {0x71}},                     // -126 - 17 = -143 → byte 113
      {"5", 1, 2, 10, {2}},                             // (53 - 1) % 10
      {"55", 1, 2, 10, {2, 0}},                         // (53 - 1 - 2) % 10
      {"%6.3f", 0, 0, 256, {'%', '6', '.', '3', 'f'}},  // formats pass through
      {"", 17, 5, 256, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::string shown = descrambleText(c.stored, 32, c.A, c.B, c.M);
    // A length mismatch ends the test here, because the loop below would otherwise read c.shown
    // past its end.
    ASSERT_EQ(shown.size(), c.shown.size());
    // Bytes are compared as unsigned: where char is signed, 239 would read as -17 and not match.
    for (std::size_t i = 0; i < shown.size(); ++i)
      EXPECT_EQ(static_cast<unsigned char>(shown[i]), c.shown[i]);
  }
  EXPECT_EQ(descrambleText("RRRR", 2).size(), 2u);  // never beyond the cell
}

TEST(ReportTablesTest, BuiltTablesHoldTheShownTexts) {
  ElectricalReport electrical{};
  MechanicalReport mechanical{};
  // Set before the build to show that building replaces the texts and leaves a value alone.
  electrical[3].value = 7;
  buildReportTables(electrical, mechanical);
  EXPECT_EQ(electrical[3].value, 7.0f);  // values are kept
  // Every stored text is printable once descrambled.
  for (const ReportLine& l : electrical) {
    for (const char* text : {l.name, l.unit, l.format}) {
      // Descrambling with wrong constants tends to leave bytes outside 32 to 126, so this range
      // check also covers the lines whose exact text is not spelled out below.
      for (const char* p = text; *p != '\0'; ++p) EXPECT_TRUE(*p >= 32 && *p < 127) << l.name;
    }
    EXPECT_NE(l.name[0], '\0');
  }
  // Texts are pinned by index because the fill rules write values by position; a line that moved
  // would show its value beside the wrong name.
  EXPECT_STREQ(electrical[0].unit, "Henry");
  EXPECT_STREQ(electrical[1].format, "%5.2f");
  EXPECT_STREQ(electrical[2].format, "%5.2f");
  EXPECT_STREQ(electrical[1].unit, "OHMS");
  EXPECT_STREQ(electrical[3].unit, "AMPS");
  EXPECT_STREQ(electrical[6].name, "PERCENT PERM");
  EXPECT_STREQ(electrical[6].unit, "PCT");
  EXPECT_STREQ(electrical[8].unit, "WATTS");
  EXPECT_STREQ(electrical[10].unit, "INCH");
  EXPECT_STREQ(mechanical[0].name, "CORE OD");
  EXPECT_STREQ(mechanical[14].name, "WINDOW FILL");
  EXPECT_STREQ(mechanical[16].unit, "INCH");
}

// One design shared by the fill, view and page tests. rac equals rdc, so the AC resistance stays
// without a value unless a test changes rac. Losses are in milliwatts: 23.3 becomes 0.0233 in the
// table.
DesignRow analysedRow() {
  DesignRow row;
  row.inductance = 0.00047f;
  row.rdc = 0.1f;
  row.rac = 0.1f;
  row.rippleCurrent = 0.0352f;
  row.hdc = 81.6f;
  row.bac = 85.1f;
  row.percentPerm = 47.5f;
  row.al = 154;
  row.coreLoss = 23.3f;
  row.copperLoss = 1811.8f;
  row.build = 0.152f;
  row.surfaceArea = 24.4f;
  row.tempRise = 36.55f;
  row.turns = 37;
  row.strands = 2;
  row.wireLength = 5.6f;
  row.wire.area_cmil = 3260;
  row.wire.dia_max = 0.061f;
  row.wire.lb_per_ft = 0.01f;
  row.woundOd = 1.089f;
  row.woundHeight = 0.561f;
  return row;
}

TEST(ReportTablesTest, ElectricalValuesAndTheAcResistanceRule) {
  ElectricalReport electrical{};
  MechanicalReport mechanical{};
  buildReportTables(electrical, mechanical);
  struct Case {
    float rac;  // with rdc 0.1
    float shown;
  };
  // 1.001 × rdc is the least AC resistance worth a value.
  const Case cases[] = {{0.1f, 0}, {0.10009f, 0}, {0.1001f, 0.1001f}, {0.2f, 0.2f}};
  for (const Case& c : cases) {
    DesignRow row = analysedRow();
    row.rac = c.rac;
    fillElectricalValues(row, Application::DcBiased, electrical);
    EXPECT_FLOAT_EQ(electrical[2].value, c.shown) << c.rac;
  }
  EXPECT_FLOAT_EQ(electrical[0].value, 0.00047f);
  EXPECT_FLOAT_EQ(electrical[8].value, 0.0233f);
  EXPECT_FLOAT_EQ(electrical[9].value, 1.8118f);
  EXPECT_FLOAT_EQ(electrical[12].value, 36.55f);
  EXPECT_STRNE(electrical[5].name, "AVG. AC FLUX DENSITY");
  fillElectricalValues(analysedRow(), Application::PfcBoost, electrical);
  EXPECT_STREQ(electrical[5].name, "AVG. AC FLUX DENSITY");
}

// One mechanical table passes through a toroid, an E-core, a zero window, a rebuild and a clear.
// Each step starts from what the last one left, so the order of the blocks matters.
TEST(ReportTablesTest, MechanicalValuesOfAToroidAndOfAnECore) {
  ElectricalReport electrical{};
  MechanicalReport mechanical{};
  buildReportTables(electrical, mechanical);
  CoreRecord core;
  core.shape = CoreShape::Toroid;
  core.OD = 0.971f;
  core.ID = 0.535f;
  core.Ht = 0.442f;
  core.weight = 0.039f;
  core.volume = 3.2f;
  core.Ae = 0.56f;
  core.le = 5.7f;
  core.Aw = 224;
  const DesignRow row = analysedRow();
  fillMechanicalValues(row, core, mechanical);
  EXPECT_FLOAT_EQ(mechanical[0].value, 0.971f);
  EXPECT_FLOAT_EQ(mechanical[7].value, 0.061f);
  // Strands × length × weight per foot: 2 × 5.6 × 0.01 = 0.112 pounds.
  EXPECT_FLOAT_EQ(mechanical[9].value, 2 * 5.6f * 0.01f);
  EXPECT_FLOAT_EQ(mechanical[11].value, (23.3f + 1811.8f) / 1000);
  // Copper of 3260 × 37 × 2 = 241240 circular mils against a window of 224 × 1000 gives about
  // 107.7 percent, so a fill above 100 is reported as it is.
  EXPECT_NEAR(mechanical[14].value, 3260.0 * 37 * 2 * 100 / (224 * 1000.0), 1e-3);
  EXPECT_FLOAT_EQ(mechanical[15].value, 1.089f);

  core.shape = CoreShape::ECore;
  core.eWidth = 1.2f;
  core.eHeight = 0.6f;
  core.eDepth = 0.4f;
  fillMechanicalValues(row, core, mechanical);
  EXPECT_STREQ(mechanical[0].name, "E Core Dimension A");
  EXPECT_STREQ(mechanical[1].name, "E Core Dimension B");
  EXPECT_STREQ(mechanical[2].name, "E Core Height");
  EXPECT_FLOAT_EQ(mechanical[0].value, 1.2f);
  EXPECT_FLOAT_EQ(mechanical[1].value, 0.6f);
  EXPECT_FLOAT_EQ(mechanical[2].value, 0.4f);
  EXPECT_STREQ(mechanical[15].name, "");
  EXPECT_EQ(mechanical[15].value, 0.0f);
  // A window of 0 would divide by zero: no fill is shown.
  core.Aw = 0;
  fillMechanicalValues(row, core, mechanical);
  EXPECT_EQ(mechanical[14].value, 0.0f);
  // Rebuilding gives the toroid names back.
  buildReportTables(electrical, mechanical);
  EXPECT_STREQ(mechanical[0].name, "CORE OD");
  EXPECT_STREQ(mechanical[15].name, "WOUND OD");
  clearReportValues(electrical, mechanical);
  for (int i = 0; i < kReportValueLines; ++i) EXPECT_EQ(mechanical[static_cast<std::size_t>(i)].value, 0.0f);
}

// Unit and destination together choose the notation: positive henries, ohms and watts use
// engineering prefixes in both places, amperes only in print, and negative watts fall back to the
// line's own format.
TEST(ReportTextTest, ValueTextsOnTheScreenAndInPrint) {
  struct Case {
    const char* note;
    ReportLine l;
    std::uint8_t units;
    const char* screen;
    const char* print;
  };
  // Conversion comes before formatting: 0.5 inch × 25.4 gives 12.700, 10 feet × 0.3048 = 3.048
  // shows as 3.0 under one decimal, and 0.1 pound gives 45.36 grams. Zero ohms give an empty text,
  // 1e-13 gauss is empty only in print, and "%d", which does not suit a float, falls back to six
  // decimals.
  const Case cases[] = {
      {"0.00047 H", line("L", "%8.5f", 0.00047f, "Henry"), kUnitsEnglish, "470 u", "470 u"},
      {"ohms", line("R", "%5.2f", 0.0181f, "OHMS"), kUnitsEnglish, "18.1 m", "18.1 m"},
      // Without a prefix the engineering text keeps the blank before its (empty) unit.
      {"watts", line("P", "%6.3f", 1.81f, "WATTS"), kUnitsEnglish, "1.81 ", "1.81 "},
      {"amps: format on screen", line("I", "%6.3f", 0.0352f, "AMPS"), kUnitsEnglish, " 0.035", "35.2 m"},
      {"zero", line("R", "%5.2f", 0.0f, "OHMS"), kUnitsEnglish, "", ""},
      {"tiny", line("B", "%6.1f", 1e-13f, "GAUSS"), kUnitsEnglish, "   0.0", ""},
      {"negative watts", line("P", "%6.3f", -0.5f, "WATTS"), kUnitsEnglish, "-0.500", "-0.500"},
      {"inch, english", line("D", "%6.3f", 0.5f, "INCH"), kUnitsEnglish, " 0.500", " 0.500"},
      {"inch, metric", line("D", "%6.3f", 0.5f, "INCH"), kUnitsMetric, "12.700", "12.700"},
      {"feet, metric", line("W", "%6.1f", 10.0f, "Ft"), kUnitsMetric, "   3.0", "   3.0"},
      {"pounds, metric", line("W", "%6.3f", 0.1f, "Lbs"), kUnitsMetric, "45.360", "45.360"},
      {"plain", line("H", "%6.1f", 81.63f, "OERSTED"), kUnitsMetric, "  81.6", "  81.6"},
      {"bad format", line("H", "%d", 1.5f, "X"), kUnitsEnglish, "1.500000", "1.500000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const DesignParams params = paramsIn(c.units);
    EXPECT_EQ(reportValueText(c.l, params, false), c.screen);
    EXPECT_EQ(reportValueText(c.l, params, true), c.print);
  }
}

TEST(ReportTextTest, UnitTextsTakeTheUnitSystemsNames) {
  struct Case {
    const char* unit;
    std::uint8_t units;
    const char* shown;
  };
  // Some unit names end in a blank that belongs to the text, so the comparison is exact. Units
  // without a converted name, such as "Sq cm", pass through unchanged in metric.
  const Case cases[] = {
      {"INCH", kUnitsEnglish, "in."},   {"INCH", kUnitsMetric, "mm "}, {"INCH", kUnitsMixed, "in"},
      {"Ft", kUnitsMetric, "m "},       {"Lbs", kUnitsMetric, "gm"},   {"Sq cm", kUnitsMetric, "Sq cm"},
      {"Henry", kUnitsMetric, "Henry"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reportUnitText(line("x", "%f", 0, c.unit), paramsIn(c.units)), c.shown) << c.unit;
  }
}

class ReportViewTest : public ::testing::Test {
 protected:
  // The body runs after the members below are initialised, so both tables are zeroed before they
  // are built. Only the electrical one is filled; a test that needs mechanical values fills them
  // itself.
  ReportViewTest() {
    buildReportTables(electrical, mechanical);
    fillElectricalValues(analysedRow(), Application::DcBiased, electrical);
  }
  ElectricalReport electrical{};
  MechanicalReport mechanical{};
  DesignParams params = paramsIn(kUnitsEnglish);
  RecordingCanvas canvas{640, 600};
};

TEST_F(ReportViewTest, ElectricalViewInTwoColumns) {
  // h = 13, W = 640: line height 18, top 312, margin 17, value width 199.
  drawReportView(canvas, {electrical.data(), kElectricalScreenLines}, 13, 640, params);
  ASSERT_FALSE(canvas.ops().empty());
  const CanvasOp& clear = canvas.ops().front();
  EXPECT_EQ(clear.kind, CanvasOp::Kind::FillRect);
  EXPECT_EQ(clear.x, 0);
  EXPECT_EQ(clear.y, 312);
  EXPECT_EQ(clear.right, 640);
  EXPECT_EQ(clear.bottom, 312 + 8 * 18);

  struct Placed {
    int line;
    int x;
    int y;
    int unitX;
  };
  // A unit starts one margin after the value's right edge: 17 + 199 + 17 = 233 on the left, 320 +
  // 199 + 17 = 536 on the right.
  const Placed placed[] = {
      {0, 17, 312, 233},  // left column from the top
      {6, 17, 312 + 6 * 18, 233},
      {7, 320, 312, 536},  // (2·7)/14 = 1: the right column starts again at the top
      {12, 320, 312 + 5 * 18, 536},
  };
  for (const Placed& p : placed) {
    const ReportLine& l = electrical[static_cast<std::size_t>(p.line)];
    const CanvasOp* name = canvas.findText(l.name);
    ASSERT_NE(name, nullptr) << l.name;
    EXPECT_EQ(name->x, p.x) << l.name;
    EXPECT_EQ(name->y, p.y) << l.name;
    const std::string value = reportValueText(l, params, false);
    const CanvasOp* valueOp = canvas.findText(value);
    ASSERT_NE(valueOp, nullptr) << value;
    // Values are right-aligned, so their start varies with the text and the end is what gets
    // checked.
    EXPECT_EQ(valueOp->x + canvas.textWidth(value), p.x + 199) << value;
    const CanvasOp* unitOp = canvas.findText(reportUnitText(l, params));
    ASSERT_NE(unitOp, nullptr);
    EXPECT_EQ(unitOp->x, p.unitX);
  }
  EXPECT_NE(canvas.findText("470 u"), nullptr);
  // rac = rdc: the AC resistance line has its name and unit, no value.
  int texts = 0;
  // Counts the texts of row 2 in the left column. A value there would end at 216 and raise the
  // count to 3.
  for (const CanvasOp& op : canvas.texts()) texts += op.y == 312 + 2 * 18 && op.x < 320 ? 1 : 0;
  EXPECT_EQ(texts, 2);
}

TEST_F(ReportViewTest, ValueWidthJustBelowFiveSixteenths) {
  // 640 is divisible by 16: 199, not 200. 650 is not: 203.
  for (auto [width, valueWidth] : {std::pair{640, 199}, std::pair{650, 203}}) {
    // Without this, the search could return the text drawn for the previous width.
    canvas.clear();
    drawReportView(canvas, {electrical.data(), kElectricalScreenLines}, 13, width, params);
    const CanvasOp* value = canvas.findText("470 u");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->x + canvas.textWidth("470 u"), width / 36 + valueWidth) << width;
  }
}

TEST_F(ReportViewTest, MechanicalViewOfAnECoreHasNoWoundOd) {
  CoreRecord core;
  core.shape = CoreShape::ECore;
  core.eWidth = 1.2f;
  core.Aw = 100;
  // Drawing is given no core, so the shape reaches the view only through the names this fill
  // leaves in the table.
  fillMechanicalValues(analysedRow(), core, mechanical);
  drawReportView(canvas, mechanical, 13, 640, params);
  EXPECT_NE(canvas.findText("E Core Dimension A"), nullptr);
  EXPECT_EQ(canvas.findText("WOUND OD"), nullptr);
  EXPECT_EQ(canvas.findText("CORE OD"), nullptr);
  // 17 lines: 9 on the left, (2·9)/18 = 1 puts line 9 at the top of the right.
  const CanvasOp* weight = canvas.findText("WIRE WEIGHT");
  ASSERT_NE(weight, nullptr);
  EXPECT_EQ(weight->x, 320);
  EXPECT_EQ(weight->y, 312);
  EXPECT_EQ(canvas.ops().front().bottom, 312 + 10 * 18);
}

TEST_F(ReportViewTest, MetricUnitsScaleEveryInchValue) {
  const DesignParams metric = paramsIn(kUnitsMetric);
  CoreRecord core;
  core.OD = 1.0f;
  core.Aw = 100;
  fillMechanicalValues(analysedRow(), core, mechanical);
  // The fill knows no unit system and stores inches; drawing converts them, so 0.061 × 25.4 =
  // 1.5494 appears as 1.549.
  drawReportView(canvas, mechanical, 13, 640, metric);
  EXPECT_NE(canvas.findText("25.400"), nullptr);  // core OD, 1 inch
  EXPECT_NE(canvas.findText(" 1.549"), nullptr);  // wire, 0.061 inch
  EXPECT_EQ(canvas.findText("INCH"), nullptr);
  EXPECT_NE(canvas.findText("mm "), nullptr);
}

ReportInputs sampleInputs(const std::string& partNumber = "QE-096125-8") {
  ReportInputs inputs;
  inputs.applicationTitle = "DC BIASED OUTPUT FILTER INDUCTOR";
  inputs.dateTime = "12/31/2026  05:00:00";
  const char* labels[8] = {
      "CORE PART NUMBER",     "WIRE SIZE", "NUMBER OF TURNS",    "DC CURRENT", "PEAK INDUCTOR VOLTAGE",
      "INDUCTOR OFF VOLTAGE", "FREQUENCY", "AMBIENT TEMPERATURE"};
  const char* entries[8] = {"", "# 15 AWG", "37", " 10.00", " 12.00", "  5.00", " 100.0", "  25.0"};
  for (int r = 0; r < 8; ++r) {
    inputs.rows[static_cast<std::size_t>(r)].label = labels[r];
    inputs.rows[static_cast<std::size_t>(r)].entry = entries[r];
    // Numbered from 1, UNIT4 to UNIT8, so that a test can find one particular row by its unit
    // text.
    if (r >= 3) inputs.rows[static_cast<std::size_t>(r)].unit = "UNIT" + std::to_string(r + 1);
  }
  inputs.rows[0].entry = partNumber;
  inputs.rows[0].count = "2";
  inputs.rows[0].countLabel = "STACKED";
  inputs.rows[1].count = "3";
  inputs.rows[1].countLabel = "STRANDS";
  return inputs;
}

TEST_F(ReportViewTest, PrintedPageHoldsTitleInputsAndBothTables) {
  RecordingPrinter printer;  // 5100 × 6600
  ReportInputs inputs = sampleInputs();
  inputs.rows[4].hidden = true;  // as for "ACINDUCTOR"
  inputs.rows[5].hidden = true;
  ASSERT_TRUE(printReport(printer, 10, inputs, electrical, mechanical, params));
  EXPECT_EQ(printer.orientation(), PageOrientation::Portrait);
  EXPECT_EQ(printer.documentsFinished(), 1);
  const RecordingCanvas& page = printer.page();
  // Expected positions derive from these lengths. Entries end at e = 0.54 × 5100 = 2754, and the
  // steps of 165 and 275 are 1.5 and 2.5 line heights.
  const int W = 5100;
  const int lh = 6600 / 60;  // 110
  const int c = W / 17;      // 300
  const int e = static_cast<int>(0.54 * W);

  const CanvasOp* title = page.findText("KANDRIX VELQUOR");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->y, 660);
  EXPECT_EQ(title->x, (W - 15 * (title->fontHeight / 2)) / 2);
  const CanvasOp* heading = page.findText("DC BIASED OUTPUT FILTER INDUCTOR  ANALYSIS");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->y, 660 + 165);
  EXPECT_EQ(heading->fontHeight, static_cast<int>(0.8 * title->fontHeight));
  const CanvasOp* date = page.findText("12/31/2026  05:00:00");
  ASSERT_NE(date, nullptr);
  // The date's 20 characters end two margins from the right edge, at 5100 - 600 = 4500.
  EXPECT_EQ(date->x + 20 * (date->fontHeight / 2), W - 2 * c);

  const int firstRow = 660 + 165 + 165 + 275;
  const CanvasOp* part = page.findText("QE-096125-8");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->y, firstRow);
  EXPECT_EQ(part->x + 11 * (part->fontHeight / 2), e);
  EXPECT_EQ(page.findText("CORE PART NUMBER")->x, W / 5);
  int marks = 0;
  for (const CanvasOp& op : page.texts()) {
    if (op.text == " X ") {
      EXPECT_EQ(op.x, e + c / 2);
      ++marks;
    }
  }
  // Only the first two rows have a count, and the mark stands between an entry and its count.
  EXPECT_EQ(marks, 2);
  EXPECT_EQ(page.findText("STACKED")->x, e + static_cast<int>(1.5 * c));
  EXPECT_EQ(page.findText("UNIT4")->x, e + c);
  // Rows 5 and 6 are hidden: row 7 follows row 4.
  EXPECT_EQ(page.findText("PEAK INDUCTOR VOLTAGE"), nullptr);
  // FREQUENCY has index 6, but a hidden row takes no space, so it sits four lines down: 1265 + 440
  // = 1705.
  EXPECT_EQ(page.findText("FREQUENCY")->y, firstRow + 4 * lh);
  // Six visible rows and two blank lines: 1265 + 880 = 2145.
  const int electricalHeading = firstRow + 6 * lh + 2 * lh;
  ASSERT_NE(page.findText("ELECTRICAL PROPERTIES:"), nullptr);
  EXPECT_EQ(page.findText("ELECTRICAL PROPERTIES:")->y, electricalHeading);
  EXPECT_EQ(page.findText("ELECTRICAL PROPERTIES:")->x, c);
  // All 15 electrical lines, 13 and 14 by name only.
  for (const ReportLine& l : electrical) EXPECT_NE(page.findText(l.name), nullptr) << l.name;
  const int tableTop = electricalHeading + 165;
  EXPECT_EQ(page.findText(electrical[8].name)->y, tableTop);  // (2·8)/16 = 1: right column
  EXPECT_EQ(page.findText(electrical[8].name)->x, W / 2 - c + c);
  EXPECT_NE(page.findText("35.2 m"), nullptr);  // amperes in engineering notation in print
  // 15 lines: the right column ends 7 lines down, then 1.5 lines more.
  const CanvasOp* mechanicalHeading = page.findText("MECHANICAL PROPERTIES:");
  ASSERT_NE(mechanicalHeading, nullptr);
  // This is 2310 + 770 + 165 = 3245. The left column has one line more than the right and ends at
  // 3190, so the heading still clears it by half a line.
  EXPECT_EQ(mechanicalHeading->y, tableTop + 7 * lh + lh + lh / 2);
  // The mechanical values were never filled here, so this also shows that lines with a value of 0
  // keep their names in print.
  for (const ReportLine& l : mechanical) EXPECT_NE(page.findText(l.name), nullptr) << l.name;
}

TEST_F(ReportViewTest, ALongPartNumberMovesTheEntriesRight) {
  RecordingPrinter printer;
  const std::string longPart(31, 'Q');
  // At 60 points the 31 characters would reach into the label's column.
  ASSERT_TRUE(printReport(printer, 60, sampleInputs(longPart), electrical, mechanical, params));
  const CanvasOp* part = printer.page().findText(longPart);
  ASSERT_NE(part, nullptr);
  // The model's characters are half the font height wide.
  EXPECT_EQ(part->x + 31 * (part->fontHeight / 2), static_cast<int>(0.75 * 5100));
}

}  // namespace
}  // namespace velquor
