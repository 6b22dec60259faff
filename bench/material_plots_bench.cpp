// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <memory>

#include "display/design_graphs.h"
#include "display/material_graph_command.h"
#include "display/material_plots.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "model/design_row.h"
#include "toolkit/message_service.h"

namespace {

// One material window of each kind for "QA": nine curves of 100 points,
// their labels and axes, as the material-property command fills it.
void BM_FillMaterialWindowNineCurves(benchmark::State& state) {
  velquor::RecordingMessageService messages;
  velquor::ZelkorMaterial material(messages);
  velquor::MaterialSet selection(material);
  // Allocated once and refilled by each pass, so the allocation is not timed. The state holds the
  // points of all its curves, which makes it large for the stack.
  auto window = std::make_unique<velquor::GraphState>();
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    velquor::fillMaterialGraph(*window, material, messages, kind, selection,
                               velquor::indexOf(velquor::CoreShape::Toroid), 0);
    // The last point of the ninth curve, both indexes counting from 0.
    benchmark::DoNotOptimize(window->points[8][99]);
  }
}
// Both ends are included, so this runs kinds 1 to 6, each reported on its own.
BENCHMARK(BM_FillMaterialWindowNineCurves)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// The inductance graph of an AC inductor: 100 solutions of acPercentPermeability.
void BM_FillAcInductanceGraph(benchmark::State& state) {
  velquor::RecordingMessageService messages;
  velquor::ZelkorMaterial material(messages);
  auto window = std::make_unique<velquor::GraphState>();
  velquor::DesignRow row;
  // Only the letters are written, with no terminator, so the names rely on the rest of these
  // arrays being zero in a new row.
  row.partNumber[0] = 'Q';
  row.materialName[0] = 'Q';
  row.materialName[1] = 'D';
  // The row is filled by hand, with no search or analysis before it, so the values the graph needs
  // have to be set here.
  row.turns = 120;
  row.al = 80;
  row.percentPerm = 100;
  row.permeability = 60;
  row.currentScale = 0.01f;
  for (auto _ : state) {
    velquor::plotDesignInductance(*window, material, messages, row, velquor::CoreShape::Toroid,
                                  velquor::Application::AcInductor, {5, 5, 5});
    // The last of the 100 points on the first curve.
    benchmark::DoNotOptimize(window->points[0][99]);
  }
}
BENCHMARK(BM_FillAcInductanceGraph)->Unit(benchmark::kMicrosecond);

}  // namespace
