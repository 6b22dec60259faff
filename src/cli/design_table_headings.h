// SPDX-License-Identifier: MIT
// The column headings of the design table's views as the command line
// prints them (one line each, units in the heading).
#pragma once

#include <string>
#include <vector>

#include "design/design_table.h"

namespace velquor {

std::vector<std::string> designTableHeadings(TableView view, Application application);

}  // namespace velquor
