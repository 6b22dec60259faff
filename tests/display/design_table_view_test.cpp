// SPDX-License-Identifier: MIT
// The design data table window's logic in pixels: geometry, layout, title
// block, requirement lines, headings, the window of rows and the selected
// row's frame, views, buttons and the landscape printout. The recording
// canvas draws an 11 point font 15 pixels high, 7 pixels a character.
#include "display/design_table_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cli/material_filter.h"
#include "display/achieved_line.h"
#include "display/design_row_fields.h"
#include "forms/workbench.h"
#include "support/fixed_time.h"
#include "toolkit/message_service.h"
#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

// The part number as the window and the printout draw it: marked when the
// row falls short of L1.
std::string drawnPart(const DesignTable& table, int row) {
  std::string part = table.cell(TableView::Electrical, row, 0);
  // An empty part number stays empty, so the end row of a run gets no mark. The comparisons below
  // need the whole text to be equal, so a row short of its inductance would not be found without
  // the mark.
  if (!part.empty() && inductanceShortfallPercent(table.row(row), table.result) > 0) part += kBelowAskedMark;
  return part;
}

using testing::searchTime;

using enum TableView;

constexpr int kH = 15;          // font height of 11 points on the recording canvas
// Written out as a number because the expected pixel positions below are built on it: 1.4 × 15 =
// 21.
constexpr int kRowHeight = 21;  // 1.4 h

// The default height of 723 is what creationGeometry gives on a screen 1080 pixels high. Window
// and client area are given the same size, so no border enters the expected numbers.
TableWindowMetrics metrics(int width = 1000, int height = 723, int screenHeight = 1080) {
  TableWindowMetrics m;
  m.windowWidth = width;
  m.windowHeight = height;
  m.clientWidth = width;
  m.clientHeight = height;
  m.screenHeight = screenHeight;
  m.scrollBarWidth = 17;
  return m;
}

// A workbench with a table window over it, and design searches as the
// requirements screen starts them.
struct TableBench {
  // The bench is built from the messages and the view from the bench's table and parameters, so
  // these members must keep their order.
  RecordingMessageService messages;
  Workbench bench{messages};
  DesignTableView view{bench.table, bench.params, searchTime()};

  // L1 µH, Rs, I1, L2, I2, Von, Voff, f, Ta, stack, strands as typed.
  int search(Application application, CoreShape shape, const std::vector<std::string>& texts) {
    std::string error;
    // EXPECT is used here because GoogleTest's ASSERT macros return without a value and so do not
    // compile in a function that returns an int.
    EXPECT_TRUE(applyMaterialFilter(bench.materials, shape, {}, {}, error)) << error;
    bench.requirements.open(application, shape, 0, &bench.catalog, &bench.material);
    for (std::size_t k = 0; k < texts.size(); ++k)
      bench.requirements.setFieldText(static_cast<int>(k), texts[k]);
    bench.requirements.fieldExit(2);
    EXPECT_TRUE(bench.requirements.accept());
    syncApplication();
    return bench.lastSearch.count;
  }
  // What the table window hands the view from the requirements screen.
  void syncApplication() {
    view.setApplication(bench.requirements.application(), bench.requirements.titleCaption());
  }
  int toroidSearch() {
    return search(Application::DcBiased, CoreShape::Toroid,
                  {"100", "0", "10", "", "", "12", "5", "100", "25"});
  }
  int ecoreSearch() {
    return search(Application::DcBiased, CoreShape::ECore, {"300", "0", "5", "", "", "12", "5", "100", "40"});
  }

  // Lays out first and paints afterwards, since the paint reads the layout and does not make one
  // itself. The placement it returns is kept in last, where tests read the scroll range, font
  // size, buttons and column edges.
  RecordingCanvas paint(const TableWindowMetrics& m = metrics()) {
    RecordingCanvas canvas(m.clientWidth, m.clientHeight);
    syncApplication();
    view.layOut(canvas, m);
    last = view.paint(canvas, m, 25);
    return canvas;
  }
  TablePlacement last;
};

// Text calls at height y.
std::vector<CanvasOp> textsAt(const RecordingCanvas& canvas, int y) {
  // Heights are compared exactly, so a text drawn one pixel off is missing from the result.
  // Expected heights therefore have to be truncated to int the same way the view does it.
  std::vector<CanvasOp> out;
  for (const CanvasOp& op : canvas.texts())
    if (op.y == y) out.push_back(op);
  return out;
}

// Lines as (from, to) pairs.
struct Line {
  int x0, y0, x1, y1;
  Color color;
};
// A line counts when a LineTo directly follows a MoveTo, and it takes its color from the LineTo. A
// second LineTo in a row, as in a polyline, is not collected.
std::vector<Line> lines(const RecordingCanvas& canvas) {
  std::vector<Line> out;
  const auto& ops = canvas.ops();
  for (std::size_t i = 1; i < ops.size(); ++i)
    if (ops[i].kind == CanvasOp::Kind::LineTo && ops[i - 1].kind == CanvasOp::Kind::MoveTo)
      out.push_back({ops[i - 1].x, ops[i - 1].y, ops[i].x, ops[i].y, ops[i].color});
  return out;
}

// On the screen the frame of the selected row is drawn in red, so its two lines are what the tests
// look for here.
std::vector<Line> redLines(const RecordingCanvas& canvas) {
  std::vector<Line> out;
  for (const Line& l : lines(canvas))
    if (l.color == colors::kRed) out.push_back(l);
  return out;
}

TEST(DesignTableView, CreationGeometryFollowsTheScreen) {
  struct Case {
    int sw, sh, left, top, width, height;
  };
  const Case cases[] = {
      {1280, 720, 32, 125, 793, 576},    // up to 720 pixels high: 80 %; 0.175 × 720 truncates to 125
      {1920, 1080, 48, 189, 1190, 723},  // taller screens: 67 %
      {1024, 721, 25, 126, 634, 483},
  };
  // The values are fractions of the screen cut to whole pixels. On 1920 × 1080 the left is 0.025 ×
  // 1920 = 48, the width 0.62 × 1920 = 1190.4, cut to 1190, and the height 0.67 × 1080 = 723.6,
  // cut to 723.
  for (const Case& c : cases) {
    const WindowGeometry g = DataTableProto::creationGeometry(c.sw, c.sh);
    EXPECT_EQ(g.left, c.left) << c.sw;
    EXPECT_EQ(g.top, c.top) << c.sw;
    EXPECT_EQ(g.width, c.width) << c.sw;
    EXPECT_EQ(g.height, c.height) << c.sw;
  }
}

TEST(DesignTableView, DateIsTheCtimeTextOfCreation) {
  EXPECT_EQ(ctimeText(searchTime()), "Thu Dec 31 05:19:02 2026\n");
  // A day below 10 is padded with a blank to two places, so the text keeps its 24 characters
  // before the line break. The weekday is set by hand along with the date, because changing
  // tm_mday and tm_mon does not bring it up to date.
  std::tm early = searchTime();
  early.tm_mday = 5;
  early.tm_mon = 0;
  early.tm_wday = 1;
  EXPECT_EQ(ctimeText(early), "Mon Jan  5 05:19:02 2026\n");
  TableBench t;
  EXPECT_EQ(t.view.trimmedDateText(), "Thu Dec 31 05:19:02 2026");
}

TEST(DesignTableView, LayoutOnTheScreen) {
  TableBench t;
  RecordingCanvas canvas(1000, 723);
  // The font comes before the layout because the row height is taken from it: 15 pixels of font
  // give rows of 21.
  canvas.setFontSize(kTableFontSize);
  const ScrollBarGeometry bar = t.view.layoutTable(canvas, metrics());
  const TableLayout& l = t.view.layout();
  EXPECT_EQ(l.layoutWidth, 1000);
  EXPECT_EQ(l.leftMargin, 28);
  EXPECT_EQ(l.valueOffset, 300);
  EXPECT_EQ(l.rowHeight, kRowHeight);
  EXPECT_EQ(l.topMargin, 45);
  EXPECT_EQ(l.headerTop, 210);
  EXPECT_EQ(l.visibleRows, 19);  // (723 − 210 − 4 rows − 1 row) ÷ 21
  // The table takes 92 percent of the window, 920 pixels, spread over 624 units: 96 for the part
  // number and 48 for each of the other 11 columns.
  EXPECT_FLOAT_EQ(l.tableScale, 920.0f / 624.0f);
  EXPECT_EQ(bar.height, 409);  // 19.5 rows
  // The bar starts three heading rows, 63 pixels, below the top of the headings.
  EXPECT_EQ(bar.top, 63 + 210);
  EXPECT_EQ(bar.left, 1000 - 4 * 17);

  // A narrow window is laid out as wide as it is, so nothing falls outside
  // it; the scroll bar stays right of the table and inside the window.
  const ScrollBarGeometry narrow = t.view.layoutTable(canvas, metrics(400));
  EXPECT_EQ(t.view.layout().layoutWidth, 400);
  // Four bar widths from the right edge would be 400 - 68 = 332, which lies inside the table's 368
  // pixels, so the bar moves to just beyond the table instead.
  EXPECT_EQ(narrow.left, 369);  // 92 % of 400, and one pixel
  EXPECT_LE(narrow.left + 17, 400);
}

TEST(DesignTableView, VisibleRowsFillTheWindow) {
  struct Case {
    int height, screenHeight, rowCount, expected;
  };
  const Case cases[] = {
      {723, 1080, 80, 19},  // (723 − 210 − 84 − 21) ÷ 21
      {800, 1080, 80, 23},  // a taller window shows more rows
      {800, 1080, 5, 5},    // never more than the rows
      {900, 720, 80, 27},   // on any screen
      {300, 1080, 80, 1},   // at least one row
  };
  for (const Case& c : cases) {
    TableBench t;
    // No search has run here, so the row count is put straight into the layout, where layoutTable
    // uses it as the upper limit.
    t.view.layout().rowCount = c.rowCount;
    RecordingCanvas canvas(1000, c.height);
    canvas.setFontSize(kTableFontSize);
    t.view.layoutTable(canvas, metrics(1000, c.height, c.screenHeight));
    // For 800 pixels the sum is (800 - 210 - 84 - 21) ÷ 21 = 23.1, cut to 23. For 300 pixels it is
    // negative, and the lower limit of one row takes over.
    EXPECT_EQ(t.view.layout().visibleRows, c.expected) << c.height << " " << c.screenHeight;
  }
}

TEST(DesignTableView, TitleBlockAndRequirementLines) {
  TableBench t;
  ASSERT_GT(t.toroidSearch(), 0);
  const RecordingCanvas canvas = t.paint();

  const CanvasOp* caption = canvas.findText(t.bench.requirements.titleCaption());
  ASSERT_NE(caption, nullptr);
  EXPECT_FALSE(t.bench.requirements.titleCaption().empty());
  EXPECT_EQ(caption->x, 28);
  EXPECT_EQ(caption->y, 45);
  EXPECT_EQ(caption->fontHeight, kTitleFontHeight);
  const CanvasOp* date = canvas.findText("Thu Dec 31 05:19:02 2026");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->y, 45);
  EXPECT_EQ(date->x + 24 * 7, 1000 - 56);  // right end at layoutWidth − 2 leftMargin
  EXPECT_EQ(date->fontHeight, kH);

  // Lines 0 to 4 on the left, 5 to 8 on the right, each value ending at
  // x + valueOffset and its unit half a margin beyond.
  const auto& req = t.bench.table.requirementLines;
  for (int k = 0; k < kRequirementLineCount; ++k) {
    const RequirementLine& line = req[static_cast<std::size_t>(k)];
    if (line.label[0] == '\0') continue;
    const int x = k < 5 ? 28 : 500;
    const int y = static_cast<int>(45 + kRowHeight * ((k < 5 ? k : k - 5) + 1.5));
    bool labelFound = false;
    for (const CanvasOp& op : textsAt(canvas, y)) {
      if (op.text == line.label && op.x == x) labelFound = true;
      if (op.text == line.value) {
        // Values are aligned at their right end: a left-hand value of three characters begins at
        // 28 + 300 - 21 = 307.
        EXPECT_EQ(op.x + 7 * static_cast<int>(std::strlen(line.value)), x + 300) << k;
      }
      // The test on x keeps a label that happens to read like the unit from being taken for it.
      if (op.text == line.units && op.x != x) {
        EXPECT_EQ(op.x, x + 300 + 14) << k;
      }
    }
    EXPECT_TRUE(labelFound) << "line " << k << " " << line.label;
  }
}

TEST(DesignTableView, ShortFirstLabelAndEmptyLines) {
  TableBench t;
  std::strcpy(t.bench.table.requirementLines[0].label, "L:");
  std::strcpy(t.bench.table.requirementLines[0].value, "100");
  std::strcpy(t.bench.table.requirementLines[5].label, "Von");
  const RecordingCanvas canvas = t.paint();
  // Painting shows the longer label but never changes the search's lines.
  EXPECT_STREQ(t.bench.table.requirementLines[0].label, "L:");
  const CanvasOp* label = canvas.findText("Inductance At Max Current:");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->y, 76);  // topMargin + 1.5 rows
  EXPECT_NE(canvas.findText("Von"), nullptr);
  // Lines 1 to 4 and 6 to 8 have no label: nothing is drawn at their heights.
  EXPECT_TRUE(textsAt(canvas, static_cast<int>(45 + kRowHeight * 2.5)).empty());
}

TEST(DesignTableView, ElectricalHeadingsFollowTheApplication) {
  TableBench t;
  // Line 1 / line 2 of columns 7 and 8 (source: the heading table).
  struct Case {
    Application application;
    const char* c7a;
    const char* c7b;
    const char* c8a;
    const char* c8b;
  };
  const Case cases[] = {{Application::Resonant, "Rac", "Ohms", "Bac", "Gauss"},
                        {Application::DcBiased, "Bac", "Gauss", "%Perm", ""},
                        {Application::Resonant, "Rac", "Ohms", "Bac", "Gauss"}};
  // Resonant comes twice, before and after DcBiased, to show that the headings change back on the
  // same view and do not stay as the last application left them.
  for (const Case& c : cases) {
    t.bench.table.result.application = c.application;
    const RecordingCanvas canvas = t.paint();
    const HeaderBlock& h = t.view.headings(Electrical);
    EXPECT_EQ(h[0][7].text, c.c7a);
    EXPECT_EQ(h[1][7].text, c.c7b);
    EXPECT_EQ(h[0][8].text, c.c8a);
    EXPECT_EQ(h[1][8].text, c.c8b);
    EXPECT_NE(canvas.findText(c.c7a), nullptr);
  }
  const HeaderBlock& h = t.view.headings(Electrical);
  const char* first[12] = {
      "Core Part Number", "Price", "AL", "Turns", "Wire", "%Fill", "Rdc", "Rac", "Bac", "Core",
      "Copper",           "Temp"};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(h[0][static_cast<std::size_t>(c)].text, first[c]) << c;
  EXPECT_EQ(h[1][9].text, "Loss");
  EXPECT_EQ(h[2][11].text, "deg C");
  // The part number's share is its 96 of the 624 units, about 0.154; the other 11 columns divide
  // the rest evenly.
  EXPECT_FLOAT_EQ(h[1][0].width, 0.154f);
  EXPECT_FLOAT_EQ(h[1][11].width, (1 - 0.154f) / 11);
  // The heading block has more cells than this view has columns; a cell past the last column has
  // no width.
  EXPECT_FLOAT_EQ(h[1][12].width, 0.0f);
}

TEST(DesignTableView, HeadingsFollowUnitsAndWireStandard) {
  TableBench t;
  std::strcpy(t.bench.table.result.wireStandardName, "Metric");
  t.bench.params.units = kUnitsMetric;
  // Setting the units alone is not enough: the parameters have to apply them before the headings
  // are refreshed. The first half of the test refreshes by a direct call, the second half leaves
  // it to the paint.
  t.bench.params.applyUnitSystem();
  t.view.refreshHeadings();
  EXPECT_EQ(t.view.headings(Electrical)[1][4].text, "Metric");
  EXPECT_EQ(t.view.headings(Electrical)[2][4].text, "mm");
  EXPECT_EQ(t.view.headings(ToroidDimensions)[1][7].text, "Metric");
  EXPECT_EQ(t.view.headings(ToroidDimensions)[2][7].text, "mm");
  // The blank after mm belongs to the heading's text and is compared too, while other cells have
  // mm without it.
  EXPECT_EQ(t.view.headings(ToroidDimensions)[2][1].text, "mm ");
  EXPECT_EQ(t.view.headings(ToroidDimensions)[2][4].text, "sq cm");
  EXPECT_EQ(t.view.headings(ECoreDimensions)[2][14].text, "mm ");
  EXPECT_EQ(t.view.headings(ECoreDimensions)[2][10].text, "mm");

  std::strcpy(t.bench.table.result.wireStandardName, " AWG");
  t.bench.params.units = kUnitsEnglish;
  t.bench.params.applyUnitSystem();
  t.paint();
  EXPECT_EQ(t.view.headings(Electrical)[1][4].text, " AWG");
  // The English case has no unit below the wire standard, where the metric one has mm.
  EXPECT_EQ(t.view.headings(Electrical)[2][4].text, "");
  EXPECT_EQ(t.view.headings(ECoreDimensions)[1][10].text, " AWG");
  EXPECT_EQ(t.view.headings(ECoreDimensions)[2][1].text, "in.");
  EXPECT_EQ(t.view.headings(ToroidDimensions)[2][11].text, "in.");
}

TEST(DesignTableView, StackedMarkIsTheSecondLineOfThePartNumber) {
  TableBench t;
  ASSERT_GT(t.search(Application::DcBiased, CoreShape::Toroid,
                     {"400", "0", "10", "", "", "12", "5", "50", "25", "2", "1"}),
            0);
  RecordingCanvas canvas = t.paint();
  // All three views are checked, not just the one on screen, because switching views must not lose
  // the mark.
  for (TableView v : {Electrical, ToroidDimensions, ECoreDimensions})
    EXPECT_EQ(t.view.headings(v)[1][0].text, " ( # Stacked ) ");
  const CanvasOp* mark = canvas.findText(" ( # Stacked ) ");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->y, 210 + kRowHeight);  // electrical: no underline, rows one row apart
  EXPECT_NE(std::string(t.bench.table.cell(Electrical, 0, 0)).find(" x2"), std::string::npos);

  // The same table is searched again with a stack of 1, which has to take the mark away again.
  ASSERT_GT(t.search(Application::DcBiased, CoreShape::Toroid,
                     {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"}),
            0);
  t.paint();
  EXPECT_EQ(t.view.headings(Electrical)[1][0].text, "");
}

TEST(DesignTableView, HeadingRowsInPixels) {
  TableBench t;
  t.bench.table.result.shape = CoreShape::Toroid;
  t.view.showDimensions();
  const RecordingCanvas canvas = t.paint();
  const double W = 920;
  // Group row: "Core" centred in the cell after the part number, underlined
  // over 90 % of it one row lower.
  const CanvasOp* core = canvas.findText("Core");
  ASSERT_NE(core, nullptr);
  const double left = W * 0.142;
  const double width = W * 0.231;
  // In numbers: the cell starts at 130.64 and is 212.52 wide, the word is 4 × 7 = 28 wide, so it
  // begins at 130.64 + 92.26, cut to 222.
  EXPECT_EQ(core->x, static_cast<int>(left + (width - 28) / 2));
  EXPECT_EQ(core->y, 210);
  bool underline = false;
  for (const Line& l : lines(canvas))
    if (l.y0 == 210 + kRowHeight && l.x0 == static_cast<int>(left + width * 0.05)) {
      underline = true;
      // The start is cut to a whole pixel before the width is added: 141 + 191.27 gives 332.
      // Leaving out the inner cast could move the end by a pixel in other widths.
      EXPECT_EQ(l.x1, static_cast<int>(static_cast<int>(left + width * 0.05) + width * 0.9));
    }
  EXPECT_TRUE(underline);
  // After an underlined group row the next row is 1.5 rows lower.
  const CanvasOp* od = canvas.findText("OD");
  ASSERT_NE(od, nullptr);
  // Half a row is an integer division, 21 / 2 = 10, so this row lies at 210 + 21 + 10 = 241.
  EXPECT_EQ(od->y, 210 + kRowHeight + kRowHeight / 2);
  EXPECT_EQ(od->x, static_cast<int>(W * 0.142 + (W * 0.077 - 14) / 2));
}

// A window of 525 pixels shows 10 rows: (525 − 315) ÷ 21.
constexpr int kTenRowsHeight = 525;

TEST(DesignTableView, DataRowsAroundTheScrollPosition) {
  TableBench t;
  const int accepted = t.toroidSearch();
  // Position 12 below must be a row that can be selected; with fewer designs it would be pulled
  // back and the expected first row would be wrong.
  ASSERT_GT(accepted, 12);
  // The table holds one row more than the designs found: the end row, which is drawn but cannot be
  // selected.
  ASSERT_EQ(t.bench.table.result.rowCount, accepted + 1);
  const int rows = accepted + 1;
  // Electrical rows start half a row below the three heading rows.
  const int top = 210 + 3 * kRowHeight + kRowHeight / 2;
  struct Case {
    int position, first;
  };
  // The selected row is kept five rows below the first one drawn as far as the table allows:
  // position 6 starts at row 1 and 12 at row 7. Up to 5 the window stays at row 0, and at the end
  // it stops with the last ten rows, the end row among them.
  const Case cases[] = {{0, 0}, {3, 0}, {5, 0}, {6, 1}, {12, 7}, {rows - 2, rows - 10}};
  for (const Case& c : cases) {
    t.view.setScrollPosition(c.position);
    const RecordingCanvas canvas = t.paint(metrics(1000, kTenRowsHeight));
    EXPECT_EQ(t.view.firstDrawnRow(), c.first) << c.position;
    EXPECT_EQ(t.view.drawnRowCount(), 10);
    for (int i = 0; i < 10; ++i) {
      const std::string part = drawnPart(t.bench.table, c.first + i);
      if (part.empty()) continue;  // an end row of a run stopped at 40 cores is empty
      bool found = false;
      for (const CanvasOp& op : textsAt(canvas, top + i * kRowHeight))
        if (op.text == part) {
          found = true;
          // The part number is inset by a tenth of its column, 0.1 × 1.474 × 96 = 14.15, cut to
          // 14. The frame lines below start at the same x.
          EXPECT_EQ(op.x, static_cast<int>(0.1 * (920.0 / 624.0) * 96));
        }
      EXPECT_TRUE(found) << "position " << c.position << " row " << i;
    }
    // The red frame: one pixel above the selected row and above the next.
    const std::vector<Line> red = redLines(canvas);
    ASSERT_EQ(red.size(), 2u);
    // For position 12 the first row is 7, so the selected row is the sixth drawn, at 283 + 5 × 21
    // = 388, and the frame lines lie at 387 and 408.
    const int selectedY = top + (c.position - c.first) * kRowHeight;
    EXPECT_EQ(red[0].y0, selectedY - 1);
    EXPECT_EQ(red[1].y0, selectedY + kRowHeight - 1);
    EXPECT_EQ(red[0].x0, static_cast<int>(0.1 * (920.0 / 624.0) * 96));
    EXPECT_EQ(red[0].x1, red[0].x0 + 920);
  }
  // Other cells end one underscore before 90 % of their column.
  t.view.setScrollPosition(0);
  const RecordingCanvas canvas = t.paint(metrics(1000, kTenRowsHeight));
  const double scale = 920.0 / 624.0;
  const std::string temp(withoutLeadingBlanks(t.bench.table.cell(Electrical, 0, 11)));
  for (const CanvasOp& op : textsAt(canvas, top))
    if (op.text == temp) {
      // Column 11 starts after 96 + 10 × 48 units, at about 849, and 90 percent of its width ends
      // at about 913. A text of four characters then begins at 913 - 28 - 7, near 877.
      EXPECT_EQ(op.x, static_cast<int>(scale * (96 + 10 * 48) + 0.9 * scale * 48 - 7 * temp.size() - 7));
    }
}

TEST(DesignTableView, TheEndRowCannotBeSelected) {
  TableBench t;
  const int accepted = t.toroidSearch();
  ASSERT_GT(accepted, 0);
  t.paint();
  EXPECT_EQ(t.last.scrollMaximum, accepted - 1);  // rowCount − 2
  // A position past the end is accepted and cut back to the last design, so callers need not check
  // it first.
  t.view.setScrollPosition(accepted + 5);
  EXPECT_EQ(t.view.selectedRow(), accepted - 1);
  // A later search with fewer rows pulls the selection back.
  t.bench.table.result.rowCount = 3;
  t.paint();
  EXPECT_EQ(t.view.selectedRow(), 1);
}

TEST(DesignTableView, FewerRowsThanVisibleRowsShowFromRowZero) {
  TableBench t;
  ASSERT_GT(t.toroidSearch(), 4);
  t.bench.table.result.rowCount = 4;
  t.view.setScrollPosition(2);
  const RecordingCanvas canvas = t.paint();
  EXPECT_EQ(t.view.firstDrawnRow(), 0);
  EXPECT_EQ(t.view.drawnRowCount(), 4);
  const int top = 210 + 3 * kRowHeight + kRowHeight / 2;
  EXPECT_NE(canvas.findText(t.bench.table.cell(Electrical, 3, 0)), nullptr);
  // The table still holds the text of row 4 from the search; the row count alone decides that it
  // is not drawn.
  EXPECT_EQ(canvas.findText(t.bench.table.cell(Electrical, 4, 0)), nullptr);
  for (const CanvasOp& op : canvas.texts()) EXPECT_LT(op.y, top + 4 * kRowHeight) << op.text;

  t.bench.table.result.rowCount = 0;
  // With no rows the headings are still painted, but nothing may appear below them and no frame
  // may be drawn, as there is no row to select.
  const RecordingCanvas empty = t.paint();
  for (const CanvasOp& op : empty.texts()) EXPECT_LT(op.y, top) << op.text;
  EXPECT_TRUE(redLines(empty).empty());
}

TEST(DesignTableView, ViewsAndCaptions) {
  TableBench t;
  EXPECT_EQ(t.view.caption(), "ELECTRICAL PROPERTIES DATA");
  EXPECT_EQ(t.view.view(), Electrical);
  struct Case {
    CoreShape shape;
    TableView before;
    TableView after;
    int columns;
  };
  const Case cases[] = {
      {CoreShape::Toroid, Electrical, ToroidDimensions, 12},
      {CoreShape::AlternateToroid, Electrical, ToroidDimensions, 12},
      {CoreShape::ECore, Electrical, ECoreDimensions, 15},
      {CoreShape::Composite, Electrical, Electrical, 12},  // other shapes keep the view
      {static_cast<CoreShape>(7), ToroidDimensions, ToroidDimensions, 12},
  };
  for (const Case& c : cases) {
    // The view is first brought to its starting state under the toroid shape, because
    // showDimensions chooses by shape. The shape under test is set after that.
    t.bench.table.result.shape = CoreShape::Toroid;
    if (c.before == ToroidDimensions)
      t.view.showDimensions();
    else
      t.view.showElectrical();
    t.bench.table.result.shape = c.shape;
    t.view.showDimensions();
    // The caption changes even for shapes that keep their view, so it does not tell which columns
    // are on display.
    EXPECT_EQ(t.view.caption(), "CORE DIMENSION PROPERTIES DATA");
    EXPECT_EQ(t.view.view(), c.after) << indexOf(c.shape);
    EXPECT_EQ(t.view.layout().columnCount, c.columns);
  }
  t.view.showElectrical();
  EXPECT_EQ(t.view.caption(), "ELECTRICAL PROPERTIES DATA");
  EXPECT_EQ(t.view.layout().columnCount, 12);
}

TEST(DesignTableView, PaintSwitchesADimensionViewOfTheOtherShape) {
  TableBench t;
  ASSERT_GT(t.ecoreSearch(), 0);
  t.view.showDimensions();
  EXPECT_EQ(t.view.view(), ECoreDimensions);
  RecordingCanvas ecore = t.paint();
  EXPECT_NE(ecore.findText("Flange"), nullptr);
  EXPECT_NE(ecore.findText(withoutLeadingBlanks(t.bench.table.cell(ECoreDimensions, 0, 14))), nullptr);

  ASSERT_GT(t.toroidSearch(), 0);
  // Nobody calls showDimensions after the second search: laying out for the paint notices that the
  // E-core columns do not belong to a toroid run and changes them.
  RecordingCanvas toroid = t.paint();
  EXPECT_EQ(t.view.view(), ToroidDimensions);
  EXPECT_EQ(toroid.findText("Flange"), nullptr);
  EXPECT_NE(toroid.findText("Wound, Overall"), nullptr);
}

TEST(DesignTableView, OneFontForHeadingsAndRowsThatFitTheirColumns) {
  TableBench t;
  ASSERT_GT(t.ecoreSearch(), 0);
  t.view.showDimensions();
  const std::string part = t.bench.table.cell(ECoreDimensions, 0, 0);
  const std::string flange(withoutLeadingBlanks(t.bench.table.cell(ECoreDimensions, 0, 14)));
  // 1400 pixels: everything fits the 11 point font.
  RecordingCanvas wide = t.paint(metrics(1400));
  EXPECT_EQ(wide.findText(part)->fontHeight, kH);
  EXPECT_EQ(wide.findText(flange)->fontHeight, kH);
  EXPECT_EQ(wide.findText("Flange")->fontHeight, kH);
  EXPECT_EQ(t.last.fontSize, kTableFontSize);

  // 900 pixels: the 15 columns of values and headings need a smaller font,
  // the same for headings and rows, in which every text fits its column.
  const int width = 900;
  RecordingCanvas narrow = t.paint(metrics(width));
  const int h = narrow.findText(part)->fontHeight;
  EXPECT_LT(h, kH);
  EXPECT_LT(t.last.fontSize, kTableFontSize);
  EXPECT_EQ(narrow.findText(flange)->fontHeight, h);
  EXPECT_EQ(narrow.findText("Flange")->fontHeight, h);
  EXPECT_EQ(narrow.findText("Core Part Number")->fontHeight, h);
  // The E-core view has 15 columns, 96 + 14 × 48 = 768 units, over 828 pixels. A narrow column is
  // then about 51.7 pixels wide, and a text may use 90 percent of it, some 46.6.
  const double scale = 0.92 * width / 768;
  for (int r = 0; r < t.view.drawnRowCount(); ++r) {
    for (int c = 1; c < 15; ++c) {
      const std::string value(withoutLeadingBlanks(t.bench.table.cell(ECoreDimensions, r, c)));
      if (value.empty()) continue;
      // The recording canvas makes a character half as wide as the font is high, rounded down, so
      // h / 2 stands for the width at whatever size was chosen.
      EXPECT_LE(static_cast<int>(value.size()) * (h / 2), 0.9 * scale * 48) << r << " " << c;
    }
  }
  // The font is as large as it can be: a point more and a value or heading
  // would not fit.
  RecordingCanvas probe(width, 723);
  probe.setFontSize(t.last.fontSize);
  // Asking again with the font already at the chosen size must give the same size, so a repeated
  // layout cannot make the text smaller and smaller.
  EXPECT_EQ(t.view.fittingFontSize(probe, 0.92 * width), t.last.fontSize);

  // A window too low for kMinShownRows rows in the 11 point font takes a
  // smaller one: 400 pixels leave (400 ÷ (21 + 1.4 × 8)) = 12 pixels.
  RecordingCanvas low = t.paint(metrics(1400, 400));
  EXPECT_LE(low.findText(part)->fontHeight, 12);
  // A run with fewer rows than the minimum cannot fill it, so the smaller of the two is what has
  // to be visible.
  EXPECT_GE(t.view.layout().visibleRows, std::min(kMinShownRows, t.bench.table.result.rowCount));
}

TEST(DesignTableView, ARequirementLabelStaysClearOfItsValue) {
  TableBench t;
  std::strcpy(t.bench.table.requirementLines[1].label, "A label of thirty-one character");
  std::strcpy(t.bench.table.requirementLines[1].value, "12");
  // 500 pixels: values end 150 pixels right of the label, too close for 31
  // characters in the window's font: the label is drawn smaller.
  RecordingCanvas canvas = t.paint(metrics(500));
  const CanvasOp* label = canvas.findText("A label of thirty-one character");
  ASSERT_NE(label, nullptr);
  EXPECT_LT(label->fontHeight, kH);
  // At full size the label would need 31 × 7 = 217 pixels where 150 are left before the end of the
  // value. At a width of 1400 the value ends 420 pixels along, and the full size fits.
  EXPECT_LE(label->x + (label->fontHeight / 2) * 31, canvas.findText("12")->x);
  RecordingCanvas wide = t.paint(metrics(1400));
  EXPECT_EQ(wide.findText("A label of thirty-one character")->fontHeight, kH);
}

TEST(DesignTableView, ButtonsAskForTheSelectedRow) {
  TableBench t;
  ASSERT_GT(t.toroidSearch(), 3);
  t.paint();
  t.view.setScrollPosition(3);
  std::vector<std::string> calls;
  DesignTableHooks hooks;
  hooks.inductanceGraph = [&](int row, Application application) {
    calls.push_back("L " + std::to_string(row) + " " + std::to_string(indexOf(application)));
  };
  hooks.analysis = [&](Application application, int row) {
    calls.push_back("A " + std::to_string(indexOf(application)) + " " + std::to_string(row));
  };
  hooks.repaint = [&] { calls.push_back("repaint"); };
  hooks.close = [&] { calls.push_back("close"); };
  // The hooks are set after the row has been selected, so the log holds just what the four calls
  // below cause.
  t.view.setHooks(hooks);
  t.view.showInductance();
  t.view.analyseSelectedRow();
  t.view.showDimensions();
  t.view.OnClose();
  // The two hooks take their arguments in opposite order: the graph gets row, then application,
  // and the analysis gets application, then row. The numbers 3 and 0 differ so that a swap would
  // show.
  const std::vector<std::string> expected = {"L 3 0", "A 0 3", "repaint", "close"};
  EXPECT_EQ(calls, expected);
}

TEST(DesignTableView, ButtonPlacement) {
  TableBench t;
  t.paint(metrics(1000, 723));
  EXPECT_EQ(t.last.printButtonTop, 723 - 100);
  // The close button is 37 pixels below the print button, and both are measured from the lower
  // edge, so they move with the window's height.
  EXPECT_EQ(t.last.closeButtonTop, 723 - 100 + 37);
}

// --- printing

constexpr int kPageWidth = 6600;  // landscape letter at 600 dpi
constexpr int kPageHeight = 5100;

TEST(DesignTableView, PrintsEveryRowOverLandscapePages) {
  TableBench t;
  const int accepted = t.toroidSearch();
  ASSERT_GT(accepted, 20);
  t.paint();
  // The selection is moved away from the top to show that the printout still begins at row 0 and
  // uses the position just for the frame.
  t.view.setScrollPosition(15);
  RecordingPrinter printer;
  ASSERT_TRUE(t.view.print(printer));
  EXPECT_EQ(printer.documentsStarted(), 1);
  EXPECT_EQ(printer.documentsFinished(), 1);
  // 29 rows to a page: (5100 − 5100 ÷ 12 − the rows' top at 1632) ÷ 102.
  const int rows = accepted + 1;
  const int perPage = 29;
  // Rounds up, so that a last page that is not full still counts: 41 rows give (41 + 28) / 29 = 2
  // pages. The end row is printed and counted too.
  EXPECT_EQ(printer.pages(), (rows + perPage - 1) / perPage);
  EXPECT_EQ(printer.orientation(), PageOrientation::Landscape);
  // The recorded canvas collects the drawing of all pages on one surface, which is why a text from
  // any page can be found on it and why repeated titles are counted further down.
  const RecordingCanvas& page = printer.page();
  ASSERT_EQ(page.width(), kPageWidth);

  const int leftMargin = kPageWidth / 22;  // 300
  const int topMargin = kPageHeight / 10;  // 510
  const int firstRowHeight = kPageHeight / 60;
  const int rowHeight = kPageHeight / 50;  // 102

  const CanvasOp* title = page.findText("KANDRIX VELQUOR");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->fontHeight, 18);  // 1.25 × 15
  // The title font is 18 pixels high, so each of its 15 characters is 9 wide, and the text is
  // centred over the whole page, not over the table.
  EXPECT_EQ(title->x, (kPageWidth - 15 * 9) / 2);
  EXPECT_EQ(title->y, topMargin - 3 * firstRowHeight);
  const CanvasOp* application = page.findText(t.bench.requirements.titleCaption());
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(application->fontHeight, kH);
  EXPECT_EQ(application->y, static_cast<int>(topMargin - 1.5 * firstRowHeight));
  const CanvasOp* caption = page.findText("ELECTRICAL PROPERTIES DATA");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->x, leftMargin);
  EXPECT_EQ(caption->y, topMargin);
  const CanvasOp* date = page.findText("Thu Dec 31 05:19:02 2026");
  ASSERT_NE(date, nullptr);
  // The width includes the line break that ends the date text, 25 characters and not 24, so the
  // date begins at 6600 - 600 - 175 = 5825.
  EXPECT_EQ(date->x, kPageWidth - 2 * leftMargin - 25 * 7);  // the untrimmed text's width

  // Requirement lines with the printer layout.
  const CanvasOp* first = page.findText(t.bench.table.requirementLines[0].label);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, leftMargin);
  EXPECT_EQ(first->y, static_cast<int>(topMargin + rowHeight * 1.5));

  // Headings from headerTop at the left margin; the rows from row 0, 29 to
  // the page, the selected row framed in the printer's pen on its page.
  const CanvasOp* head = page.findText("Core Part Number");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->y, kPageHeight / 4);
  // The rows start at 1275 + 306 + 51 = 1632: a quarter of the page, three heading rows and half a
  // row of space.
  const int top = kPageHeight / 4 + 3 * rowHeight + rowHeight / 2;
  for (int i = 0; i < perPage; ++i) EXPECT_FALSE(textsAt(page, top + i * rowHeight).empty()) << i;
  for (int r = 0; r < rows; ++r) {
    const std::string part = drawnPart(t.bench.table, r);
    if (part.empty()) continue;
    const CanvasOp* found = page.findText(part);
    ASSERT_NE(found, nullptr) << r;
  }
  std::vector<Line> frame;
  for (const Line& l : lines(page))
    if (l.y0 == l.y1 && l.x1 - l.x0 == static_cast<int>(0.9 * kPageWidth)) frame.push_back(l);
  ASSERT_EQ(frame.size(), 2u);
  // Row 15 is among the first 29 and so on the first page, where no rows of earlier pages have to
  // be taken off: 1632 + 1530 - 1 = 3161.
  EXPECT_EQ(frame[0].y0, top + 15 * rowHeight - 1);
  EXPECT_EQ(frame[1].y0, top + 16 * rowHeight - 1);
  EXPECT_EQ(frame[0].color, colors::kBlack);
  EXPECT_EQ(frame[0].x0, static_cast<int>(leftMargin + 0.1 * (0.9 * kPageWidth / 624) * 96));
  // Every page has the title block, the headings and its page number.
  if (printer.pages() > 1) {
    int titles = 0;
    int headings = 0;
    for (const CanvasOp& op : page.texts()) {
      titles += op.text == "KANDRIX VELQUOR";
      headings += op.text == "Core Part Number";
    }
    // Each count must equal the number of pages, which catches a page without a heading as well as
    // one that has it twice.
    EXPECT_EQ(titles, printer.pages());
    EXPECT_EQ(headings, printer.pages());
    EXPECT_NE(page.findText("Page 2 of " + std::to_string(printer.pages())), nullptr);
  }
}

TEST(DesignTableView, PrintedECoreViewSpansNinetyPercentOfThePage) {
  TableBench t;
  ASSERT_GT(t.ecoreSearch(), 0);
  t.view.showDimensions();
  t.paint();
  const float windowScale = t.view.layout().tableScale;
  RecordingPrinter printer;
  ASSERT_TRUE(t.view.print(printer));
  const RecordingCanvas& page = printer.page();
  EXPECT_NE(page.findText("CORE DIMENSION PROPERTIES DATA"), nullptr);
  EXPECT_NE(page.findText("Flange"), nullptr);
  // The page's scale shows in where its columns end; the window keeps its own.
  const double scale = 0.9 * kPageWidth / 768.0;  // 15 columns: 96 + 14 × 48
  // Printing works out a scale for the page, about 7.73 here, and must not leave it in the
  // window's layout, or clicks and the next paint would use the wrong columns.
  EXPECT_FLOAT_EQ(t.view.layout().tableScale, windowScale);
  const std::string flange(withoutLeadingBlanks(t.bench.table.cell(ECoreDimensions, 0, 14)));
  ASSERT_NE(flange[0], '\0');
  const int rowHeight = kPageHeight / 50;
  // Group row underlined: the column rows start 1.5 rows lower.
  const int top = kPageHeight / 4 + 3 * rowHeight + rowHeight / 2 + rowHeight / 2;
  bool found = false;
  for (const CanvasOp& op : textsAt(page, top))
    if (op.text == flange) {
      found = true;
      const int width = 7 * static_cast<int>(flange.size());
      // The last column ends at 300 + 5568.75 + 334.125 = 6202.875; from there the width of the
      // text and one character of 7 pixels are taken off.
      EXPECT_EQ(op.x,
                static_cast<int>(kPageWidth / 22 + scale * (96 + 13 * 48) + 0.9 * scale * 48 - width - 7));
    }
  EXPECT_TRUE(found);
}

// Everything of the view a paint or a printout could have touched.
struct ViewState {
  TableLayout layout;
  TableScrollBar scrollBar;
  TableView view;
  std::string caption;
  bool enabled;
  int sortColumn;
  bool sortDescending;
  std::vector<std::string> headings;
  std::vector<std::string> requirementLabels;
  std::string date;
  std::string firstCell;

  // Takes copies, not references, so that a later paint or printout cannot change the snapshot it
  // is compared with. Headings are read for the view on display, and the first cell stands for the
  // order of the rows.
  explicit ViewState(const DesignTableView& v)
      : layout(v.layout()),
        scrollBar(v.scrollBar()),
        view(v.view()),
        caption(v.caption()),
        enabled(v.enabled()),
        sortColumn(v.sortColumn()),
        sortDescending(v.sortDescending()),
        date(v.dateText()),
        firstCell(v.table().cell(v.view(), 0, 0)) {
    for (const HeaderRow& row : v.currentHeadings())
      for (const HeaderCell& cell : row) headings.push_back(cell.text);
    for (const RequirementLine& line : v.table().requirementLines) requirementLabels.emplace_back(line.label);
  }
};

// Compares field by field, so a failure names the one that changed, and the last argument tells in
// which case. A new field in the layout has to be added here, or a change to it goes unnoticed.
void expectSameState(const ViewState& a, const ViewState& b, const char* after) {
  const TableLayout& x = a.layout;
  const TableLayout& y = b.layout;
  EXPECT_EQ(x.columnCount, y.columnCount) << after;
  EXPECT_EQ(x.visibleRows, y.visibleRows) << after;
  EXPECT_EQ(x.rowCount, y.rowCount) << after;
  EXPECT_EQ(x.leftMargin, y.leftMargin) << after;
  EXPECT_EQ(x.valueOffset, y.valueOffset) << after;
  EXPECT_EQ(x.layoutWidth, y.layoutWidth) << after;
  EXPECT_EQ(x.topMargin, y.topMargin) << after;
  EXPECT_EQ(x.headerTop, y.headerTop) << after;
  EXPECT_EQ(x.rowHeight, y.rowHeight) << after;
  EXPECT_EQ(x.rowsLeft, y.rowsLeft) << after;
  EXPECT_EQ(x.tableWidth, y.tableWidth) << after;
  EXPECT_EQ(x.tableScale, y.tableScale) << after;
  EXPECT_EQ(a.scrollBar.position, b.scrollBar.position) << after;
  EXPECT_EQ(a.scrollBar.maximum, b.scrollBar.maximum) << after;
  EXPECT_EQ(a.view, b.view) << after;
  EXPECT_EQ(a.caption, b.caption) << after;
  EXPECT_EQ(a.enabled, b.enabled) << after;
  EXPECT_EQ(a.sortColumn, b.sortColumn) << after;
  EXPECT_EQ(a.sortDescending, b.sortDescending) << after;
  EXPECT_EQ(a.headings, b.headings) << after;
  EXPECT_EQ(a.requirementLabels, b.requirementLabels) << after;
  EXPECT_EQ(a.date, b.date) << after;
  EXPECT_EQ(a.firstCell, b.firstCell) << after;
}

TEST(DesignTableView, PaintingAndPrintingLeaveTheViewAsItWas) {
  struct Case {
    const char* name;
    bool ecore;
    bool dimensions;
    int sortColumn;  // -1: search order
    int selected;
  };
  const Case cases[] = {
      {"electrical", false, false, -1, 3},
      {"toroid dimensions, sorted", false, true, 2, 1},
      {"E-core dimensions", true, true, -1, 0},
  };
  for (const Case& c : cases) {
    TableBench t;
    ASSERT_GT(c.ecore ? t.ecoreSearch() : t.toroidSearch(), 0) << c.name;
    if (c.dimensions) t.view.showDimensions();
    if (c.sortColumn >= 0) t.view.sortByColumn(c.sortColumn);
    // The row is selected after sorting because a sort carries the selected design along to its
    // new place; chosen earlier, the number would no longer be the one in the table of cases.
    t.view.selectRow(c.selected);
    // A first requirement label too short to say what it is: the window and
    // the printout show a longer one, the search's lines keep theirs.
    std::strcpy(t.bench.table.requirementLines[0].label, "L:");

    const RecordingCanvas first = t.paint();
    // The snapshot is taken after the first paint, since the layout that goes with it may change
    // the view. From here on nothing may change.
    const ViewState laidOut(t.view);
    const TablePlacement placement = t.last;

    RecordingCanvas again(metrics().clientWidth, metrics().clientHeight);
    // Painting through a const reference compiles only while paint is a const method, and leaving
    // out the layout shows that one layout serves for repeated paints.
    const TablePlacement second = std::as_const(t.view).paint(again, metrics(), 25);
    expectSameState(laidOut, ViewState(t.view), c.name);
    EXPECT_EQ(second.firstRow, placement.firstRow) << c.name;
    EXPECT_EQ(second.drawnRows, placement.drawnRows) << c.name;
    EXPECT_EQ(second.columnLefts, placement.columnLefts) << c.name;
    // The sizes must agree before the loop, which uses one index for both lists and would
    // otherwise run past the shorter one.
    ASSERT_EQ(again.ops().size(), first.ops().size()) << c.name;
    for (std::size_t i = 0; i < first.ops().size(); ++i) EXPECT_EQ(again.ops()[i].text, first.ops()[i].text);

    RecordingPrinter printer;
    ASSERT_TRUE(t.view.print(printer)) << c.name;
    EXPECT_NE(printer.page().findText(kShortLabelReplacement), nullptr) << c.name;
    expectSameState(laidOut, ViewState(t.view), c.name);

    // Laying out again for the same window finds the same layout.
    t.paint();
    expectSameState(laidOut, ViewState(t.view), c.name);
    EXPECT_STREQ(t.bench.table.requirementLines[0].label, "L:") << c.name;
  }
}

TEST(DesignTableView, ScreenLooksTheSameAfterPrinting) {
  TableBench t;
  ASSERT_GT(t.toroidSearch(), 0);
  t.view.setScrollPosition(4);
  const RecordingCanvas before = t.paint();
  RecordingPrinter printer;
  ASSERT_TRUE(t.view.print(printer));
  // A rest of rows still to be printed would show here if the printout had paged through the
  // window's own layout.
  EXPECT_EQ(t.view.layout().rowsLeft, 0);  // the printout lays out a page of its own
  const RecordingCanvas after = t.paint();
  ASSERT_EQ(before.ops().size(), after.ops().size());
  for (std::size_t i = 0; i < before.ops().size(); ++i) {
    EXPECT_EQ(before.ops()[i].x, after.ops()[i].x) << i;
    EXPECT_EQ(before.ops()[i].y, after.ops()[i].y) << i;
    EXPECT_EQ(before.ops()[i].text, after.ops()[i].text) << i;
  }
  EXPECT_EQ(t.view.selectedRow(), 4);
}

// --- selection, sorting, copying

TEST(DesignTableView, KeysMoveTheSelectionButNeverToTheEndRow) {
  TableBench t;
  const int accepted = t.toroidSearch();
  ASSERT_GT(accepted, 25);
  // Ten rows are visible and a page moves by nine, so one row of the old page stays in sight: from
  // 0 to 9, and from 12 back to 3.
  t.paint(metrics(1000, kTenRowsHeight));  // 10 rows: a page is 9
  const int last = accepted - 1;
  struct Case {
    int from;
    TableKey key;
    int to;
  };
  const Case cases[] = {
      {0, TableKey::Down, 1},       {5, TableKey::Up, 4},
      {0, TableKey::Up, 0},         {0, TableKey::PageDown, 9},
      {12, TableKey::PageUp, 3},    {4, TableKey::PageUp, 0},
      {7, TableKey::Home, 0},       {7, TableKey::End, last},
      {last, TableKey::Down, last}, {last - 3, TableKey::PageDown, last},
  };
  for (const Case& c : cases) {
    // Each case starts from a row it sets itself, so the result does not depend on the case
    // before.
    t.view.selectRow(c.from);
    t.view.moveSelection(c.key);
    EXPECT_EQ(t.view.selectedRow(), c.to) << c.from << " " << static_cast<int>(c.key);
  }
  EXPECT_EQ(t.view.lastSelectableRow(), last);
}

TEST(DesignTableView, ANewSearchSelectsItsFirstRowAndIsDatedBySearchTime) {
  TableBench t;
  std::tm later = searchTime();
  later.tm_hour = 9;
  EXPECT_FALSE(t.view.noteSearch(later));  // no search yet: the creation date stays
  EXPECT_EQ(t.view.trimmedDateText(), "Thu Dec 31 05:19:02 2026");
  ASSERT_GT(t.toroidSearch(), 5);
  t.view.selectRow(4);
  t.view.sortByColumn(3);
  // The first call after a search takes over the given time and reports a new search. The call at
  // the end of this test, with no search in between, returns false and leaves date and selection
  // alone.
  EXPECT_TRUE(t.view.noteSearch(later));
  EXPECT_EQ(t.view.trimmedDateText(), "Thu Dec 31 09:19:02 2026");
  ASSERT_GT(t.toroidSearch(), 5);
  // Selection and sort order are away from their starting values at this point, so the checks
  // below show that noting the new search has reset both.
  t.view.selectRow(4);
  std::tm next = later;
  next.tm_min = 30;
  EXPECT_TRUE(t.view.noteSearch(next));
  EXPECT_EQ(t.view.selectedRow(), 0);
  EXPECT_EQ(t.view.sortColumn(), -1);
  EXPECT_EQ(t.view.trimmedDateText(), "Thu Dec 31 09:30:02 2026");
  EXPECT_FALSE(t.view.noteSearch(searchTime()));  // shown again: same search, same date
  EXPECT_EQ(t.view.trimmedDateText(), "Thu Dec 31 09:30:02 2026");
}

TEST(DesignTableView, SortingByAHeadingKeepsTheSelectedDesign) {
  TableBench t;
  const int accepted = t.toroidSearch();
  ASSERT_GT(accepted, 5);
  const std::string end = t.bench.table.cell(Electrical, accepted, 0);
  // Price 1, turns 3, core loss 9, copper loss 10, temperature rise 11.
  for (int column : {1, 3, 9, 10, 11}) {
    t.view.selectRow(2);
    // Copied into a string because cell returns a pointer to text that the sort moves, and the
    // name is needed again after two sorts.
    const std::string selected = t.bench.table.cell(Electrical, 2, 0);
    const float selectedTurns = t.bench.table.row(2).turns;
    for (bool descending : {false, true}) {
      // Sorting by a new column starts upward, and asking for the same column again turns it
      // round. The inner loop relies on this: its first pass is ascending and its second
      // descending.
      t.view.sortByColumn(column);
      EXPECT_EQ(t.view.sortColumn(), column);
      EXPECT_EQ(t.view.sortDescending(), descending);
      // Stops before the row at index accepted, which is the end row and takes no part in the
      // order.
      for (int r = 1; r < accepted; ++r) {
        const double before = std::strtod(t.bench.table.cell(Electrical, r - 1, column), nullptr);
        const double here = std::strtod(t.bench.table.cell(Electrical, r, column), nullptr);
        if (descending)
          EXPECT_GE(before, here) << column << " row " << r;
        else
          EXPECT_LE(before, here) << column << " row " << r;
      }
      // The selected design moved with its texts, and the end row stays last.
      EXPECT_EQ(t.bench.table.cell(Electrical, t.view.selectedRow(), 0), selected) << column;
      EXPECT_EQ(t.bench.table.row(t.view.selectedRow()).turns, selectedTurns) << column;
      EXPECT_EQ(t.bench.table.cell(Electrical, accepted, 0), end);
    }
  }
  // Design rows and their texts stay together.
  for (int r = 0; r < accepted; ++r)
    EXPECT_EQ(std::strtod(t.bench.table.cell(Electrical, r, 3), nullptr),
              static_cast<int>(t.bench.table.row(r).turns))
        << r;
  // The paint marks the sorted column.
  const RecordingCanvas canvas = t.paint();
  bool marked = false;
  // Blue is the color of the line that marks the sorted heading, as red is that of the selection.
  for (const Line& l : lines(canvas)) marked = marked || l.color == colors::kBlue;
  EXPECT_TRUE(marked);
}

TEST(DesignTableView, ClicksFindTheirRowAndHeading) {
  TableBench t;
  ASSERT_GT(t.toroidSearch(), 12);
  t.view.selectRow(12);
  t.paint(metrics(1000, kTenRowsHeight));
  const TablePlacement& p = t.last;
  EXPECT_EQ(p.rowsTop, 210 + 3 * kRowHeight + kRowHeight / 2);
  EXPECT_EQ(p.firstRow, 7);
  EXPECT_EQ(p.drawnRows, 10);
  // The click is turned into rows below rowsTop and added to the first row drawn: 65 pixels down
  // is three rows of 21 and a rest, so 7 + 3 = 10 in the next check.
  EXPECT_EQ(rowAt(p, p.rowsTop + 5), 7);
  EXPECT_EQ(rowAt(p, p.rowsTop + 3 * kRowHeight + 2), 10);
  EXPECT_EQ(rowAt(p, p.rowsTop + 10 * kRowHeight + 2), -1);  // below the rows drawn
  EXPECT_EQ(rowAt(p, p.headingsTop + 2), -1);
  // Twelve columns have thirteen edges; the last entry is the right end of the table, without
  // which a click beyond the final column could not be told from one in it.
  ASSERT_EQ(p.columnLefts.size(), 13u);
  EXPECT_NEAR(p.columnLefts[12], 920, 1);
  const int turnsX = (p.columnLefts[3] + p.columnLefts[4]) / 2;
  EXPECT_EQ(headingColumnAt(p, turnsX, p.headingsTop + 2), 3);
  EXPECT_EQ(headingColumnAt(p, turnsX, p.rowsTop + 2), -1);
  // The table ends at 920, so 950 is right of it and belongs to no column even at the height of
  // the headings.
  EXPECT_EQ(headingColumnAt(p, 950, p.headingsTop + 2), -1);
}

TEST(DesignTableView, CopiesAsTabSeparatedTextWithAHeadingLine) {
  TableBench t;
  EXPECT_EQ(t.view.tableText(), "");  // nothing to copy before a search
  const int accepted = t.toroidSearch();
  ASSERT_GT(accepted, 3);
  t.view.selectRow(3);
  const std::string row = t.view.selectedRowText();
  // The row's fields under their keys and units, as the CSV of a row has them.
  std::string heading;
  std::string cells;
  for (const DesignRowField& field : designRowFields()) {
    // The expected text is built from the same list of fields the CSV uses, so a field added to
    // that list is covered without a change here.
    heading += (heading.empty() ? "" : "\t") + designRowCsvHeading(field);
    cells += (cells.empty() ? "" : "\t") + designRowCsvCell(t.bench.table.row(3), field);
  }
  EXPECT_EQ(row, heading + "\n" + cells + "\n");
  EXPECT_EQ(row.rfind("partNumber\tmaterialName\t", 0), 0u);
  // Skips the heading and its line break, which leaves the line of values.
  const std::string line = row.substr(heading.size() + 1);
  // The first value equals the cell as the table holds it, without the mark the window adds to a
  // part number that falls short.
  EXPECT_EQ(line.substr(0, line.find('\t')), t.bench.table.cell(Electrical, 3, 0));
  EXPECT_NE(heading.find("\twireSize\twireGauge\t"), std::string::npos);  // the gauge as a number
  EXPECT_NE(heading.find("\tcopperLoss (W)\t"), std::string::npos);
  const std::string all = t.view.tableText();
  // One line break ends the heading and one each design, so the count is accepted + 1 with the end
  // row left out.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), accepted + 1);  // heading and rows, no end row
  EXPECT_EQ(all.find("END"), std::string::npos);

  t.view.showDimensions();
  t.view.refreshHeadings();
  const std::vector<std::string> dims = t.view.columnHeadings(ToroidDimensions);
  ASSERT_EQ(dims.size(), 12u);
  // The three heading lines of a column are joined with single blanks: Core, OD and in. become one
  // text. An empty line adds nothing, and the blank in front of AWG is not doubled.
  EXPECT_EQ(dims[1], "Core OD in.");
  EXPECT_EQ(dims[4], "Magnetic Ac sq cm");
  EXPECT_EQ(dims[7], "Wire AWG");
  EXPECT_EQ(dims[11], "Wound, Overall Height in.");
}

TEST(DesignTableView, RequirementLabelsAreNeverCut) {
  TableBench t;
  ASSERT_GT(t.toroidSearch(), 0);
  bool found = false;
  // The label is checked first in the table's line, where it is held in a character array, and
  // then on the canvas, so it must survive both the storing and the drawing. Its 33 characters
  // take 231 pixels at full size, within the 300 before the end of the value.
  for (const RequirementLine& line : t.bench.table.requirementLines)
    found = found || std::string(line.label) == "Switch Mode Inductor OFF Voltage:";
  EXPECT_TRUE(found);
  const RecordingCanvas canvas = t.paint();
  EXPECT_NE(canvas.findText("Switch Mode Inductor OFF Voltage:"), nullptr);
}

}  // namespace
}  // namespace velquor
