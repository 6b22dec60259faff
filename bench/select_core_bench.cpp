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
  int toroids = catalog.buildCoreList(CoreShape::Toroid);
  int eCores = catalog.buildCoreList(CoreShape::ECore);
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The README's sample values, per application.
DesignSession requirement(Application application, CoreShape shape) {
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
  if (application == Application::AcInductor) session.L1 = session.L2 = 10;  // 10 mH at 60 Hz
  return session;
}

void walk(benchmark::State& state, Application application, CoreShape shape) {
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
  state.counters["listed"] = shape == CoreShape::Toroid ? fixture().toroids : fixture().eCores;
}

void BM_SelectCoreToroidDcBiased(benchmark::State& s) { walk(s, Application::DcBiased, CoreShape::Toroid); }
void BM_SelectCoreToroidCtrlSwing(benchmark::State& s) {
  walk(s, Application::ControlledSwing, CoreShape::Toroid);
}
void BM_SelectCoreToroidPfcBoost(benchmark::State& s) { walk(s, Application::PfcBoost, CoreShape::Toroid); }
void BM_SelectCoreToroidAcInductor(benchmark::State& s) {
  walk(s, Application::AcInductor, CoreShape::Toroid);
}
void BM_SelectCoreToroidResonant(benchmark::State& s) { walk(s, Application::Resonant, CoreShape::Toroid); }
void BM_SelectCoreECoreDcBiased(benchmark::State& s) { walk(s, Application::DcBiased, CoreShape::ECore); }
BENCHMARK(BM_SelectCoreToroidDcBiased)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCoreToroidCtrlSwing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCoreToroidPfcBoost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCoreToroidAcInductor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCoreToroidResonant)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectCoreECoreDcBiased)->Unit(benchmark::kMicrosecond);

}  // namespace
