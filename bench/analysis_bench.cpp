// SPDX-License-Identifier: MIT
// One analysis of a given design: a DC-biased toroid filter, and a resonant
// inductor, whose copper loss needs the AC resistance factor.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "analysis/analyze_design.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace {

struct Analysis {
  velquor::RecordingMessageService messages;
  velquor::Workbench bench{messages};
  velquor::RequirementRecord op;
  velquor::DesignRow design;
  velquor::CoreRecord core;
  velquor::BobbinRecord bobbin;

  Analysis(const char* part, float turns, float gage) {
    std::snprintf(design.partNumber, sizeof design.partNumber, "%s", part);
    design.turns = turns;
    design.stackedCores = 1;
    design.strands = 1;
    design.wire.gage_std = velquor::kGaugeAwg;
    design.wire.gage = gage;
  }

  void run(benchmark::State& state, velquor::Application application) {
    const velquor::AnalysisContext context{
        messages, bench.params,    &bench.catalog, &bench.material, velquor::Winding::FullWindow,
        0,        design.wire.gage};
    for (auto _ : state) {
      velquor::DesignRow row = design;
      velquor::clearAnalysisResults(row);
      benchmark::DoNotOptimize(velquor::analyseDesign(context, application, core, bobbin, row, op));
      benchmark::DoNotOptimize(row.tempRise);
    }
    if (!messages.messages().empty()) state.SkipWithError("the analysis showed a message");
  }
};

// The first core of the README's sample: 100 µH at 10 A, 12 V / 5 V, 100 kHz.
void BM_AnalyzeToroidDcBiased(benchmark::State& state) {
  Analysis analysis("QE-096125-8", 37, 15);
  analysis.op.I1 = 10;
  analysis.op.Von = 12;
  analysis.op.Voff = 5;
  analysis.op.fk = 100;
  analysis.op.Ta = 25;
  analysis.run(state, velquor::Application::DcBiased);
}
BENCHMARK(BM_AnalyzeToroidDcBiased);

// 50 µH at 5 A peak and 100 V: 63.7 kHz.
void BM_AnalyzeResonant(benchmark::State& state) {
  Analysis analysis("QD-134014-6", 45, 21);
  analysis.op.Ipk = 5;
  analysis.op.Vpk = 100;
  analysis.op.fk = 63.7f;
  analysis.op.Ta = 55;
  analysis.run(state, velquor::Application::Resonant);
}
BENCHMARK(BM_AnalyzeResonant);

// The last row of "QA", the largest family table: the part number is found
// without a walk of the table.
void BM_AnalyzeLastRowOfLargestFamily(benchmark::State& state) {
  Analysis analysis("QA-601147-8", 40, 10);
  analysis.op.I1 = 20;
  analysis.op.Von = 12;
  analysis.op.Voff = 5;
  analysis.op.fk = 100;
  analysis.op.Ta = 55;
  analysis.run(state, velquor::Application::DcBiased);
}
BENCHMARK(BM_AnalyzeLastRowOfLargestFamily);

// An E-core, whose bobbin comes from the same lookup.
void BM_AnalyzeECore(benchmark::State& state) {
  Analysis analysis("EQD-0301511-060", 30, 18);
  analysis.op.I1 = 5;
  analysis.op.Von = 12;
  analysis.op.Voff = 5;
  analysis.op.fk = 100;
  analysis.op.Ta = 55;
  analysis.run(state, velquor::Application::DcBiased);
}
BENCHMARK(BM_AnalyzeECore);

}  // namespace
