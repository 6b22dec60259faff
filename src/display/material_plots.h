// SPDX-License-Identifier: MIT
// Filling graph windows from the material model: the material property
// graphs (one curve per selected grade of one family) and the curve of one
// design's core.
#pragma once

#include <span>
#include <string_view>

#include "display/graph_state.h"
#include "model/core_record.h"

namespace velquor {

class CoreMaterial;
class MaterialSet;
class MessageService;

inline constexpr int kMaterialGraphKinds = 6;  // kinds 1 to 6
inline constexpr int kInductanceGraphKind = 7;

// Caption, x label and y label of a graph kind (1 to 7; kind 7 has no y
// label of its own: the caller sets it). Empty texts for any other kind.
struct GraphKindTexts {
  std::string_view title;
  std::string_view xLabel;
  std::string_view yLabel;
};
GraphKindTexts graphKindTexts(int kind);

// A straight line through two points of a material graph, straight in
// log x against linear y (log x against log y for the loss graphs); the
// labels of the curves go where each curve crosses it.
struct LabelReferenceLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};
// The line of kind 1 to 6; all zero for any other kind.
LabelReferenceLine labelReferenceLine(int kind);

// Index of the point where curve k of the window first crosses `line`
// (points below 0.01 are skipped); 1 when it never does.
int labelCrossingIndex(const GraphState& window, int k, const LabelReferenceLine& line, bool logY);

// Fills `window` with the curves of material graph `kind` (1 to 6) for
// `family` and its selected grades (0 = grade slot not selected), one curve
// per grade slot below the window's curveCount. `slot` is the family's slot
// (0 for "QA"), which sets the y range of kinds 1 and 4. An empty family
// leaves a window with no curves.
void plotMaterialFamily(GraphState& window, CoreMaterial& model, MessageService& messages, int kind,
                        CoreShape shape, std::string_view family, std::span<const int> grades, int slot);
// The same from a material selection: the family and grades of `slot` in
// the selection of `shape`.
void plotMaterialFamily(GraphState& window, CoreMaterial& model, MessageService& messages, int kind,
                        CoreShape shape, const MaterialSet& selection, int slot);

// Fills a design graph window: kind 1 to 7, one curve per name of `names`
// up to the first empty one (the name is the family code of its curve),
// all of the given grade. Kinds 8 and 9 keep their names and no curves.
// Kind 7 draws percent permeability as inductance against current: every
// point is scaled by the window's xScale and yScale, which the caller sets
// first, as it sets applicationKind.
void plotDesignCurve(GraphState& window, CoreMaterial& model, MessageService& messages, int kind,
                     CoreShape shape, std::span<const std::string_view> names, float grade);

}  // namespace velquor
