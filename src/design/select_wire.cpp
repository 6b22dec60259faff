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

// What one wire selection works with: the row it winds, the job, its design
// limits, the wire standard, and the window in circular mils with the
// fraction of it the copper may take.
struct WireSizing {
  DesignRow& row;
  const WireJob& job;
  const WireSelectionContext& context;
  int standard = 0;
  double windowCmil = 0;
  double maxFill = 0;
  // The copper the window may take: every shape to the user's maximum fill
  // (an E-core's bobbin may then take a smaller wire); a full-window winding is sized to it.
  double copperLimit = 0;
  float N = 0;
  int strands = 1;
};

// A toroid without a window or dimensions is said so, and sized anyway.
void reportMissingDimensions(const CoreRecord& core, double catalogWindow, MessageService& messages) {
  if (core.shape == CoreShape::Toroid && core.Aw * core.ID * core.OD * core.Ht < 0.001f) {
    messages.show("SELECT WIRE CORE DIMENSION ERROR: ",
                  cformat("Core %s Missing Dimension: Aw = %4.0f kcm, ID = %4.3f, oD = %4.3f, Ht = %4.3f",
                          core.partNumber, catalogWindow, static_cast<double>(core.ID),
                          static_cast<double>(core.OD), static_cast<double>(core.Ht)));
  }
}

// The row's turns, at least one; kWireChosen when a wire can be sought.
int checkTurns(DesignRow& row, const WireJob& job, double catalogWindow, MessageService& messages) {
  if (!(row.turns >= 0.5f)) {
    messages.show("ERROR: in select_wire, invalid number of turns",
                  cformat("Application:%2d, CORE: %s,  turns:%6.0f, Window: %3.1f", indexOf(job.application),
                          job.core.partNumber, static_cast<double>(row.turns), catalogWindow));
    return kWireTurnsInvalid;
  }
  // No wire is thin enough for an absurd count, which would also overflow
  // the whole turns below.
  if (!(row.turns <= kMaxWindingTurns)) return kWireNoFillArea;
  if (row.turns < 1.0f) row.turns = 1.0f;
  return kWireChosen;
}

// The first wire: by the fill area of a full window, or by the diameter of
// one layer; its area is where the fill loop starts.
int firstWire(const WireSizing& z, double& targetArea) {
  WireRecord& wire = z.row.wire;
  const CoreRecord& core = z.job.core;
  if (z.job.windg == Winding::FullWindow) {
    targetArea = z.copperLimit / z.N / z.strands;
    if (wireData(wire, z.standard, kWireByArea, static_cast<float>(targetArea), kWireLookupTemperature) == 0)
      return kWireNoFillArea;
    return kWireChosen;
  }
  const double diameter = isToroidal(core.shape)
                              ? singleLayerDiameter(z.N, z.strands, core.ID)
                              : z.job.bobbin.windingLength / (static_cast<double>(z.strands) * z.N + 1.0);
  if (wireData(wire, z.standard, kWireByFit, static_cast<float>(diameter), kWireLookupTemperature) == 0)
    return kWireNoDiameter;
  targetArea = wire.area_cmil;
  return kWireChosen;
}

// The fill loop: the wire shrinks until the turns fit the winding space of
// the window, but never below the copper the current needs.
int shrinkToFill(const WireSizing& z, double targetArea) {
  WireRecord& wire = z.row.wire;
  const double requiredArea =
      static_cast<double>(z.context.params.circularMilsPerAmpere(z.job.application)) * z.job.Irms;
  for (int pass = 0;; ++pass) {
    if (pass >= kFillPassesCap ||
        wireData(wire, z.standard, kWireByArea, static_cast<float>(targetArea), kWireLookupTemperature) == 0)
      return kWireNoFillLoop;
    if (z.strands * static_cast<double>(wire.area_cmil) < requiredArea && requiredArea > 1.0)
      return kWireTooLittleCopper;
    const double copper = static_cast<double>(wire.area_cmil) * z.N;
    // The lookup by area may give a size a little above the target, and a
    // single layer is sized by diameter: no winding is kept above the maximum fill.
    if (copper * z.strands > z.maxFill * z.windowCmil) {
      targetArea *= 0.9;
      continue;
    }
    const double spaceFactor =
        0.83 * copper > 0.218 * z.windowCmil ? 0.218 * z.windowCmil / (copper * z.strands) : 0.83;
    if (isToroidal(z.job.core.shape) && z.windowCmil * spaceFactor < copper) {
      targetArea *= 0.9;
      continue;
    }
    return kWireChosen;
  }
}

// The fit loop: winds the wire, and an E-core winding must fit the bobbin's
// build; the winding's DC resistance in `Rdc`.
int windToFit(const WireSizing& z, float& Rdc) {
  DesignRow& row = z.row;
  WireRecord& wire = row.wire;
  const CoreRecord& core = z.job.core;
  const BobbinRecord& bobbin = z.job.bobbin;
  const float leadLength = z.context.params.leadLength(z.job.application);
  for (int pass = 0; pass < kFitPasses; ++pass) {
    Rdc = windCore(row, core, static_cast<int>(z.N), z.standard, wire.gage, leadLength, z.job.Ta, z.job.windg,
                   bobbin);
    if (isToroidal(core.shape) ||
        (core.shape == CoreShape::ECore && bobbin.build - wire.dia_nom >= row.build))
      return kWireChosen;
    if (wireData(wire, z.standard, kWireByFit, 0.9f * wire.dia_nom, kWireLookupTemperature) == 0)
      return kWireDoesNotFit;
  }
  z.context.messages.show("Exiting select_wire", "Unable to adjust wire to fit Window. ");
  return kWireDoesNotFit;
}

// A resonant inductor's strands of wire no thicker than three skin depths,
// as many as keep the copper of the wire they replace; the winding's DC
// resistance in `Rdc` and its AC resistance factor in `Fr`.
int strandForSkinDepth(const WireSizing& z, float& Rdc, float& Fr) {
  DesignRow& row = z.row;
  WireRecord& wire = row.wire;
  const CoreRecord& core = z.job.core;
  if (row.frequency == 0.0f) {
    z.context.messages.show("ERROR from select_wire",
                            "Error: Peak Current, Voltage, or frequency Not Specified");
    return kWireNoFrequency;
  }
  const double skinDepth = kSkinDepthAtOneHertz / std::sqrt(1000.0 * row.frequency);
  if (wire.dia_bare / skinDepth > kSkinDepthRatioLimit) {
    const double copper = static_cast<double>(wire.area_cmil) * row.strands;
    if (wireData(wire, z.standard, kWireByFit, static_cast<float>(kSkinDepthRatioLimit * skinDepth),
                 kWireLookupTemperature) == 0)
      return kWireNoDiameter;
    // A part per million keeps an exact multiple from taking one strand more.
    const double needed = std::ceil(copper / wire.area_cmil - 1e-6);
    if (!(needed <= kMaxStrands)) return kWireDoesNotFit;
    row.strands = std::max(1, static_cast<int>(needed));
    Rdc = windCore(row, core, static_cast<int>(z.N), z.standard, wire.gage,
                   z.context.params.leadLength(z.job.application), z.job.Ta, z.job.windg, z.job.bobbin);
    row.rdc = Rdc;
    if (!strandsFit(row, core, core.shape, z.job.windg, z.copperLimit, z.job.bobbin)) return kWireDoesNotFit;
  }
  Fr = acResistanceFactor(wire, z.N, row.strands, core.ID, core.OD, core.permeability,
                          1000.0f * row.frequency, 0);
  return kWireChosen;
}

}  // namespace

int selectWire(DesignRow& row, const WireJob& job, const WireSelectionContext& context) {
  // The window as the catalog gives it (messages) and in circular mils (fill).
  const double catalogWindow = static_cast<double>(job.core.Aw) * 1000.0;
  reportMissingDimensions(job.core, catalogWindow, context.messages);
  if (const int turns = checkTurns(row, job, catalogWindow, context.messages); turns != kWireChosen)
    return turns;

  WireSizing z{row, job, context};
  z.standard = row.wire.gage_std;
  z.windowCmil = windowCircularMils(job.core);
  z.maxFill = context.params.value(job.application, kParamWindowFill) / 100.0;
  z.copperLimit = z.maxFill * z.windowCmil;
  z.N = row.turns;
  z.strands = row.strands;

  double targetArea = 0;
  if (const int first = firstWire(z, targetArea); first != kWireChosen) return first;
  if (const int filled = shrinkToFill(z, targetArea); filled != kWireChosen) return filled;
  float Rdc = 0;
  if (const int fitted = windToFit(z, Rdc); fitted != kWireChosen) return fitted;
  row.rdc = Rdc;
  float Fr = 1.0f;
  if (job.application == Application::Resonant) {
    if (const int stranded = strandForSkinDepth(z, Rdc, Fr); stranded != kWireChosen) return stranded;
  }
  // The resistance limit, on the winding that is kept; 0 is none.
  if (Rdc > job.Rs && job.Rs > 0) return kWireResistanceTooHigh;
  // The resistance the copper loss uses.
  row.rac = Fr * Rdc;
  return kWireChosen;
}

int selectWireAlternative(DesignRow& row, const WireJob& job, int factor, float diameter,
                          const WireSelectionContext& context) {
  const CoreRecord& core = job.core;
  const CoreShape shape = core.shape;
  const Winding windg = job.windg;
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
                             context.params.leadLength(job.application), job.Ta, windg, noBobbin);
  row.rdc = Rdc;
  row.rac = Rdc;
  return kWireChosen;
}

}  // namespace velquor
