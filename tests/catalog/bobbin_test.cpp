// SPDX-License-Identifier: MIT
#include "catalog/bobbin.h"

#include <gtest/gtest.h>

namespace velquor {
namespace {

// The small E-core of the bobbin maker's worked example (class 0): E 0.35,
// F 0.14, C 0.14, D 0.174 inch.
CoreRecord smallECore() {
  CoreRecord core;
  core.shape = CoreShape::ECore;
  // 0.5 lies below 1.25, the start of class 1, which puts this core in class 0.
  core.eWidth = 0.5f;
  core.eInsideWidth = 0.35f;
  core.eLegWidth = 0.14f;
  core.eDepth = 0.14f;
  core.eWindowHeight = 0.174f;
  return core;
}

TEST(Bobbin, SmallECoreExample) {
  BobbinRecord b;
  computeBobbin(b, smallECore(), 1.0f);
  EXPECT_NEAR(b.flangeWidth, 0.325, 5e-4);
  EXPECT_NEAR(b.tubeWidth, 0.155, 5e-4);
  // Half the gap between flange and tube, (0.325 - 0.155) / 2 = 0.085, less m gives 0.07.
  EXPECT_NEAR(b.build, 0.07, 5e-4);  // m = 0.015, its floor
  EXPECT_NEAR(b.flangeDepth, 0.325, 5e-4);
  EXPECT_NEAR(b.tubeDepth, 0.155, 5e-4);
  // The tube plus m on both sides: 0.155 + 2 × 0.015 = 0.185. The perimeter below is 2 × (0.185 +
  // 0.185) = 0.74.
  EXPECT_NEAR(b.windingInnerWidth, 0.185, 5e-4);
  EXPECT_NEAR(b.windingInnerDepth, 0.185, 5e-4);
  EXPECT_NEAR(b.flangeThickness, 0.02, 5e-4);
  EXPECT_NEAR(b.bobbinLength, 0.325, 5e-4);
  EXPECT_NEAR(b.windingLength, 0.275, 5e-4);
  EXPECT_NEAR(b.windingInnerPerimeter, 0.74, 5e-4);
}

TEST(Bobbin, TwoStackedCoresDeepenOnlyTheDepths) {
  BobbinRecord one;
  BobbinRecord two;
  computeBobbin(one, smallECore(), 1.0f);
  computeBobbin(two, smallECore(), 2.0f);
  // The second core adds its own depth of 0.14: 0.325 becomes 0.465, and the tube's 0.155 becomes
  // 0.295.
  EXPECT_NEAR(two.flangeDepth, 0.465, 5e-4);
  EXPECT_NEAR(two.tubeDepth, 0.295, 5e-4);
  // Exact equality, since the stack count must not enter these results at all.
  EXPECT_EQ(two.flangeWidth, one.flangeWidth);
  EXPECT_EQ(two.tubeWidth, one.tubeWidth);
  EXPECT_EQ(two.build, one.build);
  EXPECT_EQ(two.bobbinLength, one.bobbinLength);
  EXPECT_EQ(two.windingLength, one.windingLength);
}

// The widths straddle the limits 1.25, 1.68 and 3.05, and 4.0 still falls in the top class.
TEST(Bobbin, WidthClasses) {
  // Class boundaries belong to the upper class.
  const std::pair<float, int> cases[] = {{0.5f, 0},  {1.2499f, 0}, {1.25f, 1}, {1.6799f, 1},
                                         {1.68f, 2}, {3.0499f, 2}, {3.05f, 3}, {4.0f, 3}};
  for (const auto& [width, cls] : cases) EXPECT_EQ(bobbinClass(width), cls) << width;
}

}  // namespace
}  // namespace velquor
