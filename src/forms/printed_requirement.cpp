// SPDX-License-Identifier: MIT
#include "forms/printed_requirement.h"

#include "design/required_points.h"
#include "display/achieved_line.h"

namespace velquor {

std::vector<std::string> printedRequirementLines(const AcceptedRequirement& accepted,
                                                 const DesignTable& table, int tableRow) {
  std::vector<std::string> lines;
  std::string summary;
  if (requirementSummary(accepted.application, accepted, summary) != 1) return lines;
  std::size_t start = 0;
  while (start < summary.size()) {
    const std::size_t end = summary.find('\n', start);
    std::string line = summary.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The points follow from the requirement itself, so a design read back
  // from a file says them too.
  DesignTableResult result = table.result;
  result.application = accepted.application;
  result.required = requiredPoints(accepted.application, accepted.record);
  const std::string points = requiredPointsLine(result);
  if (!points.empty()) lines.push_back(points);
  if (table.result.hasResults != 0 && tableRow >= 0 && tableRow < table.result.rowCount &&
      tableRow < kDesignRowSlots) {
    const std::string achieved = achievedLine(table.row(tableRow), result);
    if (!achieved.empty()) lines.push_back("Achieved: " + achieved);
  }
  return lines;
}

}  // namespace velquor
