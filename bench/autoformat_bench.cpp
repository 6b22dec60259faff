// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "util/autoformat.h"

namespace {

// Times two number-to-text formatters, each writing one fixed value into a stack buffer again and
// again; passing that buffer to DoNotOptimize keeps the compiler from discarding the text.
void BM_EngFormat(benchmark::State& state) {
  char buffer[64];
  float value = 0.00047f;
  for (auto _ : state) {
    velquor::engFormat(buffer, sizeof buffer, value, 4, "H", false);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_EngFormat);

void BM_TrimFormat(benchmark::State& state) {
  char buffer[32];
  for (auto _ : state) {
    velquor::trimFormat(buffer, sizeof buffer, 2.25f);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_TrimFormat);

}  // namespace
