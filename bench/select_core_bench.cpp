// SPDX-License-Identifier: MIT
// Core pre-selection over whole candidate lists: one walk from the first
// entry to the end for a requirement that keeps most cores.
#include <benchmark/benchmark.h>

#include "catalog/zelkor_catalog.h"
#include "design/design_session.h"
#include "design/select_core.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace {

using namespace velquor;

struct Fixture {
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
  MaterialSet selection{material};  // every family and grade
  ZelkorCatalog catalog{selection, messages};
  int toroids = catalog.buildCoreList(kShapeToroid);
  int eCores = catalog.buildCoreList(kShapeECore);
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The README's sample values, per application.
DesignSession requirement(ApplicationType application, ShapeCode shape) {
  Fixture& f = fixture();
  DesignSession session;
  session.catalog = &f.catalog;
  session.defaultMaterial = &f.material;
  session.application = application;
  session.shape = shape;
  session.L1 = 0.1f;  // 100 µH
  session.I1 = 10;
  session.L2 = 0.3f;
  session.I2 = 1;
  session.I1rms = 2;
  session.I2rms = 1;
  session.Ipk = 2;
  session.fk = 100;
  session.fHz = 60;
  if (application == kAppAcInductor) session.L1 = session.L2 = 10;  // 10 mH at 60 Hz
  return session;
}

void walk(benchmark::State& state, ApplicationType application, ShapeCode shape) {
  DesignSession session = requirement(application, shape);
  CorePreselection preselection(fixture().messages);
  int found = 0;
  for (auto _ : state) {
    found = 0;
    float N = 0;
    float P = 0;
    for (int status = preselection.selectCore(session, true, 40, N, P); status > 0;
         status = preselection.selectCore(session, false, 40, N, P)) {
      ++found;
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
  state.counters["listed"] = shape == kShapeToroid ? fixture().toroids : fixture().eCores;
}

void BM_SelectCoreToroidDcBiased(benchmark::State& s) { walk(s, kAppDcBiased, kShapeToroid); }
void BM_SelectCoreToroidCtrlSwing(benchmark::State& s) { walk(s, kAppCtrlSwing, kShapeToroid); }
void BM_SelectCoreToroidPfcBoost(benchmark::State& s) { walk(s, kAppPfcBoost, kShapeToroid); }
void BM_SelectCoreToroidAcInductor(benchmark::State& s) { walk(s, kAppAcInductor, kShapeToroid); }
void BM_SelectCoreToroidResonant(benchmark::State& s) { walk(s, kAppResonant, kShapeToroid); }
void BM_SelectCoreECoreDcBiased(benchmark::State& s) { walk(s, kAppDcBiased, kShapeECore); }
BENCHMARK(BM_SelectCoreToroidDcBiased)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCoreToroidCtrlSwing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCoreToroidPfcBoost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCoreToroidAcInductor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCoreToroidResonant)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCoreECoreDcBiased)->Unit(benchmark::kMicrosecond);

}  // namespace
