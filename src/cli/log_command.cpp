// SPDX-License-Identifier: MIT
// `velquor log FILE`: a saved log file printed as the design table it holds,
// or as CSV or JSON; the file is checked as "Open Logfile" checks it.
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/design_table_headings.h"
#include "cli/standard_streams.h"
#include "display/listing_table.h"
#include "files/design_log.h"
#include "files/text_file_reading.h"
#include "util/fixed_text.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

// Prints a saved log as a table, CSV or JSON. runLog reads the log from standard input or from a
// named file into one DesignLogReading, so both sources share the same failure message and the
// same output code. CSV and JSON are handed over whole to their writers; the text form prints a
// summary, the requirement lines and then one view of the rows, lined up by a ListingTable.
// installLogCommand connects the options to runLog and stores its exit status in the context.
struct LogOptions {
  std::string file;
  std::string format = "text";
  std::string view = "electrical";
};

// Removes spaces at both ends, but not tabs: "  12.5 " has its first other character at 2 and its
// last at 5, so 4 characters are kept.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  // A blank text has to leave here, since substr throws when its start is npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int runLog(const LogOptions& options, CommandContext& context) {
  DesignLogReading reading;
  if (isStandardStream(options.file)) {
    const TextFileReading text = readStandardInput();
    if (text.ok) {
      reading = parseDesignLog(text.text);
    } else {
      // Copies the problem and its line so that the test below reports it like a file's. ok is not
      // set here, so a new DesignLogReading must start out as not ok.
      reading.problem = text.problem;
      reading.line = text.badLine;
    }
  } else {
    reading = readDesignLog(options.file);
  }
  if (!reading.ok) {
    const std::string name = isStandardStream(options.file) ? kStandardInputName : options.file;
    context.err << "velquor log: " << fileProblemText(name, reading.line, reading.problem) << '\n';
    return kExitFailed;
  }
  const DesignLog& log = reading.log;
  // CSV and JSON return before the view is chosen, so --view has no effect on them.
  if (options.format == "csv") {
    context.out << designLogCsv(log);
    return kExitOk;
  }
  if (options.format == "json") {
    context.out << designLogJson(log);
    return kExitOk;
  }
  // "dimensions" stands for two views; the core shape stored in the log picks which one.
  TableView view = TableView::Electrical;
  if (options.view == "dimensions")
    view = log.result.shape == CoreShape::ECore ? TableView::ECoreDimensions : TableView::ToroidDimensions;
  // Must not exceed the number of titles designTableHeadings gives for the view, because the
  // assign below copies this many and a larger count would read past the end.
  const int columns = view == TableView::ECoreDimensions ? 15 : 12;
  std::string summary;
  requirementSummary(log.requirement.application, log.requirement, summary);
  // A file's texts reach the terminal escaped, as in a message.
  context.out << "Saved " << shownText(log.saved) << (log.condensed ? ", the selected row only" : "") << '\n'
              << summary;
  for (const RequirementLine& line : log.requirementLines) {
    // An empty label marks a line with nothing to print.
    if (line.label[0] == '\0') continue;
    context.out << shownText(fieldText(line.label)) << ' ' << shownText(trimmed(line.value)) << ' '
                << shownText(fieldText(line.units)) << '\n';
  }
  context.out << '\n';
  ListingTable table;
  const auto headings = designTableHeadings(view, log.result.application);
  table.headings.assign(headings.begin(), headings.begin() + columns);
  table.numeric.assign(static_cast<std::size_t>(columns), true);
  // Column 0 holds the part number, which is text; the other columns are marked numeric.
  table.numeric[0] = false;
  for (const LoggedRow& row : log.rows) {
    std::vector<std::string> cells;
    // The view's enumerator value is the first index into the row's texts and the column the
    // second, so cells and headings stay in step only while both use the same column order.
    for (int c = 0; c < columns; ++c)
      cells.push_back(
          shownText(trimmed(row.texts[static_cast<std::size_t>(view)][static_cast<std::size_t>(c)])));
    table.rows.push_back(std::move(cells));
  }
  context.out << listingAlignedText(table);
  return kExitOk;
}

}  // namespace

void installLogCommand(CLI::App& app, CommandContext& context) {
  // The callback's copy of this pointer keeps the options alive until the command line is parsed,
  // after this function has returned.
  auto options = std::make_shared<LogOptions>();
  CLI::App* command =
      app.add_subcommand("log", "Print a saved log file as its design table, or as CSV or JSON");
  command
      ->add_option("FILE", options->file,
                   "A log file written by Save as Logfile or design --save-log (- reads standard input)")
      ->required();
  command->add_option("--format", options->format, "Output format")
      ->check(CLI::IsMember({"text", "csv", "json"}));
  command->add_option("--view", options->view, "electrical or dimensions")
      ->check(CLI::IsMember({"electrical", "dimensions"}));
  command->callback([options, &context] { context.exitStatus = runLog(*options, context); });
}

}  // namespace velquor
