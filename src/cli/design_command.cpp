// SPDX-License-Identifier: MIT
// `velquor design`: a requirement typed as on the requirements screen,
// validated by the same OK action, then the automatic design and its table.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/design_batch_command.h"
#include "cli/design_options.h"
#include "cli/design_row_csv.h"
#include "cli/design_table_headings.h"
#include "cli/json_values.h"
#include "cli/number_option.h"
#include "cli/standard_streams.h"
#include "cli/table_text.h"
#include "design/params_log.h"
#include "display/achieved_line.h"
#include "display/design_row_fields.h"
#include "display/design_table_view.h"
#include "exchange/mas_analysis.h"
#include "files/design_log.h"
#include "files/json_text.h"
#include "forms/analysis_form.h"
#include "forms/analysis_mas.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "toolkit/printer.h"
#include "util/cformat.h"
#include "util/local_time.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

// The table's options beside the requirement.
struct TableOptions {
  std::string view = "electrical";
  std::string format;                  // text unless given
  std::optional<int> row;              // the kept row a MAS document describes, 1 for the first
  std::optional<std::string> saveLog;  // a log file to write, JSON or CSV by its name
  std::optional<std::string> print;    // a PDF file of the printed design table
};

int usage(CommandContext& context, const std::string& text) {
  context.err << "velquor design: " << shownText(text, kShownLineLength) << '\n';
  return kExitUsage;
}

// The output options as checked.
struct CheckedTable {
  std::string viewName;   // "electrical" or "dimensions"
  std::string format;     // text, csv, json or mas
  bool logOut = false;    // the log takes the table's place on standard output
  bool printOut = false;  // the printout does
};

// The exit status when the output options are refused, -1 when they hold.
int checkTableOptions(const TableOptions& tableOptions, CommandContext& context, CheckedTable& checked) {
  checked.viewName = loweredOption(tableOptions.view);
  if (checked.viewName != "electrical" && checked.viewName != "dimensions")
    return usage(context, "unknown view " + shownText(tableOptions.view));
  const std::string& format = checked.format =
      tableOptions.format.empty() ? "text" : loweredOption(tableOptions.format);
  if (format != "text" && format != "csv" && format != "json" && format != "mas")
    return usage(context, "unknown format " + shownText(tableOptions.format));
  if (format == "csv" && checked.viewName != "electrical")
    return usage(context, "--view chooses the columns of the text table; CSV carries every field");
  if (format == "mas" && !tableOptions.row)
    return usage(context, "--format mas needs --row N, the design to write");
  if (format != "mas" && tableOptions.row) return usage(context, "--row chooses the design of --format mas");
  if (tableOptions.row && *tableOptions.row < 1) return usage(context, "--row counts from 1");
  // A log or printout written to standard output takes the table's place there.
  checked.logOut = tableOptions.saveLog && isStandardStream(*tableOptions.saveLog);
  checked.printOut = tableOptions.print && isStandardStream(*tableOptions.print);
  if (checked.logOut && checked.printOut)
    return usage(context, "only one of --save-log and --print can write to standard output (-)");
  if ((checked.logOut || checked.printOut) && !tableOptions.format.empty())
    return usage(context, std::string(checked.logOut ? "--save-log -" : "--print -") +
                              " writes to standard output in place of the table; leave out --format");
  return -1;
}

bool writeLog(const std::string& name, bool toOut, Workbench& bench, CommandContext& context) {
  // No window showed the table: its date is the time of this search.
  if (bench.table.shown.date.empty()) bench.table.shown.date = ctimeText(localTimeNow());
  const DesignLog log = captureDesignLog(bench.table, bench.params, bench.requirements.accepted(),
                                         logDateText(std::time(nullptr)));
  std::string error;
  if (toOut) {
    // As a log file without a name that ends in .csv: JSON.
    context.out << designLogJson(log);
  } else if (!writeDesignLog(log, name, error)) {
    context.err << "velquor design: " << error << '\n';
    return false;
  }
  return true;
}

bool writePrintout(const std::string& name, const std::string& viewName, Workbench& bench,
                   CommandContext& context) {
  const OutputTarget target(name, ".pdf");
  if (target.path().empty()) {
    context.err << "velquor design: cannot write " << target.shownName() << ": " << target.problem() << '\n';
    return false;
  }
  std::unique_ptr<Printer> printer = context.pdfPrinter ? context.pdfPrinter(target.path()) : nullptr;
  DesignTableView printed(bench.table, bench.params, localTimeNow());
  printed.setApplication(bench.requirements.application(), bench.requirements.titleCaption());
  if (viewName == "dimensions") printed.showDimensions();
  std::string error;
  if (printer && printed.print(*printer) && target.finish(context.out, error)) return true;
  context.err << "velquor design: cannot write " << target.shownName()
              << (!printer         ? std::string(": PDF output needs the desktop build")
                  : !error.empty() ? ": " + error
                                   : ": " + printer->errorText())
              << '\n';
  return false;
}

// The MAS document of kept row `row` (from 1), with the analysis the
// analysis screen makes of it from the table.
int writeMasRow(int row, Application app, Workbench& bench, RecordingMessageService& messages,
                CommandContext& context) {
  if (row > bench.lastSearch.count) {
    context.err << "velquor design: the search kept " << bench.lastSearch.count
                << " designs; there is no row " << row << '\n';
    return kExitFailed;
  }
  messages.clear();
  AnalysisForm form(messages, bench.params, bench.table, bench.requirements);
  loadDesignRowForMas(form, app, row - 1, bench.requirements.record(), bench.requirements.windingType());
  const bool analysed = form.analyse();
  for (const RecordedMessage& m : messages.messages())
    context.err << shownMessageLine(m.caption, m.text) << '\n';
  if (!analysed) return kExitFailed;
  const MasExportResult written = masDocumentOfAnalysis(form, bench.catalog, bench.material,
                                                        masRequirementOf(app, bench.requirements.record()));
  if (!written.ok) {
    context.err << "velquor design: cannot write MAS: " << written.error << '\n';
    return kExitFailed;
  }
  context.out << written.document.dump(2) << '\n';
  return kExitOk;
}

// Every field of each kept row at full precision, in its SI unit (the view
// chooses the text table's columns only), then where and at what
// temperature the copper's resistance was taken.
void writeCsv(const Workbench& bench, CommandContext& context) {
  const DesignTable& table = bench.table;
  context.out << designRowCsvHeadings() << copperCsvHeadings() << '\n';
  const bool hot = table.result.copperAtWindingTemperature;
  const float ambient = bench.requirements.record().Ta;
  for (int r = 0; r < bench.lastSearch.count; ++r) {
    const DesignRow& row = table.row(r);
    context.out << designRowCsvCells(row) << copperCsvCells(hot, ambient, row.tempRise) << '\n';
  }
}

// The requirement lines, the operating points and the table of one view.
void writeTextTable(const Workbench& bench, const std::string& viewName, Application app,
                    CommandContext& context) {
  const DesignTable& table = bench.table;
  const DesignSearchOutcome& outcome = bench.lastSearch;
  const int rowsShown = outcome.count + (outcome.endRow ? 1 : 0);
  TableView view = TableView::Electrical;
  if (viewName == "dimensions")
    view = table.result.shape == CoreShape::ECore ? TableView::ECoreDimensions : TableView::ToroidDimensions;
  const int columns = view == TableView::ECoreDimensions ? 15 : 12;
  const std::vector<std::string> head = designTableHeadings(view, app);
  for (const RequirementLine& line : table.requirementLines) {
    if (line.label[0] == '\0') continue;
    context.out << line.label << ' ' << trimmed(line.value) << ' ' << line.units << '\n';
  }
  context.out << requiredPointsLine(table.result) << '\n';
  context.out << '\n';
  std::vector<std::size_t> widths(static_cast<std::size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    std::size_t width = head[static_cast<std::size_t>(c)].size();
    for (int r = 0; r < rowsShown; ++r) width = std::max(width, trimmed(table.cell(view, r, c)).size());
    widths[static_cast<std::size_t>(c)] = width;
  }
  auto line = [&](auto cellText) {
    std::ostringstream text;
    for (int c = 0; c < columns; ++c) {
      const std::string cell = cellText(c);
      const std::size_t pad = widths[static_cast<std::size_t>(c)] - cell.size();
      if (c == 0)
        text << cell << std::string(pad, ' ');
      else
        text << "  " << std::string(pad, ' ') << cell;
    }
    std::string s = text.str();
    s.erase(s.find_last_not_of(' ') + 1);
    context.out << s << '\n';
  };
  line([&](int c) { return head[static_cast<std::size_t>(c)]; });
  for (int r = 0; r < rowsShown; ++r) line([&](int c) { return trimmed(table.cell(view, r, c)); });
}

int runDesign(const DesignOptions& options, const TableOptions& tableOptions, CommandContext& context) {
  CheckedTable checked;
  if (const int refused = checkTableOptions(tableOptions, context, checked); refused >= 0) return refused;

  RecordingMessageService messages;
  Workbench bench(messages);
  const DesignRunResult run = runDesignFromOptions(options, bench, messages, context, "design");
  if (!run.pressedOk) return run.status;
  const bool started = run.started;
  if (started && tableOptions.saveLog && !writeLog(*tableOptions.saveLog, checked.logOut, bench, context))
    return kExitFailed;
  if (started && tableOptions.print && !writePrintout(*tableOptions.print, checked.viewName, bench, context))
    return kExitFailed;

  // A search that keeps no core is no design: its own message says why.
  const bool kept = started && bench.lastSearch.count > 0;
  if (started && !kept && messages.messages().empty())
    context.err << "velquor design: the search kept no core\n";
  if (checked.logOut || checked.printOut) return kept ? kExitOk : kExitFailed;
  if (checked.format == "mas")
    return started ? writeMasRow(*tableOptions.row, run.application, bench, messages, context) : kExitFailed;
  if (checked.format == "json") {
    context.out << jsonText(designRunJson(bench.table, bench.lastSearch, started, messages.messages()), 2)
                << '\n';
    return kept ? kExitOk : kExitFailed;
  }
  if (!kept) return kExitFailed;
  if (checked.format == "csv")
    writeCsv(bench, context);
  else
    writeTextTable(bench, checked.viewName, run.application, context);
  return kExitOk;
}

}  // namespace

void installDesignCommand(CLI::App& app, CommandContext& context) {
  auto options = std::make_shared<DesignOptions>();
  auto tableOptions = std::make_shared<TableOptions>();
  CLI::App* command = app.add_subcommand(
      "design",
      "Automatic design: check a requirement as the requirements screen does, search the catalog, "
      "print the design table");
  auto batch = std::make_shared<BatchOptions>();
  // --app is checked by hand: a batch names the application on each line.
  addDesignOptions(*command, options, false);
  command->add_option("--view", tableOptions->view, "electrical or dimensions");
  command->add_option("--format", tableOptions->format, "text, csv, json or mas (a MAS document of --row)");
  command->add_option("--row", tableOptions->row, "the kept design a MAS document describes, 1 for the first")
      ->transform(wholeNumberInRange(1, 100000));
  CLI::Option* batchFile = command->add_option(
      "--batch", batch->file,
      "design every requirement of FILE (CSV with a heading of value names, or JSON Lines; - reads "
      "standard input), one result a requirement: JSON Lines or, with --format csv, CSV");
  command->add_option("--jobs", batch->jobs, "threads of a batch (default: the processors available)")
      ->transform(wholeNumberInRange(0, 4096))
      ->needs(batchFile);
  command->add_flag("--best", batch->best, "a batch keeps only the first kept row of each requirement")
      ->needs(batchFile);
  command
      ->add_flag(
          "--texts", batch->texts,
          "a JSON Lines batch adds each row's cells of the three views of the design table (\"texts\")")
      ->needs(batchFile);
  command->add_flag("--full", batch->full, "a JSON Lines batch adds each row's wire record (\"wire\")")
      ->needs(batchFile);
  command->add_option("--save-log", tableOptions->saveLog,
                      "Write the design as a log file (JSON, or CSV for *.csv; - writes JSON to standard "
                      "output in place of the table)");
  command->add_option(
      "--print", tableOptions->print,
      "Print the design table, every row, to this PDF file (- writes it to standard output in "
      "place of the table)");
  command->callback([options, tableOptions, batch, batchFile, &context] {
    if (batchFile->count() > 0) {
      if (tableOptions->row) {
        context.exitStatus = usage(context, "--row chooses the design of one requirement, not of a batch");
        return;
      }
      // Each requirement of a batch has its own table; one log or printout
      // of them all is not written, and is not silently skipped either.
      if (tableOptions->saveLog || tableOptions->print) {
        context.exitStatus = usage(context, std::string(tableOptions->saveLog ? "--save-log" : "--print") +
                                                " writes the table of one requirement, not of a batch");
        return;
      }
      if (isStandardStream(batch->file) && options->params && isStandardStream(*options->params)) {
        context.exitStatus = usage(context, "--batch - and --params - cannot both read standard input");
        return;
      }
      context.exitStatus =
          runDesignBatchCommand(*options, *batch, tableOptions->format, tableOptions->view, context);
      return;
    }
    if (options->app.empty()) {
      context.exitStatus = usage(context, "--app is required");
      return;
    }
    context.exitStatus = runDesign(*options, *tableOptions, context);
  });
}

}  // namespace velquor
