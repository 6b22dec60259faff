// SPDX-License-Identifier: MIT
#include "design/tradeoff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "model/design_row.h"

namespace velquor {
namespace {

// The definition itself: no other point is at most as large on both axes
// and smaller on one.
bool dominated(const std::vector<TradeoffPoint>& points, std::size_t i) {
  for (std::size_t j = 0; j < points.size(); ++j) {
    if (j == i || !std::isfinite(points[j].x) || !std::isfinite(points[j].y)) continue;
    const bool noWorse = points[j].x <= points[i].x && points[j].y <= points[i].y;
    const bool better = points[j].x < points[i].x || points[j].y < points[i].y;
    if (noWorse && better) return true;
  }
  return false;
}

TEST(ParetoFront, SmallCases) {
  struct Case {
    const char* what;
    std::vector<TradeoffPoint> points;
    std::vector<int> front;
  };
  const std::vector<Case> cases = {
      {"empty", {}, {}},
      {"one point", {{3, 4}}, {0}},
      {"a falling staircase is all front", {{1, 5}, {2, 3}, {3, 1}}, {0, 1, 2}},
      {"a point beaten on both axes", {{1, 1}, {2, 2}}, {0}},
      {"same x: the lower y only", {{1, 3}, {1, 2}}, {1}},
      {"same y: the smaller x only", {{2, 1}, {1, 1}}, {1}},
      {"exact twins are both on the front", {{1, 1}, {1, 1}, {2, 2}}, {0, 1}},
      {"not finite takes no part", {{NAN, 0}, {1, 1}, {0.5, INFINITY}}, {1}},
      {"unsorted input, front in ascending x", {{3, 1}, {1, 5}, {2, 6}, {2, 3}}, {1, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(paretoFront(c.points), c.front);
  }
}

TEST(ParetoFront, IsExactlyTheUndominatedPointsOfRandomSets) {
  std::mt19937 random(20261231);
  std::uniform_int_distribution<int> coarse(0, 12);  // coarse values make ties common
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<TradeoffPoint> points(static_cast<std::size_t>(1 + trial % 40));
    for (TradeoffPoint& point : points) point = {double(coarse(random)), double(coarse(random))};
    std::vector<int> expected;
    for (std::size_t i = 0; i < points.size(); ++i)
      if (!dominated(points, i)) expected.push_back(static_cast<int>(i));
    std::vector<int> front = paretoFront(points);
    std::sort(front.begin(), front.end());
    ASSERT_EQ(front, expected) << "trial " << trial;
  }
}

TEST(TradeoffQuantities, KeysAndUnitsOfARow) {
  DesignRow row;
  row.price = 2.5f;
  row.coreLoss = 250;    // mW
  row.copperLoss = 750;  // mW
  row.tempRise = 31;
  row.coreVolume = 4;
  row.weight = 0.5f;  // lb
  row.woundOd = 1;    // inch
  row.woundHeight = 0.5f;
  row.turns = 27;
  struct Case {
    const char* key;
    double value;
  };
  for (const Case& c : std::vector<Case>{{"price", 2.5},
                                         {"LOSS", 1.0},
                                         {"copperloss", 0.75},
                                         {"coreloss", 0.25},
                                         {"temprise", 31},
                                         {"volume", 4},
                                         {"weight", 226.796185},
                                         {"od", 25.4},
                                         {"height", 12.7},
                                         {"turns", 27}}) {
    SCOPED_TRACE(c.key);
    const std::optional<TradeoffQuantity> quantity = tradeoffQuantityOf(c.key);
    ASSERT_TRUE(quantity.has_value());
    EXPECT_NEAR(tradeoffValue(row, *quantity), c.value, 1e-5);
  }
  EXPECT_FALSE(tradeoffQuantityOf("colour").has_value());
  EXPECT_EQ(tradeoffKeys().substr(0, 11), "price, loss");
}

}  // namespace
}  // namespace velquor
