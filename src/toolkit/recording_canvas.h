// SPDX-License-Identifier: MIT
// A canvas that keeps every call, so a layout rule can be checked in pixels
// without a display. Text metrics follow a fixed, simple font model: every
// character is half the font height wide.
#pragma once

#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/printer.h"

namespace velquor {

struct CanvasOp {
  enum class Kind { Text, MoveTo, LineTo, FillRect };
  Kind kind = Kind::Text;
  int x = 0;  // text corner, pen target, or rectangle left
  int y = 0;
  int right = 0;  // rectangles only
  int bottom = 0;
  std::string text;
  Color color;         // font colour for text, pen colour for lines, fill colour
  int penWidth = 1;    // lines
  int fontHeight = 0;  // text
};

class RecordingCanvas final : public Canvas {
 public:
  RecordingCanvas(int width = 1000, int height = 800) : width_(width), height_(height) {}

  void textOut(int x, int y, std::string_view text) override;
  int textWidth(std::string_view text) override;
  int textHeight(std::string_view text) override;
  int fontHeight() const override { return fontHeight_; }
  void setFontHeight(int pixels) override { fontHeight_ = pixels < 0 ? -pixels : pixels; }
  int fontSize() const override;
  void setFontSize(int points) override;
  void setFontColor(Color color) override { fontColor_ = color; }
  void setPenColor(Color color) override { penColor_ = color; }
  int penWidth() const override { return penWidth_; }
  void setPenWidth(int pixels) override { penWidth_ = pixels; }
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void fillRect(int left, int top, int right, int bottom, Color color) override;
  int width() const override { return width_; }
  int height() const override { return height_; }

  void resize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  // Points per inch of the model: 96 pixels per inch, as a common screen.
  static constexpr int kPixelsPerInch = 96;

  const std::vector<CanvasOp>& ops() const { return ops_; }
  std::vector<CanvasOp> texts() const;  // the text calls alone
  // The first text call whose text equals `text`, or nullptr.
  const CanvasOp* findText(std::string_view text) const;
  void clear() { ops_.clear(); }

 private:
  int width_;
  int height_;
  int fontHeight_ = 16;
  Color fontColor_ = colors::kBlack;
  Color penColor_ = colors::kBlack;
  int penWidth_ = 1;
  std::vector<CanvasOp> ops_;
};

// A printer that records its one page on a RecordingCanvas; for tests.
class RecordingPrinter final : public Printer {
 public:
  // Page size of a letter sheet at 600 dots per inch, portrait.
  RecordingPrinter(int portraitWidth = 5100, int portraitHeight = 6600);

  bool beginDocument(PageOrientation orientation, const std::string& title) override;
  Canvas& canvas() override { return canvas_; }
  int pageWidth() const override { return canvas_.width(); }
  int pageHeight() const override { return canvas_.height(); }
  bool newPage() override;
  bool endDocument() override;
  std::string destination() const override { return "recording printer"; }
  std::string errorText() const override { return {}; }

  const RecordingCanvas& page() const { return canvas_; }
  PageOrientation orientation() const { return orientation_; }
  const std::string& title() const { return title_; }
  int documentsStarted() const { return begun_; }
  int documentsFinished() const { return ended_; }
  // Pages of the last document; the canvas keeps the drawing of all of them.
  int pages() const { return pages_; }

 private:
  int portraitWidth_;
  int portraitHeight_;
  RecordingCanvas canvas_;
  PageOrientation orientation_ = PageOrientation::Portrait;
  std::string title_;
  int begun_ = 0;
  int ended_ = 0;
  int pages_ = 0;
};

}  // namespace velquor
