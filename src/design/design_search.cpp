// SPDX-License-Identifier: MIT
#include "design/design_search.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "catalog/bobbin.h"
#include "catalog/core_catalog.h"
#include "catalog/core_stack.h"
#include "design/achieved_values.h"
#include "design/design_params.h"
#include "design/design_table.h"
#include "design/select_core.h"
#include "design/select_wire.h"
#include "materials/core_material.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/constants.h"
#include "util/fixed_text.h"
#include "wire/temperature_rise.h"
#include "wire/winding.h"

namespace velquor {
namespace {

// What a wire selection result means, in the user's words.
const char* wireFailureReason(int code) {
  switch (code) {
    case kWireNoFillArea:
      return "its window leaves no room for a winding";
    case kWireNoDiameter:
      return "no wire size of the table suits the winding";
    case kWireNoFillLoop:
      return "no winding fills its window within the fill limit";
    case kWireTooLittleCopper:
      return "the wire that fits carries too little copper for the current density limit";
    case kWireDoesNotFit:
      return "the winding does not fit its window";
    case kWireResistanceTooHigh:
      return "every winding that fits has more than the maximum DC resistance";
    default:
      return "no wire met the design limits";
  }
}

constexpr const char* kEndOfCatalog = "END OF CATALOG";

// No wire standard's name begins with it.
constexpr char kUnlooked = '\x01';
// inch: the bare diameter of AWG 1 is 0.2893; of AWG 0, 0.3249.
constexpr double kBareAwgOne = 0.3;

// The overall diameter of a wire of `bare` inches, at most: enamel on AWG
// and SWG sizes is below 0.004 inch, metric insulation below a tenth.
double largestDiaNom(double bare) { return 1.1 * bare + 0.01; }

CoreMaterial* materialFor(const DesignSession& session) {
  CoreMaterial* material = nullptr;
  if (session.catalog != nullptr) material = session.catalog->catalogMaterial(session.core);
  return material != nullptr ? material : session.defaultMaterial;
}

bool finite(float v) { return std::isfinite(v); }

// The applications whose turns come from a DC-bias solution of L1 at I1
// (a wide swing may size them at its light-load point instead).
bool isDcBiasSized(Application application) {
  return application == Application::DcBiased || application == Application::PfcBoost ||
         application == Application::ControlledSwing;
}

// The bias solution settles to about 1 % of its field, which can leave the
// rounded turns more than half a turn from the exact ones on a large
// winding; the whole turns kept are those nearest the turns at which the
// core gives exactly L1 at I1.
constexpr int kTurnCorrectionSteps = 100;
float nearestWholeTurns(const DesignSession& session, CoreMaterial* material, float N) {
  const double L1 = session.L1 * 1e-3;  // H
  // The inductance achievedValues gives at full load, with the curve looked
  // up once: its evaluation is the one pctPermDC makes.
  const CoreRecord& core = session.core;
  const std::string_view family = fieldText(core.family);
  const int grade = static_cast<int>(core.permeability);
  DcBiasFit fit;
  const bool haveFit = material->dcBiasFit(core.shape, family, grade, fit);
  auto inductanceAt = [&](float turns) {
    const float H = dcField(core, turns, session.I1);
    float slope = 0;
    const float percent =
        haveFit ? dcBiasPercent(fit, H, slope) : material->pctPermDC(core.shape, family, grade, slope, H);
    return static_cast<double>(static_cast<float>(inductanceOf(core, turns, percent)));
  };
  for (int step = 0; step < kTurnCorrectionSteps && N > 1.0f && inductanceAt(N - 0.5f) >= L1; ++step)
    N -= 1.0f;
  for (int step = 0; step < kTurnCorrectionSteps && inductanceAt(N + 0.5f) < L1; ++step) N += 1.0f;
  return N;
}

}  // namespace

// The losses of the last core that reached the temperature test; only the
// last one is ever shown, so its line is written once, at the end.
std::string DesignSearch::lossLine(const Walk& walk) {
  if (!walk.lossLineFormed) return {};
  return cformat("Core p/n %s, Core Loss %3.0f, Cu Loss %3.0f, Temp Rise %3.0f", walk.lossPart,
                 static_cast<double>(walk.lossCore), walk.lossCopper * 0.001,
                 static_cast<double>(walk.lossRise));
}

CoreDrive driveOfApplication(const DesignSession& session, Application application, const CoreRecord& core,
                             float N, float P, CoreMaterial* material, MessageService& messages) {
  CoreDrive drive;
  drive.lossFrequency = session.fk;
  const double sqrt2 = std::sqrt(2.0);
  switch (application) {
    case Application::PfcBoost:
      drive.Isq = 0.5 * session.I1 * session.I1;
      drive.Bac = 0.25 * session.Vpfc1 / N / core.Ae / session.fk * kGaussCm2PerVoltPerKilohertz * 0.5;
      drive.currentScale = core.le / (kOerstedPerAmpereTurnPerCm * N);
      drive.Ratio = session.Vpfc1 > 1e-6f ? session.Vpfc2 / session.Vpfc1 : 0.0;
      // The loss is rated at the full swing of the line's peak.
      drive.lossFluxFactor = 2.0f;
      break;
    case Application::AcInductor: {
      const double I = session.I1rms > session.I2rms ? session.I1rms : session.I2rms;
      drive.Isq = I * I;
      if (N * core.Ae < 0.0001f) {
        messages.show("ACINDUCTOR Design error: ",
                      cformat("Core: %s, N = %3.0f, AC = %3.4f", core.partNumber, static_cast<double>(N),
                              static_cast<double>(core.Ae)));
      }
      drive.Bac = 0.1 * (0.01 * P * N * sqrt2 * session.I1rms * core.AL) / core.Ae;
      float limit = 0;
      float factor = 0;
      if (material != nullptr) material->acFluxLimit(core.family, core.permeability, limit, factor);
      drive.Blimit = limit;
      drive.lossFrequency = session.fHz * 0.001f;
      drive.currentScale = (10.0 / sqrt2) * core.Ae / N / core.AL;
      break;
    }
    case Application::Resonant: {
      drive.Isq = 0.5 * session.Ipk * session.Ipk;
      // The peak flux at the permeability the turns were found at, as the analysis reports it.
      drive.Bac = resonantPeakFlux(core, N, session.Ipk, P);
      drive.currentScale = (10.0 / sqrt2) * core.Ae / N / core.AL;
      break;
    }
    case Application::DcBiased:
    case Application::ControlledSwing:
    case Application::WideSwing:
    case Application::TesselonDcBiased:
    case Application::InverterOutput: {
      drive.Isq = static_cast<double>(session.I1) * session.I1;
      if (N * core.Ae * session.fk * session.Von * session.Voff > 0) {
        // The flux swing of a buck-type filter: the volt-seconds of the switching period.
        const double V = 2.0 * session.Von * session.Voff / (session.Von + session.Voff);
        drive.Bac = 0.25 * V / N / core.Ae / session.fk * kGaussCm2PerVoltPerKilohertz;
      }
      drive.currentScale = core.le / (kOerstedPerAmpereTurnPerCm * N);
      break;
    }
  }
  return drive;
}

DesignSearch::DesignSearch(MessageService& messages, const DesignParams& params, DesignTable& table)
    : messages_(messages), params_(params), table_(table) {}

DesignSearch::Run DesignSearch::beginRun(const DesignSession& session, int altFactor, float altDiameter) {
  Run run;
  const Application application = run.application = session.application;
  run.stack = session.stack;
  run.windg = session.windg;
  run.strands = session.strands;
  run.altFactor = altFactor;
  run.altDiameter = altDiameter;
  Limits& limits = run.limits;
  limits.TriseLimit = params_.tempRiseLimit(application);
  limits.MinPct = params_.minPercentPerm(application);
  limits.TriseFactor = params_.tempRiseFactor(application);
  limits.TriseExp = params_.tempRiseExponent(application);
  table_.result.hasResults = 0;
  table_.result.application = application;
  table_.result.copperAtWindingTemperature = params_.copperAtWindingTemperature;
  table_.result.required = requiredPoints(application, session);
  table_.beginDesignTable(run.stack);
  return run;
}

void DesignSearch::reportCoreDimensions(const CoreRecord& core) {
  if (core.shape == CoreShape::Toroid && core.Aw * core.ID * core.OD * core.Ht < 0.001f) {
    messages_.show("DESIGN CORE DIMENSIONS: ",
                   cformat("Core %s Dimension: Aw = %4.0f kcm, ID = %4.3f, oD = %4.3f, Ht = %4.3f",
                           core.partNumber, core.Aw * 1000.0, static_cast<double>(core.ID),
                           static_cast<double>(core.OD), static_cast<double>(core.Ht)));
  }
}

int DesignSearch::windCandidate(const Run& run, DesignSession& session, DesignRow& row,
                                const CoreDrive& drive, float N, const CoreRecord& listedCore, Walk& walk,
                                bool* looked, bool* built) {
  CoreRecord& core = session.core;
  // Every size looked up writes its standard's name over the first mark, and
  // an E-core winding's build replaces the second.
  char earlierName[sizeof row.wire.std_name];
  std::memcpy(earlierName, row.wire.std_name, sizeof earlierName);
  const float earlierBuild = row.build;
  if (looked != nullptr) row.wire.std_name[0] = kUnlooked;
  if (built != nullptr) row.build = std::nanf("");
  row.wire.gage_std = session.gaugeStd;
  row.turns = N;
  row.strands = run.strands;
  row.stackedCores = run.stack;
  row.frequency = session.fk;
  // A rejected candidate never shows a rise left from an earlier design.
  row.tempRise = 0;

  WireSelectionContext wireContext{params_, messages_};
  const float Irms = static_cast<float>(std::sqrt(drive.Isq));
  int wireResult = 0;
  const WireJob job{run.application, core, walk.bobbin, run.windg, Irms, session.Ta, session.Rs};
  if (run.windg == Winding::AlternativeLayerMultiple || run.windg == Winding::AlternativeWindowShare) {
    wireResult = selectWireAlternative(row, job, run.altFactor, run.altDiameter, wireContext);
  } else {
    // The bobbin of an E-core follows from the core as listed (one core, before stacking).
    if (core.shape == CoreShape::ECore) computeBobbin(walk.bobbin, listedCore, run.stack);
    wireResult = selectWire(row, job, wireContext);
  }
  if (looked != nullptr) {
    *looked = row.wire.std_name[0] != kUnlooked;
    if (!*looked) std::memcpy(row.wire.std_name, earlierName, sizeof earlierName);
  }
  if (built != nullptr) {
    *built = !std::isnan(row.build);
    if (!*built) row.build = earlierBuild;
  }
  copyBounded(walk.lastWireStandard, fieldText(row.wire.std_name));
  return wireResult;
}

bool DesignSearch::tooHotUnwound(const Run& run, const DesignSession& session, const CoreRecord& core,
                                 const CoreRecord& listedCore, float N, float Pcore) const {
  const Application application = run.application;
  const Winding windg = run.windg;
  const Limits& limits = run.limits;
  // Only selectWire's windings, and not a resonant one, whose strands and
  // AC resistance follow the wire; no candidate whose winding would show a
  // message or end the run.
  if (windg != Winding::FullWindow && windg != Winding::SingleLayer) return false;
  if (application == Application::Resonant) return false;
  if (!(N >= 1.0f && N <= kMaxWindingTurns)) return false;
  if (isToroidal(core.shape)) {
    if (core.Aw * core.ID * core.OD * core.Ht < 0.001f) return false;
  } else if (core.shape != CoreShape::ECore) {
    return false;
  }
  // The rise grows with the loss and falls with the surface; the copper
  // loss is never below 0 (nor its resistance when hot, above -234 °C).
  if (!(limits.TriseFactor > 0 && limits.TriseExp > 0 && std::isfinite(limits.TriseLimit))) return false;
  if (!(Pcore > 0 && std::isfinite(Pcore)) || !(session.Ta > -200.0f)) return false;
  double largestBare = 0;
  const double copper = largestWindingCopper(application, core, N, largestBare);
  if (!(copper > 0 && std::isfinite(copper))) return false;
  if (core.shape == CoreShape::ECore) {
    if (mayReadBuild(run, core, listedCore, N)) return false;
    // The fit loop names its fiftieth step in a message: AWG has 53 sizes
    // finer than 4/0, but fewer than 50 finer than AWG 1 (and metric and
    // SWG fewer than 50 in all).
    if (session.gaugeStd == kGaugeAwg && !(largestBare < kBareAwgOne)) return false;
  }
  double smallest = 0;
  double largest = 0;
  if (!surfaceAreaBounds(core, copper, largestDiaNom(largestBare), smallest, largest)) return false;
  if (!(smallest > 0.002)) return false;
  // Margins far above the float rounding of the search's own rise.
  const float SA = static_cast<float>(largest * 1.0001);
  if (!(Pcore > 0.001f * SA * 1.001f)) return false;
  return temperatureRise(limits.TriseFactor, limits.TriseExp, Pcore, SA) >
         limits.TriseLimit * 1.001f + 0.001f;
}

bool DesignSearch::mayReadBuild(const Run& run, const CoreRecord& core, const CoreRecord& listedCore,
                                float N) const {
  if (core.shape != CoreShape::ECore) return false;
  if (!(N >= 1.0f)) return true;
  double largestBare = 0;
  largestWindingCopper(run.application, core, N, largestBare);
  BobbinRecord bobbin;
  computeBobbin(bobbin, listedCore, run.stack);
  return !(bobbin.windingLength >= 2.0 * largestDiaNom(largestBare) * 1.01);
}

double DesignSearch::largestWindingCopper(Application application, const CoreRecord& core, float N,
                                          double& largestBare) const {
  // selectWire keeps no winding above the maximum fill, so no wire of it is
  // thicker than one turn of all that copper.
  const double copper = params_.value(application, kParamWindowFill) / 100.0 * windowCircularMils(core);
  largestBare = std::sqrt(copper / N) * 1e-3;
  return copper;
}

DesignSearch::SparedWinding DesignSearch::windSpared(const Run& run, DesignSession& session,
                                                     const Pending& spared, const Walk& walk) {
  const Limits& limits = run.limits;
  SparedWinding wound;
  wound.row = table_.row(walk.count);
  const CoreRecord current = session.core;
  session.core = spared.core;
  Walk scratch = walk;
  wound.wireResult =
      windCandidate(run, session, wound.row, spared.drive, spared.N, spared.listed, scratch, &wound.looked,
                    spared.core.shape == CoreShape::ECore ? &wound.built : nullptr);
  wound.bobbin = scratch.bobbin;
  if (wound.wireResult > 0) {
    // As the walk works them out.
    DesignRow& row = wound.row;
    wound.Pcu = static_cast<float>(spared.drive.Isq * row.rac * 1000.0);
    const float SA = calcSurfaceArea(run.windg, static_cast<int>(spared.N), row.strands, row.wire.area_cmil,
                                     row.wire.dia_nom, session.core, messages_);
    wound.Trise = searchTemperatureRise(limits.TriseFactor, limits.TriseExp, spared.Pcore, wound.Pcu, SA);
    if (params_.copperAtWindingTemperature) {
      const HotWinding hot = heatWinding(row, limits.TriseFactor, limits.TriseExp, session.Ta, spared.Pcore,
                                         spared.drive.Isq, SA, true);
      wound.Pcu = hot.copperLoss;
      wound.Trise = hot.rise;
    }
  }
  session.core = current;
  return wound;
}

void DesignSearch::restoreBuild(const Run& run, DesignSession& session, Walk& walk) {
  for (auto p = pending_.rbegin(); p != pending_.rend(); ++p) {
    if (!p->spared) {
      if (p->built) return;
      continue;
    }
    const SparedWinding wound = windSpared(run, session, *p, walk);
    if (wound.built) {
      table_.row(walk.count).build = wound.row.build;
      return;
    }
  }
}

void DesignSearch::settleSpared(const Run& run, DesignSession& session, Walk& walk) {
  DesignRow& row = table_.row(walk.count);
  bool haveResult = false;  // the last winding's result, turns and bobbin
  bool haveWire = false;    // the last wire looked up
  bool haveLoss = false;    // the last loss line
  for (auto p = pending_.rbegin(); p != pending_.rend() && !(haveResult && haveWire && haveLoss); ++p) {
    if (!p->spared) {
      // Wound, and short of the temperature test: it left no loss line.
      haveResult = true;
      if (p->looked) haveWire = true;
      continue;
    }
    const SparedWinding wound = windSpared(run, session, *p, walk);
    if (!haveResult) {
      haveResult = true;
      walk.wireResult = wound.wireResult;
      walk.bobbin = wound.bobbin;
      row.turns = wound.row.turns;
      row.tempRise = 0;
    }
    if (!haveWire && wound.looked) {
      haveWire = true;
      row.wire = wound.row.wire;
    }
    if (!haveLoss && wound.wireResult > 0) {
      haveLoss = true;
      copyBounded(walk.lossPart, fieldText(p->core.partNumber));
      walk.lossCore = p->Pcore;
      walk.lossCopper = wound.Pcu;
      walk.lossRise = wound.Trise;
      walk.lossLineFormed = true;
    }
  }
  copyBounded(walk.lastWireStandard, fieldText(row.wire.std_name));
  pending_.clear();
}

void DesignSearch::acceptRow(const Run& run, const DesignSession& session, DesignRow& row,
                             const CoreDrive& drive, CoreMaterial* material, const AchievedValues& achieved,
                             const Heat& heat, Walk& walk) {
  const float stack = run.stack;
  const CoreRecord& core = session.core;
  copyBounded(row.partNumber, fieldText(core.partNumber));
  copyBounded(row.materialName, fieldText(core.family));
  row.material = material;
  row.catalogKind = session.catalogId;
  row.shape = core.shape;
  row.ac = core.Ae;
  row.al = core.AL;
  row.bac = static_cast<float>(drive.Bac);
  row.copperLoss = heat.Pcu;
  row.coreLoss = heat.Pcore;
  row.currentScale = static_cast<float>(drive.currentScale);
  row.surfaceArea = heat.SA;
  row.tempRise = heat.Trise;
  row.coreVolume = core.volume;
  // The candidate's record is scaled for its stack, but its price is that of one core.
  row.price = core.price * stack;
  row.weight = searchScalesForStack(stack) ? core.weight : core.weight * stack;
  row.pfcVoltageRatio = static_cast<float>(drive.Ratio);
  // The permeability at the whole turns and the operating point, as the analysis gives it.
  row.percentPerm = achieved.percentPerm;
  row.permeability = core.permeability;
  row.lineFrequency = session.fHz;
  if (!judgingOnly_) {
    setAchievedValues(row, achieved);
    table_.formatDesignRow(walk.count, session.catalogId, core, stack, walk.bobbin, row, params_.units,
                           run.application);
  }
  ++walk.count;
}

void DesignSearch::handOverResults(const DesignSession& session, const Walk& walk) {
  if (walk.count <= 0) return;
  DesignTableResult& result = table_.result;
  result.hasResults = 1;
  result.shape = session.core.shape;
  copyBounded(result.wireStandardName, fieldText(walk.lastWireStandard));
  result.rowCount = walk.count + 1;
  result.operatingCurrent = session.I1;
  result.operatingAcCurrent = session.I1rms;
  result.operatingResonantPeak = session.Ipk;
  result.operatingMinCurrent = session.I2;
  result.operatingAcMinCurrent = session.I2rms;
  result.winding = session.windg;
  result.askedInductance = session.L1 * 1e-3f;
  ++result.searchSerial;
  if (showTable_) showTable_();
}

void DesignSearch::reportEnd(const Run& run, DesignSession& session, Walk& walk) {
  const Limits& limits = run.limits;
  const int count = walk.count;
  if (walk.wireResult < 0 && session.L1 > 0.1f) {
    const DesignRow& working = table_.row(count);
    messages_.show(
        "WIRE SELECTION FAILED",
        cformat("No wire could be wound on the cores of the list: on the last one tried, %s, %s.\n"
                "Allow a higher DC resistance, more strands or another winding type, or select "
                "larger cores.\n\n",
                session.core.partNumber, wireFailureReason(walk.wireResult)) +
            cformat("L Required: %6.0f, CORE: %s code:%4d, %4.0f turns wire #%5.2f Trise:%3.1f "
                    "Trise_limit:%3.1f",
                    microhenries(session.L1), session.core.partNumber, walk.wireResult,
                    static_cast<double>(working.turns), static_cast<double>(working.wire.gage),
                    static_cast<double>(working.tempRise), static_cast<double>(limits.TriseLimit)));
  }
  if (count > 10) {
    messages_.show("  ...END OF CATALOG REACHED...",
                   cformat("%3d Cores meeting requirements have been found", count));
  }
  if (count == 0) {
    std::string text;
    if (walk.status == -2) {
      text =
          "Energy Product Requirement exceeds capacity of largest core in catalog. Consider stacking two or "
          "more cores";
      text += " \n";
    } else {
      text = cformat("No Cores satisfying the %2.0f degree C. Temp Rise Limit have been found \n",
                     static_cast<double>(limits.TriseLimit));
    }
    text += lossLine(walk);
    messages_.show("  ...END OF CATALOG REACHED ...", text);
  }
  copyBounded(session.core.partNumber, kEndOfCatalog);
  // The working slot holds the last rejected candidate: the end row shows none of its values.
  DesignRow& endRow = table_.row(count);
  endRow = DesignRow{};
  copyBounded(endRow.partNumber, kEndOfCatalog);
  table_.formatDesignRow(count, session.catalogId, session.core, run.stack, walk.bobbin, endRow,
                         params_.units, run.application);
}

void DesignSearch::spare(const CoreRecord& core, const CoreRecord& listedCore, const Candidate& candidate) {
  Pending spared;
  spared.spared = true;
  spared.core = core;
  // Only an E-core's bobbin reads the listed record.
  if (core.shape == CoreShape::ECore) spared.listed = listedCore;
  spared.N = candidate.N;
  spared.drive = candidate.drive;
  spared.Pcore = candidate.Pcore;
  pending_.push_back(spared);
}

int DesignSearch::windWithTraces(const Run& run, DesignSession& session, DesignRow& row,
                                 const Candidate& candidate, const CoreRecord& listedCore, Walk& walk) {
  if (pending_.empty())
    return windCandidate(run, session, row, candidate.drive, candidate.N, listedCore, walk);
  const CoreRecord& core = session.core;
  // A winding that may read the build is given the one the spared windings left.
  const bool readsBuild = mayReadBuild(run, core, listedCore, candidate.N);
  if (readsBuild) restoreBuild(run, session, walk);
  Pending wound;
  const int wireResult =
      windCandidate(run, session, row, candidate.drive, candidate.N, listedCore, walk, &wound.looked,
                    core.shape == CoreShape::ECore && !readsBuild ? &wound.built : nullptr);
  if (readsBuild || core.shape != CoreShape::ECore) wound.built = true;
  // One that reaches the temperature test replaces every trace.
  if (wireResult > 0) {
    pending_.clear();
  } else {
    pending_.push_back(wound);
  }
  return wireResult;
}

DesignSearch::Heat DesignSearch::heatOf(const Run& run, const DesignSession& session, DesignRow& row,
                                        const Candidate& candidate, bool& settled) const {
  const Limits& limits = run.limits;
  Heat heat;
  heat.Pcore = candidate.Pcore;
  heat.Pcu = static_cast<float>(candidate.drive.Isq * row.rac * 1000.0);
  heat.SA = calcSurfaceArea(run.windg, static_cast<int>(candidate.N), row.strands, row.wire.area_cmil,
                            row.wire.dia_nom, session.core, messages_);
  heat.Trise = searchTemperatureRise(limits.TriseFactor, limits.TriseExp, heat.Pcore, heat.Pcu, heat.SA);
  // The copper at the winding's own temperature: resistance, copper loss
  // and rise solved together, and the resistance limit held by the hot
  // winding the row reports.
  settled = true;
  if (params_.copperAtWindingTemperature) {
    const HotWinding hot = heatWinding(row, limits.TriseFactor, limits.TriseExp, session.Ta, heat.Pcore,
                                       candidate.drive.Isq, heat.SA, true);
    heat.Pcu = hot.copperLoss;
    heat.Trise = hot.rise;
    settled = hot.settled;
  }
  return heat;
}

bool DesignSearch::keepsHeat(const Run& run, const DesignSession& session, const DesignRow& row,
                             const Candidate& candidate, const Heat& heat, bool settled, Walk& walk) const {
  // Too hot, or a model that gave no number: not a design.
  if (heat.Trise > run.limits.TriseLimit || !settled) return false;
  if (params_.copperAtWindingTemperature && session.Rs > 0 && row.rdc > session.Rs) {
    walk.wireResult = kWireResistanceTooHigh;
    return false;
  }
  return finite(heat.Trise) && finite(heat.Pcore) && finite(heat.Pcu) &&
         finite(static_cast<float>(candidate.drive.Bac));
}

DesignSearchOutcome DesignSearch::endRun(const Run& run, DesignSession& session, Walk& walk) {
  if (!pending_.empty()) settleSpared(run, session, walk);
  handOverResults(session, walk);
  DesignSearchOutcome outcome;
  outcome.count = walk.count;
  outcome.status = walk.status;
  outcome.wireResult = walk.wireResult;
  if (judgingOnly_) return outcome;
  outcome.lastLossLine = lossLine(walk);

  // Stopped at 40 rows or on a fatal wire result: nothing more to say.
  if (walk.status >= 1) return outcome;
  // The list is exhausted.
  reportEnd(run, session, walk);
  outcome.endRow = true;
  return outcome;
}

DesignSearchOutcome DesignSearch::designSearch(DesignSession& session, int altFactor, float altDiameter) {
  const Run run = beginRun(session, altFactor, altDiameter);
  const Application application = run.application;
  // The position in the candidate list belongs to this run.
  CorePreselection preselection(messages_);
  Walk walk;
  pending_.clear();
  bool firstCall = true;

  while (walk.count < kMaxKeptCores) {
    Candidate candidate;
    float P = 0;
    if (session.defaultMaterial != nullptr) {
      walk.status = preselection.selectCore(session, firstCall, run.limits.MinPct, candidate.N, P);
      firstCall = false;
    }
    if (walk.status < 1) break;
    const CoreRecord& core = session.core;
    reportCoreDimensions(core);

    CoreMaterial* material = materialFor(session);
    if (isDcBiasSized(application) && material != nullptr)
      candidate.N = nearestWholeTurns(session, material, candidate.N);
    candidate.drive = driveOfApplication(session, application, core, candidate.N, P, material, messages_);
    const CoreDrive& drive = candidate.drive;
    // A powerline inductor above its family's flux limit is skipped.
    if (application == Application::AcInductor && drive.Bac > drive.Blimit) continue;

    // Core loss, mW.
    if (material != nullptr) {
      candidate.Pcore = material->coreLoss(
          core.shape, core.family, static_cast<int>(core.permeability), core.volume, drive.lossFrequency,
          static_cast<float>(drive.lossFluxFactor * drive.Bac), application, static_cast<float>(drive.Ratio));
    }
    if (tooHotUnwound(run, session, core, preselection.listedCore(), candidate.N, candidate.Pcore)) {
      spare(core, preselection.listedCore(), candidate);
      continue;
    }

    // The working row is the next free slot.
    DesignRow& row = table_.row(walk.count);
    walk.wireResult = windWithTraces(run, session, row, candidate, preselection.listedCore(), walk);
    if (walk.wireResult == kWireTurnsInvalid || walk.wireResult == kWireNoFrequency) break;
    if (walk.wireResult < 0) continue;

    bool settled = true;
    const Heat heat = heatOf(run, session, row, candidate, settled);
    // The loss line of the last core that reached the temperature test.
    copyBounded(walk.lossPart, fieldText(core.partNumber));
    walk.lossCore = heat.Pcore;
    walk.lossCopper = heat.Pcu;
    walk.lossRise = heat.Trise;
    walk.lossLineFormed = true;
    if (!keepsHeat(run, session, row, candidate, heat, settled, walk)) continue;

    // What the whole turns deliver, by the analysis's own computation. The
    // DC-bias and swing solutions found the minimum permeability at their
    // real turns; the row must keep it at the turns it is wound with.
    const AchievedValues achieved = achievedValues(application, core, material, row.turns, session);
    if ((isDcBiasSized(application) || application == Application::WideSwing) && material != nullptr &&
        !(achieved.percentPerm >= run.limits.MinPct))
      continue;

    acceptRow(run, session, row, drive, material, achieved, heat, walk);
  }
  return endRun(run, session, walk);
}

}  // namespace velquor
