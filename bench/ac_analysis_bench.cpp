// SPDX-License-Identifier: MIT
// The analysis of AC inductors, whose permeability settles where the flux it
// carries meets the material curve: a point deep past the knee, and the
// slowest point of every catalog part over a sweep of flux levels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/analyze_design.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "util/fixed_text.h"

namespace {

using namespace velquor;

struct AcAnalysis {
  RecordingMessageService messages;
  Workbench bench{messages};
  RequirementRecord op;
  DesignRow design;
  CoreRecord core;
  BobbinRecord bobbin;
  AnalysisContext context{messages, bench.params, &bench.catalog, &bench.material, Winding::FullWindow, 0, 0};

  AcAnalysis() {
    design.stackedCores = 1;
    design.strands = 1;
    design.wire.gage_std = kGaugeAwg;
    op.fHz = 60;
    op.Ta = 55;
  }

  void set(const char* part, float turns, float gage, float Irms) {
    std::snprintf(design.partNumber, sizeof design.partNumber, "%s", part);
    design.turns = turns;
    design.wire.gage = gage;
    context.typedSize = gage;
    op.I1rms = Irms;
  }

  int once() {
    DesignRow row = design;
    clearAnalysisResults(row);
    const int status = analyseDesign(context, Application::AcInductor, core, bobbin, row, op);
    benchmark::DoNotOptimize(row.tempRise);
    return status;
  }
};

// 10 turns of #24 at 5 A rms, 60 Hz on a small high-grade core: the flux at
// full permeability is three times where the curve ends.
void BM_AnalyzeAcInductorPastTheKnee(benchmark::State& state) {
  AcAnalysis a;
  a.set("QA-014250-8", 10, 24, 5);
  for (auto _ : state) benchmark::DoNotOptimize(a.once());
  if (!a.messages.messages().empty()) state.SkipWithError("the analysis showed a message");
}
BENCHMARK(BM_AnalyzeAcInductorPastTheKnee);

// One operating point of the sweep below.
struct SweepPoint {
  std::string part;
  float Irms = 0;
  double B0 = 0;  // gauss at full permeability
  double ns = 0;  // the fastest of a few timed runs
};

// Every listed core of both shapes, 10 turns of #30, at the currents that put
// its full-permeability flux at 41 levels from 10 gauss to 1 megagauss (eight
// a decade): every part passes through its knee and deep into saturation.
// Each point is timed as the fastest of five runs of 16 analyses; the slowest
// point is the worst case that the next benchmark repeats.
std::vector<SweepPoint> sweepAllParts(AcAnalysis& a) {
  std::vector<SweepPoint> points;
  constexpr float kTurns = 10;
  for (CoreShape shape : {CoreShape::Toroid, CoreShape::ECore}) {
    const int count = a.bench.catalog.buildCoreList(shape);
    for (int k = 0; k < count; ++k) {
      CoreRecord listed;
      if (a.bench.catalog.getListedCore(listed, k, shape) <= 0) continue;
      const std::string part(fieldText(listed.partNumber));
      for (int level = 0; level <= 40; ++level) {
        const double B0 = 10.0 * std::pow(10.0, level / 8.0);
        const float Irms = static_cast<float>(B0 * listed.Ae / (0.1 * std::sqrt(2.0) * kTurns * listed.AL));
        a.set(part.c_str(), kTurns, 30, Irms);
        if (a.once() != 1) continue;
        double best = 1e300;
        for (int run = 0; run < 5; ++run) {
          const auto start = std::chrono::steady_clock::now();
          for (int i = 0; i < 16; ++i) a.once();
          const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
          best = std::min(best, took.count() / 16);
        }
        points.push_back({part, Irms, B0, best});
      }
    }
  }
  return points;
}

// The slowest point of the sweep whose full-permeability flux is at most
// `maxB0` gauss.
const SweepPoint& worstPoint(double maxB0) {
  static const std::vector<SweepPoint> points = [] {
    AcAnalysis a;
    return sweepAllParts(a);
  }();
  const SweepPoint* worst = &points.front();
  for (const SweepPoint& p : points) {
    if (p.B0 <= maxB0 * 1.0001 && p.ns > worst->ns) worst = &p;
  }
  return *worst;
}

void worstOfCatalog(benchmark::State& state, double maxB0) {
  const SweepPoint& worst = worstPoint(maxB0);
  AcAnalysis a;
  a.set(worst.part.c_str(), 10, 30, worst.Irms);
  for (auto _ : state) benchmark::DoNotOptimize(a.once());
  char label[96];
  std::snprintf(label, sizeof label, "%s at %.4g A (%.3g G at full permeability)", worst.part.c_str(),
                worst.Irms, worst.B0);
  state.SetLabel(label);
  if (!a.messages.messages().empty()) state.SkipWithError("the analysis showed a message");
}

// Up to 1 megagauss at full permeability, a hundred times saturation.
void BM_AnalyzeAcInductorWorstOfCatalog(benchmark::State& state) { worstOfCatalog(state, 1e6); }
BENCHMARK(BM_AnalyzeAcInductorWorstOfCatalog);

// Up to 100 kilogauss, ten times saturation.
void BM_AnalyzeAcInductorWorstOfCatalogTo100kG(benchmark::State& state) { worstOfCatalog(state, 1e5); }
BENCHMARK(BM_AnalyzeAcInductorWorstOfCatalogTo100kG);

}  // namespace
