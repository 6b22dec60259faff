// SPDX-License-Identifier: MIT
#include "design/design_search.h"

#include <cmath>
#include <cstring>

#include "catalog/bobbin.h"
#include "catalog/core_catalog.h"
#include "design/achieved_values.h"
#include "design/design_params.h"
#include "design/select_core.h"
#include "design/select_wire.h"
#include "display/design_table.h"
#include "materials/core_material.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "wire/temperature_rise.h"
#include "wire/winding.h"

namespace velquor {
namespace {

constexpr double kPi = 3.14159;
constexpr const char* kEndOfCatalog = "END OF CATALOG";

void copyText(char* target, std::size_t capacity, const char* source) {
  const std::size_t length = strnlen(source, capacity - 1);
  std::memcpy(target, source, length);
  target[length] = '\0';
}

CoreMaterial* materialFor(const DesignDG& session) {
  CoreMaterial* material = nullptr;
  if (session.catalog != nullptr) material = session.catalog->catalogMaterial(session.core);
  return material != nullptr ? material : session.defaultMaterial;
}

bool finite(float v) { return std::isfinite(v); }

}  // namespace

DesignSearch::DesignSearch(MessageService& messages, const DesignParams& params, DesignTable& table)
    : messages_(messages), params_(params), table_(table) {}

DesignSearchOutcome DesignSearch::designSearch(DesignDG& session, ApplicationType application,
                                               ShapeCode shape, float stack, WindingType windg, int strands,
                                               int altFactor, float altDiameter) {
  DesignSearchOutcome outcome;
  // 1. The limits of the application, and the start state of the table.
  const float TriseLimit = params_.tempRiseLimit(application);
  const float MinPct = params_.minPercentPerm(application);
  const float TriseFactor = params_.tempRiseFactor(application);
  const float TriseExp = params_.tempRiseExponent(application);
  table_.result.hasResults = 0;
  table_.result.application = application;
  table_.beginDesignTable(stack);
  session.application = application;
  session.shape = shape;
  session.windg = windg;
  session.stack = stack;
  session.strands = strands;

  // The position in the candidate list belongs to this run.
  CorePreselection preselection(messages_);
  WireSelectionContext wireContext{params_, messages_};
  BobbinRecord bobbin;
  int count = 0;
  int status = 0;
  int wireResult = 1;
  float Mult = 1.0f;
  bool firstCall = true;
  // The losses of the last core that reached the temperature test; only
  // the last one is ever shown, so its line is written once, at the end.
  bool lossLineFormed = false;
  char lossPart[sizeof(CoreRecord::partNumber)] = {};
  float lossCore = 0;
  float lossCopper = 0;
  float lossRise = 0;
  char lastWireStandard[sizeof(WireRecord::std_name)] = {};

  // 2. Walk the list.
  while (count < kMaxKeptCores) {
    float N = 0;
    float P = 0;
    if (session.defaultMaterial != nullptr) {
      status = preselection.Select_Core(session, firstCall, MinPct, N, P);
      firstCall = false;
    }
    if (status < 1) break;
    CoreRecord& core = session.core;

    if (core.shape == kShapeToroid && core.Aw * core.ID * core.OD * core.Ht < 0.001f) {
      messages_.show("DESIGN CORE DIMENSIONS: ",
                     cformat("Core %s Dimension: Aw = %4.0f kcm, ID = %4.3f, oD = %4.3f, Ht = %4.3f",
                             core.partNumber, core.Aw * 1000.0, static_cast<double>(core.ID),
                             static_cast<double>(core.OD), static_cast<double>(core.Ht)));
    }

    float fLoss = session.fk;
    CoreMaterial* material = materialFor(session);

    // 4. Drive of the core per application: rms current, AC flux, loss frequency.
    double Isq = 0;
    double Bac = 0;
    double currentScale = 0;
    double Ratio = 0;
    double Blimit = 0;
    const double sqrt2 = std::sqrt(2.0);
    switch (application) {
      case kAppPfcBoost:
        Isq = 0.5 * session.I1 * session.I1;
        Bac = 0.25 * session.Vpfc1 / N / core.Ae / session.fk * 1e5 * 0.5;
        currentScale = core.le / (0.4 * kPi * N);
        Ratio = session.Vpfc1 > 1e-6f ? session.Vpfc2 / session.Vpfc1 : 0.0;
        Mult = 2.0f;
        break;
      case kAppAcInductor: {
        const double I = session.I1rms > session.I2rms ? session.I1rms : session.I2rms;
        Isq = I * I;
        if (N * core.Ae < 0.0001f) {
          messages_.show("ACINDUCTOR Design error: ",
                         cformat("Core: %s, N = %3.0f, AC = %3.4f", core.partNumber, static_cast<double>(N),
                                 static_cast<double>(core.Ae)));
        }
        Bac = 0.1 * (0.01 * P * N * sqrt2 * session.I1rms * core.AL) / core.Ae;
        float limit = 0;
        float factor = 0;
        if (material != nullptr) material->acFluxLimit(core.family, core.permeability, limit, factor);
        Blimit = limit;
        fLoss = session.fHz * 0.001f;
        currentScale = (10.0 / sqrt2) * core.Ae / N / core.AL;
        Ratio = 0;
        break;
      }
      case kAppResonant: {
        Isq = 0.5 * session.Ipk * session.Ipk;
        const double V = session.fk * 4e-6 * session.Ipk * N * N * core.AL * 100.0 / P;
        Bac = 0.25 * V / N / core.Ae / session.fk * 1e5;
        currentScale = (10.0 / sqrt2) * core.Ae / N / core.AL;
        Ratio = 0;
        break;
      }
      default: {
        Isq = static_cast<double>(session.I1) * session.I1;
        if (N * core.Ae * session.fk * session.Von * session.Voff > 0) {
          // The flux swing of a buck-type filter: the volt-seconds of the switching period.
          const double V = 2.0 * session.Von * session.Voff / (session.Von + session.Voff);
          Bac = 0.25 * V / N / core.Ae / session.fk * 1e5;
        } else {
          Bac = 0;
        }
        currentScale = core.le / (0.4 * kPi * N);
        Ratio = 0;
        break;
      }
    }
    // 5. A powerline inductor above its family's flux limit is skipped.
    if (application == kAppAcInductor && Bac > Blimit) continue;

    // 6. Core loss, mW.
    float Pcore = 0;
    if (material != nullptr) {
      Pcore =
          material->coreLoss(core.shape, core.family, static_cast<int>(core.permeability), core.volume, fLoss,
                             static_cast<float>(Mult * Bac), application, static_cast<float>(Ratio));
    }

    // 7. The working row: the next free slot.
    DesignRow& row = table_.row(count);
    row.wire.gage_std = session.gaugeStd;
    row.turns = N;
    row.strands = strands;
    row.stackedCores = stack;
    row.frequency = session.fk;
    // A rejected candidate never shows a rise left from an earlier design.
    row.tempRise = 0;

    // 8. Wire.
    const float Irms = static_cast<float>(std::sqrt(Isq));
    if (windg == 2 || windg == 3) {
      wireResult = select_wire_alternative(session, application, row, Irms, session.Ta, session.Rs,
                                           core.shape, windg, altFactor, altDiameter, core, wireContext);
    } else {
      // The bobbin of an E-core follows from the core as listed (one core, before stacking).
      if (core.shape == kShapeECore) computeBobbin(bobbin, preselection.listedCore(), stack);
      wireResult = select_wire(session, application, row, Irms, session.Ta, session.Rs, core.shape, windg,
                               core, bobbin, wireContext);
    }
    copyText(lastWireStandard, sizeof lastWireStandard, row.wire.std_name);
    if (wireResult == kWireTurnsInvalid || wireResult == kWireNoFrequency) break;
    if (wireResult < 0) continue;

    // 9 to 11. Copper loss, surface and temperature rise.
    const float Pcu = static_cast<float>(Isq * row.rac * 1000.0);
    const float SA = calcSurfaceArea(windg, static_cast<int>(N), row.strands, row.wire.area_cmil,
                                     row.wire.dia_nom, core, messages_);
    const float Trise = search_temperature_rise(TriseFactor, TriseExp, Pcore, Pcu, SA);

    // 12. The loss line of the last core that reached the temperature test.
    copyText(lossPart, sizeof lossPart, core.partNumber);
    lossCore = Pcore;
    lossCopper = Pcu;
    lossRise = Trise;
    lossLineFormed = true;

    // 13. Too hot, or a model that gave no number: not a design.
    if (Trise > TriseLimit) continue;
    if (!finite(Trise) || !finite(Pcore) || !finite(Pcu) || !finite(static_cast<float>(Bac))) continue;

    // 14. Accept.
    copyText(row.partNumber, sizeof row.partNumber, core.partNumber);
    copyText(row.materialName, sizeof row.materialName, core.family);
    row.material = material;
    row.catalogKind = session.catalogId;
    row.ac = core.Ae;
    row.al = core.AL;
    row.bac = static_cast<float>(Bac);
    row.copperLoss = Pcu;
    row.coreLoss = Pcore;
    row.currentScale = static_cast<float>(currentScale);
    row.surfaceArea = SA;
    row.tempRise = Trise;
    row.coreVolume = core.volume;
    row.pfcVoltageRatio = static_cast<float>(Ratio);
    row.percentPerm = P;
    row.permeability = core.permeability;
    row.lineFrequency = session.fHz;
    // What the whole turns deliver, by the analysis's own computation.
    setAchievedValues(row, achievedValues(application, core, material, row.turns, session));
    table_.formatDesignRow(count, session.catalogId, core, stack, bobbin, row, params_.units, application);
    ++count;
  }

  // 3. Hand the results to the table.
  if (count > 0) {
    DesignTableResult& result = table_.result;
    result.hasResults = 1;
    result.shape = session.core.shape;
    copyText(result.wireStandardName, sizeof result.wireStandardName, lastWireStandard);
    result.rowCount = count + 1;
    result.operatingCurrent = session.I1;
    result.operatingAcCurrent = session.I1rms;
    result.operatingResonantPeak = session.Ipk;
    result.operatingMinCurrent = session.I2;
    ++result.searchSerial;
    if (showTable_) showTable_();
  }
  outcome.count = count;
  outcome.status = status;
  outcome.wireResult = wireResult;
  const std::string lossLine =
      lossLineFormed
          ? cformat("Core p/n %s, Core Loss %3.0f, Cu Loss %3.0f, Temp Rise %3.0f", lossPart,
                    static_cast<double>(lossCore), lossCopper * 0.001, static_cast<double>(lossRise))
          : std::string();
  outcome.lastLossLine = lossLine;

  // 4. Stopped at 40 rows or on a fatal wire result: nothing more to say.
  if (status >= 1) return outcome;

  // 5. The list is exhausted.
  if (wireResult < 0 && session.L1 > 0.1f) {
    const DesignRow& working = table_.row(count);
    messages_.show("WIRE SELECTION FAILED",
                   cformat("L Required: %6.0f, CORE: %s code:%4d, %4.0f turns wire #%5.2f Trise:%3.1f "
                           "Trise_limit:%3.1f",
                           session.L1 * 1000.0, session.core.partNumber, wireResult,
                           static_cast<double>(working.turns), static_cast<double>(working.wire.gage),
                           static_cast<double>(working.tempRise), static_cast<double>(TriseLimit)));
  }
  if (count > 10) {
    messages_.show("  ...END OF CATALOG REACHED...",
                   cformat("%3d Cores meeting requirements have been found", count));
  }
  if (count == 0) {
    std::string text;
    if (status == -2) {
      text =
          "Energy Product Requirement exceeds capacity of largest core in catalog. Consider stacking two or "
          "more cores";
      text += " \n";
    } else {
      text = cformat("No Cores satisfying the %2.0f degree C. Temp Rise Limit have been found \n",
                     static_cast<double>(TriseLimit));
    }
    if (lossLineFormed) text += lossLine;
    messages_.show("  ...END OF CATALOG REACHED ...", text);
  }
  copyText(session.core.partNumber, sizeof session.core.partNumber, kEndOfCatalog);
  DesignRow& endRow = table_.row(count);
  copyText(endRow.partNumber, sizeof endRow.partNumber, kEndOfCatalog);
  table_.formatDesignRow(count, session.catalogId, session.core, stack, bobbin, endRow, params_.units,
                         application);
  outcome.endRow = true;
  return outcome;
}

}  // namespace velquor
