// SPDX-License-Identifier: MIT
#include "forms/sweep_runner.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "design/requirement_fields.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {

std::vector<SweepStep> runSweepSteps(const std::vector<double>& values, int jobs,
                                     const SweepStepFactory& makeStep) {
  std::vector<SweepStep> steps(values.size());
  if (values.empty()) return steps;
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    const SweepStepRunner step = makeStep();
    for (std::size_t i = next++; i < values.size(); i = next++) steps[i] = step(values[i]);
  };
  const int threads = std::clamp(jobs, 1, static_cast<int>(values.size()));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  return steps;
}

void takeSweepResult(SweepStep& step, const Workbench& bench, bool started,
                     std::optional<TradeoffQuantity> best, const std::string& why) {
  if (started) {
    step.rowsKept = bench.lastSearch.count;
    step.chosenRow = chosenSweepRow(bench.table, step.rowsKept, best);
    if (step.chosenRow >= 0) step.row = bench.table.row(step.chosenRow);
  }
  if (step.chosenRow < 0) step.message = why;
}

ScreenSweepStart screenSweepStart(const RequirementsForm& form) {
  ScreenSweepStart start;
  start.application = form.application();
  start.shape = form.shape();
  start.winding = form.windingType();
  start.catalogId = form.catalogId();
  for (int k = 0; k < kRequirementFieldCount; ++k)
    start.texts[static_cast<std::size_t>(k)] = form.field(k).text;
  return start;
}

SweepRun runScreenSweep(const Workbench& bench, const ScreenSweepStart& start, const SweepRange& range,
                        std::optional<TradeoffQuantity> best, int jobs) {
  SweepRun run;
  run.range = range;
  const RequirementFieldInfo* field = requirementFieldOfOption(start.application, range.key);
  if (field != nullptr) run.unit = quantityInfo(field->quantity).units.unitLabel;
  // One thread's workbench, with the parameters and material selection in force.
  struct StepBench {
    RecordingMessageService messages;
    Workbench bench{messages};
  };
  run.steps = runSweepSteps(sweepValues(range), jobs, [&]() -> SweepStepRunner {
    auto own = std::make_shared<StepBench>();
    own->bench.params = bench.params;
    own->bench.materials = bench.materials;
    return [&, own](double value) {
      SweepStep step;
      step.valueText = sweepValueText(value);
      step.value = sweepFieldValue(step.valueText);
      if (field == nullptr || step.valueText.empty()) {
        step.status = 2;
        step.message = field == nullptr ? range.key + " is not a value of this application"
                                        : "the value does not fit the requirement field";
        return step;
      }
      own->messages.clear();
      Workbench& work = own->bench;
      RequirementsForm& form = work.requirements;
      form.open(start.application, start.shape, start.catalogId, &work.catalog, &work.material);
      form.WindingBoxChange(indexOf(start.winding));
      for (int k = 0; k < kRequirementFieldCount; ++k)
        form.setFieldText(k, start.texts[static_cast<std::size_t>(k)]);
      form.setFieldText(field->field, step.valueText);
      // The shown values follow the entries, as when a field is left on the screen.
      form.valuesEntered();
      const bool started = form.accept();
      std::string why;
      if (!own->messages.messages().empty()) {
        const RecordedMessage& last = own->messages.messages().back();
        why = last.caption + ": " + last.text;
      }
      takeSweepResult(step, work, started, best, why.empty() ? "the search kept no design" : why);
      step.status = step.chosenRow >= 0 ? 0 : 1;
      return step;
    };
  });
  return run;
}

}  // namespace velquor
