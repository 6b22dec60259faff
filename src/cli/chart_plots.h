// SPDX-License-Identifier: MIT
// The design-space charts of `velquor plot`: `tradeoff` (two quantities of
// a design table's kept rows, Pareto-optimal rows marked).
#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

namespace velquor {

struct CommandContext;
struct DesignOptions;
struct Chart;

struct ChartOptions {
  std::string x = "price";
  std::string y = "loss";
};

void addChartOptions(CLI::App& command, const std::shared_ptr<ChartOptions>& options);

// Whether `kind` names one of these charts.
bool isChartKind(const std::string& kind);

// Where a chart goes: a picture (--out) and/or a printed landscape page (--print).
struct ChartOutput {
  std::string out;
  std::string print;
  int width = 1200;
  int height = 800;
};

// Builds the chart `kind` from the options and writes it; the exit status.
int plotChart(const std::string& kind, const DesignOptions& design, const ChartOptions& chart,
              const ChartOutput& output, CommandContext& context);

// Writes a built chart to the outputs; the exit status. Used by every
// command that draws one.
int writeChart(const Chart& chart, const ChartOutput& output, const std::string& commandName,
               CommandContext& context);

}  // namespace velquor
