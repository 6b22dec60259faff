// SPDX-License-Identifier: MIT
#include "cli/sweep_run.h"

#include <memory>
#include <sstream>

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
  step.valueText = sweepValueText(value);
  step.value = sweepFieldValue(step.valueText);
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
  // The last message says why: the form's check or the search's end.
  std::string text = err.str();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const std::size_t line = text.rfind('\n');
  takeSweepResult(step, *bench, run.started, best, line == std::string::npos ? text : text.substr(line + 1));
  if (run.started && step.chosenRow < 0) step.status = kExitFailed;
  return step;
}

}  // namespace

SweepRun runSweep(const DesignOptions& design, const SweepRange& range, std::optional<TradeoffQuantity> best,
                  int jobs) {
  SweepRun run;
  run.range = range;
  if (const std::optional<Application> application = applicationOption(design.app)) {
    if (const RequirementFieldInfo* field = requirementFieldOfOption(*application, range.key))
      run.unit = quantityInfo(field->quantity).units.unitLabel;
  }
  run.steps = runSweepSteps(sweepValues(range), jobs, [&]() -> SweepStepRunner {
    auto own = std::make_shared<StepBench>();
    return [&, own](double value) { return runStep(*own, design, range, value, best); };
  });
  return run;
}

}  // namespace velquor
