// SPDX-License-Identifier: MIT
// `velquor plot`: a material property graph of one family, or a graph of one
// row of an automatic design, exported as SVG, PNG or PDF.
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/chart_plots.h"
#include "cli/cli.h"
#include "cli/command.h"
#include "cli/design_options.h"
#include "cli/material_filter.h"
#include "cli/number_option.h"
#include "cli/standard_streams.h"
#include "display/design_graphs.h"
#include "display/graph_paint.h"
#include "display/graph_print.h"
#include "display/material_graph_command.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "toolkit/printer.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

// Draws one graph and writes it as a picture, a printed PDF page or both. runPlot sends chart
// kinds to plotChart and looks up other names in a table, which leads to plotMaterial or
// plotDesignRow. Those two fill a GraphState owned by runPlot, and exportGraph passes it to
// writeDrawing with one callback for painting and one for printing. The output options are checked
// before a graph is computed, so a bad file name does not cost a design search.
struct PlotOptions {
  std::string kind;
  // Optional because only the material graphs need it; plotMaterial reports its absence.
  std::optional<std::string> family;
  std::string out;
  std::string print;  // PDF of the printed landscape page
  int row = 1;
  int width = 1200;
  int height = 800;
  std::string format;  // of the picture; by the extension of --out when empty
};

// The graph kinds by name: 1 to 6 the material graphs, and the design row's
// graphs (kind 2 or 3 of its core, 7 its inductance).
struct KindName {
  const char* name;
  int kind;
  // Chooses the route, since kind alone is ambiguous: "percent" and "dcperm" both have kind 2, but
  // the first plots a family and the second a design row.
  bool design;
};
// The argument is lowered before the comparison, so names here must be lower case. The digits "1"
// to "6" are second names for the material graphs.
constexpr KindName kKindNames[] = {
    {"initial", 1, false}, {"percent", 2, false},  {"acflux", 3, false},    {"frequency", 4, false},
    {"loss1k", 5, false},  {"loss100k", 6, false}, {"1", 1, false},         {"2", 2, false},
    {"3", 3, false},       {"4", 4, false},        {"5", 5, false},         {"6", 6, false},
    {"dcperm", 2, true},   {"acperm", 3, true},    {"inductance", 7, true},
};

// These limits serve both the option validators and runPlot, whose message spells out 100 and
// 10000 and must change with them.
constexpr int kMinPicturePixels = 100;
constexpr int kMaxPicturePixels = 10000;

// Reports arguments the user has to correct; returning the status lets callers report and leave in
// one statement.
int usage(CommandContext& context, const std::string& text) {
  context.err << "velquor plot: " << shownText(text, kShownLineLength) << '\n';
  return kExitUsage;
}

// For requests that are well formed but cannot be met, such as a row beyond the end of the table.
int failed(CommandContext& context, const std::string& text) {
  context.err << "velquor plot: " << shownText(text, kShownLineLength) << '\n';
  return kExitFailed;
}

// Looks only at what follows the last dot, in any case: "a.b.PNG" passes and "a.png.txt" does not.
// A true result also guarantees that the path has a dot.
bool hasPictureExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string extension = loweredOption(path.substr(dot + 1));
  return extension == "svg" || extension == "png" || extension == "pdf";
}

// The values go by position, so they must follow the order of ChartOutput's members; swapping the
// two file names or the two sizes would still compile.
ChartOutput outputOf(const PlotOptions& plot) {
  return {plot.out, plot.print, plot.width, plot.height, plot.format};
}

// The picture (--out) and the printed page (--print) of a filled graph.
int exportGraph(GraphState& graph, const PlotOptions& plot, CommandContext& context) {
  // Both callbacks hold the graph by reference; runPlot keeps it alive until this call has
  // returned.
  return writeDrawing(
      outputOf(plot), [&graph](Canvas& canvas) { paintGraphFigure(graph, canvas); },
      [&graph](Printer& printer) { return printGraph(graph, printer); }, "plot", context);
}

// Why the picture options cannot be used, or empty: --out names a picture
// file by its extension, or "-" for standard output, which only one output
// can take; --format, when given, is one of the picture formats and agrees
// with that extension.
std::string pictureProblem(const PlotOptions& plot) {
  if (isStandardStream(plot.out) && isStandardStream(plot.print))
    return "only one of --out and --print can write to standard output (-)";
  if (!plot.format.empty()) {
    const std::string format = loweredOption(plot.format);
    if (format != "svg" && format != "png" && format != "pdf") return "--format is svg, png or pdf";
    // With --print alone there is no picture for the format to apply to.
    if (plot.out.empty()) return "--format is the format of the picture of --out";
    // The extension test must stay first: it ensures rfind finds a dot before substr uses the
    // position. "--format png" with "a.svg" is refused, while with "-" any of the three formats is
    // accepted.
    if (!isStandardStream(plot.out) &&
        (!hasPictureExtension(plot.out) || loweredOption(plot.out.substr(plot.out.rfind('.') + 1)) != format))
      return "--format " + format + " does not agree with --out " + shownText(plot.out);
  }
  if (!plot.out.empty() && !isStandardStream(plot.out) && !hasPictureExtension(plot.out))
    return "--out must end in .svg, .png or .pdf (or be - for standard output)";
  return {};
}

// Finds the family's slot, narrows the selection to that family and the grades of --grades, and
// fills the graph from the result. The slot found before filtering remains valid afterwards
// because applyMaterialFilter does not move slots.
int plotMaterial(int kind, const DesignOptions& design, const PlotOptions& plot, GraphState& graph,
                 CommandContext& context) {
  if (!plot.family) return usage(context, "--family is needed for a material graph");
  const std::string shapeName = loweredOption(design.shape);
  if (shapeName != "toroid" && shapeName != "ecore")
    return usage(context, "unknown shape " + shownText(design.shape));
  const CoreShape shape = shapeName == "ecore" ? CoreShape::ECore : CoreShape::Toroid;

  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  MaterialSet selection(material);
  std::string family = *plot.family;
  // The family is matched in upper case, so "qa" finds "QA". The cast to unsigned char is needed
  // because toupper is undefined for negative values other than EOF.
  for (char& c : family) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  int slot = -1;
  for (int i = 0; i < kMaterialGraphSlots; ++i)
    if (family == selection.family(shape, i)) slot = i;
  if (slot < 0)
    return usage(context, "no family " + shownText(*plot.family) +
                              (shape == CoreShape::ECore ? " among the E-cores" : ""));
  std::string error;
  // The filter also refuses an empty family name, which could have matched a slot without a code
  // in the loop above.
  if (!applyMaterialFilter(selection, shape, {family}, design.grades, error)) return usage(context, error);

  fillMaterialGraph(graph, material, messages, kind, selection, indexOf(shape), slot);
  // Model messages are shown but do not stop the export; the exit status comes from exportGraph.
  for (const RecordedMessage& m : messages.messages())
    context.err << shownMessageLine(m.caption, m.text) << '\n';
  return exportGraph(graph, plot, context);
}

// Runs the design search from the command's options and then graphs one row of its table, so the
// row number refers to the order of that table.
int plotDesignRow(int kind, const DesignOptions& design, const PlotOptions& plot, GraphState& graph,
                  CommandContext& context) {
  if (design.app.empty()) return usage(context, "--app is needed for a design graph");
  RecordingMessageService messages;
  Workbench bench(messages);
  const DesignRunResult run = runDesignFromOptions(design, bench, messages, context, "plot");
  // A run that did not start brings its own exit status, which is passed on unchanged.
  if (!run.started) return run.status;
  const int rows = bench.lastSearch.count;
  // The upper bound is known only after the search. When the search keeps nothing, rows is 0 and
  // every row number fails here.
  if (plot.row < 1 || plot.row > rows)
    return failed(context,
                  "no design row " + std::to_string(plot.row) + "; the search kept " + std::to_string(rows));
  // Marks where the search's messages end, so the loop below prints only those added while
  // plotting.
  const std::size_t before = messages.messages().size();
  // Rows count from 1 on the command line and from 0 in the table: --row 3 reads index 2.
  const int k = plot.row - 1;
  if (kind == 7)
    plotTableRowInductance(graph, bench.material, messages, bench.table, k, bench.table.result.application);
  else
    plotDesignPermeability(graph, bench.material, bench.catalog, messages, kind, bench.table.row(k));
  for (std::size_t i = before; i < messages.messages().size(); ++i)
    context.err << shownMessageLine(messages.messages()[i].caption, messages.messages()[i].text) << '\n';
  return exportGraph(graph, plot, context);
}

int runPlot(const DesignOptions& design, const PlotOptions& plot, const ChartOptions& chart,
            CommandContext& context) {
  const std::string kindName = loweredOption(plot.kind);
  // Chart kinds are not in kKindNames, so they must be recognised before the lookup. This branch
  // returns early and therefore makes the output checks itself.
  if (isChartKind(kindName)) {
    if (plot.out.empty() && plot.print.empty()) return usage(context, "--out or --print is needed");
    if (const std::string problem = pictureProblem(plot); !problem.empty()) return usage(context, problem);
    if (plot.width < kMinPicturePixels || plot.width > kMaxPicturePixels || plot.height < kMinPicturePixels ||
        plot.height > kMaxPicturePixels)
      return usage(context, "--width and --height must be 100 to 10000 pixels");
    return plotChart(kindName, design, chart, outputOf(plot), context);
  }
  const KindName* kind = nullptr;
  for (const KindName& entry : kKindNames)
    if (kindName == entry.name) kind = &entry;
  if (kind == nullptr) return usage(context, "unknown graph " + shownText(plot.kind));
  if (plot.out.empty() && plot.print.empty()) return usage(context, "--out or --print is needed");
  if (const std::string problem = pictureProblem(plot); !problem.empty()) return usage(context, problem);
  if (plot.width < kMinPicturePixels || plot.width > kMaxPicturePixels || plot.height < kMinPicturePixels ||
      plot.height > kMaxPicturePixels)
    return usage(context, "--width and --height must be 100 to 10000 pixels");
  // Only the exporter for a requested output has to be present. The main program passes neither in
  // a build without the desktop part, and testing here avoids computing a graph that could not be
  // written.
  if ((!plot.out.empty() && !context.figureWriter) || (!plot.print.empty() && !context.pdfPrinter))
    return failed(context, "exporting a graph needs the desktop build (with Qt)");
  // A window's state is large; it lives on the heap.
  auto graph = std::make_unique<GraphState>();
  return kind->design ? plotDesignRow(kind->kind, design, plot, *graph, context)
                      : plotMaterial(kind->kind, design, plot, *graph, context);
}

}  // namespace

// The options are bound to fields of these shared objects, and the parse writes to them after this
// function has returned. The callback's copies of the pointers keep them alive until then.
void installPlotCommand(CLI::App& app, CommandContext& context) {
  auto design = std::make_shared<DesignOptions>();
  auto plot = std::make_shared<PlotOptions>();
  auto chart = std::make_shared<ChartOptions>();
  CLI::App* command = app.add_subcommand(
      "plot",
      "Export a graph as SVG, PNG or PDF: a material property graph of one family (initial, percent, acflux, "
      "frequency, loss1k, loss100k), the dcperm, acperm or inductance graph of a design row, or the tradeoff "
      "chart "
      "of a design table");
  command
      ->add_option("kind", plot->kind,
                   "the graph: initial, percent, acflux, frequency, loss1k, loss100k, "
                   "dcperm, acperm, inductance, tradeoff, sweep or selector")
      ->required();
  command->add_option("--family", plot->family, "material family of a material graph, e.g. QA");
  command
      ->add_option("--out", plot->out,
                   "the picture to write: .svg, .png or .pdf (- writes it to standard output, as SVG unless "
                   "--format says)")
      ->check(kFileNameNeeded);
  command->add_option("--format", plot->format, "the picture's format: svg, png or pdf (default: by --out)");
  command
      ->add_option("--print", plot->print,
                   "a PDF file to print the graph's landscape page to (- writes it to standard output)")
      ->check(kFileNameNeeded);
  // transform, not check, so that "1e1" reaches the integer as "10".
  command->add_option("--row", plot->row, "design table row of a design graph, 1 for the first")
      ->transform(wholeNumberInRange(1, 100000));
  command->add_option("--width", plot->width, "picture width, pixels (1200)")
      ->transform(wholeNumberInRange(kMinPicturePixels, kMaxPicturePixels));
  command->add_option("--height", plot->height, "picture height, pixels (800)")
      ->transform(wholeNumberInRange(kMinPicturePixels, kMaxPicturePixels));
  addDesignOptions(*command, design, false);
  addChartOptions(*command, chart);
  // A CLI11 callback returns nothing, so the status travels through the context, which is held by
  // reference and must outlive the parse.
  command->callback(
      [design, plot, chart, &context] { context.exitStatus = runPlot(*design, *plot, *chart, context); });
}

}  // namespace velquor
