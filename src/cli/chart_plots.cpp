// SPDX-License-Identifier: MIT
#include "cli/chart_plots.h"

#include <algorithm>
#include <ostream>
#include <thread>

#include "cli/command.h"
#include "cli/design_options.h"
#include "cli/number_option.h"
#include "cli/standard_streams.h"
#include "cli/sweep_run.h"
#include "design/core_selector.h"
#include "design/requirement_fields.h"
#include "design/requirements.h"
#include "display/design_charts.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "toolkit/printer.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

// Turns chart options into a trade-off, sweep or core selector chart and writes it as a picture, a
// printed document or both. plotChart picks the plotter by name; each plotter checks its options,
// runs the design work, and sends its charts through writeCharts to writeDrawing, which gives the
// same painting to the figure writer and the printer. Results travel as exit statuses, with the
// explanation on context.err, so a refusal can be reported and returned in one statement. The
// sweep and drawing functions take the command's name for their messages and are not tied to plot.
int usage(CommandContext& context, const std::string& text) {
  context.err << "velquor plot: " << text << '\n';
  return kExitUsage;
}

// Both quantities and the application are checked before the search, so a misspelt name costs no
// run. The search leaves its rows in the workbench's table, from which the chart is drawn.
int plotTradeoff(const DesignOptions& design, const ChartOptions& options, const ChartOutput& output,
                 CommandContext& context) {
  const std::optional<TradeoffQuantity> x = tradeoffQuantityOf(options.x);
  const std::optional<TradeoffQuantity> y = tradeoffQuantityOf(options.y);
  if (!x) return usage(context, "unknown --x " + shownText(options.x) + "; one of " + tradeoffKeys());
  if (!y) return usage(context, "unknown --y " + shownText(options.y) + "; one of " + tradeoffKeys());
  if (design.app.empty()) return usage(context, "--app is needed for a trade-off chart");
  RecordingMessageService messages;
  Workbench bench(messages);
  const DesignRunResult run = runDesignFromOptions(design, bench, messages, context, "plot");
  // A run that did not start passes its own status on, and the table is not read.
  if (!run.started) return run.status;
  // Only this many rows of the table belong to the search, so the count goes to the chart along
  // with the table.
  const int rows = bench.lastSearch.count;
  if (rows == 0) {
    context.err << "velquor plot: the search kept no design to chart\n";
    return kExitFailed;
  }
  return writeChart(tradeoffChart(bench.table, rows, *x, *y), output, "plot", context);
}

int plotSweep(const DesignOptions& design, const ChartOptions& options, const ChartOutput& output,
              CommandContext& context) {
  std::optional<SweepRun> run;
  const int status = sweepFromOptions(design, options, "plot", context, run);
  // An empty run means the sweep was refused and there is nothing to draw. A failed status with a
  // run present still goes on to the chart.
  if (!run) return status;
  // A negative chosenRow marks a step without a design. Such steps are named on context.err, and
  // the chart is drawn all the same.
  for (const SweepStep& step : run->steps)
    if (step.chosenRow < 0)
      context.err << "velquor plot: " << run->range.key << " " << step.valueText << ": " << step.message
                  << '\n';
  const int written = writeCharts(sweepCharts(run->range, run->unit, run->steps), 2, output, "plot", context);
  // A failure to write comes first; otherwise the sweep's status stands, so a sweep with one
  // failed step returns kExitFailed although its chart was written.
  return written != kExitOk ? written : status;
}

// The selector's operating point and session: the requirement options are
// typed into the requirements screen as a DC-biased filter (current 10 A and
// 100 kHz unless given), OK checks them, and the session OK would search
// with is kept instead of searched.
int plotSelector(const DesignOptions& given, const ChartOptions& options, const ChartOutput& output,
                 CommandContext& context) {
  if (!given.app.empty() && applicationOption(given.app) != Application::DcBiased)
    return usage(context, "the core selector charts DC-biased filters (--app dcbiased or none)");
  // Written as a negated range so that NaN is refused too. The option's own limit is 100, so an
  // entry of 20 meant as percent gets this far and is told that a fraction is wanted.
  if (options.ripple && !(*options.ripple > 0 && *options.ripple <= 1))
    return usage(context,
                 "--ripple is the peak-to-peak ripple as a fraction of the current, above 0 up to 1");
  DesignOptions design = given;
  design.app = "dcbiased";
  // Has to be read before the placeholder goes in, since L1 is present in every case afterwards.
  const bool hasRequirement = design.values.count("L1") > 0;
  // Placeholders where the chart needs no value of the user's: the screen's
  // checks want an inductance, and the voltages follow from the ripple.
  design.values.try_emplace("L1", "100");
  // try_emplace leaves a value the user gave untouched.
  design.values.try_emplace("I1", "10");
  design.values.try_emplace("f", "100");
  // Both voltages must be the user's. With only one given, the other becomes the placeholder 1,
  // and a ripple worked out from the pair would mean nothing, so neither is used for it.
  const bool hasVoltages = design.values.count("Von") > 0 && design.values.count("Voff") > 0;
  design.values.try_emplace("Von", "1");
  design.values.try_emplace("Voff", "1");

  RecordingMessageService messages;
  Workbench bench(messages);
  std::optional<DesignSession> session;
  // Must be set before the run below, which reaches it when the requirements are accepted. It
  // stands in for the search, so it builds the core list for the chosen shape itself and keeps a
  // copy of the session for use after the run.
  bench.requirements.setDesignStarter([&session](DesignSession& accepted) {
    if (accepted.catalog != nullptr) accepted.catalog->buildCoreList(accepted.shape);
    session = accepted;
  });
  const DesignRunResult run = runDesignFromOptions(design, bench, messages, context, "plot");
  // A run may start and yet never hand over a session. If its status is still kExitOk, kExitFailed
  // is returned, so that a missing chart is not reported as success.
  if (!run.started || !session) return run.status != kExitOk ? run.status : kExitFailed;

  SelectorPoint point;
  point.current = session->I1;
  point.frequency = session->fk;
  const float requiredInductance = valueToTyped(Quantity::L1, session->L1);
  // Without this test the placeholder 100 would be charted as if the user had required it.
  if (hasRequirement) point.requiredInductance = requiredInductance;
  // --ripple wins over the voltages; with neither, the point keeps its default ripple.
  if (options.ripple) {
    point.ripple = static_cast<float>(*options.ripple);
  } else if (hasVoltages) {
    // Dividing by the current makes it a fraction: a ripple of 2 A on 10 A gives 0.2.
    point.ripple = rippleCurrent(requiredInductance, session->I1, session->Von, session->Voff, session->fk) /
                   session->I1;
  }
  // The negated test stops NaN as well as 0.
  if (!(point.ripple > 0)) return usage(context, "the ripple of --Von and --Voff is 0; give --ripple");
  const SelectorResult result = runCoreSelector(bench.params, *session, point);
  return writeChart(selectorChart(result, session->shape == CoreShape::ECore ? "E-cores" : "toroids"), output,
                    "plot", context);
}

}  // namespace

// CLI11 keeps references to the fields of the options, so the caller must hold the shared object
// until parsing is done.
void addSweepOptions(CLI::App& command, const std::shared_ptr<ChartOptions>& options) {
  command.add_option("--vary", options->vary,
                     "sweep: the requirement value stepped, KEY=FROM:TO:COUNT, e.g. I1=1:20:40");
  command.add_flag("--log", options->logarithmic, "sweep: steps of equal ratio instead of equal size");
  command.add_option(
      "--best", options->best,
      "sweep: report the kept row smallest in this quantity (" + tradeoffKeys() + ") instead of the first");
  command.add_option("--jobs", options->jobs, "sweep: threads (default: one per core)")
      ->transform(wholeNumberInRange(0, 256));
}

void addChartOptions(CLI::App& command, const std::shared_ptr<ChartOptions>& options) {
  command.add_option("--x", options->x, "trade-off chart: the quantity across (" + tradeoffKeys() + ")");
  command.add_option("--y", options->y, "trade-off chart: the quantity up (the same names)");
  addSweepOptions(command, options);
  // The field stays empty when the option is not given, and that is how plotSelector knows to turn
  // to the voltages.
  command
      .add_option("--ripple", options->ripple,
                  "core selector: peak-to-peak ripple as a fraction of the current (0.2 unless --Von and "
                  "--Voff give it)")
      ->check(numberInRange(0, 100, "", true));
}

// The names here must match those plotChart dispatches on; a new kind has to be added to both.
bool isChartKind(const std::string& kind) {
  const std::string lowered = loweredOption(kind);
  return lowered == "tradeoff" || lowered == "sweep" || lowered == "selector";
}

// Case is ignored, so "Sweep" and "sweep" are the same chart, while an unknown kind is quoted as
// the user typed it.
int plotChart(const std::string& kind, const DesignOptions& design, const ChartOptions& chart,
              const ChartOutput& output, CommandContext& context) {
  const std::string lowered = loweredOption(kind);
  if (lowered == "tradeoff") return plotTradeoff(design, chart, output, context);
  if (lowered == "sweep") return plotSweep(design, chart, output, context);
  if (lowered == "selector") return plotSelector(design, chart, output, context);
  return usage(context, "unknown chart " + shownText(kind));
}

// The caller passes an empty run and tells the outcome from it: still empty means refused, with
// the reason printed; filled means the steps were run, even when the status is kExitFailed. The
// options are checked before the first step runs.
int sweepFromOptions(const DesignOptions& design, const ChartOptions& chart, const std::string& commandName,
                     CommandContext& context, std::optional<SweepRun>& run) {
  auto refuse = [&](const std::string& text) {
    context.err << "velquor " << commandName << ": " << text << '\n';
    return kExitUsage;
  };
  if (chart.vary.empty()) return refuse("--vary is needed, e.g. --vary I1=1:20:40");
  std::string error;
  const std::optional<SweepRange> range = parseSweepRange(chart.vary, chart.logarithmic, error);
  if (!range) return refuse(error);
  const std::optional<Application> application = applicationOption(design.app);
  if (!application) return refuse("unknown application " + shownText(design.app));
  const Application app = *application;
  // The key must be an option of this application's own requirements; a key that belongs to
  // another application is refused with the list of valid ones.
  if (requirementFieldOfOption(app, range->key) == nullptr) {
    std::string keys;
    for (const RequirementFieldInfo& field : requirementFields(app)) {
      // Fields without an option name cannot be set from the command line, so they are left out of
      // the list.
      if (field.option == nullptr) continue;
      if (!keys.empty()) keys += ", ";
      keys += field.option;
    }
    return refuse("--vary: " + shownText(range->key) + " is not a value of " +
                  std::string(applicationCode(app)) + "; one of " + keys);
  }
  // Stays empty without --best, which leaves each step reporting its first kept row.
  std::optional<TradeoffQuantity> best;
  if (!chart.best.empty()) {
    best = tradeoffQuantityOf(chart.best);
    if (!best) return refuse("unknown --best " + shownText(chart.best) + "; one of " + tradeoffKeys());
  }
  // Repeats the range of the --jobs option, so the limit also holds for options that were filled
  // in some other way.
  if (chart.jobs < 0 || chart.jobs > 256) return refuse("--jobs must be 0 (one per core) to 256");
  // hardware_concurrency may return 0 when the number is unknown, so at least one thread is asked
  // for.
  const int jobs =
      chart.jobs > 0 ? chart.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  // Every step reads the same parameter log; standard input is read once.
  DesignOptions steps = design;
  // Works on a copy, as the caller's design is const.
  readParamsInputOnce(steps);
  run = runSweep(steps, *range, best, jobs);
  // An option every step lacks (a missing operating value) is the user's
  // to mend once, not a failure of each step.
  for (const SweepStep& step : run->steps) {
    // The first such step speaks for all, so its message appears once. Clearing the run makes the
    // caller treat the sweep as refused and draw nothing.
    if (step.status == kExitUsage && !step.valueText.empty()) {
      context.err << step.message << '\n';
      run.reset();
      return kExitUsage;
    }
  }
  // One step without a design is enough for the failed status, but the run stays filled so that
  // the other steps can be charted.
  for (const SweepStep& step : run->steps)
    if (step.chosenRow < 0) return kExitFailed;
  return kExitOk;
}

int writeChart(const Chart& chart, const ChartOutput& output, const std::string& commandName,
               CommandContext& context) {
  return writeCharts({chart}, 1, output, commandName, context);
}

int writeCharts(const std::vector<Chart>& charts, int columns, const ChartOutput& output,
                const std::string& commandName, CommandContext& context) {
  // The first chart names the whole document; an empty list gives an empty title instead of
  // reading a missing element.
  const std::string title = charts.empty() ? std::string() : charts.front().title;
  // Both functions hold the charts by reference, so they may be called only while this call lasts.
  return writeDrawing(
      output, [&](Canvas& canvas) { paintChartGrid(charts, columns, canvas); },
      [&](Printer& printer) {
        // Returning false makes writeDrawing ask the printer for its error text.
        if (!printer.beginDocument(PageOrientation::Landscape, title)) return false;
        paintChartGrid(charts, columns, printer.canvas());
        return printer.endDocument();
      },
      commandName, context);
}

// An explicit format wins over the file name, so "PNG" gives ".png" whatever the name is.
// Otherwise the text from the last dot counts: "a.b.PDF" gives ".pdf". Standard output, or a name
// without a dot, gives ".svg".
std::string pictureExtension(const ChartOutput& output) {
  if (!output.format.empty()) return "." + loweredOption(output.format);
  const std::size_t dot = output.out.rfind('.');
  if (isStandardStream(output.out) || dot == std::string::npos) return ".svg";
  return loweredOption(output.out.substr(dot));
}

// Writes the picture first, then the print; either name may be empty and its part is skipped. A
// failed picture returns at once, so nothing is printed after it.
int writeDrawing(const ChartOutput& output, const FigurePainter& paint,
                 const std::function<bool(Printer& printer)>& print, const std::string& commandName,
                 CommandContext& context) {
  const std::string command = "velquor " + commandName + ": ";
  // The names of the files written are the results, unless one of them
  // went to standard output itself.
  const bool named = !isStandardStream(output.out) && !isStandardStream(output.print);
  if (!output.out.empty()) {
    if (!context.figureWriter) {
      context.err << command << "exporting a chart needs the desktop build (with Qt)\n";
      return kExitFailed;
    }
    const OutputTarget target(output.out, pictureExtension(output));
    std::string error = target.problem();
    // The order matters: nothing is drawn without a path, and finish runs only after the writer
    // has succeeded. The error text starts as the target's own problem, so an empty path is
    // explained too.
    if (target.path().empty() ||
        !context.figureWriter(target.path(), output.width, output.height, paint, error) ||
        !target.finish(context.out, error)) {
      context.err << command << "cannot write " << target.shownName() << (error.empty() ? "" : ": " + error)
                  << '\n';
      return kExitFailed;
    }
    // Prints the name as the user gave it, not the target's path.
    if (named) context.out << output.out << '\n';
  }
  if (!output.print.empty()) {
    const OutputTarget target(output.print, ".pdf");
    // The printer is null either when the build has no PDF printer or when the target has no path;
    // the message below tells the two apart.
    std::unique_ptr<Printer> printer =
        context.pdfPrinter && !target.path().empty() ? context.pdfPrinter(target.path()) : nullptr;
    std::string error = target.problem();
    if (!printer || !print(*printer) || !target.finish(context.out, error)) {
      // The target's error comes first, then the printer's own text. Only a null printer with no
      // target error is put down to the build.
      const std::string why = !error.empty() ? error
                              : printer      ? printer->errorText()
                                             : "printing needs the desktop build (with Qt)";
      context.err << command << "cannot print to " << target.shownName() << (why.empty() ? "" : ": " + why)
                  << '\n';
      return kExitFailed;
    }
    if (named) context.out << output.print << '\n';
  }
  return kExitOk;
}

}  // namespace velquor
