// SPDX-License-Identifier: MIT
// `velquor sweep`: one requirement value stepped over a range, a search for
// each step, and a table of the design each step offers.
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>

#include "cli/chart_plots.h"
#include "cli/command.h"
#include "cli/design_options.h"
#include "cli/json_values.h"
#include "cli/sweep_run.h"
#include "files/json_text.h"
#include "forms/sweep_table.h"
#include "util/cformat.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

// Registers the sweep command and prints its outcome as text, CSV or JSON. The callback settles
// the format, lets sweepFromOptions fill an optional SweepRun, hands that run to one writer, and
// then sums up the steps without a design on the error stream. The text and JSON writers here
// share one rule with that summary: a negative chosenRow means the step has a message and no row
// to read.
struct SweepFormat {
  std::string format = "text";
};

void writeJson(const SweepRun& run, std::ostream& out) {
  nlohmann::json steps = nlohmann::json::array();
  for (const SweepStep& step : run.steps) {
    nlohmann::json item{{"sweptValue", floatJson(static_cast<float>(step.value))},
                        {"valueText", step.valueText},
                        {"rowsKept", step.rowsKept}};
    // chosenRow counts from 0 and the output from 1, so the first row is written as 1. A step
    // without a row gets "message" in place of "row" and "design".
    if (step.chosenRow >= 0) {
      item["row"] = step.chosenRow + 1;
      // The row as design writes it: the same keys, SI units.
      item["design"] = designRowJson(step.row);
    } else {
      item["message"] = step.message;
    }
    steps.push_back(item);
  }
  out << jsonText(nlohmann::json{{"vary", run.range.key},
                                 {"unit", run.unit},
                                 {"logarithmic", run.range.logarithmic},
                                 {"steps", steps}},
                  2)
      << '\n';
}

void writeText(const SweepRun& run, std::ostream& out) {
  out << cformat("%-12s %4s  %-20s %10s %9s %9s %8s\n", run.range.key.c_str(), "rows", "Core Part Number",
                 "Vol cm3", "Loss W", "Rise C", "Price");
  for (const SweepStep& step : run.steps) {
    // The row holds no design here, so the message takes the place of the design columns; the
    // value and the kept count still line up with the other steps.
    if (step.chosenRow < 0) {
      out << cformat("%-12s %4d  %s\n", step.valueText.c_str(), step.rowsKept,
                     shownText(step.message, kShownMessageLength).c_str());
      continue;
    }
    out << cformat("%-12s %4d  %-20s %10.3f %9.3f %9.1f %8.2f\n", step.valueText.c_str(), step.rowsKept,
                   step.row.partNumber, tradeoffValue(step.row, TradeoffQuantity::CoreVolume),
                   tradeoffValue(step.row, TradeoffQuantity::TotalLoss),
                   tradeoffValue(step.row, TradeoffQuantity::TempRise),
                   tradeoffValue(step.row, TradeoffQuantity::Price));
  }
}

}  // namespace

void installSweepCommand(CLI::App& app, CommandContext& context) {
  // The options are filled during the parse, after this function has returned, so the callback
  // shares ownership of them. The context is captured by reference and must outlive the parse.
  auto design = std::make_shared<DesignOptions>();
  auto chart = std::make_shared<ChartOptions>();
  auto format = std::make_shared<SweepFormat>();
  CLI::App* command = app.add_subcommand(
      "sweep",
      "Step one requirement value over a range (--vary I1=1:20:40, --log for equal ratios), search for each "
      "value and list the first kept row (or the best by --best) of each");
  addDesignOptions(*command, design);
  addSweepOptions(*command, chart);
  command->add_option("--format", format->format, "text, csv or json");
  command->callback([design, chart, format, &context] {
    const std::string kind = loweredOption(format->format);
    // Checked before the sweep starts, so a misspelt format is reported without running a search.
    if (kind != "text" && kind != "csv" && kind != "json") {
      context.err << "velquor sweep: unknown format " << shownText(format->format) << "; text, csv or json\n";
      context.exitStatus = kExitUsage;
      return;
    }
    std::optional<SweepRun> run;
    context.exitStatus = sweepFromOptions(*design, *chart, "sweep", context, run);
    // Without a run there is nothing to print, and the exit status just stored stands as the
    // result.
    if (!run) return;
    if (kind == "csv") {
      writeSweepCsv(*run, context.out);
    } else if (kind == "json") {
      writeJson(*run, context.out);
    } else {
      writeText(*run, context.out);
    }
    // The table shows each step's reason; standard error says in one line
    // why the command failed, so a script that keeps only the status and
    // standard error learns it too.
    int failed = 0;
    // Keeps the first failed step in the order of the run while counting the rest. This summary
    // adds a line of text and leaves the exit status as sweepFromOptions gave it.
    const SweepStep* first = nullptr;
    for (const SweepStep& step : run->steps) {
      if (step.chosenRow >= 0) continue;
      ++failed;
      if (first == nullptr) first = &step;
    }
    if (first != nullptr) {
      std::string why = first->message;
      // A message of blanks alone is emptied here, since find_first_not_of gives npos; the next
      // erase then starts at npos + 1, which is 0, and the fallback text below is used.
      why.erase(0, why.find_first_not_of(' '));
      why.erase(why.find_last_not_of(' ') + 1);
      context.err << "velquor sweep: " << failed << " of " << run->steps.size()
                  << " steps kept no design; the first, " << shownText(run->range.key) << " "
                  << first->valueText << ": " << (why.empty() ? std::string("the search kept no core") : why)
                  << '\n';
    }
  });
}

}  // namespace velquor
