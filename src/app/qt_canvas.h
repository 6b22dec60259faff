// SPDX-License-Identifier: MIT
// The canvas interface over a QPainter: the same layout code paints a widget,
// a printer page, an SVG file, a PDF file or an image.
#pragma once

#include <QPoint>

#include "toolkit/canvas.h"

class QPainter;

namespace velquor {

class QtCanvas final : public Canvas {
 public:
  // `painter` must be active on its device; the canvas size is the device's
  // size in device pixels.
  explicit QtCanvas(QPainter& painter);
  QtCanvas(QPainter& painter, int width, int height);

  void textOut(int x, int y, std::string_view text) override;
  int textWidth(std::string_view text) override;
  int textHeight(std::string_view text) override;
  int fontHeight() const override;
  void setFontHeight(int pixels) override;
  int fontSize() const override;
  void setFontSize(int points) override;
  void setFontColor(Color color) override;
  void setPenColor(Color color) override;
  int penWidth() const override;
  void setPenWidth(int pixels) override;
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void fillRect(int left, int top, int right, int bottom, Color color) override;
  int width() const override { return width_; }
  int height() const override { return height_; }

 private:
  int deviceDpi() const;

  QPainter& painter_;
  int width_;
  int height_;
  Color fontColor_ = colors::kBlack;
  QPoint penPosition_;
};

}  // namespace velquor
