// SPDX-License-Identifier: MIT
#include "design/select_wire.h"

#include <algorithm>
#include <cmath>

#include "catalog/core_catalog.h"
#include "design/design_params.h"
#include "model/core_record.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/constants.h"
#include "wire/ac_resistance.h"
#include "wire/winding.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

constexpr float kWireLookupTemperature = 20.0f;  // °C: selection compares sizes, not hot resistance
constexpr int kFitPasses = 50;
// The fill loop shrinks the target area by 10 % a pass until a wire fits or
// none is left; 400 passes reach below any table's smallest wire from any
// finite start, so the cap only guards against a non-finite area.
constexpr int kFillPassesCap = 400;
// Skin depth of copper, 7.1 cm at 1 Hz, in inches: δ = 2.795 / √f.
constexpr double kSkinDepthAtOneHertz = 2.795275590551181;
constexpr double kSkinDepthRatioLimit = 3.0;
// Round strands twisted into a bundle fill at most the hexagonal packing,
// π/(2√3), of its circle.
constexpr double kBundlePacking = 0.9068996821171089;
// More parallel strands than any winding of the catalog's cores could hold.
constexpr double kMaxStrands = 1e5;

// The largest wire of which turns × strands fit side by side around the
// inside of the toroid's hole, with 0.02 inch clearance.
double singleLayerDiameter(float turns, int strands, float insideDiameter) {
  const double s = std::sin(kPiFiveDigits / turns / strands);
  return s * (insideDiameter - 0.02) / (s + 1.0);
}

// Whether the stranded winding still lies as the wire it replaces was sized:
// its copper within the fill the window may take, the strands of each turn,
// twisted into one bundle, within the one layer when one layer was asked, and
// on an E-core the layers within the bobbin's build.
bool strandsFit(const DesignRow& row, const CoreRecord& core, CoreShape shape, Winding windg,
                double copperLimit, const BobbinRecord& bobbin) {
  const WireRecord& wire = row.wire;
  const double strandTurns = static_cast<double>(row.strands) * row.turns;
  if (static_cast<double>(wire.area_cmil) * strandTurns > copperLimit) return false;
  if (windg != Winding::FullWindow) {
    const double bundle = wire.dia_nom * std::sqrt(row.strands / kBundlePacking);
    const double layerDiameter = isToroidal(shape) ? singleLayerDiameter(row.turns, 1, core.ID)
                                                   : bobbin.windingLength / (row.turns + 1.0);
    if (bundle > layerDiameter) return false;
  }
  return !(shape == CoreShape::ECore && bobbin.build - wire.dia_nom < row.build) && row.rdc > 0;
}

}  // namespace

int selectWire(const DesignSession& /*session*/, Application application, DesignRow& row, float Irms,
               float Ta, float Rs, CoreShape shape, Winding windg, const CoreRecord& core,
               const BobbinRecord& bobbin, const WireSelectionContext& context) {
  MessageService& messages = context.messages;
  const DesignParams& params = context.params;
  WireRecord& wire = row.wire;
  const int standard = wire.gage_std;
  // The window as the catalog gives it (messages) and in circular mils (fill).
  const double catalogWindow = static_cast<double>(core.Aw) * 1000.0;
  const double windowCmil = windowCircularMils(core);
  const double maxFill = params.value(application, kParamWindowFill) / 100.0;

  // 1. A toroid without a window or dimensions: say so, and size it anyway.
  if (shape == CoreShape::Toroid && core.Aw * core.ID * core.OD * core.Ht < 0.001f) {
    messages.show("SELECT WIRE CORE DIMENSION ERROR: ",
                  cformat("Core %s Missing Dimension: Aw = %4.0f kcm, ID = %4.3f, oD = %4.3f, Ht = %4.3f",
                          core.partNumber, catalogWindow, static_cast<double>(core.ID),
                          static_cast<double>(core.OD), static_cast<double>(core.Ht)));
  }
  // 2. Turns.
  if (!(row.turns >= 0.5f)) {
    messages.show("ERROR: in select_wire, invalid number of turns",
                  cformat("Application:%2d, CORE: %s,  turns:%6.0f, Window: %3.1f", indexOf(application),
                          core.partNumber, static_cast<double>(row.turns), catalogWindow));
    return kWireTurnsInvalid;
  }
  // No wire is thin enough for an absurd count, which would also overflow
  // the whole turns below.
  if (!(row.turns <= kMaxWindingTurns)) return kWireNoFillArea;
  // 4. At least one turn.
  if (row.turns < 1.0f) row.turns = 1.0f;
  const float N = row.turns;
  const int strands = row.strands;

  // 5. The first wire: by the fill area of a full window, or by the diameter of one layer.
  double targetArea = 0;
  // The copper the window may take: every shape to the user's maximum fill
  // (an E-core's bobbin may then take a smaller wire); a full-window winding is sized to it.
  const double copperLimit = maxFill * windowCmil;
  if (windg == Winding::FullWindow) {
    targetArea = copperLimit / N / strands;
    if (wireData(wire, standard, kWireByArea, static_cast<float>(targetArea), kWireLookupTemperature) == 0)
      return kWireNoFillArea;
  } else {
    const double diameter = isToroidal(shape)
                                ? singleLayerDiameter(N, strands, core.ID)
                                : bobbin.windingLength / (static_cast<double>(strands) * N + 1.0);
    if (wireData(wire, standard, kWireByFit, static_cast<float>(diameter), kWireLookupTemperature) == 0)
      return kWireNoDiameter;
    targetArea = wire.area_cmil;
  }

  // 6. The copper the current needs.
  const double requiredArea = static_cast<double>(params.circularMilsPerAmpere(application)) * Irms;

  // 7. Fill loop: shrink the wire until the turns fit the winding space of the window.
  for (int pass = 0;; ++pass) {
    if (pass >= kFillPassesCap ||
        wireData(wire, standard, kWireByArea, static_cast<float>(targetArea), kWireLookupTemperature) == 0)
      return kWireNoFillLoop;
    if (strands * static_cast<double>(wire.area_cmil) < requiredArea && requiredArea > 1.0)
      return kWireTooLittleCopper;
    const double copper = static_cast<double>(wire.area_cmil) * N;
    // The lookup by area may give a size a little above the target, and a
    // single layer is sized by diameter: no winding is kept above the maximum fill.
    if (copper * strands > maxFill * windowCmil) {
      targetArea *= 0.9;
      continue;
    }
    const double spaceFactor =
        0.83 * copper > 0.218 * windowCmil ? 0.218 * windowCmil / (copper * strands) : 0.83;
    if (isToroidal(shape) && windowCmil * spaceFactor < copper) {
      targetArea *= 0.9;
      continue;
    }
    break;
  }

  // 8. Fit loop: wind it; an E-core winding must fit the bobbin's build.
  const float leadLength = params.leadLength(application);
  const int wholeTurns = static_cast<int>(N);
  float Rdc = 0;
  bool fits = false;
  for (int pass = 0; pass < kFitPasses; ++pass) {
    Rdc = windCore(row, core, wholeTurns, standard, wire.gage, leadLength, Ta, windg, bobbin);
    if (isToroidal(shape) || (shape == CoreShape::ECore && bobbin.build - wire.dia_nom >= row.build)) {
      fits = true;
      break;
    }
    if (wireData(wire, standard, kWireByFit, 0.9f * wire.dia_nom, kWireLookupTemperature) == 0)
      return kWireDoesNotFit;
  }
  if (!fits) {
    messages.show("Exiting select_wire", "Unable to adjust wire to fit Window. ");
    return kWireDoesNotFit;
  }
  row.rdc = Rdc;

  // 9. Resonant inductors: strands of wire no thicker than three skin depths,
  // as many as keep the copper of the wire they replace.
  float Fr = 1.0f;
  if (application == Application::Resonant) {
    if (row.frequency == 0.0f) {
      messages.show("ERROR from select_wire", "Error: Peak Current, Voltage, or frequency Not Specified");
      return kWireNoFrequency;
    }
    const double skinDepth = kSkinDepthAtOneHertz / std::sqrt(1000.0 * row.frequency);
    if (wire.dia_bare / skinDepth > kSkinDepthRatioLimit) {
      const double copper = static_cast<double>(wire.area_cmil) * row.strands;
      if (wireData(wire, standard, kWireByFit, static_cast<float>(kSkinDepthRatioLimit * skinDepth),
                   kWireLookupTemperature) == 0)
        return kWireNoDiameter;
      // A part per million keeps an exact multiple from taking one strand more.
      const double needed = std::ceil(copper / wire.area_cmil - 1e-6);
      if (!(needed <= kMaxStrands)) return kWireDoesNotFit;
      row.strands = std::max(1, static_cast<int>(needed));
      Rdc = windCore(row, core, wholeTurns, standard, wire.gage, leadLength, Ta, windg, bobbin);
      row.rdc = Rdc;
      if (!strandsFit(row, core, shape, windg, copperLimit, bobbin)) return kWireDoesNotFit;
    }
    Fr = acResistanceFactor(wire, N, row.strands, core.ID, core.OD, core.permeability,
                            1000.0f * row.frequency, 0);
  }

  // 10. The resistance limit, on the winding that is kept; 0 is none.
  if (Rdc > Rs && Rs > 0) return kWireResistanceTooHigh;

  // 11. The resistance the copper loss uses.
  row.rac = Fr * Rdc;
  return kWireChosen;
}

int selectWireAlternative(const DesignSession& /*session*/, Application application, DesignRow& row,
                          float /*Irms*/, float Ta, float /*Rs*/, CoreShape shape, Winding windg, int factor,
                          float diameter, const CoreRecord& core, const WireSelectionContext& context) {
  WireRecord& wire = row.wire;
  const int standard = wire.gage_std;
  const double windowCmil = static_cast<double>(core.Aw) * 1000.0;
  const float N = row.turns;
  const int strands = row.strands;
  if (!(N > 0.0f && N <= kMaxWindingTurns) || strands < 1) return kWireNoFillArea;
  if (windg == Winding::AlternativeWindowShare) {
    const double x = core.ID != 0.0f ? diameter / core.ID : 0.0;
    const double area = 4.0 * (x - x * x) * windowCmil / N / strands;
    if (wireData(wire, standard, kWireByArea, static_cast<float>(area), kWireLookupTemperature) == 0)
      return kWireNoFillArea;
  } else if (windg == Winding::AlternativeLayerMultiple) {
    const double d = isToroidal(shape) ? singleLayerDiameter(N, strands, core.ID) : 0.0;
    if (wireData(wire, standard, kWireByFit, static_cast<float>(factor * d), kWireLookupTemperature) == 0)
      return kWireNoDiameter;
  }
  const BobbinRecord noBobbin{};
  const float Rdc = windCore(row, core, static_cast<int>(N), standard, wire.gage,
                             context.params.leadLength(application), Ta, windg, noBobbin);
  row.rdc = Rdc;
  row.rac = Rdc;
  return kWireChosen;
}

}  // namespace velquor
