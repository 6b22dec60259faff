// SPDX-License-Identifier: MIT
// "PRINT GRAPH": the graph on one landscape page with its frame, caption,
// axis labels and the date of printing.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "display/graph_state.h"
#include "util/local_time.h"

namespace velquor {

// Points of the smallest printed text (axis values, labels, date).
inline constexpr int kMinPrintedPoints = 8;

class Printer;

// Gives the local date and time for the printed page; tests pass a fixed one.
// The page shows it as ctimeLine writes it ("Thu Dec 31 04:40:51 2026").
using GraphClock = std::function<std::tm()>;

// The y label split at its first two line breaks. Without a break, line2 is
// the whole text; line1 is dropped when the first break comes before the
// third character.
struct PrintedYLabel {
  std::string line1;
  std::string line2;
  std::string line3;
};
PrintedYLabel splitPrintedYLabel(std::string_view text);

// Prints the graph and finishes the document; hides "PRINT GRAPH" until the
// next paint of the window. False when the printer could not start or
// finish the document.
bool printGraph(GraphState& graph, Printer& printer, const GraphClock& clock = localTimeNow);

}  // namespace velquor
