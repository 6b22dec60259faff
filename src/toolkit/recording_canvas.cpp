// SPDX-License-Identifier: MIT
#include "toolkit/recording_canvas.h"

namespace velquor {

void RecordingCanvas::textOut(int x, int y, std::string_view text) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::Text;
  op.x = x;
  op.y = y;
  op.text = std::string(text);
  op.color = fontColor_;
  op.fontHeight = fontHeight_;
  ops_.push_back(std::move(op));
}

int RecordingCanvas::textWidth(std::string_view text) {
  const int charWidth = fontHeight_ / 2 > 0 ? fontHeight_ / 2 : 1;
  return static_cast<int>(text.size()) * charWidth;
}

int RecordingCanvas::textHeight(std::string_view /*text*/) { return fontHeight_; }

int RecordingCanvas::fontSize() const { return (fontHeight_ * 72 + kPixelsPerInch / 2) / kPixelsPerInch; }

void RecordingCanvas::setFontSize(int points) { fontHeight_ = (points * kPixelsPerInch + 36) / 72; }

void RecordingCanvas::moveTo(int x, int y) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::MoveTo;
  op.x = x;
  op.y = y;
  op.color = penColor_;
  op.penWidth = penWidth_;
  ops_.push_back(std::move(op));
}

void RecordingCanvas::lineTo(int x, int y) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::LineTo;
  op.x = x;
  op.y = y;
  op.color = penColor_;
  op.penWidth = penWidth_;
  ops_.push_back(std::move(op));
}

void RecordingCanvas::fillRect(int left, int top, int right, int bottom, Color color) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::FillRect;
  op.x = left;
  op.y = top;
  op.right = right;
  op.bottom = bottom;
  op.color = color;
  ops_.push_back(std::move(op));
}

std::vector<CanvasOp> RecordingCanvas::texts() const {
  std::vector<CanvasOp> out;
  for (const CanvasOp& op : ops_)
    if (op.kind == CanvasOp::Kind::Text) out.push_back(op);
  return out;
}

const CanvasOp* RecordingCanvas::findText(std::string_view text) const {
  for (const CanvasOp& op : ops_)
    if (op.kind == CanvasOp::Kind::Text && op.text == text) return &op;
  return nullptr;
}

RecordingPrinter::RecordingPrinter(int portraitWidth, int portraitHeight)
    : portraitWidth_(portraitWidth),
      portraitHeight_(portraitHeight),
      canvas_(portraitWidth, portraitHeight) {}

bool RecordingPrinter::beginDocument(PageOrientation orientation, const std::string& title) {
  orientation_ = orientation;
  title_ = title;
  canvas_.clear();
  if (orientation == PageOrientation::Portrait)
    canvas_.resize(portraitWidth_, portraitHeight_);
  else
    canvas_.resize(portraitHeight_, portraitWidth_);
  ++begun_;
  pages_ = 1;
  return true;
}

bool RecordingPrinter::newPage() {
  ++pages_;
  return true;
}

bool RecordingPrinter::endDocument() {
  ++ended_;
  return true;
}

}  // namespace velquor
