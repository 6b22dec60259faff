// SPDX-License-Identifier: MIT
// Runs a sweep: the search of the design options once for each value of
// one requirement option, side by side on several threads, each step on a
// workbench of its own, so every step gives what `velquor design` gives for
// that value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/design_options.h"
#include "design/sweep.h"
#include "forms/sweep_runner.h"

namespace velquor {

// The steps in the order of the values; `jobs` threads (at least 1). A step
// whose search failed has its status and message and no row.
SweepRun runSweep(const DesignOptions& design, const SweepRange& range, std::optional<TradeoffQuantity> best,
                  int jobs);

}  // namespace velquor
