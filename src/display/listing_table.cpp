// SPDX-License-Identifier: MIT
#include "display/listing_table.h"

#include <algorithm>

#include "toolkit/canvas.h"
#include "util/cformat.h"

namespace velquor {
namespace {

// Turns a table of strings into tab-separated text, space-padded text or printed pages. The padded
// and printed forms both split the headings into equally many lines first. Printing then fits the
// columns, because the font chosen there gives the row height, which in turn gives the rows per
// page and the page count that each foot line shows. That font has to stay selected until the last
// cell is drawn, since right-aligned cells are measured again as they are written.
std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// A tab or line break left inside a cell would start a new cell or row when the text is split
// again, shifting the values after it.
std::string cleanCell(std::string text) {
  std::replace(text.begin(), text.end(), '\t', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

bool isNumeric(const ListingTable& table, std::size_t column) {
  return column < table.numeric.size() && table.numeric[column];
}

// Heading lines: every heading split at its line breaks, padded to the most lines.
std::vector<std::vector<std::string>> headingLines(const ListingTable& table) {
  std::vector<std::vector<std::string>> lines;
  std::size_t most = 0;
  for (const std::string& heading : table.headings) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = heading.find('\n', start);
      parts.push_back(heading.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    most = std::max(most, parts.size());
    lines.push_back(std::move(parts));
  }
  // Equal lengths let callers take the line count from the first heading and index any column with
  // it unchecked. "Core\nLoss" beside "Turns" becomes {"Core", "Loss"} and {"Turns", ""}.
  for (auto& parts : lines) parts.resize(most);
  return lines;
}

// Layout of one printed page: row height and the rows on the first and on later pages.
struct PageLayout {
  int margin = 0;
  int rowHeight = 1;
  int firstRows = 1;
  int laterRows = 1;
};

PageLayout pageLayout(int pageHeight, int rowHeight, int headingRows, int preambleLines) {
  PageLayout layout;
  // At least one pixel, because the usable height is divided by it.
  layout.rowHeight = std::max(1, rowHeight);
  layout.margin = pageHeight / 20;
  const int usable = pageHeight - 2 * layout.margin;
  // The foot line and the headings (with a gap) take their rows on every page.
  const int perPage = usable / layout.rowHeight - headingRows - 2;
  // The first page also holds the title (two rows) and the preamble.
  layout.laterRows = std::max(1, perPage);
  // The last 1 is the blank row that printTitle leaves before the headings. A height of 3000, rows
  // of 50, two heading lines and three preamble lines give a margin of 150, 54 rows in all, 50 on
  // later pages and 44 on the first. The minimum of one row makes every page advance, even when
  // the page is too short for it.
  layout.firstRows = std::max(1, perPage - 2 - preambleLines - 1);
  return layout;
}

int pagesFor(int rows, const PageLayout& layout) {
  if (rows <= layout.firstRows) return 1;
  // The rest is divided rounding up: 100 rows with 44 on the first page and 50 on later ones leave
  // 56, so 1 + 105 / 50 = 3 pages.
  const int rest = rows - layout.firstRows;
  return 1 + (rest + layout.laterRows - 1) / layout.laterRows;
}

}  // namespace

std::string listingTabText(const ListingTable& table) {
  std::string text;
  for (std::size_t c = 0; c < table.headings.size(); ++c) {
    if (c > 0) text += '\t';
    text += cleanCell(oneLine(table.headings[c]));
  }
  text += '\n';
  for (const auto& row : table.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) text += '\t';
      text += cleanCell(row[c]);
    }
    text += '\n';
  }
  return text;
}

// The headings fix the number of columns: cells beyond them are dropped, and a short row is filled
// with empty cells.
std::string listingAlignedText(const ListingTable& table) {
  const std::size_t columns = table.headings.size();
  const auto headings = headingLines(table);
  std::vector<std::size_t> widths(columns, 0);
  for (std::size_t c = 0; c < columns; ++c)
    for (const std::string& part : headings[c]) widths[c] = std::max(widths[c], part.size());
  for (const auto& row : table.rows)
    for (std::size_t c = 0; c < columns && c < row.size(); ++c)
      widths[c] = std::max(widths[c], row[c].size());
  auto line = [&](auto cellOf) {
    std::string out;
    for (std::size_t c = 0; c < columns; ++c) {
      const std::string cell = cellOf(c);
      // The sizes are unsigned, so the minimum keeps the subtraction from wrapping around.
      const std::string pad(widths[c] - std::min(widths[c], cell.size()), ' ');
      if (c > 0) out += "  ";
      // Blanks go before a number so that its last digit meets the column's edge: "42" in a width
      // of 5 gets three in front. Blanks at the end of the line are trimmed afterwards.
      out += isNumeric(table, c) ? pad + cell : cell + pad;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out + '\n';
  };
  std::string text;
  const std::size_t headingRows = headings.empty() ? 0 : headings.front().size();
  for (std::size_t r = 0; r < headingRows; ++r) text += line([&](std::size_t c) { return headings[c][r]; });
  for (const auto& row : table.rows)
    text += line([&](std::size_t c) { return c < row.size() ? row[c] : std::string(); });
  return text;
}

// Reckons with two heading lines, so it agrees with printListing for tables whose headings run to
// two lines.
int listingPageCount(int rows, int pageHeight, int rowHeight, int preambleLines) {
  return pagesFor(rows, pageLayout(pageHeight, rowHeight, 2, preambleLines));
}

namespace {

using HeadingLines = std::vector<std::vector<std::string>>;

// Where the printed columns stand: each one's width and left edge.
struct ListingColumns {
  std::vector<int> widths;
  std::vector<int> x;

  // Numbers stand against their column's right edge.
  int cellX(Canvas& canvas, const ListingTable& table, std::size_t c, const std::string& text) const {
    // The text is measured in the current font, which must be the one the widths were measured in.
    return isNumeric(table, c) ? x[c] + widths[c] - canvas.textWidth(text) : x[c];
  }
};

// One font for the whole table, small enough that the widest line fits
// the page width; the room left over is shared out as gaps between the
// columns.
ListingColumns fitColumns(Canvas& canvas, const ListingTable& table, const HeadingLines& headings, int left,
                          int tableWidth) {
  const std::size_t columns = table.headings.size();
  canvas.setFontSize(9);
  ListingColumns fitted{std::vector<int>(columns, 0), std::vector<int>(columns, left)};
  std::vector<int>& widths = fitted.widths;
  auto measure = [&] {
    // Widths only grow while measuring, so those of the previous, larger font have to be cleared
    // first.
    std::fill(widths.begin(), widths.end(), 0);
    for (std::size_t c = 0; c < columns; ++c) {
      for (const std::string& part : headings[c]) widths[c] = std::max(widths[c], canvas.textWidth(part));
      for (const auto& row : table.rows)
        if (c < row.size()) widths[c] = std::max(widths[c], canvas.textWidth(row[c]));
    }
    int sum = 0;
    for (int w : widths) sum += w;
    return sum;
  };
  const int gap = canvas.textWidth("  ");
  int sum = measure();
  // Tries 8 down to 4 points until the columns and one gap each fit. The gap stays as measured at
  // 9 points. At 4 points the search ends even if the table is still too wide; the columns then
  // stand without a gap when no room is spare.
  for (int points = 8; points >= 4 && sum + gap * static_cast<int>(columns) > tableWidth; --points) {
    canvas.setFontSize(points);
    sum = measure();
  }
  const int spare = std::max(0, tableWidth - sum);
  // The cap keeps a narrow table together instead of spreading it over the page: with 300 pixels
  // spare, four columns and a gap of 10, each space would be 100 but becomes 40. A single column
  // has no space to share, which also avoids dividing by zero.
  const int columnGap = columns > 1 ? std::min(spare / static_cast<int>(columns - 1), 4 * gap) : 0;
  for (std::size_t c = 1; c < columns; ++c) fitted.x[c] = fitted.x[c - 1] + widths[c - 1] + columnGap;
  return fitted;
}

// The first page's title, larger and centred, and the preamble lines; the
// height where the headings start.
int printTitle(Canvas& canvas, const ListingTable& table, int pageWidth, int left, int y,
               const PageLayout& layout) {
  const int h = canvas.fontHeight();
  canvas.setFontHeight(h * 5 / 4);
  canvas.textOut((pageWidth - canvas.textWidth(table.title)) / 2, y, table.title);
  // Back to the fitted height, or the cells would no longer match the measured column widths.
  canvas.setFontHeight(h);
  y += 2 * layout.rowHeight;
  for (const std::string& line : table.preamble) {
    canvas.textOut(left, y, line);
    y += layout.rowHeight;
  }
  // The title's two rows, the preamble and this blank row are what pageLayout takes off the first
  // page.
  return y + layout.rowHeight;
}

// The heading lines over a rule; the height where the rows start.
int printHeadings(Canvas& canvas, const ListingTable& table, const HeadingLines& headings,
                  const ListingColumns& columns, int left, int y, const PageLayout& layout) {
  const int headingRows = headings.empty() ? 0 : static_cast<int>(headings.front().size());
  for (int r = 0; r < headingRows; ++r) {
    for (std::size_t c = 0; c < columns.x.size(); ++c) {
      const std::string& part = headings[c][static_cast<std::size_t>(r)];
      canvas.textOut(columns.cellX(canvas, table, c, part), y, part);
    }
    y += layout.rowHeight;
  }
  canvas.moveTo(left, y);
  // The rule ends at the right edge of the last column, which can lie short of the page margin.
  canvas.lineTo(columns.x.empty() ? left : columns.x.back() + columns.widths.back(), y);
  return y + layout.rowHeight / 4;
}

}  // namespace

bool printListing(Printer& printer, const ListingTable& table, PageOrientation orientation,
                  std::string& error) {
  if (!printer.beginDocument(orientation, table.title)) {
    error = printer.errorText();
    return false;
  }
  Canvas& canvas = printer.canvas();
  const int P = printer.pageWidth();
  const int Q = printer.pageHeight();
  const HeadingLines headings = headingLines(table);
  const int headingRows = headings.empty() ? 0 : static_cast<int>(headings.front().size());
  canvas.setFontColor(colors::kBlack);
  canvas.setPenColor(colors::kBlack);
  const int left = P / 20;
  // Must come before the row height is read, because it leaves the canvas in the font it settled
  // on.
  const ListingColumns columns = fitColumns(canvas, table, headings, left, P - 2 * left);

  const int rowHeight = canvas.fontHeight() * 5 / 4;
  const PageLayout layout = pageLayout(Q, rowHeight, headingRows, static_cast<int>(table.preamble.size()));
  const int total = static_cast<int>(table.rows.size());
  const int pages = pagesFor(total, layout);

  int next = 0;
  for (int page = 1; page <= pages; ++page) {
    // The first page comes with the document, so only later ones are asked for. On failure the
    // document is still ended, and that result is not checked because the error is already set.
    if (page > 1 && !printer.newPage()) {
      error = "The printer could not start page " + std::to_string(page) + ".";
      printer.endDocument();
      return false;
    }
    int y = layout.margin;
    if (page == 1) y = printTitle(canvas, table, P, left, y, layout);
    y = printHeadings(canvas, table, headings, columns, left, y, layout);
    const int take = page == 1 ? layout.firstRows : layout.laterRows;
    // The row index carries over from page to page, so each page resumes where the last one
    // stopped. An empty table skips this loop but still gets its title, headings and foot.
    for (int k = 0; k < take && next < total; ++k, ++next) {
      const auto& row = table.rows[static_cast<std::size_t>(next)];
      for (std::size_t c = 0; c < columns.x.size() && c < row.size(); ++c)
        canvas.textOut(columns.cellX(canvas, table, c, row[c]), y, row[c]);
      y += layout.rowHeight;
    }
    const std::string foot = cformat("Page %d of %d", page, pages);
    canvas.textOut((P - canvas.textWidth(foot)) / 2, Q - layout.margin, foot);
  }
  if (!printer.endDocument()) {
    error = printer.errorText();
    return false;
  }
  return true;
}

}  // namespace velquor
