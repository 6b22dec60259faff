// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "materials/core_material.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace {

// A row near the start of the toroid table, and the table's last row (the
// longest search).
void BM_PctPermDC(benchmark::State& state) {
  velquor::RecordingMessageService messages;
  velquor::ZelkorMaterial material(messages);
  const char* family = state.range(0) == 0 ? "QC" : "QE";
  const int grade = state.range(0) == 0 ? 60 : 125;
  float H = 100;
  float slope = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(H);
    benchmark::DoNotOptimize(material.pctPermDC(velquor::CoreShape::Toroid, family, grade, slope, H));
    benchmark::DoNotOptimize(slope);
  }
}
BENCHMARK(BM_PctPermDC)->Arg(0)->Arg(1);

// The AC solution of a core driven well into the rise of its permeability.
void BM_CalcPctPermAc(benchmark::State& state) {
  velquor::RecordingMessageService messages;
  velquor::ZelkorMaterial material(messages);
  float Bac = static_cast<float>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Bac);
    benchmark::DoNotOptimize(
        velquor::acPercentPermeability(Bac, velquor::CoreShape::Toroid, "QD", 60, material));
  }
}
BENCHMARK(BM_CalcPctPermAc)->Arg(2000)->Arg(9000);

}  // namespace
