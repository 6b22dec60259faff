// SPDX-License-Identifier: MIT
// The requirements screen's OK over a table of requirements, as a user or
// the command line meets it: the field texts typed in, the checks, the
// candidate list (re)built and the design search, at 55 °C ambient. The
// table is drawn from a seeded generator and holds the requirements the
// search was once slow on, so the worst case is what the counters show.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "forms/workbench.h"
#include "requirement_table.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

using namespace benchtable;

// One OK on the requirements screen; true when the search ran.
bool pressOk(Workbench& bench, RecordingMessageService& messages, Application application, CoreShape shape,
             const Requirement& requirement) {
  RequirementsForm& form = bench.requirements;
  form.open(application, shape, 0, &bench.catalog, &bench.material);
  for (const auto& [field, value] : requirement.fields) form.setFieldText(field, value);
  form.valuesEntered();
  const bool started = form.accept();
  messages.clear();
  return started;
}

// Arguments: application, shape, requirements in the table. Each pass runs
// the whole table and times every requirement; a requirement's time is its
// fastest pass, so the counters are the worst, 99th percentile and median
// of the table without the noise of the machine.
void BM_DesignOkTable(benchmark::State& state) {
  const auto application = static_cast<Application>(state.range(0));
  const auto shape = static_cast<CoreShape>(state.range(1));
  const std::vector<Requirement> table = requirementTable(application, static_cast<int>(state.range(2)));
  RecordingMessageService messages;
  Workbench bench(messages);
  std::vector<double> fastest(table.size(), 1e30);
  int started = 0;
  for (auto _ : state) {
    started = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
      const auto begin = std::chrono::steady_clock::now();
      started += pressOk(bench, messages, application, shape, table[i]) ? 1 : 0;
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
      fastest[i] = std::min(fastest[i], ms);
    }
  }
  std::vector<double> sorted = fastest;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double fraction) { return sorted[static_cast<std::size_t>(fraction * (sorted.size() - 1))]; };
  state.counters["worst_ms"] = sorted.back();
  state.counters["p99_ms"] = at(0.99);
  state.counters["median_ms"] = at(0.5);
  state.counters["started"] = started;
  // Which requirement of the table is the worst, to profile it on its own.
  state.counters["worst_req"] =
      static_cast<double>(std::max_element(fastest.begin(), fastest.end()) - fastest.begin());
}
BENCHMARK(BM_DesignOkTable)
    ->ArgNames({"app", "shape", "reqs"})
    ->Args({indexOf(Application::DcBiased), indexOf(CoreShape::Toroid), 600})
    ->Args({indexOf(Application::ControlledSwing), indexOf(CoreShape::Toroid), 600})
    ->Args({indexOf(Application::PfcBoost), indexOf(CoreShape::Toroid), 600})
    ->Args({indexOf(Application::AcInductor), indexOf(CoreShape::Toroid), 600})
    ->Args({indexOf(Application::Resonant), indexOf(CoreShape::Toroid), 600})
    ->Args({indexOf(Application::DcBiased), indexOf(CoreShape::ECore), 600})
    ->Args({indexOf(Application::PfcBoost), indexOf(CoreShape::ECore), 600})
    ->Args({indexOf(Application::AcInductor), indexOf(CoreShape::ECore), 600})
    ->Args({indexOf(Application::DcBiased), indexOf(CoreShape::Toroid), 3000})
    ->Args({indexOf(Application::ControlledSwing), indexOf(CoreShape::Toroid), 3000})
    ->Args({indexOf(Application::WideSwing), indexOf(CoreShape::Toroid), 3000})
    ->Args({indexOf(Application::PfcBoost), indexOf(CoreShape::Toroid), 3000})
    ->Args({indexOf(Application::AcInductor), indexOf(CoreShape::Toroid), 3000})
    ->Args({indexOf(Application::Resonant), indexOf(CoreShape::Toroid), 3000})
    ->Args({indexOf(Application::DcBiased), indexOf(CoreShape::ECore), 3000})
    ->Args({indexOf(Application::ControlledSwing), indexOf(CoreShape::ECore), 3000})
    ->Args({indexOf(Application::WideSwing), indexOf(CoreShape::ECore), 3000})
    ->Args({indexOf(Application::PfcBoost), indexOf(CoreShape::ECore), 3000})
    ->Args({indexOf(Application::AcInductor), indexOf(CoreShape::ECore), 3000})
    ->Args({indexOf(Application::Resonant), indexOf(CoreShape::ECore), 3000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquor
