// SPDX-License-Identifier: MIT
#include "cli/sweep_run.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <sstream>
#include <thread>

#include "cli/command.h"
#include "design/requirement_fields.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// One thread's workbench: every step sets the same options on it but the
// swept value, and OK starts each search afresh, so a step gives what a
// separate `velquor design` gives; only the catalog's decoded lists are
// kept from step to step.
struct StepBench {
  RecordingMessageService messages;
  Workbench bench{messages};
};

SweepStep runStep(StepBench& worker, const DesignOptions& design, const SweepRange& range, double value,
                  std::optional<TradeoffQuantity> best) {
  SweepStep step;
  step.value = value;
  step.valueText = sweepValueText(value);
  if (step.valueText.empty()) {
    step.status = kExitUsage;
    step.message = "the value does not fit the requirement field";
    return step;
  }
  DesignOptions options = design;
  options.values[range.key] = step.valueText;
  std::ostringstream out;
  std::ostringstream err;
  CommandContext context{out, err, 0, nullptr, nullptr};
  worker.messages.clear();
  Workbench* bench = &worker.bench;
  const DesignRunResult run = runDesignFromOptions(options, *bench, worker.messages, context, "sweep");
  step.status = run.status;
  if (run.started) {
    step.rowsKept = bench->lastSearch.count;
    step.chosenRow = chosenSweepRow(bench->table, step.rowsKept, best);
    if (step.chosenRow >= 0) {
      step.row = bench->table.row(step.chosenRow);
    } else {
      step.status = kExitFailed;
    }
  }
  if (step.chosenRow < 0) {
    // The last message says why: the form's check or the search's end.
    std::string text = err.str();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t line = text.rfind('\n');
    step.message = line == std::string::npos ? text : text.substr(line + 1);
  }
  return step;
}

}  // namespace

SweepRun runSweep(const DesignOptions& design, const SweepRange& range, std::optional<TradeoffQuantity> best,
                  int jobs) {
  SweepRun run;
  run.range = range;
  const int application = applicationOption(design.app);
  if (application >= 0) {
    if (const RequirementFieldInfo* field =
            requirementFieldOfOption(static_cast<ApplicationType>(application), range.key))
      run.unit = field->unit;
  }
  const std::vector<double> values = sweepValues(range);
  run.steps.resize(values.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    auto own = std::make_unique<StepBench>();
    for (std::size_t i = next++; i < values.size(); i = next++)
      run.steps[i] = runStep(*own, design, range, values[i], best);
  };
  const int threads = std::clamp(jobs, 1, static_cast<int>(values.size()));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  return run;
}

}  // namespace velquor
