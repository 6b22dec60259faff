// SPDX-License-Identifier: MIT
// The automatic design over the built-in catalog, for each application.
#include <benchmark/benchmark.h>

#include "design/requirements.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// Times designSearch on one fixed requirement per application. A case builds its Workbench and
// candidate list once, ahead of the timed loop; every pass then makes a new session from
// requirementOf, points it at that catalog and searches. The kept count of the last pass is
// reported beside the time.
RequirementRecord requirementOf(Application application) {
  RequirementRecord r;
  r.Ta = 25;
  // There is no default case, so an application not listed here would come back with only the
  // ambient temperature set.
  switch (application) {
    case Application::ControlledSwing:
      r.L1 = 0.1f, r.L2 = 0.2f, r.I1 = 10, r.I2 = 2, r.Von = 12, r.Voff = 5, r.fk = 100;
      break;
    case Application::PfcBoost:
      r.L1 = 0.5f, r.I1 = 5, r.Vpfc1 = 400, r.Vpfc2 = 300, r.fk = 100;
      break;
    case Application::AcInductor:
      r.L1 = 5.0f, r.I1rms = 5, r.fHz = 60;
      break;
    case Application::Resonant:
      // The frequency follows from the other three values: 100 V / (2π x 0.1 mH x 2 A) is about
      // 79.6 kHz. Change one and fk has to be worked out again.
      r.L1 = 0.1f, r.Ipk = 2, r.Vpk = 100, r.fk = 79.6f;
      break;
    case Application::DcBiased:
    case Application::WideSwing:
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      r.L1 = 0.1f, r.I1 = 10, r.Von = 12, r.Voff = 5, r.fk = 100;
      break;
  }
  return r;
}

// Arguments: application, shape, and 1 to walk the whole list (no core may
// rise at all, so none is kept) or 0 to stop at the 40th kept core.
void BM_DesignSearch(benchmark::State& state) {
  const auto application = static_cast<Application>(state.range(0));
  const auto shape = static_cast<CoreShape>(state.range(1));
  RecordingMessageService messages;
  Workbench bench(messages);
  // The limit is stored per application, so it has to be set for the same one that the session
  // below carries.
  if (state.range(2) == 1) bench.params.setValue(application, kParamTempRiseLimit, 0.0f);
  // Called ahead of the loop so that this build is not part of the measured time.
  bench.catalog.buildCoreList(shape);
  const Winding winding = application == Application::Resonant ? Winding::SingleLayer : Winding::FullWindow;
  int kept = 0;
  for (auto _ : state) {
    // Made anew in each pass, so no search starts from a session that an earlier one has used.
    DesignSession session = makeDesignSession(0, requirementOf(application), kGaugeAwg);
    session.catalog = &bench.catalog;
    session.defaultMaterial = &bench.material;
    session.application = application;
    session.shape = shape;
    session.stack = 1.0f;
    session.windg = winding;
    session.strands = 1;
    kept = bench.search.designSearch(session).count;
    // The service records what it is shown; without this the record could grow with the number of
    // passes.
    messages.clear();
    benchmark::DoNotOptimize(kept);
  }
  // Shows whether a wholeList case really kept nothing.
  state.counters["kept"] = kept;
}
// The same six pairs of application and shape appear under both values of wholeList, so the two
// times of a pair can be compared.
BENCHMARK(BM_DesignSearch)
    ->ArgNames({"app", "shape", "wholeList"})
    ->Args({indexOf(Application::DcBiased), indexOf(CoreShape::Toroid), 0})
    ->Args({indexOf(Application::ControlledSwing), indexOf(CoreShape::Toroid), 0})
    ->Args({indexOf(Application::PfcBoost), indexOf(CoreShape::Toroid), 0})
    ->Args({indexOf(Application::AcInductor), indexOf(CoreShape::Toroid), 0})
    ->Args({indexOf(Application::Resonant), indexOf(CoreShape::Toroid), 0})
    ->Args({indexOf(Application::DcBiased), indexOf(CoreShape::ECore), 0})
    ->Args({indexOf(Application::DcBiased), indexOf(CoreShape::Toroid), 1})
    ->Args({indexOf(Application::ControlledSwing), indexOf(CoreShape::Toroid), 1})
    ->Args({indexOf(Application::PfcBoost), indexOf(CoreShape::Toroid), 1})
    ->Args({indexOf(Application::AcInductor), indexOf(CoreShape::Toroid), 1})
    ->Args({indexOf(Application::Resonant), indexOf(CoreShape::Toroid), 1})
    ->Args({indexOf(Application::DcBiased), indexOf(CoreShape::ECore), 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquor
