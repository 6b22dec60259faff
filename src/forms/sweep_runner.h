// SPDX-License-Identifier: MIT
// Runs a sweep: one search per value of the range, side by side on several
// threads, each step on a workbench of its own, so nothing of one search
// reaches the next. The command line types the step's value into its
// options; the requirements screen into its own entries.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design/sweep.h"
#include "forms/requirements_form.h"

namespace velquor {

struct Workbench;

struct SweepRun {
  SweepRange range;
  std::string unit;  // the swept field's unit label
  std::vector<SweepStep> steps;
};

// One step: the search at one value, as its SweepStep.
using SweepStepRunner = std::function<SweepStep(double value)>;
// Makes one thread's step runner; each thread calls it once, so a runner
// may keep a workbench of its own from value to value.
using SweepStepFactory = std::function<SweepStepRunner()>;

// The steps in the order of `values`, on `jobs` threads (at least 1).
std::vector<SweepStep> runSweepSteps(const std::vector<double>& values, int jobs,
                                     const SweepStepFactory& makeStep);

// What a step's search kept: the rows, the row reported and, without one,
// `why` as its message. `started` says whether OK started the search.
void takeSweepResult(SweepStep& step, const Workbench& bench, bool started,
                     std::optional<TradeoffQuantity> best, const std::string& why);

// The requirements screen as a sweep starts from it: its application,
// shape, winding and catalog, the texts of its entries, and the design
// parameters and material selection in force.
struct ScreenSweepStart {
  Application application = Application::DcBiased;
  CoreShape shape = CoreShape::Toroid;
  Winding winding = Winding::FullWindow;
  std::uint8_t catalogId = 0;
  std::array<std::string, kRequirementFieldCount> texts;
};
ScreenSweepStart screenSweepStart(const RequirementsForm& form);

// The sweep of the screen's entries: a workbench per thread with `bench`'s
// parameters and material selection, and for each value the screen opened
// on it afresh, the screen's entries typed in, the swept field's text
// replaced by the value's, and OK pressed. A
// value the field cannot hold, or a check that fails, leaves its step
// without a row and with the reason. `range.key` is the field's option.
SweepRun runScreenSweep(const Workbench& bench, const ScreenSweepStart& start, const SweepRange& range,
                        std::optional<TradeoffQuantity> best, int jobs);

}  // namespace velquor
