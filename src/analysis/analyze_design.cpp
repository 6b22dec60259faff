// SPDX-License-Identifier: MIT
#include "analysis/analyze_design.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "catalog/core_catalog.h"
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

// Stacked cores share one winding: area, AL, volume and weight grow with the
// count, and each turn runs round the extra height (E-cores: depth).
void scaleForStack(CoreRecord& core, float s) {
  const float extra = s - 1.0f;
  if (core.shape == kShapeECore) {
    core.MLT +=
        2.0f * core.eDepth * extra / static_cast<float>(kInchesPerFoot);  // inches of depth → feet of turn
    core.eDepth *= s;
  } else {
    core.MLT += 2.0f * core.Ht * extra / static_cast<float>(kInchesPerFoot);
  }
  core.Ae *= s;
  core.AL *= s;
  core.volume *= s;
  core.weight *= s;
  core.Ht *= s;
}

// After calc_winding: false, with the reason shown, when the wire is not in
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
  const bool beyondBobbin = core.shape == kShapeECore && (row.rdc < 0 || row.build > bobbin.build);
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

int analyze_design(const AnalysisContext& context, ApplicationType application, CoreRecord& core,
                   BobbinRecord& bobbin, DesignRow& row, const RequirementRecord& op) {
  MessageService& messages = context.messages;
  if (context.catalog == nullptr) return 0;
  CoreCatalog& catalog = *context.catalog;
  const std::string_view partNumber = fieldText(row.partNumber);

  // 1. The core, afresh: the scaling of a previous run must not carry over.
  core = CoreRecord{};
  int found = 1;
  if (context.givenCore != nullptr)
    core = *context.givenCore;
  else
    found = catalog.get_core_data(core, partNumber);
  CoreMaterial* material = catalog.catalogMaterial(core);
  if (material == nullptr) material = context.defaultMaterial;
  row.material = material;
  if (found < 1) return found;

  const float N = row.turns;
  const float s = row.stackedCores;

  // 2. The bobbin of an E-core.
  if (core.shape == kShapeECore) catalog.get_Bobbin_data(&bobbin, partNumber, s);

  // 3. Stacking.
  if (s != 1.0f) scaleForStack(core, s);

  // 4. The core's copies in the row.
  row.permeability = core.permeability;
  row.al = core.AL;
  row.ac = core.Ae;
  row.coreVolume = core.volume;
  // The stacking above scales the weight but not the price of one core.
  row.price = core.price * s;
  row.weight = core.weight;
  copyBounded(row.materialName, fieldText(core.family));
  if (isDiscontinued(core)) messages.show(kDiscontinuedNoticeCaption, kDiscontinuedNoticeText);

  const std::string_view family = familyOf(core);
  const int grade = static_cast<int>(core.permeability);

  // 5. Amperes per oersted.
  row.currentScale = static_cast<float>(core.le / (N * kOerstedPerAmpereTurnPerCm));

  // 6. Flux, permeability and inductance by application.
  double meanSquare = 0;
  float Fr = 1.0f;
  switch (application) {
    case kAppDcBiased:
    case kAppCtrlSwing:
    case kAppWideSwing:
      row.frequency = op.fk * 1000.0f;
      meanSquare = static_cast<double>(op.I1) * op.I1;
      break;
    case kAppPfcBoost:
      row.frequency = op.fk * 1000.0f;
      if (op.Vpfc1 > 1e-6f) row.pfcVoltageRatio = op.Vpfc2 / op.Vpfc1;
      meanSquare = static_cast<double>(op.I1) * op.I1 * 0.5;
      break;
    case kAppAcInductor: {
      row.frequency = op.fHz;
      row.currentScale = static_cast<float>((10.0 / std::sqrt(2.0)) * core.Ae / N / core.AL);
      const double I = op.I1rms > op.I2rms ? op.I1rms : op.I2rms;
      meanSquare = I * I;
      break;
    }
    case kAppResonant:
      row.frequency = op.fk * 1000.0f;
      row.currentScale = static_cast<float>((10.0 / std::sqrt(2.0)) * core.Ae / N / core.AL);
      meanSquare = static_cast<double>(op.Ipk) * op.Ipk * 0.5;
      break;
    default:
      messages.show("PROGRAM ERROR ", ">>> Unrecognized Application in ANALYSIS");
      return 0;
  }
  const AchievedValues achieved = achievedValues(application, core, material, N, op);
  setAchievedValues(row, achieved);
  // The ripple is shown as it is; the flux swing and the loss that follow
  // assume a current that never stops, which a ripple above it contradicts.
  const bool buckFilter =
      application == kAppDcBiased || application == kAppCtrlSwing || application == kAppWideSwing;
  if (buckFilter && op.I1 > 0 && row.rippleCurrent > op.I1)
    messages.show(kDiscontinuousCaption,
                  cformat("RIPPLE CURRENT: %.4g Amperes p-p is more than the %.4g Amperes DC current: the "
                          "inductor current stops in every period. The AC flux density and core loss shown "
                          "assume it never stops.",
                          static_cast<double>(row.rippleCurrent), static_cast<double>(op.I1)));
  row.percentPerm = achieved.percentPerm;
  if (application == kAppResonant)
    Fr = calc_ac_res_Fr(row, core.ID, core.OD, core.permeability, op.fk * 1000.0f, 0);

  // 7. A round wire beyond its table.
  if (context.wireKind != kConductorFoil && context.wireKind != kConductorStrip) {
    const bool awgTooThin = row.wire.gage_std == kGaugeAwg && context.typedSize > kFinestAwgGage;
    const bool metricTooThin = row.wire.gage_std == kGaugeMetric && context.typedSize < kFinestMetricMm;
    if (awgTooThin || metricTooThin) {
      messages.show("PROGRAM ERROR ", cformat("Wire Table Lookup error, Gage indicates %f",
                                              static_cast<double>(row.wire.gage)));
      return 0;
    }
  }

  const ApplicationType paramsApp = application;
  // 8. The winding and its DC resistance.
  if (material != nullptr) {
    row.rdc = calc_winding(row, core, static_cast<int>(N), row.wire.gage_std, row.wire.gage,
                           context.params.leadLength(paramsApp), op.Ta, context.windg, bobbin);
  }

  // A wire the tables do not hold, or a winding that cannot be put on the
  // core, has no resistance, losses or rise to report.
  if (material != nullptr && !windingFits(messages, row, core, bobbin)) {
    clearAnalysisResults(row);
    row.meanTurnLength = 0;
    row.woundId = 0;
    row.woundOd = 0;
    row.woundHeight = 0;
    row.wireLength = 0;
    return 0;
  }

  // 9. Copper loss, mW.
  row.rac = Fr * row.rdc;
  row.copperLoss = static_cast<float>(meanSquare * row.rac * 1000.0);

  // 10. Core loss, mW; a boost choke's loss model takes the full swing.
  row.coreLoss = 0;
  if (material != nullptr) {
    const float flux = application == kAppPfcBoost ? 2.0f * row.bac : row.bac;
    row.coreLoss = material->coreLoss(core.shape, family, grade, row.coreVolume, row.frequency / 1000.0f,
                                      flux, application, row.pfcVoltageRatio);
  }

  // 11. Temperature rise.
  const float factor = context.params.tempRiseFactor(paramsApp);
  const float exponent = context.params.tempRiseExponent(paramsApp);
  row.tempRise = analysis_temperature_rise(factor, exponent, row.coreLoss, row.copperLoss, row.surfaceArea);
  // The copper at the winding's own temperature: resistance, copper loss and
  // rise solved together, as the search does.
  if (context.params.copperAtWindingTemperature && material != nullptr) {
    const HotWinding hot =
        heat_winding(row, factor, exponent, op.Ta, row.coreLoss, meanSquare, row.surfaceArea, false);
    if (!hot.settled) {
      messages.show(kNoSteadyTemperatureCaption, kNoSteadyTemperatureText);
      clearAnalysisResults(row);
      return 0;
    }
    row.copperLoss = hot.copperLoss;
    row.tempRise = hot.rise;
  }
  return 1;
}

}  // namespace velquor
