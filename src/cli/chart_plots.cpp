// SPDX-License-Identifier: MIT
#include "cli/chart_plots.h"

#include <ostream>

#include "cli/command.h"
#include "cli/design_options.h"
#include "display/design_charts.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "toolkit/printer.h"

namespace velquor {
namespace {

int usage(CommandContext& context, const std::string& text) {
  context.err << "velquor plot: " << text << '\n';
  return kExitUsage;
}

int plotTradeoff(const DesignOptions& design, const ChartOptions& options, const ChartOutput& output,
                 CommandContext& context) {
  const std::optional<TradeoffQuantity> x = tradeoffQuantityOf(options.x);
  const std::optional<TradeoffQuantity> y = tradeoffQuantityOf(options.y);
  if (!x) return usage(context, "unknown --x " + options.x + "; one of " + tradeoffKeys());
  if (!y) return usage(context, "unknown --y " + options.y + "; one of " + tradeoffKeys());
  if (design.app.empty()) return usage(context, "--app is needed for a trade-off chart");
  RecordingMessageService messages;
  Workbench bench(messages);
  const DesignRunResult run = runDesignFromOptions(design, bench, messages, context, "plot");
  if (!run.started) return run.status;
  const int rows = bench.lastSearch.count;
  if (rows == 0) {
    context.err << "velquor plot: the search kept no design to chart\n";
    return kExitFailed;
  }
  return writeChart(tradeoffChart(bench.table, rows, *x, *y), output, "plot", context);
}

}  // namespace

void addChartOptions(CLI::App& command, const std::shared_ptr<ChartOptions>& options) {
  command.add_option("--x", options->x, "trade-off chart: the quantity across (" + tradeoffKeys() + ")");
  command.add_option("--y", options->y, "trade-off chart: the quantity up (the same names)");
}

bool isChartKind(const std::string& kind) { return loweredOption(kind) == "tradeoff"; }

int plotChart(const std::string& kind, const DesignOptions& design, const ChartOptions& chart,
              const ChartOutput& output, CommandContext& context) {
  if (loweredOption(kind) == "tradeoff") return plotTradeoff(design, chart, output, context);
  return usage(context, "unknown chart " + kind);
}

int writeChart(const Chart& chart, const ChartOutput& output, const std::string& commandName,
               CommandContext& context) {
  if (!output.out.empty()) {
    if (!context.figureWriter) {
      context.err << "velquor " << commandName << ": exporting a chart needs the desktop build (with Qt)\n";
      return kExitFailed;
    }
    std::string error;
    const FigurePainter paint = [&chart](Canvas& canvas) { paintChart(chart, canvas); };
    if (!context.figureWriter(output.out, output.width, output.height, paint, error)) {
      context.err << "velquor " << commandName << ": cannot write " << output.out
                  << (error.empty() ? "" : ": " + error) << '\n';
      return kExitFailed;
    }
    context.out << output.out << '\n';
  }
  if (!output.print.empty()) {
    std::unique_ptr<Printer> printer = context.pdfPrinter ? context.pdfPrinter(output.print) : nullptr;
    bool printed = printer && printer->beginDocument(PageOrientation::Landscape, chart.title);
    if (printed) {
      paintChart(chart, printer->canvas());
      printed = printer->endDocument();
    }
    if (!printed) {
      const std::string why = printer ? printer->errorText() : "printing needs the desktop build (with Qt)";
      context.err << "velquor " << commandName << ": cannot print to " << output.print
                  << (why.empty() ? "" : ": " + why) << '\n';
      return kExitFailed;
    }
    context.out << output.print << '\n';
  }
  return kExitOk;
}

}  // namespace velquor
