// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cmath>

#include "display/graph_paint.h"
#include "display/graph_state.h"
#include "toolkit/recording_canvas.h"
#include "util/cformat.h"

namespace {

// A full window: 18 curves of 100 points falling from their grade like
// permeability under DC bias, on a 1200 x 800 surface.
velquor::GraphState fullGraph() {
  velquor::GraphState graph;
  graph.graphKind = 1;
  graph.curveCount = velquor::kGraphMaxCurves;
  graph.yMin = 0;
  graph.yMax = 300;
  for (int k = 0; k < velquor::kGraphMaxCurves; ++k) {
    // The grades run from 14 in steps of 15; the 18th is 14 + 15 x 17 = 269, which still fits
    // below yMax.
    velquor::setCurveLabel(graph, k, velquor::cformat("  %s %d", "QA", 14 + 15 * k));
    graph.yOrigin[k] = 1;
    const double grade = 14 + 15 * k;
    for (int i = 0; i < velquor::kGraphMaxPoints; ++i) {
      // Spaced evenly on a logarithmic scale from 1 at i = 0 to 2000 at i = 99, then cut to whole
      // numbers. Low values therefore repeat: the first ten points all have h = 1.
      const double h = std::floor(std::pow(2000.0, i / 99.0));
      // The curve falls to half its grade at h = 200 and to one eleventh at h = 2000.
      graph.points[k][i] = {static_cast<float>(h), static_cast<float>(grade / (1 + h / 200))};
    }
    graph.labelX[k] = 10;
    // With labelX at 10 this is the curve's own height there, since 1 + 10 / 200 = 1.05, so the
    // label's position lies on its curve.
    graph.labelY[k] = static_cast<float>(grade / 1.05);
  }
  return graph;
}

void BM_PaintGraph18Curves(benchmark::State& state) {
  velquor::GraphState graph = fullGraph();
  velquor::RecordingCanvas canvas(1200, 800);
  for (auto _ : state) {
    // The canvas records every operation; uncleared, it would hold those of all earlier passes
    // too.
    canvas.clear();
    velquor::paintGraph(graph, canvas);
    benchmark::DoNotOptimize(canvas.ops().data());
  }
}
BENCHMARK(BM_PaintGraph18Curves)->Unit(benchmark::kMicrosecond);

void BM_PaintInductanceGraph(benchmark::State& state) {
  velquor::GraphState graph = fullGraph();
  // Keeps the same curves as the benchmark above and changes the kind, the text line and the
  // symbol position.
  graph.graphKind = 7;
  velquor::setTextLineA(graph, "CORE:   QA-1234: 45 Turns,  512.3uH @ 3.0 Amperes");
  graph.symbolX = 20;
  graph.symbolY = 100;
  velquor::RecordingCanvas canvas(1200, 800);
  for (auto _ : state) {
    canvas.clear();
    velquor::paintGraph(graph, canvas);
    benchmark::DoNotOptimize(canvas.ops().data());
  }
}
BENCHMARK(BM_PaintInductanceGraph)->Unit(benchmark::kMicrosecond);

}  // namespace
