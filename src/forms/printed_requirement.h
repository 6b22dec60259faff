// SPDX-License-Identifier: MIT
// What the printed report of one design row says under "REQUIREMENT:": the
// requirement lines of the accepted requirement, the points the search held
// its rows to (a controlled swing's L2 is a ceiling, a one-point powerline
// inductor is held to L1 at 0 A), and what the row achieves there.
#pragma once

#include <string>
#include <vector>

#include "design/design_table.h"
#include "design/requirements.h"

namespace velquor {

// The lines for row `tableRow` of `table`; no lines without an accepted
// requirement. The row's line is left out when the row holds no design.
std::vector<std::string> printedRequirementLines(const AcceptedRequirement& accepted,
                                                 const DesignTable& table, int tableRow);

}  // namespace velquor
