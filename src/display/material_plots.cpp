// SPDX-License-Identifier: MIT
#include "display/material_plots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "materials/core_material.h"
#include "materials/material_set.h"
#include "util/cformat.h"

namespace velquor {

namespace {

// Frequencies of the loss graphs, hertz.
constexpr float kLowLossFrequency = 1000.0f;
constexpr float kHighLossFrequency = 100000.0f;

bool isLossKind(int kind) { return kind == 5 || kind == 6; }

// Copies the first n points of a generator's buffer into curve k; a
// generator the model lacks leaves the curve at zero.
void copyCurve(GraphState& window, int k, const CurvePoint* points, int n) {
  if (points == nullptr) return;
  for (int i = 0; i < n; ++i) window.points[k][i] = {points[i].x, points[i].y};
}

void fillMaterialCurve(GraphState& window, CoreMaterial& model, int kind, CoreShape shape,
                       std::string_view family, int grade, int k) {
  const int n = usablePointCount(window);
  switch (kind) {
    case 1: {
      CurveBuffer buffer{};
      model.dcBiasCurveInto(buffer.data(), shape, family, n, 1, grade, model);
      copyCurve(window, k, buffer.data(), n);
      break;
    }
    case 2: {
      const CurveBuffer* curve = model.dcBiasCurve(shape, family, n, 0, grade, model);
      copyCurve(window, k, curve ? curve->data() : nullptr, n);
      break;
    }
    case 3: {
      const CurveBuffer* curve = model.acPermCurve(shape, family, grade, 0, n, model);
      copyCurve(window, k, curve ? curve->data() : nullptr, n);
      break;
    }
    case 4: {
      const CurveBuffer* curve = model.freqCurve(shape, family, grade, n, model);
      copyCurve(window, k, curve ? curve->data() : nullptr, n);
      break;
    }
    case 5:
    case 6: {
      const float f = kind == 5 ? kLowLossFrequency : kHighLossFrequency;
      const CurveBuffer* curve = model.lossCurve(shape, family, grade, f, n, model);
      copyCurve(window, k, curve ? curve->data() : nullptr, n);
      break;
    }
    default:
      break;
  }
}

void setMaterialAxes(GraphState& window, int kind, int slot) {
  window.xBase = 1;
  window.xDecades = 3;
  window.yDecades = 0;
  window.yMin = 0;
  window.yMax = 100;
  // The first family has the highest grades.
  const float permeabilityTop = slot == 0 ? 300.0f : 160.0f;
  switch (kind) {
    case 1:
      window.yMax = permeabilityTop;
      break;
    case 3:
      window.xBase = 10;
      window.yMin = 90;
      window.yMax = 240;
      break;
    case 4:
      window.xBase = 1000;
      window.yMax = permeabilityTop;
      break;
    case 5:
    case 6:
      window.xBase = 10;
      window.yDecades = 3;
      break;
    default:
      break;
  }
}

void setKindTexts(GraphState& window, int kind) {
  const GraphKindTexts texts = graphKindTexts(kind);
  window.caption = std::string(texts.title);
  window.xLabel = std::string(texts.xLabel);
  if (kind != kInductanceGraphKind) window.yLabel = std::string(texts.yLabel);
}

// A linear y axis from the data of curve k within the x axis: rounded out
// to multiples of `step`, at least two steps high. A curve without data
// there keeps the axis.
void scaleLinearYToData(GraphState& window, int k, float step) {
  const double xLow = window.xBase;
  const double xHigh = window.xBase * std::pow(10.0, window.xDecades);
  float low = 0;
  float high = 0;
  bool any = false;
  for (int i = 0; i < usablePointCount(window); ++i) {
    const GraphPoint& point = window.points[k][i];
    if (!(point.x >= xLow && point.x <= xHigh) || !std::isfinite(point.y)) continue;
    low = any ? std::min(low, point.y) : point.y;
    high = any ? std::max(high, point.y) : point.y;
    any = true;
  }
  if (!any) return;
  window.yMin = std::floor(low / step) * step;
  window.yMax = std::max(std::ceil(high / step) * step, window.yMin + 2 * step);
}

// The x range of the axis, within which the data decide the y axis.
bool withinXAxis(const GraphState& window, const GraphPoint& point) {
  const double xLow = window.xBase;
  const double xHigh = window.xBase * std::pow(10.0, window.xDecades);
  return point.x >= xLow && point.x <= xHigh && std::isfinite(point.y);
}

// A linear y axis holding every curve in use within the x axis, rounded out
// to multiples of `step`: curves between 90 and 112 % get 90 to 120, not a
// fixed range most of which is empty.
void scaleLinearYToCurves(GraphState& window, float step) {
  float low = 0;
  float high = 0;
  bool any = false;
  for (int k = 0; k < usableCurveCount(window); ++k) {
    if (!curveInUse(window, k)) continue;
    for (int i = 0; i < usablePointCount(window); ++i) {
      const GraphPoint& point = window.points[k][i];
      if (!withinXAxis(window, point)) continue;
      low = any ? std::min(low, point.y) : point.y;
      high = any ? std::max(high, point.y) : point.y;
      any = true;
    }
  }
  if (!any) return;
  window.yMin = std::floor(low / step) * step;
  window.yMax = std::max(std::ceil(high / step) * step, window.yMin + 2 * step);
}

// At most this many decades of loss density, counted down from the
// highest: below them lie only the tails of the curves at flux densities
// no design runs at.
constexpr int kMostLossDecades = 7;

// A logarithmic y axis from the decade at or above the highest value of
// the curves in use within the x axis down to the decade at or below the
// lowest (at least `least`, at most kMostLossDecades decades): a 100 kHz loss
// curve at a low flux density (a few mW/cm³) is drawn, not cut off at a
// fixed 10 mW/cm³.
void scaleLogYToCurves(GraphState& window, int least) {
  double low = 0;
  double high = 0;
  bool any = false;
  for (int k = 0; k < usableCurveCount(window); ++k) {
    if (!curveInUse(window, k) || !(window.yOrigin[k] > 0)) continue;
    for (int i = 0; i < usablePointCount(window); ++i) {
      const GraphPoint& point = window.points[k][i];
      if (!withinXAxis(window, point) || !(point.y > 0)) continue;
      low = any ? std::min<double>(low, point.y) : point.y;
      high = any ? std::max<double>(high, point.y) : point.y;
      any = true;
    }
  }
  if (!any) return;
  // A decade's own value read through a float is still that decade.
  const double topDecade = std::ceil(std::log10(high) - 1e-6);
  const double bottomDecade = std::floor(std::log10(low) + 1e-6);
  const int decades = std::clamp(static_cast<int>(topDecade - bottomDecade), least, kMostLossDecades);
  const float bottom = static_cast<float>(std::pow(10.0, topDecade - decades));
  for (int k = 0; k < usableCurveCount(window); ++k)
    if (curveInUse(window, k) && window.yOrigin[k] > 0) window.yOrigin[k] = bottom;
  window.yDecades = decades;
}

void placeMaterialLabels(GraphState& window, int kind) {
  const LabelReferenceLine line = labelReferenceLine(kind);
  // A line without slope or at x = 0 crosses nothing usable.
  if (std::fabs((line.y1 - line.y2) * line.x1 * line.x2) < 0.01) return;
  const int curves = usableCurveCount(window);
  for (int k = 0; k < curves; ++k) {
    if (!curveInUse(window, k)) continue;
    const int at = labelCrossingIndex(window, k, line, isLossKind(kind));
    window.labelX[k] = window.points[k][at].x;
    window.labelY[k] = window.points[k][at].y;
  }
}

}  // namespace

GraphKindTexts graphKindTexts(int kind) {
  switch (kind) {
    case 1:
      return {"INITIAL PERMEABILITY vs DC BIAS", "DC Bias, Oersteds", "Initial\nPerm"};
    case 2:
      return {"PERCENT INITIAL PERMEABILITY vs DC BIAS", "DC Bias, Oersteds", "Percent\nInitial\nPerm"};
    case 3:
      return {"PERCENT PERMEABILITY vs AC FLUX DENSITY", "Peak AC Flux Density, Gauss",
              "Percent\nInitial\nPerm"};
    case 4:
      return {"EFFECTIVE PERMEABILITY vs FREQUENCY", "Frequency, Hertz", "Permeability"};
    case 5:
      return {"CORE LOSS vs PEAK AC FLUX DENSITY @ 1 kHZ", "Peak AC Flux Density, Gauss",
              "Core Loss,\nmW / cm3"};
    case 6:
      return {"CORE LOSS vs PEAK AC FLUX DENSITY @ 100 kHZ", "Peak AC Flux Density, Gauss",
              "Core Loss,\nmW / cm3"};
    case 7:
      return {"INDUCTANCE vs CURRENT", "Current, Amperes", ""};
    default:
      return {};
  }
}

LabelReferenceLine labelReferenceLine(int kind) {
  switch (kind) {
    case 1:
      return {1.4, 0, 10, 180};
    case 2:
      return {10, 0, 500, 100};
    case 3:
      return {1000, 50, 3000, 115};
    case 4:
      return {20000, 0, 2000000, 125};
    case 5:
      return {100, 10000, 1000, 100};
    case 6:
      return {50, 10000, 3000, 10};
    default:
      return {};
  }
}

int labelCrossingIndex(const GraphState& window, int k, const LabelReferenceLine& line, bool logY) {
  const int n = usablePointCount(window);
  if (k < 0 || k >= kGraphMaxCurves || n < 2) return n < 2 ? 0 : 1;
  const double logX1 = std::log10(line.x1);
  const double logSpan = std::log10(line.x2) - logX1;
  const double start = logY ? std::log10(line.y1) : line.y1;
  const double rise = (logY ? std::log10(line.y2) : line.y2) - start;
  if (!std::isfinite(logX1) || !std::isfinite(start) || !std::isfinite(rise) || logSpan == 0 ||
      !std::isfinite(logSpan))
    return 1;
  double previous = 0;
  bool havePrevious = false;
  for (int i = 0; i < n; ++i) {
    const GraphPoint& point = window.points[k][i];
    if (!(point.y >= 0.01) || !(point.x > 0)) continue;
    const double onLine = start + rise * (std::log10(point.x) - logX1) / logSpan;
    const double distance = (logY ? std::log10(point.y) : point.y) - onLine;
    if (havePrevious && ((previous < 0 && distance > 0) || (previous > 0 && distance < 0))) return i;
    previous = distance;
    havePrevious = true;
  }
  return 1;
}

void plotMaterialFamily(GraphState& window, CoreMaterial& model, MessageService& messages, int kind,
                        CoreShape shape, std::string_view family, std::span<const int> grades, int slot) {
  clearCurves(window);
  if (family.empty()) return;
  limitCurveCount(window, messages);
  window.graphKind = static_cast<std::uint8_t>(kind);
  const int curves = std::min(usableCurveCount(window), static_cast<int>(grades.size()));
  for (int k = 0; k < curves; ++k) {
    const int grade = grades[static_cast<std::size_t>(k)];
    if (grade == 0) continue;
    const std::string name(family);
    setCurveLabel(window, k, cformat("  %s %d", name.c_str(), grade));
    window.yOrigin[k] = isLossKind(kind) ? 10.0f : 1.0f;
    fillMaterialCurve(window, model, kind, shape, family, grade, k);
  }
  setMaterialAxes(window, kind, slot);
  if (kind == 3) scaleLinearYToCurves(window, 10.0f);
  if (isLossKind(kind)) scaleLogYToCurves(window, 3);
  placeMaterialLabels(window, kind);
  setKindTexts(window, kind);
  window.subject = std::string(family);
  window.caption += ",  ";
  window.caption += " ZELKOR  ";
  window.caption += family;
  window.caption += " MATERIAL";
}

void plotMaterialFamily(GraphState& window, CoreMaterial& model, MessageService& messages, int kind,
                        CoreShape shape, const MaterialSet& selection, int slot) {
  int grades[kSelectGradeSlots] = {};
  for (int g = 0; g < kSelectGradeSlots; ++g) grades[g] = selection.selectedGrade(shape, slot, g);
  plotMaterialFamily(window, model, messages, kind, shape, selection.selectedFamily(shape, slot), grades,
                     slot);
}

namespace {

// The curve names of a design graph; the first empty one ends the list.
void setDesignCurveLabels(GraphState& window, std::span<const std::string_view> names) {
  for (std::size_t k = 0; k < names.size() && k < static_cast<std::size_t>(kGraphMaxCurves); ++k) {
    if (names[k].empty()) {
      // An empty view may have no characters to copy at all.
      setCurveLabel(window, static_cast<int>(k), "");
      break;
    }
    setCurveLabel(window, static_cast<int>(k), names[k]);
  }
}

void setDesignAxes(GraphState& window, int kind) {
  window.xBase = 1;
  window.yMax = 100;
  window.yMin = 0;
  window.xDecades = 3;
  window.yDecades = 0;
  switch (kind) {
    case 1:
      window.yMax = 125;
      break;
    case 3:
      window.xBase = 10;
      window.yMax = 360;
      window.yMin = 60;
      break;
    case 4:
      window.xBase = 1000;
      window.xDecades = 5;
      window.yMax = 125;
      break;
    case 5:
    case 6:
      window.xBase = 10;
      window.yDecades = 3;
      break;
    default:
      break;
  }
}

// The inductance of the design against its current: the material's
// permeability curve, scaled by the design's own inductance and current.
void plotInductanceCurve(GraphState& window, CoreMaterial& model, CoreShape shape, const std::string& family,
                         int k, int n, int grade) {
  const bool acDesign =
      window.applicationKind == Application::AcInductor || window.applicationKind == Application::Resonant;
  const CurveBuffer* curve = acDesign ? model.acPermCurve(shape, family, grade, 1, n, model)
                                      : model.dcBiasCurve(shape, family, n, 0, grade, model);
  copyCurve(window, k, curve ? curve->data() : nullptr, n);
  for (int i = 0; i < n; ++i) {
    GraphPoint& point = window.points[k][i];
    point.x = point.x * window.xScale;
    point.y = 0.01f * window.yScale * point.y;
  }
}

// Curve k of a design graph of `kind`, with its label's place where the
// kind has one.
void plotDesignCurveOf(GraphState& window, CoreMaterial& model, int kind, CoreShape shape, int k, int n,
                       int grade) {
  const std::string family = window.curveLabels[k];
  window.yOrigin[k] = 1;
  const CurveBuffer* curve = nullptr;
  switch (kind) {
    case 1:
      curve = model.dcBiasCurve(shape, family, n, 1, grade, model);
      copyCurve(window, k, curve ? curve->data() : nullptr, n);
      if (n > 5) {
        window.labelX[k] = window.points[k][5].x;
        window.labelY[k] = window.points[k][5].y;
      }
      break;
    case 2:
      curve = model.dcBiasCurve(shape, family, n, 0, grade, model);
      copyCurve(window, k, curve ? curve->data() : nullptr, n);
      if (n > 59) {
        if (window.points[k][0].x < 10) window.labelX[k] = window.points[k][59].x;
        window.labelY[k] = window.points[k][59].y;
      }
      break;
    case 3:
      curve = model.acPermCurve(shape, family, grade, 0, n, model);
      copyCurve(window, k, curve ? curve->data() : nullptr, n);
      scaleLinearYToData(window, k, 10.0f);
      break;
    case 4:
      curve = model.freqCurveLegacy(family, n, model);
      copyCurve(window, k, curve ? curve->data() : nullptr, n);
      break;
    case 5:
    case 6:
      curve = model.lossCurveLegacy(family, kind == 5 ? kLowLossFrequency : kHighLossFrequency, n, model);
      copyCurve(window, k, curve ? curve->data() : nullptr, n);
      window.yOrigin[k] = 10;
      if (kind == 5 && n > 50) window.labelY[k] = window.points[k][50].y;
      break;
    case kInductanceGraphKind:
      plotInductanceCurve(window, model, shape, family, k, n, grade);
      break;
    default:
      break;
  }
}

}  // namespace

void plotDesignCurve(GraphState& window, CoreMaterial& model, MessageService& messages, int kind,
                     CoreShape shape, std::span<const std::string_view> names, float grade) {
  window.graphKind = static_cast<std::uint8_t>(kind);
  clearCurves(window);
  limitCurveCount(window, messages);
  setDesignCurveLabels(window, names);
  if (kind == 8 || kind == 9) return;
  setKindTexts(window, kind);
  setDesignAxes(window, kind);
  window.subject = names.empty() ? std::string() : std::string(names[0]);
  const int n = usablePointCount(window);
  const int curves = usableCurveCount(window);
  for (int k = 0; k < curves; ++k) {
    if (curveInUse(window, k)) plotDesignCurveOf(window, model, kind, shape, k, n, static_cast<int>(grade));
  }
  if (kind == 5 || kind == 6) scaleLogYToCurves(window, 3);
}

}  // namespace velquor
