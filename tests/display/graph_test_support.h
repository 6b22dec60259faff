// SPDX-License-Identifier: MIT
// Reading a recorded graph back as pen strokes and texts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "toolkit/recording_canvas.h"

namespace velquor::testing {

struct Pixel {
  int x = 0;
  int y = 0;
  bool operator==(const Pixel&) const = default;
};

// One pen-down run: the move-to point followed by the line-to points.
struct Stroke {
  std::vector<Pixel> points;
  Color color;
  int penWidth = 1;
  bool operator==(const Stroke&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "(" << p.x << "," << p.y << ")";
}

inline std::ostream& operator<<(std::ostream& os, const Stroke& s) {
  os << "{rgb " << int(s.color.red) << "/" << int(s.color.green) << "/" << int(s.color.blue) << " w"
     << s.penWidth << ":";
  for (const Pixel& p : s.points) os << " " << p;
  return os << "}";
}

inline std::vector<Stroke> strokes(const RecordingCanvas& canvas) {
  std::vector<Stroke> out;
  for (const CanvasOp& op : canvas.ops()) {
    if (op.kind == CanvasOp::Kind::MoveTo) {
      out.push_back(Stroke{{{op.x, op.y}}, op.color, op.penWidth});
    } else if (op.kind == CanvasOp::Kind::LineTo && !out.empty()) {
      out.back().points.push_back({op.x, op.y});
    }
  }
  return out;
}

inline std::vector<Stroke> strokesOfColor(const RecordingCanvas& canvas, Color color) {
  std::vector<Stroke> out;
  for (const Stroke& stroke : strokes(canvas))
    if (stroke.color == color) out.push_back(stroke);
  return out;
}

// The strokes of a curve colour drawn `width` wide: the curves, without
// the twice as wide samples of the colours in the legend.
inline std::vector<Stroke> curveStrokes(const RecordingCanvas& canvas, Color color, int width = 1) {
  std::vector<Stroke> out;
  for (const Stroke& stroke : strokesOfColor(canvas, color))
    if (stroke.penWidth == width) out.push_back(stroke);
  return out;
}

// The texts written with their top at row y, in drawing order.
inline std::vector<CanvasOp> textsAtRow(const RecordingCanvas& canvas, int y) {
  std::vector<CanvasOp> out;
  for (const CanvasOp& op : canvas.texts())
    if (op.y == y) out.push_back(op);
  return out;
}

inline std::vector<std::string> textOf(const std::vector<CanvasOp>& ops) {
  std::vector<std::string> out;
  for (const CanvasOp& op : ops) out.push_back(op.text);
  return out;
}

}  // namespace velquor::testing
