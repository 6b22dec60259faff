// SPDX-License-Identifier: MIT
// Where a secondary window goes: beside the window it was opened from, and
// always within the screen. Plain rectangles, so the rule is tested without
// a display.
#pragma once

namespace velquor {

// A window's or a screen's rectangle in screen pixels.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const ScreenRect&) const = default;
};

// A window of `width` x `height` beside `parent` on `screen`: right of it
// when it fits there, else left of it, else over it, `step` pixels right
// of and below its top-left corner; top edges level where they can be. The
// window is never larger than the screen and never outside it.
ScreenRect placeBeside(const ScreenRect& parent, int width, int height, const ScreenRect& screen,
                       int step = 40);

// `window` moved (and if need be shrunk) to lie within `screen`, as a
// remembered position from a larger or a second screen must.
ScreenRect keepOnScreen(const ScreenRect& window, const ScreenRect& screen);

}  // namespace velquor
