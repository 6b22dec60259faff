// SPDX-License-Identifier: MIT
#include "display/graph_print.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/graph_layout.h"
#include "display/graph_paint.h"
#include "toolkit/canvas.h"
#include "toolkit/printer.h"
#include "util/cformat.h"
#include "util/local_time.h"

namespace velquor {

namespace {

std::string withoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return std::string(line);
}

// The width the page's pen is set to after the frame; every line the window
// draws one pixel wide is printed this wide, so that the grid and the curves
// show at the printer's resolution.
constexpr int kPrintedLineWidth = 4;

void printFrame(const GraphState& graph, Canvas& canvas, int pageWidth, int pageHeight) {
  const int x1 = static_cast<int>(std::floor(0.1 * pageWidth + 0.5));
  const int x2 = axisEndX(graph);
  const int y1 = 19 * pageHeight / 20 - pageHeight / 8;
  const int y2 = pageHeight / 8;
  canvas.setPenColor(colors::kBlack);
  canvas.setPenWidth(16);
  canvas.moveTo(x1, y1);
  canvas.lineTo(x2, y1);
  canvas.lineTo(x2, y2);
  canvas.lineTo(x1, y2);
  canvas.lineTo(x1, y1);
  canvas.setPenWidth(kPrintedLineWidth);
}

// The height of an 8 point font on the canvas: no printed text is smaller.
int smallestPrintedHeight(Canvas& canvas) {
  const int height = canvas.fontHeight();
  canvas.setFontSize(kMinPrintedPoints);
  const int smallest = canvas.fontHeight();
  canvas.setFontHeight(height);
  return smallest;
}

// `valuesLeft` is the left edge of the y axis values; a label too wide for
// the room left of them is printed in a smaller font rather than over them,
// but never below 8 points.
void printYLabel(const GraphState& graph, Canvas& canvas, int pageWidth, int pageHeight, int valuesLeft) {
  const PrintedYLabel label = splitPrintedYLabel(graph.yLabel);
  const int room = valuesLeft - canvas.textWidth(" ") - pageWidth / 36;
  int widest = 0;
  for (const std::string* line : {&label.line1, &label.line2, &label.line3})
    widest = std::max(widest, canvas.textWidth(*line));
  if (widest > room && room > 0)
    canvas.setFontHeight(
        std::max(smallestPrintedHeight(canvas),
                 static_cast<int>(static_cast<long long>(canvas.fontHeight()) * room / widest)));
  const int h = canvas.fontHeight();
  int t = pageHeight / 2 + h;
  if (!label.line2.empty()) t += h / 2;
  if (!label.line3.empty()) t += h;
  // The rows the lines take: line 1 at t, line 2 one row above, line 3 two
  // above. The lines fill those rows top down in reading order, so that
  // "Percent / Initial / Perm" reads as it does on the screen.
  std::vector<int> rows;
  std::vector<const std::string*> lines;
  if (!label.line3.empty()) rows.push_back(t - 2 * h);
  if (!label.line2.empty()) rows.push_back(t - h);
  if (!label.line1.empty()) rows.push_back(t);
  for (const std::string* line : {&label.line1, &label.line2, &label.line3})
    if (!line->empty()) lines.push_back(line);
  for (std::size_t i = 0; i < rows.size(); ++i) canvas.textOut(pageWidth / 36, rows[i], *lines[i]);
}

}  // namespace

PrintedYLabel splitPrintedYLabel(std::string_view text) {
  PrintedYLabel label;
  const std::size_t first = text.find('\n');
  if (first == std::string_view::npos) {
    label.line2 = withoutCarriageReturn(text);
    return label;
  }
  if (first >= 2) label.line1 = withoutCarriageReturn(text.substr(0, first));
  const std::string_view rest = text.substr(first + 1);
  const std::size_t second = rest.find('\n');
  label.line2 = withoutCarriageReturn(rest.substr(0, second));
  if (second != std::string_view::npos) label.line3 = withoutCarriageReturn(rest.substr(second + 1));
  return label;
}

bool printGraph(GraphState& graph, Printer& printer, const GraphClock& clock) {
  // A design's graph names its part in the document's name (a material
  // graph's caption names its family already).
  std::string title = graph.caption;
  if (!graph.subject.empty() && title.find(graph.subject) == std::string::npos) title += "  " + graph.subject;
  if (!printer.beginDocument(PageOrientation::Landscape, title)) return false;
  Canvas& canvas = printer.canvas();
  const int pageWidth = printer.pageWidth();
  const int pageHeight = printer.pageHeight();
  layoutForPrinter(graph, pageWidth, pageHeight);
  printFrame(graph, canvas, pageWidth, pageHeight);

  // The window's font at the printer's resolution, half as large again.
  canvas.setFontSize(graph.fontSize);
  canvas.setFontHeight(static_cast<int>(1.5 * canvas.fontHeight()));
  canvas.setFontColor(colors::kBlack);
  const int captionWidth = canvas.textWidth(graph.caption);
  canvas.textOut((pageWidth - captionWidth) / 2, pageHeight / 10 - canvas.textHeight(graph.caption) / 2,
                 graph.caption);
  const int xLabelWidth = canvas.textWidth(graph.xLabel);
  canvas.textOut((pageWidth - xLabelWidth) / 2, static_cast<int>(0.9 * pageHeight), graph.xLabel);
  const int labelFontHeight = canvas.fontHeight();

  canvas.setFontHeight(std::max(smallestPrintedHeight(canvas), static_cast<int>(0.7 * labelFontHeight)));
  const std::string date = ctimeLine(clock ? clock() : localTimeNow());
  canvas.textOut(pageWidth - 3 * pageWidth / 36 - canvas.textWidth(date),
                 static_cast<int>(0.95 * pageHeight + pageHeight / 60), date);

  graph.printButtonVisible = false;
  // The graph in the date's font; the y label after it, when the room left
  // of the axis values is known.
  const int valuesLeft = drawGraphContent(graph, canvas, kPrintedLineWidth);
  canvas.setFontColor(colors::kBlack);
  canvas.setFontHeight(labelFontHeight);
  printYLabel(graph, canvas, pageWidth, pageHeight, valuesLeft);
  return printer.endDocument();
}

}  // namespace velquor
