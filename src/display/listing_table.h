// SPDX-License-Identifier: MIT
// A plain table of texts (a title, lines above the table, a heading per
// column and rows of cells) as the reference windows and the printed design
// table show it: copied as tab-separated text, written as aligned text, and
// printed over as many pages as its rows need.
#pragma once

#include <string>
#include <vector>

#include "toolkit/printer.h"

namespace velquor {

struct ListingTable {
  std::string title;
  std::vector<std::string> preamble;  // lines printed under the title
  std::vector<std::string> headings;  // one per column; "\n" splits a heading over two lines
  std::vector<std::vector<std::string>> rows;
  // Columns whose cells are right-aligned (numbers); the rest are left-aligned.
  std::vector<bool> numeric;
};

// Headings and rows separated by tabs and line ends, for the clipboard (a
// spreadsheet pastes one cell per value). A heading's line break becomes a blank.
std::string listingTabText(const ListingTable& table);

// The table as aligned text lines, each column as wide as its widest cell.
std::string listingAlignedText(const ListingTable& table);

// Prints the table on `printer`: the title and preamble on the first page,
// the headings on every page, as many rows per page as fit, and
// "Page n of m" at the foot of each. A table without rows prints one page.
// False, with `error` set, when the printer could not start, take another
// page or finish.
bool printListing(Printer& printer, const ListingTable& table, PageOrientation orientation,
                  std::string& error);

// How many pages printListing uses for `rows` rows on a page of `pageHeight`
// pixels with a row height of `rowHeight`.
int listingPageCount(int rows, int pageHeight, int rowHeight, int preambleLines);

}  // namespace velquor
