// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "catalog/zelkor_catalog.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace {

struct Catalog {
  velquor::RecordingMessageService messages;
  velquor::ZelkorMaterial material{messages};
  velquor::MaterialSet selection{material};
  velquor::ZelkorCatalog catalog{selection, messages};
};

// The toroid candidate list with every family and grade selected, built
// afresh: each pass drops or takes back the first grade of the first
// family, so the kept list never answers.
void BM_BuildToroidList(benchmark::State& state) {
  Catalog c;
  int& grade = c.selection.selectedToroidGrades[0][0];
  const int offered = grade;
  for (auto _ : state) {
    grade = grade == 0 ? offered : 0;
    benchmark::DoNotOptimize(c.catalog.buildCoreList(velquor::CoreShape::Toroid));
  }
}
BENCHMARK(BM_BuildToroidList)->Unit(benchmark::kMicrosecond);

void BM_BuildECoreList(benchmark::State& state) {
  Catalog c;
  int& grade = c.selection.selectedECoreGrades[1][0];
  const int offered = grade;
  for (auto _ : state) {
    grade = grade == 0 ? offered : 0;
    benchmark::DoNotOptimize(c.catalog.buildCoreList(velquor::CoreShape::ECore));
  }
}
BENCHMARK(BM_BuildECoreList)->Unit(benchmark::kMicrosecond);

// The list asked for again under the same selection: the kept list answers.
void BM_KeptToroidList(benchmark::State& state) {
  Catalog c;
  for (auto _ : state) benchmark::DoNotOptimize(c.catalog.buildCoreList(velquor::CoreShape::Toroid));
}
BENCHMARK(BM_KeptToroidList)->Unit(benchmark::kMicrosecond);

// The last filled row of "QA", the largest family table: the longest walk.
void BM_GetCoreDataLastRow(benchmark::State& state) {
  Catalog c;
  velquor::CoreRecord core;
  for (auto _ : state) benchmark::DoNotOptimize(c.catalog.lookUpCore(core, "QA-601147-8"));
}
BENCHMARK(BM_GetCoreDataLastRow)->Unit(benchmark::kMicrosecond);

}  // namespace
