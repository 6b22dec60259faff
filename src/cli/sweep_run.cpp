// SPDX-License-Identifier: MIT
#include "cli/sweep_run.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

#include "cli/command.h"
#include "design/requirement_fields.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

SweepStep runStep(const DesignOptions& design, const SweepRange& range, double value,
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
  RecordingMessageService messages;
  // A workbench per step: nothing of one search reaches the next.
  auto bench = std::make_unique<Workbench>(messages);
  const DesignRunResult run = runDesignFromOptions(options, *bench, messages, context, "sweep");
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
    for (std::size_t i = next++; i < values.size(); i = next++)
      run.steps[i] = runStep(design, range, values[i], best);
  };
  const int threads = std::clamp(jobs, 1, static_cast<int>(values.size()));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  return run;
}

}  // namespace velquor
