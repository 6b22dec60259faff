// SPDX-License-Identifier: MIT
// The design-space charts of `velquor plot`: `tradeoff` (two quantities of
// a design table's kept rows, Pareto-optimal rows marked) and `sweep` (the
// design each step of a sweep offers) and `selector` (the largest L·I² of
// each core of the candidate list).
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace velquor {

struct CommandContext;
struct DesignOptions;
struct Chart;
class Printer;

struct ChartOptions {
  std::string x = "price";  // trade-off chart axes
  std::string y = "loss";
  std::string vary;          // sweep: KEY=FROM:TO:COUNT
  bool logarithmic = false;  // sweep: equal ratios
  std::string best;          // sweep: the trade-off quantity that picks a step's row; first row when empty
  int jobs = 0;              // sweep: threads, 0 for one per core
  std::optional<double> ripple;  // selector: peak-to-peak ripple, fraction of the current
};

// The trade-off and sweep options of `velquor plot`.
void addChartOptions(CLI::App& command, const std::shared_ptr<ChartOptions>& options);
// The sweep options alone, for `velquor sweep`.
void addSweepOptions(CLI::App& command, const std::shared_ptr<ChartOptions>& options);

struct SweepRun;
// Checks the sweep options and runs the sweep; the exit status (0 when
// every step found a design, 1 when one found none, 2 for a bad option).
// `run` is set whenever the sweep ran.
int sweepFromOptions(const DesignOptions& design, const ChartOptions& chart, const std::string& commandName,
                     CommandContext& context, std::optional<SweepRun>& run);

// Whether `kind` names one of these charts.
bool isChartKind(const std::string& kind);

// Where a chart goes: a picture (--out) and/or a printed landscape page (--print).
struct ChartOutput {
  std::string out;  // "-" writes the picture to standard output
  std::string print;
  int width = 1200;
  int height = 800;
  std::string format;  // the picture's: svg, png or pdf; by the extension of `out` when empty
};

// The extension of the picture's format (".svg", ".png", ".pdf"): the
// format given, else the extension of `out`; SVG for standard output.
std::string pictureExtension(const ChartOutput& output);

// Writes a drawing to the outputs: `paint` paints the picture of --out,
// `print` prints the page of --print and says whether the page was written.
// On success the names of the files written are the results on standard
// output, unless one of them is "-" (only one may be) and its bytes are. The exit status, with
// one line on standard error for a failure.
int writeDrawing(const ChartOutput& output, const FigurePainter& paint,
                 const std::function<bool(Printer& printer)>& print, const std::string& commandName,
                 CommandContext& context);

// Builds the chart `kind` from the options and writes it; the exit status.
int plotChart(const std::string& kind, const DesignOptions& design, const ChartOptions& chart,
              const ChartOutput& output, CommandContext& context);

// Writes a built chart to the outputs; the exit status. Used by every
// command that draws one.
int writeChart(const Chart& chart, const ChartOutput& output, const std::string& commandName,
               CommandContext& context);

// Several charts on one picture or page, `columns` to a row.
int writeCharts(const std::vector<Chart>& charts, int columns, const ChartOutput& output,
                const std::string& commandName, CommandContext& context);

}  // namespace velquor
