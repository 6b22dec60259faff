// SPDX-License-Identifier: MIT
#include "design/design_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/sample_records.h"

namespace velquor {
namespace {

using enum TableView;

// The literals here reappear as text in the expected cells below, so changing one means changing
// those cells. An OD of 1.0 is shown as " 1.000" in inches and as " 25.40" in millimetres.
CoreRecord toroidCore() {
  CoreRecord core = testing::namedCore(CoreShape::Toroid, "QA-099060-2");
  core.price = 1.25f;
  core.AL = 61.0f;
  core.OD = 1.0f;
  core.ID = 0.5f;
  core.Ht = 0.375f;
  core.Ae = 0.6f;
  core.le = 6.35f;
  core.Aw = 200.0f;  // thousands of circular mils
  return core;
}

// Builds the design that goes with a given core. Its values need rounding or scaling in the table,
// so a cell that skips its conversion shows. The core loss of 1234 becomes "  1.23", and the Rdc
// of 0.0123 becomes "12.3 m".
DesignRow designRow(const CoreRecord& core) {
  DesignRow row;
  std::strcpy(row.partNumber, core.partNumber);
  row.turns = 42.0f;
  row.strands = 1;
  row.wire.gage_std = kGaugeAwg;
  row.wire.gage = 18;
  // This area feeds the fill column: 42 turns x 1 strand x 1624 circular mils is 68208, which is
  // 34.1 % of the 200 thousand in the core's window.
  row.wire.area_cmil = 1624.0f;
  row.wire.dia_nom = 0.0428f;
  row.rdc = 0.0123f;
  row.rac = 0.0456f;
  row.bac = 123.4f;
  // 81.25 is exact in binary, so one decimal is a true tie, and the expected " 81.2" relies on
  // rounding half to even.
  row.percentPerm = 81.25f;
  row.coreLoss = 1234.0f;
  row.copperLoss = 567.0f;
  row.tempRise = 38.44f;
  row.woundOd = 1.2f;
  row.woundId = 0.3f;
  row.woundHeight = 0.6f;
  return row;
}

// A row number outside the table, too high or negative, must give an empty text and not a read out
// of bounds, so callers can ask for a cell without checking the row first.
TEST(DesignTable, StartsEmptyWithEightyRowsToShow) {
  DesignTable table;
  EXPECT_EQ(table.result.rowCount, 80);
  EXPECT_EQ(table.result.hasResults, 0);
  EXPECT_STREQ(table.cell(Electrical, 0, 0), "");
  EXPECT_STREQ(table.cell(Electrical, 120, 0), "");  // outside the table
  EXPECT_STREQ(table.cell(Electrical, -1, 17), "");
}

// Formats one row and reads it through two views. The same number can be padded differently in
// each: 42 turns is four characters wide in the electrical view and six in the toroid view.
TEST(DesignTable, FormatsTheElectricalAndToroidViews) {
  DesignTable table;
  table.beginDesignTable(1.0f);
  // A stack of 1 leaves the mark empty; the test for stacked cores covers the other case.
  EXPECT_EQ(table.stackedMark(), "");
  const CoreRecord core = toroidCore();
  table.formatDesignRow(0, 0, core, 1.0f, BobbinRecord{}, designRow(core), 1, Application::ControlledSwing);

  const char* electrical[12] = {"QA-099060-2", "  1.25", "    61", "  42",   "# 18",   "  34.1",
                                "12.3 m",      " 123.4", "  81.2", "  1.23", "  0.57", "  38.4"};
  for (int c = 0; c < 12; ++c) EXPECT_STREQ(table.cell(Electrical, 0, c), electrical[c]) << "column " << c;

  const char* toroid[12] = {"QA-099060-2", " 1.000", " 0.500", " 0.375", "  0.60", "  6.35",
                            "    42",      "# 18",   " 0.043", " 1.200", " 0.300", " 0.600"};
  for (int c = 0; c < 12; ++c) EXPECT_STREQ(table.cell(ToroidDimensions, 0, c), toroid[c]) << "column " << c;
  EXPECT_STREQ(table.cell(ECoreDimensions, 0, 1), "");  // toroids leave the E-core view empty
}

// For a resonant design column 7 holds Rac and Bac moves to column 8, where the other applications
// show the percent permeability. Code that reads these columns by number has to know the
// application.
TEST(DesignTable, ResonantRowsShowRacThenBac) {
  DesignTable table;
  table.beginDesignTable(1.0f);
  const CoreRecord core = toroidCore();
  table.formatDesignRow(3, 0, core, 1.0f, BobbinRecord{}, designRow(core), 1, Application::Resonant);
  EXPECT_STREQ(table.cell(Electrical, 3, 7), "45.6 m");
  EXPECT_STREQ(table.cell(Electrical, 3, 8), " 123.4");
}

// The mark comes from the stack given to beginDesignTable, while the suffix follows the stack
// given with the row. That is why the second row can show x1.5 in a table begun with 2.
TEST(DesignTable, StackedCoresMarkThePartNumbers) {
  DesignTable table;
  table.beginDesignTable(2.0f);
  EXPECT_EQ(table.stackedMark(), " ( # Stacked ) ");
  const CoreRecord core = toroidCore();
  table.formatDesignRow(0, 0, core, 2.0f, BobbinRecord{}, designRow(core), 1, Application::ControlledSwing);
  for (TableView view : {Electrical, ToroidDimensions, ECoreDimensions})
    EXPECT_STREQ(table.cell(view, 0, 0), "QA-099060-2 x2");
  table.formatDesignRow(1, 0, core, 1.5f, BobbinRecord{}, designRow(core), 1, Application::ControlledSwing);
  EXPECT_STREQ(table.cell(Electrical, 1, 0), "QA-099060-2 x1.5");
}

// Gauge sizes of zero and below stand for the aughts: 0 is "# 0", -1 is "# 00" and -3 is "# 0000",
// padded to six characters. Metric sizes drop the number sign and get two decimals, and more than
// one strand puts the count in front.
TEST(DesignTable, WireTextsForGaugesAughtsStrandsAndMillimetres) {
  struct Case {
    std::uint8_t standard;
    float size;
    int strands;
    const char* cell;
  };
  const Case cases[] = {
      {kGaugeAwg, 18, 1, "# 18"},   {kGaugeAwg, 18, 4, "  4 x # 18"}, {kGaugeAwg, 0, 1, "# 0   "},
      {kGaugeAwg, -1, 1, "# 00  "}, {kGaugeAwg, -2, 1, "# 000 "},     {kGaugeAwg, -3, 1, "# 0000"},
      {kGaugeSwg, 22, 1, "# 22"},   {kGaugeMetric, 0.5f, 1, "0.50"},  {kGaugeMetric, 1.25f, 2, "  2 x 1.25"},
  };
  const CoreRecord core = toroidCore();
  DesignTable table;
  table.beginDesignTable(1.0f);
  int r = 0;
  // Each case takes its own row, so a text left over from the previous case can't satisfy the next
  // one.
  for (const Case& c : cases) {
    DesignRow row = designRow(core);
    row.wire.gage_std = c.standard;
    row.wire.gage = c.size;
    row.strands = c.strands;
    table.formatDesignRow(r, 0, core, 1.0f, BobbinRecord{}, row, 1, Application::ControlledSwing);
    EXPECT_STREQ(table.cell(Electrical, r, 4), c.cell) << "size " << c.size;
    EXPECT_STREQ(table.cell(ToroidDimensions, r, 7), c.cell);
    ++r;
  }
}

// 1.0 inch x 25.4 gives 25.40. The height of 0.375 inch gives 9.525, where two decimals have to
// settle a near tie.
TEST(DesignTable, MetricUnitsWriteMillimetresWithTwoDecimals) {
  DesignTable table;
  table.beginDesignTable(1.0f);
  const CoreRecord core = toroidCore();
  table.formatDesignRow(0, 0, core, 1.0f, BobbinRecord{}, designRow(core), kLengthUnitMetric,
                        Application::ControlledSwing);
  EXPECT_STREQ(table.cell(ToroidDimensions, 0, 1), " 25.40");
  EXPECT_STREQ(table.cell(ToroidDimensions, 0, 3), "  9.52");  // 9.525 lies just below in binary
}

TEST(DesignTable, EndRowNoPriceAndNoWindowLeaveCellsEmpty) {
  DesignTable table;
  table.beginDesignTable(2.0f);
  CoreRecord core = toroidCore();
  CoreRecord endCore = core;
  // The end row is recognised although the table was begun with two stacked cores, and its core
  // still carries an AL of 61. Column 2 must be empty all the same.
  std::strcpy(endCore.partNumber, "END OF CATALOG");
  table.formatDesignRow(5, 0, endCore, 2.0f, BobbinRecord{}, DesignRow{}, 1, Application::ControlledSwing);
  EXPECT_STREQ(table.cell(Electrical, 5, 0), "END OF CATALOG");  // no stacked suffix either
  EXPECT_STREQ(table.cell(Electrical, 5, 2), "");

  // A negative price means there is none to show, so the cell stays empty instead of reading
  // -1.00.
  core.price = -1.0f;
  core.Aw = 0.0f;  // a window of nothing would divide by zero
  table.formatDesignRow(6, 0, core, 1.0f, BobbinRecord{}, designRow(core), 1, Application::ControlledSwing);
  EXPECT_STREQ(table.cell(Electrical, 6, 1), "");
  EXPECT_STREQ(table.cell(Electrical, 6, 5), "");
}

// The E-core view has 15 columns against 12 in the other two. It ends with the build, then 0.500,
// which is what a build of 0.1 on each side of the 0.3 tube comes to, and then the flange width.
TEST(DesignTable, ECoreRowsFillTheECoreViewAndANewSearchClearsIt) {
  CoreRecord core = testing::namedCore(CoreShape::ECore, "EQD-0250625-060");
  core.AL = 100.0f;
  core.Ae = 0.4f;
  core.le = 4.0f;
  core.Aw = 80.0f;
  core.eWidth = 1.0f;
  core.eHeight = 0.5f;
  core.eDepth = 0.25f;
  core.eWindowHeight = 0.3f;
  core.eLegWidth = 0.25f;
  core.eInsideWidth = 0.75f;
  BobbinRecord bobbin;
  bobbin.tubeWidth = 0.3f;
  bobbin.flangeWidth = 0.7f;
  DesignRow row = designRow(core);
  row.build = 0.1f;

  DesignTable table;
  table.beginDesignTable(1.0f);
  table.formatDesignRow(0, 0, core, 1.0f, bobbin, row, 1, Application::ControlledSwing);
  const char* ecore[15] = {"EQD-0250625-060", " 1.000", " 0.500", " 0.250", " 0.300", " 0.250",
                           " 0.750",          "  0.40", "  4.00", "    42", "# 18",   " 0.043",
                           " 0.100",          " 0.500", " 0.700"};
  for (int c = 0; c < 15; ++c) EXPECT_STREQ(table.cell(ECoreDimensions, 0, c), ecore[c]) << "column " << c;
  EXPECT_STREQ(table.cell(ToroidDimensions, 0, 1), "");  // no toroid dimensions for an E-core
  // Columns that don't depend on the shape, such as Ae here, are filled in the toroid view for an
  // E-core too.
  EXPECT_STREQ(table.cell(ToroidDimensions, 0, 4), "  0.40");

  table.beginDesignTable(1.0f);  // the next search starts from clean texts
  EXPECT_STREQ(table.cell(ECoreDimensions, 0, 1), "");
  EXPECT_STREQ(table.cell(Electrical, 0, 0), "");
}

// A table reset after a search is what a new table is: no texts, no rows,
// no result, no requirement lines, whether its views were read or not.
TEST(DesignTable, ResetGivesWhatANewTableIs) {
  for (const bool read : {false, true}) {
    SCOPED_TRACE(read);
    DesignTable table;
    table.beginDesignTable(2.0f);
    const CoreRecord core = toroidCore();
    for (int r = 0; r < 3; ++r) {
      // The row is stored in the table as well as formatted, so the reset has both values and
      // texts to clear.
      table.row(r) = designRow(core);
      table.formatDesignRow(r, 0, core, 2.0f, BobbinRecord{}, table.row(r), 1, Application::ControlledSwing);
    }
    if (read) {
      // This read also proves that there was a text to clear; without it the empty cells at the
      // end could pass on a table that was never filled.
      EXPECT_STRNE(table.cell(Electrical, 2, 3), "");
    }
    // These are set by hand to values a new table doesn't have, so that a reset that forgets one
    // of them fails.
    table.result.hasResults = 1;
    table.result.rowCount = 4;
    std::strcpy(table.requirementLines[0].label, "L");
    table.reset();
    const DesignTable fresh;
    EXPECT_EQ(table.stackedMark(), fresh.stackedMark());
    EXPECT_EQ(table.result.rowCount, fresh.result.rowCount);
    EXPECT_EQ(table.result.hasResults, 0);
    EXPECT_STREQ(table.requirementLines[0].label, "");
    // Rows 0 to 2 were filled and row 3 was not. Running to column 14 covers the widest view and
    // goes past the twelfth column of the others.
    for (int r = 0; r < 4; ++r) {
      EXPECT_STREQ(table.row(r).partNumber, "");
      EXPECT_EQ(table.row(r).turns, 0);
      for (TableView view : {Electrical, ToroidDimensions, ECoreDimensions})
        for (int c = 0; c < 15; ++c) EXPECT_STREQ(table.cell(view, r, c), "") << r << " " << c;
    }
  }
}

// A row's texts are those of the values handed over, however the table is
// changed before they are first read: the caller's row changing after,
// one cell put back from a file, the rows sorted, a new search.
TEST(DesignTable, TextsFollowTheValuesHandedOverWhateverComesBeforeTheFirstRead) {
  const CoreRecord core = toroidCore();
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; what they
    // change comes in as arguments.
    void (*change)(DesignTable& table, DesignRow& handedOver);
    const char* electricalTurns[2];  // column 3 of rows 0 and 1
    const char* electricalWire[2];   // column 4
    const char* toroidOd;            // column 1 of row 0
  };
  const Case cases[] = {
      {"caller's row changes",
       [](DesignTable&, DesignRow& row) { row.turns = 7; },
       {"  42", "  43"},
       {"# 18", "# 18"},
       " 1.000"},
      {"a cell put back",
       [](DesignTable& table, DesignRow&) { table.restoreCell(Electrical, 0, 4, "# 20"); },
       {"  42", "  43"},
       {"# 20", "# 18"},
       " 1.000"},
      {"rows sorted",
       [](DesignTable& table, DesignRow&) {
         // Swapping the two rows brings the 43 turns to the top. The wire and the OD are equal in
         // both rows, so their expected texts stay as they were.
         table.reorderRows({1, 0});
       },
       {"  43", "  42"},
       {"# 18", "# 18"},
       " 1.000"},
      {"a new search",
       [](DesignTable& table, DesignRow&) { table.beginDesignTable(1.0f); },
       {"", ""},
       {"", ""},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignTable table;
    table.beginDesignTable(1.0f);
    DesignRow row = designRow(core);
    table.formatDesignRow(0, 0, core, 1.0f, BobbinRecord{}, row, 1, Application::ControlledSwing);
    DesignRow second = designRow(core);
    // The turns are what tells the two rows apart.
    second.turns = 43;
    table.formatDesignRow(1, 0, core, 1.0f, BobbinRecord{}, second, 1, Application::ControlledSwing);
    // No cell may be read between formatting and this call. A read here would put the change after
    // the first read, and the cases would no longer test what they are for.
    c.change(table, row);
    for (int r = 0; r < 2; ++r) {
      EXPECT_STREQ(table.cell(Electrical, r, 3), c.electricalTurns[r]) << "row " << r;
      EXPECT_STREQ(table.cell(Electrical, r, 4), c.electricalWire[r]) << "row " << r;
    }
    EXPECT_STREQ(table.cell(ToroidDimensions, 0, 1), c.toroidOd);
  }
}

}  // namespace
}  // namespace velquor
