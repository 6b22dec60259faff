// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/sweep.h"

namespace velquor {
namespace {

TEST(SweepValues, EqualStepsAndEqualRatiosRunFromEndToEnd) {
  struct Case {
    SweepRange range;
    std::vector<double> values;
  } cases[] = {
      {{"I1", 1, 20, 3, false}, {1, 10.5, 20}},
      {{"I1", 20, 1, 3, false}, {20, 10.5, 1}},
      {{"f", 1, 100, 3, true}, {1, 10, 100}},
      {{"f", 400, 25, 5, true}, {400, 200, 100, 50, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range.from);
    const std::vector<double> values = sweepValues(c.range);
    ASSERT_EQ(values.size(), c.values.size());
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_DOUBLE_EQ(values[k], c.values[k]) << k;
  }
}

// Ends whose ratio no double holds still give finite steps of one ratio.
TEST(SweepValues, EqualRatiosBeyondADoublesRangeStayFinite) {
  for (const SweepRange& range :
       {SweepRange{"I1", 1e-308, 8, 5, true}, SweepRange{"I1", 3e38, 1e-300, 4, true}}) {
    SCOPED_TRACE(range.from);
    const std::vector<double> values = sweepValues(range);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(range.count));
    EXPECT_EQ(values.front(), range.from);
    EXPECT_EQ(values.back(), range.to);
    const double step = (std::log(range.to) - std::log(range.from)) / (range.count - 1);
    for (std::size_t k = 1; k < values.size(); ++k) {
      ASSERT_TRUE(std::isfinite(values[k])) << k;
      EXPECT_NEAR(std::log(values[k]) - std::log(values[k - 1]), step, 1e-9) << k;
    }
  }
}

}  // namespace
}  // namespace velquor
