// SPDX-License-Identifier: MIT
// What the layout rules need of a drawing surface: a window, a printer page,
// an SVG or PDF file or an image all paint through this one interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velquor {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kGreen{0, 128, 0};
}  // namespace colors

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Text with its top-left corner at (x, y), in the current font and font colour.
  virtual void textOut(int x, int y, std::string_view text) = 0;
  virtual int textWidth(std::string_view text) = 0;   // pixels
  virtual int textHeight(std::string_view text) = 0;  // pixels

  // The font's character height in pixels (always positive here) and its
  // size in points; setting one changes the other.
  virtual int fontHeight() const = 0;
  virtual void setFontHeight(int pixels) = 0;
  virtual int fontSize() const = 0;
  virtual void setFontSize(int points) = 0;
  virtual void setFontColor(Color color) = 0;

  virtual void setPenColor(Color color) = 0;
  virtual int penWidth() const = 0;
  virtual void setPenWidth(int pixels) = 0;
  virtual void moveTo(int x, int y) = 0;
  virtual void lineTo(int x, int y) = 0;

  // Fills the rectangle from (left, top) up to but not including (right, bottom).
  virtual void fillRect(int left, int top, int right, int bottom, Color color) = 0;

  // The drawable size in device pixels: the client area or the printer page.
  virtual int width() const = 0;
  virtual int height() const = 0;
};

}  // namespace velquor
