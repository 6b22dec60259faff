// SPDX-License-Identifier: MIT
#include "forms/window_placement.h"

#include <gtest/gtest.h>

namespace velquor {
namespace {

TEST(WindowPlacement, BesideTheParentAndOnTheScreen) {
  const ScreenRect screen{0, 0, 1920, 1040};
  struct Case {
    const char* source;
    ScreenRect parent;
    int width, height;
    ScreenRect expected;
  };
  const Case cases[] = {
      {"room on the right", {100, 50, 600, 500}, 400, 300, {700, 50, 400, 300}},
      {"no room on the right: on the left", {1300, 50, 600, 500}, 400, 300, {900, 50, 400, 300}},
      {"no room either side: over it, a step in", {300, 100, 1300, 700}, 900, 600, {340, 140, 900, 600}},
      {"a step in would leave the screen: held inside",
       {300, 600, 1300, 400},
       900,
       600,
       {340, 440, 900, 600}},
      {"larger than the screen: shrunk to it", {0, 0, 800, 600}, 2500, 1400, {0, 0, 1920, 1040}},
      {"a tall window beside a low parent is lifted", {100, 800, 300, 200}, 400, 500, {400, 540, 400, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const ScreenRect r = placeBeside(c.parent, c.width, c.height, screen);
    EXPECT_EQ(r, c.expected) << r.left << "," << r.top << " " << r.width << "x" << r.height;
  }
}

TEST(WindowPlacement, ARememberedPlaceIsKeptOnTheScreen) {
  // Source: a place remembered on a larger screen, or on a second one.
  const ScreenRect screen{0, 0, 683, 384};
  EXPECT_EQ(keepOnScreen({1500, 900, 400, 300}, screen), (ScreenRect{283, 84, 400, 300}));
  EXPECT_EQ(keepOnScreen({-2000, -50, 1200, 800}, screen), (ScreenRect{0, 0, 683, 384}));
  EXPECT_EQ(keepOnScreen({10, 20, 100, 100}, screen), (ScreenRect{10, 20, 100, 100}));
}

}  // namespace
}  // namespace velquor
