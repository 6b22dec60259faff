// SPDX-License-Identifier: MIT
// 10,000 requirements through the batch engine of `velquor design --batch`,
// on one and on two threads: each design on a fresh requirements screen,
// the results delivered in input order. One case writes the first kept row
// of each as CSV text (the search alone, near enough), the other the JSON
// line of every kept row, as the batch writes by default. Wall time is what
// counts here.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/design_run_json_line.h"
#include "forms/design_batch.h"
#include "requirement_table.h"

namespace velquor {
namespace {

using namespace benchtable;

// 10,000 requirements: every started application in turn, one in four an E-core.
std::vector<DesignRequest> batchTable() {
  const Application applications[] = {Application::DcBiased, Application::ControlledSwing,
                                      Application::PfcBoost, Application::AcInductor, Application::Resonant};
  std::vector<std::vector<Requirement>> perApplication;
  for (Application a : applications) perApplication.push_back(requirementTable(a, 2000));
  std::vector<DesignRequest> table;
  for (int i = 0; i < 10000; ++i) {
    DesignRequest request;
    request.application = applications[i % 5];
    request.shape = i % 4 == 3 ? CoreShape::ECore : CoreShape::Toroid;
    request.entries = perApplication[static_cast<std::size_t>(i % 5)][static_cast<std::size_t>(i / 5)].fields;
    table.push_back(request);
  }
  return table;
}

// One timed run of the whole table on one thread and on two.
void onOneAndTwoThreads(benchmark::internal::Benchmark* b) {
  b->ArgName("threads")->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// Runs the table through the batch engine, each job's text written by `write`.
template <typename Write>
void runBatchTable(benchmark::State& state, Write write) {
  const std::vector<DesignRequest> table = batchTable();
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  const MaterialSet selection(material);
  // The parameters as a command-line run prepares them.
  DesignParams params;
  params.applyUnitSystem();
  std::size_t written = 0;
  for (auto _ : state) {
    written = 0;
    runDesignBatch(
        table.size(), static_cast<int>(state.range(0)),
        [&](DesignWorker& worker, std::size_t i) {
          BatchResult result;
          const bool started = worker.run(table[i], params, selection);
          result.failed = !started;
          write(result.out, worker, started, i);
          return result;
        },
        [&](std::size_t, BatchResult& result) { written += result.out.size(); });
  }
  state.counters["bytes"] = static_cast<double>(written);
}

void BM_DesignBatch10000(benchmark::State& state) {
  runBatchTable(state, [](std::string& out, DesignWorker& worker, bool, std::size_t) {
    if (worker.bench.lastSearch.count > 0) {
      for (int c = 0; c < 12; ++c) {
        out += worker.bench.table.cell(TableView::Electrical, 0, c);
        out += ',';
      }
    }
    out += '\n';
  });
}
BENCHMARK(BM_DesignBatch10000)->Apply(onOneAndTwoThreads);

void BM_DesignBatch10000JsonLines(benchmark::State& state) {
  runBatchTable(state, [](std::string& out, DesignWorker& worker, bool started, std::size_t i) {
    appendDesignRunJsonLine(out, worker.bench.table, worker.bench.lastSearch, started,
                            worker.messages.messages(), -1, std::to_string(i), static_cast<int>(i) + 1,
                            RunJsonParts{false, false});
    out += '\n';
  });
}
BENCHMARK(BM_DesignBatch10000JsonLines)->Apply(onOneAndTwoThreads);

}  // namespace
}  // namespace velquor
