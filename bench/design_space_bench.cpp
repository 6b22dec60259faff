// SPDX-License-Identifier: MIT
// The charts of the design space: the core selector over every toroid of the
// full material selection, and a sweep of 100 currents, both for the
// README's sample requirement (100 µH at 10 A, 100 kHz).
#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>

#include "cli/command.h"
#include "cli/design_options.h"
#include "cli/sweep_run.h"
#include "design/core_selector.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace {

// Feeds one sample requirement to two timings. The selector benchmark sends it once through the
// command-line path, where a design starter captures the accepted session, and then times
// runCoreSelector alone on that copy. The sweep benchmark times whole runSweep calls, with one job
// and with two.
velquor::DesignOptions sampleRequirement() {
  velquor::DesignOptions options;
  options.app = "dcbiased";
  options.values = {{"L1", "100"}, {"I1", "10"}, {"f", "100"}, {"Von", "12"}, {"Voff", "5"}};
  return options;
}

void BM_CoreSelectorAllToroids(benchmark::State& state) {
  velquor::RecordingMessageService messages;
  velquor::Workbench bench(messages);
  std::optional<velquor::DesignSession> session;
  // The core list is built here, before the session is copied, for the shape that was accepted.
  // The copy reaches the catalog through a pointer, so the catalog must outlive it.
  bench.requirements.setDesignStarter([&session](velquor::DesignSession& accepted) {
    accepted.catalog->buildCoreList(accepted.shape);
    session = accepted;
  });
  std::ostringstream out;
  std::ostringstream err;
  velquor::CommandContext context{out, err, 0, nullptr, nullptr};
  velquor::runDesignFromOptions(sampleRequirement(), bench, messages, context, "bench");
  // The session stays empty if the starter was not called, and the loop below dereferences it.
  if (!session) {
    state.SkipWithError("the requirement was not accepted");
    return;
  }
  // Written out here and not read from the session, so a change to the sample requirement does not
  // reach it.
  const velquor::SelectorPoint point{10, 100, 0.2f, 100.0f};
  std::size_t cores = 0;
  for (auto _ : state) {
    const velquor::SelectorResult result = velquor::runCoreSelector(bench.params, *session, point);
    cores = result.cores.size();
    benchmark::DoNotOptimize(result.cores.data());
  }
  state.counters["cores"] = static_cast<double>(cores);
}
BENCHMARK(BM_CoreSelectorAllToroids)->Unit(benchmark::kMillisecond);

void BM_SweepOf100Currents(benchmark::State& state) {
  std::string error;
  // The loop dereferences the range, so this text has to remain one that parses.
  const std::optional<velquor::SweepRange> range = velquor::parseSweepRange("I1=1:20:100", false, error);
  const int jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const velquor::SweepRun run = velquor::runSweep(sampleRequirement(), *range, std::nullopt, jobs);
    benchmark::DoNotOptimize(run.steps.data());
  }
}
// Wall time, because the CPU time of the calling thread would leave out work done on other
// threads.
BENCHMARK(BM_SweepOf100Currents)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
