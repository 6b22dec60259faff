// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "model/core_record.h"
#include "model/design_row.h"
#include "wire/ac_resistance.h"
#include "wire/winding.h"
#include "wire/wire_table.h"

namespace {

using namespace velquor;

// The wire selection's fit lookup, over a spread of limits and all standards.
void BM_GetWireDataByFit(benchmark::State& state) {
  const int standard = static_cast<int>(state.range(0));
  float limit = 0.002f;
  WireRecord wire;
  for (auto _ : state) {
    benchmark::DoNotOptimize(wireData(wire, standard, kWireByFit, limit, 20.0f));
    benchmark::DoNotOptimize(wire);
    limit = limit > 0.3f ? 0.002f : limit * 1.07f;
  }
}
BENCHMARK(BM_GetWireDataByFit)->Arg(kGaugeMetric)->Arg(kGaugeAwg)->Arg(kGaugeSwg);

void BM_CalcAcResFr(benchmark::State& state) {
  WireRecord wire;
  wireByGauge(wire, kGaugeAwg, 24, 20.0f);
  float frequency = 50000.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(acResistanceFactor(wire, 40.0f, 3, 0.5f, 1.0f, 60.0f, frequency, 0));
    frequency = frequency > 1e6f ? 50000.0f : frequency * 1.1f;
  }
}
BENCHMARK(BM_CalcAcResFr);

void BM_CalcWindingToroid(benchmark::State& state) {
  CoreRecord core;
  core.shape = CoreShape::Toroid;
  core.OD = 1.06f;
  core.ID = 0.58f;
  core.Ht = 0.44f;
  core.Aw = 336.0f;
  const BobbinRecord bobbin;
  DesignRow row;
  row.strands = 2;
  int turns = 10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        windCore(row, core, turns, kGaugeAwg, 22.0f, 1.0f, 25.0f, Winding::FullWindow, bobbin));
    benchmark::DoNotOptimize(row);
    turns = turns > 150 ? 10 : turns + 7;
  }
}
BENCHMARK(BM_CalcWindingToroid);

}  // namespace
