// SPDX-License-Identifier: MIT
#include "wire/winding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/core_record.h"
#include "util/cformat.h"
#include "util/constants.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

constexpr double kFullWindowRatio = 2.15;  // space taken per copper area when the window is full
constexpr double kSpaceFactorPerFill = 0.218;
constexpr double kMaxSpaceFactor = 0.83;
// 6.4516 cut to three decimals: the E-core surface area of a finished winding
// has always used it, and its printed temperature rise depends on it.
constexpr double kSquareCmPerSquareInchThreeDecimals = 6.451;
constexpr double kKcmilToCmil = 1000.0;
// A circle of d mils is d² circular mils and π/4·d² square mils.
constexpr double kCircularMilsPerSquareMil = 4.0 / 3.141592653589793;

// The wound outside diameter and, when asked, the hole and build of a toroid.
struct ToroidFit {
  double build = 0;
  double woundId = 0;
  double woundOd = 0;
  bool setsDiameters = true;  // false: an unknown winding type leaves them as they were
};

// `fullWindow` is the caller's test (the two callers differ on what an empty
// winding is); `copper` is N × A × S in circular mils.
ToroidFit fitToroid(const CoreRecord& core, int turns, double copper, double diaNom, Winding windingType,
                    bool fullWindow) {
  const double od = core.OD;
  const double id = core.ID;
  ToroidFit fit;
  if (fullWindow) {
    if (turns > 0) {
      // The hole is full and the same area again lies outside.
      fit.build = id / 2.0;
      fit.woundId = 0;
      fit.woundOd = std::max(od + 2.0 * diaNom, std::sqrt(od * od + id * id));
    } else {
      fit.build = 0;
      fit.woundId = id;
      fit.woundOd = od;
    }
    return fit;
  }
  const double window = kKcmilToCmil * core.Aw;
  const double space = std::min(kSpaceFactorPerFill * window / copper, kMaxSpaceFactor);
  const double fill = copper / (window * space);
  const double hole = std::sqrt(1.0 - fill);
  fit.build = std::max(diaNom, (1.0 - hole) * id / 2.0);
  switch (windingType) {
    case Winding::SingleLayer:
      fit.woundId = id - 2.0 * diaNom;
      fit.woundOd = od + 2.0 * diaNom;
      return fit;
    case Winding::FullWindow:
    case Winding::AlternativeLayerMultiple:
    case Winding::AlternativeWindowShare:
      fit.woundId = std::min(id - 2.0 * diaNom, hole * id);
      fit.woundOd = std::max(od + 2.0 * diaNom, std::sqrt(copper * 1e-6 / space + od * od));
      return fit;
  }
  fit.setsDiameters = false;
  return fit;
}

double toroidArea(double woundOd, const CoreRecord& core) {
  return kPiFiveDigits * woundOd * (woundOd / 2.0 + core.Ht + woundOd - core.OD) * kSquareCmPerSquareInch;
}

// The outside of an E-core set does not depend on the winding. Families QA to
// QD are built as two cores side by side.
double ecoreArea(const CoreRecord& core, double factor) {
  const double w = core.eWidth;
  const double h = core.eHeight;
  const double depth = core.eDepth;
  const double windowHeight = core.eWindowHeight;
  const double inside = core.eInsideWidth;
  const double leg = core.eLegWidth;
  // A substring test, so a family text matches as part of the list.
  char family[sizeof core.family + 1] = {};
  std::memcpy(family, core.family, sizeof core.family);
  if (std::strstr("QA QB QC QD", family) != nullptr) {
    return factor *
           (2.0 * w * (2.0 * h + depth) + 2.0 * h * depth + (2.0 * windowHeight + inside) * (inside - leg));
  }
  return factor * (2.0 * w * (h + depth) + h * depth + (windowHeight + inside) * (inside - leg));
}

}  // namespace

bool ecoreLayers(float windingLength, float diaNom, int turns, int strands, ECoreLayers& result) {
  const float perDiameter = windingLength / diaNom;
  if (!(perDiameter >= 2.0f)) return false;
  result.turnsPerLayer = static_cast<int>(std::floor(perDiameter - 1.0f));
  const double windings = static_cast<double>(turns) * strands;
  result.layers = static_cast<int>(std::ceil(windings / result.turnsPerLayer));
  result.build = static_cast<float>(result.layers * static_cast<double>(diaNom));
  return true;
}

float windingWireLength(int turns, float meanTurnLength, float leadLength) {
  return static_cast<float>(turns * static_cast<double>(meanTurnLength) + 2.0 * leadLength / kInchesPerFoot);
}

float windCore(DesignRow& row, const CoreRecord& core, int turns, int standard, float size, float leadLength,
               float temperature, Winding windingType, const BobbinRecord& bobbin) {
  if (wireByGauge(row.wire, standard, size, temperature) == 0) return 0;
  // Without a strand the winding carries no current; the resistance would be
  // a division by zero.
  if (row.strands < 1) return 0;
  const int strands = row.strands;
  const double diaNom = row.wire.dia_nom;

  if (isToroidal(core.shape)) {
    const double copper = static_cast<double>(turns) * row.wire.area_cmil * strands;
    const bool fullWindow = kFullWindowRatio * copper >= kKcmilToCmil * core.Aw || turns <= 0;
    const ToroidFit fit = fitToroid(core, turns, copper, diaNom, windingType, fullWindow);
    row.build = static_cast<float>(fit.build);
    if (fit.setsDiameters) {
      row.woundId = static_cast<float>(fit.woundId);
      row.woundOd = static_cast<float>(fit.woundOd);
    }
    const double woundOd = row.woundOd;
    row.woundHeight = static_cast<float>(core.Ht + woundOd - core.OD);
    row.surfaceArea = static_cast<float>(toroidArea(woundOd, core));
    row.meanTurnLength =
        static_cast<float>((core.OD - core.ID + 2.0 * core.Ht + kPiFiveDigits * fit.build) / kInchesPerFoot);
  } else if (core.shape == CoreShape::ECore) {
    ECoreLayers layers;
    if (!ecoreLayers(bobbin.windingLength, row.wire.dia_nom, turns, strands, layers)) return -1;
    row.build = layers.build;
    row.meanTurnLength =
        static_cast<float>((kPiFiveDigits * layers.build + bobbin.windingInnerPerimeter) / kInchesPerFoot);
    row.woundHeight = static_cast<float>(2.0 * layers.build + core.eDepth);
    row.surfaceArea = static_cast<float>(ecoreArea(core, kSquareCmPerSquareInchThreeDecimals));
  }
  // Other shapes have no geometry: the row's mean turn stands.

  row.wireLength = windingWireLength(turns, row.meanTurnLength, leadLength);
  return static_cast<float>(static_cast<double>(row.wireLength) * row.wire.ohm_per_ft / strands);
}

float calcSurfaceArea(Winding windingType, int turns, int strands, float areaCmil, float diaNom,
                      const CoreRecord& core, MessageService& messages) {
  if (isToroidal(core.shape)) {
    const double copper = static_cast<double>(turns) * areaCmil * strands;
    if (copper <= 0) {
      messages.show("calcSurfaceArea ",
                    cformat(" Wire / strands error \n A_Cu: %4.4f, Dia: %4.3f,Turns %d, Strands %d",
                            static_cast<double>(areaCmil), static_cast<double>(diaNom), turns, strands));
    }
    const bool fullWindow = kFullWindowRatio * copper >= kKcmilToCmil * core.Aw || copper <= 0;
    // A winding type without a geometry of its own is taken as a full window.
    const Winding type = windingType == Winding::SingleLayer ? Winding::SingleLayer : Winding::FullWindow;
    const ToroidFit fit = fitToroid(core, turns, copper, diaNom, type, fullWindow);
    return static_cast<float>(toroidArea(fit.woundOd, core));
  }
  if (core.shape == CoreShape::ECore) return static_cast<float>(ecoreArea(core, kSquareCmPerSquareInch));
  return -1.0f;
}

bool surfaceAreaBounds(const CoreRecord& core, double copper, double diaNom, double& smallest,
                       double& largest) {
  if (core.shape == CoreShape::ECore) {
    smallest = largest = ecoreArea(core, kSquareCmPerSquareInch);
    return true;
  }
  if (!isToroidal(core.shape)) return false;
  // Every winding type of fitToroid: a full hole, one layer, or the copper
  // spread by its space factor, which only grows with the copper.
  const double od = core.OD;
  const double id = core.ID;
  const double window = kKcmilToCmil * core.Aw;
  const double space = std::min(kSpaceFactorPerFill * window / copper, kMaxSpaceFactor);
  const double woundOd =
      std::max({od + 2.0 * diaNom, std::sqrt(od * od + id * id), std::sqrt(copper * 1e-6 / space + od * od)});
  smallest = toroidArea(od, core);
  largest = toroidArea(woundOd, core);
  return true;
}

double windowCircularMils(const CoreRecord& core) {
  const double window = kKcmilToCmil * core.Aw;
  return core.shape == CoreShape::ECore ? window * kCircularMilsPerSquareMil : window;
}

double windowFillPercent(const WireRecord& wire, float turns, int strands, const CoreRecord& core) {
  const double copper = static_cast<double>(wire.area_cmil) * turns * strands;
  const double window = windowCircularMils(core);
  return window > 0 ? copper * 100.0 / window : 0.0;
}

double windowFillPercent(const DesignRow& row, const CoreRecord& core) {
  return windowFillPercent(row.wire, row.turns, row.strands, core);
}

}  // namespace velquor
