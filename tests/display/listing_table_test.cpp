// SPDX-License-Identifier: MIT
#include "display/listing_table.h"

#include <gtest/gtest.h>

#include "toolkit/recording_canvas.h"
#include "util/cformat.h"

namespace velquor {
namespace {

// Checks the three forms of a listing: tab-separated text, text aligned in columns and printed
// pages. tableOf numbers its rows row000, row001 and so on, so each name is unique and can be
// counted in the output. The text forms are compared exactly, and the printed form is read back
// from a RecordingPrinter.
ListingTable tableOf(int rows) {
  ListingTable table;
  table.title = "Test listing";
  table.preamble = {"one line above"};
  table.headings = {"Name", "Value\nunit"};
  table.numeric = {false, true};
  for (int r = 0; r < rows; ++r) table.rows.push_back({cformat("row%03d", r), cformat("%d.5", r)});
  return table;
}

TEST(ListingTable, TabTextHasOneLinePerRowAndBlanksForHeadingBreaks) {
  const std::string text = listingTabText(tableOf(2));
  EXPECT_EQ(text, "Name\tValue unit\nrow000\t0.5\nrow001\t1.5\n");
}

TEST(ListingTable, AlignedTextRightAlignsNumbers) {
  ListingTable table = tableOf(0);
  // The longest cells, bbbbbb and 100.25, make both columns 6 wide with two spaces between, so
  // every full line has 14 characters.
  table.rows = {{"a", "1.5"}, {"bbbbbb", "100.25"}};
  EXPECT_EQ(listingAlignedText(table),
            "Name     Value\n"
            "          unit\n"
            "a          1.5\n"
            "bbbbbb  100.25\n");
}

TEST(ListingTable, EveryRowIsPrintedOnceOverAsManyPagesAsItNeeds) {
  for (int rows : {0, 5, 400}) {
    RecordingPrinter printer;
    std::string error;
    ASSERT_TRUE(printListing(printer, tableOf(rows), PageOrientation::Landscape, error)) << error;
    EXPECT_EQ(printer.orientation(), PageOrientation::Landscape);
    const int pages = printer.pages();
    // An empty table still takes one page, and 400 rows must take more than one.
    EXPECT_EQ(pages == 1, rows <= 5) << rows;
    for (int r = 0; r < rows; ++r) {
      int found = 0;
      for (const CanvasOp& op : printer.page().texts()) found += op.text == cformat("row%03d", r) ? 1 : 0;
      EXPECT_EQ(found, 1) << r;
    }
    EXPECT_NE(printer.page().findText(cformat("Page %d of %d", pages, pages)), nullptr);
    // The headings repeat on every page.
    int headings = 0;
    for (const CanvasOp& op : printer.page().texts()) headings += op.text == "Name" ? 1 : 0;
    EXPECT_EQ(headings, pages);
  }
}

}  // namespace
}  // namespace velquor
