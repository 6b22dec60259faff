// SPDX-License-Identifier: MIT
#include "forms/window_placement.h"

#include <algorithm>

namespace velquor {

// Both functions return a new rectangle: placeBeside chooses a side of the parent and leaves the
// final limits to keepOnScreen.
ScreenRect keepOnScreen(const ScreenRect& window, const ScreenRect& screen) {
  ScreenRect r = window;
  r.width = std::clamp(r.width, 1, std::max(1, screen.width));
  r.height = std::clamp(r.height, 1, std::max(1, screen.height));
  // The width must be settled first, since it sets the largest left: on a screen from 0 to 1000, a
  // window 400 wide at 900 moves to 600.
  r.left = std::clamp(r.left, screen.left, screen.right() - r.width);
  r.top = std::clamp(r.top, screen.top, screen.bottom() - r.height);
  return r;
}

ScreenRect placeBeside(const ScreenRect& parent, int width, int height, const ScreenRect& screen, int step) {
  ScreenRect r{0, parent.top, std::min(width, screen.width), std::min(height, screen.height)};
  if (parent.right() + r.width <= screen.right())
    r.left = parent.right();
  else if (parent.left - r.width >= screen.left)
    r.left = parent.left - r.width;
  else {
    r.left = parent.left + step;
    r.top = parent.top + step;
  }
  return keepOnScreen(r, screen);
}

}  // namespace velquor
