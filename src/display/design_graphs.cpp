// SPDX-License-Identifier: MIT
#include "display/design_graphs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "catalog/core_catalog.h"
#include "design/design_table.h"
#include "display/material_plots.h"
#include "model/application.h"
#include "model/design_row.h"
#include "util/autoformat.h"
#include "util/cformat.h"

namespace velquor {

namespace {

// The y of curve k at x, between the two points around it (logarithmic in
// x, as the axis); empty when x lies outside the curve.
std::optional<float> curveValueAt(const GraphState& window, int k, float x) {
  const int n = usablePointCount(window);
  for (int i = 1; i < n; ++i) {
    const GraphPoint& a = window.points[k][i - 1];
    const GraphPoint& b = window.points[k][i];
    if (!(a.x > 0) || !(b.x > 0) || x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
    if (a.x == b.x) return a.y;
    const double t = (std::log10(x) - std::log10(a.x)) / (std::log10(b.x) - std::log10(a.x));
    return static_cast<float>(a.y + t * (b.y - a.y));
  }
  return std::nullopt;
}

// One curve, ended by an empty name.
void plotOneCurve(GraphState& window, CoreMaterial& model, MessageService& messages, int kind,
                  CoreShape shape, std::string_view family, float permeability) {
  window.curveCount = 1;
  const std::string_view names[] = {family, ""};
  plotDesignCurve(window, model, messages, kind, shape, names,
                  static_cast<float>(static_cast<int>(permeability)));
}

}  // namespace

InductanceUnit inductanceUnit(double henries) {
  InductanceUnit unit;
  if (!(henries > 0) || !std::isfinite(henries)) return unit;
  int c = static_cast<int>(std::trunc(std::log10(henries)));
  if (c < 0) c -= 3;
  c /= 3;
  unit.group = c;
  unit.scale = std::pow(10.0, -3 * c);
  return unit;
}

const char* inductanceAxisLabel(int group) {
  switch (group) {
    case -3:
      return "Inductance, nH";
    case -2:
      return "Inductance, uH";
    case -1:
      return "Inductance, mH";
    case 0:
      return "Inductance, H";
    default:
      return "";
  }
}

OperatingCurrents operatingCurrents(const DesignTable& table) {
  return {table.result.operatingCurrent, table.result.operatingAcCurrent, table.result.operatingResonantPeak,
          table.result.operatingMinCurrent};
}

bool plotDesignPermeability(GraphState& window, CoreMaterial& model, CoreCatalog& catalog,
                            MessageService& messages, int kind, const DesignRow& row, CoreShape shape) {
  if (!(row.turns > 0)) return false;
  char family[sizeof row.materialName] = {};
  catalog.partFamily(family, sizeof family, row.partNumber);
  plotOneCurve(window, model, messages, kind, shape, family, row.permeability);
  return true;
}

bool plotDesignInductance(GraphState& window, CoreMaterial& model, MessageService& messages,
                          const DesignRow& row, CoreShape shape, Application application,
                          const OperatingCurrents& currents, InductanceGraphRequest* request) {
  if (!(row.turns > 0)) return false;
  const double N = row.turns;
  const double L = N * N * row.al * 1e-9;
  // The legend and the operating point show the inductance the row and its
  // analysis state; a row that carries none (made by hand) is N² AL at its
  // percent permeability, as the search computes it.
  const double achieved = row.inductance > 0 && std::isfinite(row.inductance)
                              ? static_cast<double>(row.inductance)
                              : L * row.percentPerm * 0.01;
  const std::string text = engFormat(static_cast<float>(achieved), 4, "H");
  const InductanceUnit unit = inductanceUnit(L);
  const float lFull = static_cast<float>(L * unit.scale);

  window.applicationKind = application;
  window.xScale = row.currentScale;
  window.yScale = lFull;
  const float operatingInductance = static_cast<float>(achieved * unit.scale);
  float current = currents.I1;
  std::string legend;
  if (application == Application::AcInductor) {
    current = currents.I1rms;
    legend = cformat("CORE:   %s: %4.0f Turns,  %s @ %3.1f Amperes RMS,  Bac %3.0f Gauss", row.partNumber, N,
                     text.c_str(), static_cast<double>(current), static_cast<double>(row.bac));
  } else {
    if (application == Application::Resonant) current = currents.Ipk;
    legend = cformat("CORE:  %s: %4.0f Turns,  %s @ %3.1f Amperes", row.partNumber, N, text.c_str(),
                     static_cast<double>(current));
  }
  window.symbolX = current;
  window.symbolY = operatingInductance;
  setTextLineA(window, legend);
  const char* label = inductanceAxisLabel(unit.group);
  if (label[0] != '\0') window.yLabel = label;

  plotOneCurve(window, model, messages, kInductanceGraphKind, shape, row.materialName, row.permeability);
  window.subject = row.partNumber;

  // A swinging inductor is specified at two currents: the second operating
  // point is marked on the curve too.
  window.markCount = 0;
  if (application == Application::ControlledSwing && currents.I2 > 0) {
    const std::optional<float> atI2 = curveValueAt(window, 0, currents.I2);
    if (atI2) {
      window.marks[0] = {currents.I2, *atI2};
      window.markCount = 1;
    }
  }
  // The inductance with no current, where the permeability is its full value.
  setTextLineB(window, "Inductance at zero current:  " + engFormat(static_cast<float>(L), 4, "H"));

  if (request != nullptr) {
    request->fullInductance = L;
    request->unit = unit;
    request->lFull = lFull;
    request->operatingCurrent = current;
    request->operatingInductance = operatingInductance;
    request->inductanceText = text;
  }
  return true;
}

bool plotTableRowInductance(GraphState& window, CoreMaterial& model, MessageService& messages,
                            DesignTable& table, int k, Application application,
                            InductanceGraphRequest* request) {
  if (k < 0 || k >= kDesignRowSlots) return false;
  DesignRow& row = table.row(k);
  if (!(row.turns > 0)) return false;
  row.shape = table.result.shape;
  return plotDesignInductance(window, model, messages, row, row.shape, application, operatingCurrents(table),
                              request);
}

}  // namespace velquor
