// SPDX-License-Identifier: MIT
#include "analysis/analyze_design.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "catalog/core_catalog.h"
#include "catalog/core_stack.h"
#include "design/achieved_values.h"
#include "design/design_params.h"
#include "materials/core_material.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/constants.h"
#include "util/fixed_text.h"
#include "wire/ac_resistance.h"
#include "wire/temperature_rise.h"
#include "wire/winding.h"
#include "wire/wire_size_text.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

std::string_view familyOf(const CoreRecord& core) { return fieldText(core.family); }

bool isDiscontinued(const CoreRecord& core) {
  const std::string_view family = familyOf(core);
  for (const char* mix : kDiscontinuedMixes) {
    if (family == mix) return true;
  }
  return false;
}

// After windCore: false, with the reason shown, when the wire is not in
// the tables (no resistance), or the winding cannot be put on the core: more
// copper than window, or on an E-core a wire wider than half the bobbin or
// layers deeper than the bobbin's build.
bool windingFits(MessageService& messages, const DesignRow& row, const CoreRecord& core,
                 const BobbinRecord& bobbin) {
  if (row.rdc == 0.0f) {
    messages.show(kWindingErrorCaption,
                  cformat("no such wire: %s size %g", row.wire.std_name, static_cast<double>(row.wire.gage)));
    return false;
  }
  const double fill = windowFillPercent(row, core);
  const bool beyondWindow = fill > 100.0;
  const bool beyondBobbin = core.shape == CoreShape::ECore && (row.rdc < 0 || row.build > bobbin.build);
  if (beyondWindow || beyondBobbin || !(row.rdc > 0)) {
    messages.show(kWindingErrorCaption,
                  cformat("the winding does not fit the core's window: %.0f %% fill", fill));
    return false;
  }
  return true;
}

}  // namespace

void clearAnalysisResults(DesignRow& row) {
  row.inductance = 0;
  row.inductanceAtZero = 0;
  row.inductanceAtMinimum = 0;
  row.rdc = 0;
  row.rac = 0;
  row.rippleCurrent = 0;
  row.hdc = 0;
  row.bac = 0;
  row.percentPerm = 0;
  row.coreLoss = 0;
  row.copperLoss = 0;
  row.build = 0;
  row.surfaceArea = 0;
  row.tempRise = 0;
}

namespace {

// The core afresh (the scaling of a previous run must not carry over), its
// bobbin, the stacking, and the core's copies in the row. Returns the
// catalog's result: below 1 for an unknown part number.
int loadCore(const AnalysisContext& context, CoreRecord& core, BobbinRecord& bobbin, DesignRow& row,
             CoreMaterial*& material) {
  CoreCatalog& catalog = *context.catalog;
  const std::string_view partNumber = fieldText(row.partNumber);
  core = CoreRecord{};
  int found = 1;
  if (context.givenCore != nullptr)
    core = *context.givenCore;
  else
    found = catalog.lookUpCore(core, partNumber);
  material = catalog.catalogMaterial(core);
  if (material == nullptr) material = context.defaultMaterial;
  row.material = material;
  if (found < 1) return found;

  const float s = row.stackedCores;
  if (core.shape == CoreShape::ECore) catalog.lookUpBobbin(&bobbin, partNumber, s);
  if (s != 1.0f) scaleForStack(core, s);
  row.permeability = core.permeability;
  row.al = core.AL;
  row.ac = core.Ae;
  row.coreVolume = core.volume;
  // The stacking scales the weight but not the price of one core.
  row.price = core.price * s;
  row.weight = core.weight;
  copyBounded(row.materialName, fieldText(core.family));
  if (isDiscontinued(core)) context.messages.show(kDiscontinuedNoticeCaption, kDiscontinuedNoticeText);
  return found;
}

// What the operating point drives through the winding: the mean square of
// the current that heats the copper, and the AC resistance factor.
struct WindingDrive {
  double meanSquare = 0;
  float Fr = 1.0f;
};

// The frequency, the amperes per oersted of the graphs and the mean square
// current by application; false, with the reason shown, for an application
// the analysis does not know.
bool operatingDrive(MessageService& messages, Application application, const CoreRecord& core,
                    const RequirementRecord& op, DesignRow& row, WindingDrive& drive) {
  const float N = row.turns;
  row.currentScale = static_cast<float>(core.le / (N * kOerstedPerAmpereTurnPerCm));
  switch (application) {
    case Application::DcBiased:
    case Application::ControlledSwing:
    case Application::WideSwing:
      row.frequency = op.fk * 1000.0f;
      drive.meanSquare = static_cast<double>(op.I1) * op.I1;
      return true;
    case Application::PfcBoost:
      row.frequency = op.fk * 1000.0f;
      if (op.Vpfc1 > 1e-6f) row.pfcVoltageRatio = op.Vpfc2 / op.Vpfc1;
      drive.meanSquare = static_cast<double>(op.I1) * op.I1 * 0.5;
      return true;
    case Application::AcInductor: {
      row.frequency = op.fHz;
      row.currentScale = static_cast<float>((10.0 / std::sqrt(2.0)) * core.Ae / N / core.AL);
      const double I = op.I1rms > op.I2rms ? op.I1rms : op.I2rms;
      drive.meanSquare = I * I;
      return true;
    }
    case Application::Resonant:
      row.frequency = op.fk * 1000.0f;
      row.currentScale = static_cast<float>((10.0 / std::sqrt(2.0)) * core.Ae / N / core.AL);
      drive.meanSquare = static_cast<double>(op.Ipk) * op.Ipk * 0.5;
      return true;
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      messages.show("PROGRAM ERROR ", ">>> Unrecognized Application in ANALYSIS");
      return false;
  }
  messages.show("PROGRAM ERROR ", ">>> Unrecognized Application in ANALYSIS");
  return false;
}

// Flux, permeability and inductance at the operating point.
void magnetics(MessageService& messages, Application application, const CoreRecord& core,
               CoreMaterial* material, const RequirementRecord& op, DesignRow& row, WindingDrive& drive) {
  const AchievedValues achieved = achievedValues(application, core, material, row.turns, op);
  setAchievedValues(row, achieved);
  // The ripple is shown as it is; the flux swing and the loss that follow
  // assume a current that never stops, which a ripple above it contradicts.
  const bool buckFilter = application == Application::DcBiased ||
                          application == Application::ControlledSwing ||
                          application == Application::WideSwing;
  if (buckFilter && op.I1 > 0 && row.rippleCurrent > op.I1)
    messages.show(kDiscontinuousCaption,
                  cformat("RIPPLE CURRENT: %.4g Amperes p-p is more than the %.4g Amperes DC current: the "
                          "inductor current stops in every period. The AC flux density and core loss shown "
                          "assume it never stops.",
                          static_cast<double>(row.rippleCurrent), static_cast<double>(op.I1)));
  row.percentPerm = achieved.percentPerm;
  if (application == Application::Resonant)
    drive.Fr = acResistanceFactor(row, core.ID, core.OD, core.permeability, op.fk * 1000.0f, 0);
}

// A round wire finer than its table holds cannot be looked up.
bool roundWireInTable(const AnalysisContext& context, const DesignRow& row) {
  if (context.wireKind == kConductorFoil || context.wireKind == kConductorStrip) return true;
  const bool awgTooThin = row.wire.gage_std == kGaugeAwg && context.typedSize > kFinestAwgGage;
  const bool metricTooThin = row.wire.gage_std == kGaugeMetric && context.typedSize < kFinestMetricMm;
  if (!awgTooThin && !metricTooThin) return true;
  context.messages.show("PROGRAM ERROR ", cformat("Wire Table Lookup error, Gage indicates %f",
                                                  static_cast<double>(row.wire.gage)));
  return false;
}

// Copper loss and core loss (mW), then the temperature rise; false, with
// the reason shown, when the copper at its own temperature never settles.
bool lossesAndRise(const AnalysisContext& context, Application application, const CoreRecord& core,
                   CoreMaterial* material, const RequirementRecord& op, const WindingDrive& drive,
                   DesignRow& row) {
  row.rac = drive.Fr * row.rdc;
  row.copperLoss = static_cast<float>(drive.meanSquare * row.rac * 1000.0);
  row.coreLoss = 0;
  if (material != nullptr) {
    // A boost choke's loss model takes the full swing.
    const float flux = application == Application::PfcBoost ? 2.0f * row.bac : row.bac;
    row.coreLoss =
        material->coreLoss(core.shape, familyOf(core), static_cast<int>(core.permeability), row.coreVolume,
                           row.frequency / 1000.0f, flux, application, row.pfcVoltageRatio);
  }
  const float factor = context.params.tempRiseFactor(application);
  const float exponent = context.params.tempRiseExponent(application);
  row.tempRise = analysisTemperatureRise(factor, exponent, row.coreLoss, row.copperLoss, row.surfaceArea);
  // The copper at the winding's own temperature: resistance, copper loss and
  // rise solved together, as the search does.
  if (context.params.copperAtWindingTemperature && material != nullptr) {
    const HotWinding hot =
        heatWinding(row, factor, exponent, op.Ta, row.coreLoss, drive.meanSquare, row.surfaceArea, false);
    if (!hot.settled) {
      context.messages.show(kNoSteadyTemperatureCaption, kNoSteadyTemperatureText);
      clearAnalysisResults(row);
      return false;
    }
    row.copperLoss = hot.copperLoss;
    row.tempRise = hot.rise;
  }
  return true;
}

}  // namespace

int analyseDesign(const AnalysisContext& context, Application application, CoreRecord& core,
                  BobbinRecord& bobbin, DesignRow& row, const RequirementRecord& op) {
  if (context.catalog == nullptr) return 0;
  CoreMaterial* material = nullptr;
  const int found = loadCore(context, core, bobbin, row, material);
  if (found < 1) return found;

  WindingDrive drive;
  if (!operatingDrive(context.messages, application, core, op, row, drive)) return 0;
  magnetics(context.messages, application, core, material, op, row, drive);
  if (!roundWireInTable(context, row)) return 0;

  // The winding and its DC resistance.
  if (material != nullptr) {
    row.rdc = windCore(row, core, static_cast<int>(row.turns), row.wire.gage_std, row.wire.gage,
                       context.params.leadLength(application), op.Ta, context.windg, bobbin);
    // A wire the tables do not hold, or a winding that cannot be put on the
    // core, has no resistance, losses or rise to report.
    if (!windingFits(context.messages, row, core, bobbin)) {
      clearAnalysisResults(row);
      row.meanTurnLength = 0;
      row.woundId = 0;
      row.woundOd = 0;
      row.woundHeight = 0;
      row.wireLength = 0;
      return 0;
    }
  }
  return lossesAndRise(context, application, core, material, op, drive, row) ? 1 : 0;
}

}  // namespace velquor
