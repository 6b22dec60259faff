// SPDX-License-Identifier: MIT
#include "design/select_core.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "catalog/core_catalog.h"
#include "catalog/core_stack.h"
#include "design/achieved_values.h"
#include "design/dc_bias_roots.h"
#include "materials/core_material.h"
#include "model/core_record.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/constants.h"
#include "util/fixed_text.h"
#include "util/number_text.h"

namespace velquor {

namespace {

// No AC inductor of the catalog's cores comes near this many turns; a real
// solution beyond it has run away.
constexpr double kMaxAcTurns = 1e5;
// Whole turns tried either side of the real solution.
constexpr int kWholeTurnSteps = 20;

// The powder families of the material model, whose AC limits it knows.
constexpr std::string_view kPowderFamilies[] = {"QA", "QB", "QC", "QD", "QE"};
// Iron-powder mixes whose AC permeability hardly moves with flux, so their
// turns come straight from AL. Neither this catalog nor its material model
// carries them.
constexpr std::string_view kIronPowderMixes[] = {"FE-2", "FE-8", "FE-18", "FE-26"};

template <std::size_t Count>
bool isOneOf(std::string_view family, const std::string_view (&list)[Count]) {
  return std::find(std::begin(list), std::end(list), family) != std::end(list);
}

std::string_view familyOf(const CoreRecord& core) { return fieldText(core.family); }

// The grade the material operations take: the core's permeability truncated.
// A value no int can hold is no grade at all.
int gradeOf(const CoreRecord& core) { return truncatedInt(core.permeability); }

// Whole turns for L millihenries on a core of AL nH/turn² that keeps
// `percent` of its permeability: N² · AL · percent/100 = L · 1e6.
double turnsFor(double L, double AL, double percent) {
  return std::floor(std::sqrt(L / AL / (percent * 0.01)) * 1000.0 + 0.5);
}

// The DC bias point of a core wound for L millihenries at its own, unbiased
// permeability and carrying I amperes. With the turns N² = L·1e6 / (AL·P/100)
// the bias is H = 0.4π·N·I / le, so H² · P(H) / 100 = K with
// K = (0.4π·I / le)² · L·1e6 / AL. A damped Newton iteration on H solves it.
// Returns the percent permeability at that point (at most 100); -1 when the
// material gives no usable start or the core keeps less than MinPct; -2 when
// H leaves 0..Hmax or does not settle.
// The iteration is a chain of dependent steps, each waiting for the last, so
// the search solves several candidates side by side (`solveDcBiasTogether`): the
// processor works on one chain while the other waits. Each keeps its own
// state, so each ends exactly as it would alone.
struct DcBiasIteration {
  CoreMaterial* material = nullptr;
  const CoreRecord* core = nullptr;
  std::string_view family;
  int grade = 0;
  bool haveFit = false;
  DcBiasFit fit;
  double K = 0;
  double Hmax = 0;
  double H = 0;
  double step = 0;
  // The first pass always runs, so W is the curve's value even for a start
  // at 1000 oersted or more, which the convergence test alone would skip.
  double delta = 10;
  double W = 100;  // percent permeability at H, never above 100
  int i = 0;
  bool done = false;
  float result = 0;
};

// The iteration stops once its Newton step is within 1 % of H, so its W is
// within c·1 % of the W at the root, c being the curve's exponent (below 2
// on every curve of the material model). A root read from the curve's
// table whose W is further than 5 % from MinPct therefore decides the core
// as the iteration would.
constexpr double kSurelyBelow = 0.95;
constexpr double kSurelyAbove = 1.05;
// Likewise the iteration ends within 1 % of a root: beyond Hmax only when
// the root is. The damped steps never overshoot Hmax on their way to a root
// inside it (every curve of the material model, both shapes, at every
// bias: the pre-selection tests show it), so a root 5 % inside is a design
// and one 5 % outside none.
constexpr double kSurelyInside = 0.95;
constexpr double kSurelyOutside = 1.05;

// Prepares the iteration; false (with `result` set) when it ends before the
// first pass: no usable start, or a root from the curve's table (with
// `rootTable`) that decides the core.
DcBiasCurve lookUpCurve(CoreMaterial* material, const CoreRecord& core) {
  DcBiasCurve curve;
  curve.material = material;
  curve.shape = core.shape;
  curve.permeability = core.permeability;
  std::memcpy(curve.family, core.family, sizeof curve.family);
  if (material == nullptr) return curve;
  const std::string_view family = familyOf(core);
  // Each pass evaluates the fit as pctPermDC would.
  curve.haveFit = material->dcBiasFit(core.shape, family, gradeOf(core), curve.fit);
  curve.Hmax = material->maxDCBias(family, core.permeability);
  curve.start = material->startDCBias(family, core.permeability);
  curve.step = material->dcBiasDamping(family, core.permeability);
  return curve;
}

bool startDcBias(DcBiasIteration& it, DcBiasCurve& curve, const CoreRecord& core, float L, float I,
                 float MinPct, bool rootTable) {
  it.done = true;
  if (curve.material == nullptr) return false;
  it.material = curve.material;
  it.core = &core;
  it.family = familyOf(core);
  it.grade = gradeOf(core);
  const double ampereTurnsToH = kOerstedPerAmpereTurnPerCm * I / core.le;
  it.K = ampereTurnsToH * ampereTurnsToH * L * 1e6 / core.AL;

  it.haveFit = curve.haveFit;
  it.fit = curve.fit;
  it.Hmax = curve.Hmax;
  it.H = curve.start;
  it.step = curve.step;
  if (std::fabs(it.Hmax * it.H * it.step) < 1e-16) {
    it.result = -1;
    return false;
  }
  if (it.haveFit && rootTable) {
    // Most cores of the list are too small: known from K alone.
    if (!(curve.boundMinPct == MinPct)) {
      curve.boundMinPct = MinPct;
      curve.rejectK = dcBiasRootBound(it.fit, kSurelyBelow * MinPct, kSurelyOutside * it.Hmax);
    }
    if (it.K >= curve.rejectK) {
      it.result = -1;
      return false;
    }
    const DcBiasRoot root = dcBiasRoot(it.fit, it.K);
    if (root.found && (root.W <= kSurelyBelow * MinPct || root.H >= kSurelyOutside * it.Hmax)) {
      it.result = root.W <= kSurelyBelow * MinPct ? -1 : -2;
      return false;
    }
    if (root.found && root.W >= kSurelyAbove * MinPct && root.H <= kSurelyInside * it.Hmax) {
      it.result = static_cast<float>(std::min(root.W, 100.0));
      return false;
    }
  }
  it.done = false;
  return true;
}

// One pass of the damped Newton iteration; sets `done` and `result` when it ends.
void dcBiasPass(DcBiasIteration& it, float MinPct) {
  if (it.i >= kBiasIterationLimit) {
    it.done = true;
    it.result = -2;
    return;
  }
  const double H = it.H;
  // At or below one oersted the powder keeps its initial permeability.
  double Pdc = 100;
  double slope = 0;
  if (H > 1) {
    float materialSlope = 0;
    Pdc = it.haveFit ? dcBiasPercent(it.fit, static_cast<float>(H), materialSlope)
                     : it.material->pctPermDC(it.core->shape, it.family, it.grade, materialSlope,
                                              static_cast<float>(H));
    slope = materialSlope;
  }
  const double W = Pdc < 100 ? Pdc : 100;
  it.W = W;
  // Newton step on g(H) = H²·W/100 − K: g′ = H·C, so the step is (K/H − H·W/100) / C.
  const double C = H * slope * 0.01 + 2.0 * W * 0.01;
  const double delta = C > 1e-18 ? (it.K / H - H * W * 0.01) / C : 0.01;
  it.delta = delta;
  // A step that keeps overshooting is halved every hundred passes.
  if (it.i > 100) it.step = std::ldexp(1.0, -(it.i / 100));
  const double next = H + delta * it.step;
  it.H = next;
  // Also catches a NaN requirement, which would otherwise end the loop at once.
  if (!(next >= 0 && next <= it.Hmax)) {
    it.done = true;
    it.result = -2;
    return;
  }
  ++it.i;
  if (std::fabs(delta) * 100.0 > next) return;
  it.done = true;
  it.result = W < MinPct ? -1.0f : static_cast<float>(std::min(W, 100.0));
}

// Runs the iterations in step until every one has ended.
void solveDcBiasTogether(DcBiasIteration* iterations, int count, float MinPct) {
  for (int running = count; running > 0;) {
    running = 0;
    for (int k = 0; k < count; ++k) {
      if (iterations[k].done) continue;
      dcBiasPass(iterations[k], MinPct);
      if (!iterations[k].done) ++running;
    }
  }
}

// The swing solution rejects a core whose full-load bias ends at 150
// oersted or more. Its damped steps end within 1 % of the root of
// H²·P(H)/100 = K (or leave 0..400, or run out of passes: rejected all the
// same), and on a rational fit with c below 2 and d at least 0 that root
// is one and rises with K: a K above the curve's value at 5 % past 150
// oersted is a core the solution would reject, known without it.
constexpr float kSwingBeyondReach = 157.5f;  // oersted

bool swingFullLoadBeyondReach(DcBiasCurve& curve, const CoreRecord& core, const DesignSession& s) {
  const DcBiasFit& fit = curve.fit;
  if (!(curve.haveFit && fit.a > 0 && fit.b > 0 && fit.c > 0 && fit.c < 2 && fit.d >= 0)) return false;
  if (!(curve.swingK > 0)) {
    float slope = 0;
    curve.swingK = static_cast<double>(kSwingBeyondReach) * kSwingBeyondReach *
                   dcBiasPercent(fit, kSwingBeyondReach, slope) * 0.01;
  }
  const double fullLoad =
      std::pow(kOerstedPerAmpereTurnPerCm * s.I1 / core.le, 2.0) * (nanohenries(s.L1) / core.AL);
  return fullLoad >= curve.swingK;
}

// The bias curve of one swing solution, looked up once; each evaluation is
// the one pctPermDC makes.
struct SwingCurve {
  CoreMaterial* material;
  const CoreRecord& core;
  std::string_view family;
  int grade;
  DcBiasFit fit;
  bool haveFit;

  SwingCurve(CoreMaterial* m, const CoreRecord& c)
      : material(m),
        core(c),
        family(familyOf(c)),
        grade(gradeOf(c)),
        haveFit(m->dcBiasFit(c.shape, family, grade, fit)) {}

  double percentAt(float& slope, float H) const {
    return haveFit ? dcBiasPercent(fit, H, slope) : material->pctPermDC(core.shape, family, grade, slope, H);
  }
};

// The first bias of the full-load solve: where the permeability has fallen
// to about the swing ratio, on a power-law picture P/100 = (H/Hs)^x.
double swingStartingBias(const CoreRecord& core, const DesignSession& s, SwingStart& start) {
  const double r = static_cast<double>(s.L1) / s.L2 * 0.8;
  double P0 = 0;
  double Hs = 0;
  double x = 0;
  if (core.shape != CoreShape::AlternateToroid) {
    P0 = r > 0.2 ? 100.0 * r : 20.0;
    Hs = 40;
    x = -0.75;
  } else {
    P0 = (r > 0.02 && r < 0.12) ? 100.0 * r : (r > 0.12 ? 12.0 : 2.0);
    Hs = 0.053;
    x = -0.45;
  }
  return start.power(0.01 * P0, 1.0 / x) * Hs;
}

// The full-load bias from H: H² · P(H) / 100 = (0.4π·I1/le)² · L1·1e6/AL,
// damped by 0.7. A negative bias when the steps run out of passes or meet a
// flat curve (that one said in a message); a bias outside 0..400 ends the
// steps where it is.
double fullLoadBias(const SwingCurve& curve, const DesignSession& s, double H, MessageService& messages) {
  const double fullLoad =
      std::pow(kOerstedPerAmpereTurnPerCm * s.I1 / curve.core.le, 2.0) * (nanohenries(s.L1) / curve.core.AL);
  double delta = 10;
  for (int pass = 0; std::fabs(delta) * 100.0 > H; ++pass) {
    if (pass >= kBiasIterationLimit) return -1;
    float slope = 0;
    const double P = curve.percentAt(slope, static_cast<float>(H));
    const double denominator = H * slope + 2.0 * P;
    if (H == 0 || denominator == 0) {
      messages.show("ERROR ",
                    cformat("L1 = %4.3f, L2 = %4.3f, I1 = %4.3f, I2 = %4.3f \n percent_2= = %4.3f, x= = "
                            "-0.75, H2 = %4.3f, pctmudot = %7.3f, PercentPerm = %3.1f",
                            static_cast<double>(s.L1), static_cast<double>(s.L2), static_cast<double>(s.I1),
                            static_cast<double>(s.I2), P, H, static_cast<double>(slope), P));
      return -1;
    }
    delta = (fullLoad / H - H * P * 0.01) * 100.0 / denominator;
    H += 0.7 * delta;
    if (H < 0 || H > 400) break;
  }
  return H;
}

// The light-load point solved on its own from the bias H2: damped steps to
// within a percent of the bias, and so of the turns, then Newton steps that
// settle the bias the turns are taken from. False when the damped steps run
// out of passes.
bool lightLoadBias(const SwingCurve& curve, const DesignSession& s, double& H2, double& P2, float& slope) {
  const double lightLoad =
      std::pow(kOerstedPerAmpereTurnPerCm * s.I2 / curve.core.le, 2.0) * (nanohenries(s.L2) / curve.core.AL);
  double delta = 10;
  for (int pass = 0; H2 > 0.1 && std::fabs(delta) * 100.0 > H2; ++pass) {
    if (pass >= kBiasIterationLimit) return false;
    P2 = curve.percentAt(slope, static_cast<float>(H2));
    delta = (lightLoad / H2 - H2 * P2 * 0.01) * 100.0 / (H2 * slope + 2.0 * P2);
    H2 += 0.3 * delta;
  }
  for (int pass = 0; pass < 20 && H2 > 0.1; ++pass) {
    P2 = curve.percentAt(slope, static_cast<float>(H2));
    const double denominator = H2 * slope + 2.0 * P2;
    if (!(denominator > 0)) break;
    delta = (lightLoad / H2 - H2 * P2 * 0.01) * 100.0 / denominator;
    H2 += delta;
    if (std::fabs(delta) < 1e-7 * H2) break;
  }
  return true;
}

// The two-point swing solution: the full-load point (L1 at I1) fixes the
// turns and the bias H; the light-load point (L2 at I2) must then be met at
// H·I2/I1. Returns the percent permeability at full load, or -1. A wide
// swing whose full-load turns fall short of L2 at I2 is wound for the light
// load instead: `turnsOut` then holds those turns, and L1 is exceeded at I1
// (otherwise `turnsOut` stays 0 and the turns follow from L1).
float swingSolution(CoreMaterial* material, const CoreRecord& core, const DesignSession& s,
                    MessageService& messages, SwingStart& start, float& turnsOut) {
  turnsOut = 0;
  if (s.L1 > s.L2 || s.I1 < s.I2 || s.I1 == 0) return -1;
  if (material == nullptr) return -1;
  const SwingCurve curve(material, core);
  double H = fullLoadBias(curve, s, swingStartingBias(core, s, start), messages);
  // Written to reject a NaN bias as well.
  if (!(H > 0 && H < 150)) return -1;

  float slope = 0;
  double H2 = H * s.I2 / s.I1;
  double P2 = curve.percentAt(slope, static_cast<float>(H2));
  double P1 = curve.percentAt(slope, static_cast<float>(H));

  bool success = false;
  if (s.application == Application::ControlledSwing) {
    // From light to full load the permeability may fall no further than the
    // required inductance does.
    success = P1 * s.L2 >= P2 * s.L1;
  } else if (P1 * s.L2 <= P2 * s.L1) {
    success = true;
  } else {
    // Solve the light-load point on its own, then carry its turns to full load.
    if (!lightLoadBias(curve, s, H2, P2, slope)) return -1;
    if (s.I2 > 0) {
      H = H2 * s.I1 / s.I2;
      P1 = curve.percentAt(slope, static_cast<float>(H));
      // The turns that carry L2 at I2; the turns of L1 at P1 would not.
      turnsOut = static_cast<float>(std::floor(H2 * core.le / (kOerstedPerAmpereTurnPerCm * s.I2) + 0.5));
    }
    success = H < 150 && H2 > 0 && std::isfinite(turnsOut);
  }
  return success ? static_cast<float>(P1) : -1.0f;
}

// The powerline inductor: two AC operating points (L1 at I1rms, L2 at
// I2rms), both minimums. The solution finds the real turns of each point at
// the AC permeability they settle at, N ← N·√(L/L(N)) from the
// full-permeability turns (a fixed point that converges while the
// inductance grows with the turns), then the fewest whole turns whose
// inductance at the operating flux meets both. It sets those turns and gives
// the AC permeability fraction at the first point with them; 0 when the
// core saturates or cannot meet an inductance.
//
// Like the resonant solution, it is kept as an iteration advanced a pass of
// its AC solves at a time, so that the candidates read ahead are solved side
// by side, each exactly as it would be alone.
struct AcIteration {
  enum class Step { kTurnsOne, kTurnsTwo, kFewerTurns, kMoreTurns, kFinal, kDone };

  const CoreRecord* core = nullptr;
  AcFluxCurve curve;
  bool quiet = false;
  double L1 = 0;  // mH; one point left open takes the other's inductance
  double L2 = 0;
  double I1 = 0;  // A rms
  double I2 = 0;
  double Blim = 0;  // gauss

  Step step = Step::kDone;
  // The fixed point in flight: its inductance, current, turns and passes.
  double targetL = 0;
  double targetI = 0;
  double N = 0;
  int pass = 0;
  double N1 = 0;  // the real turns of each point
  double N2 = 0;
  // The whole-turn search. It ends by asking again for the turns its last
  // step tried; the answer depends on the turns alone (the AC fits have a
  // root over all their flux range, so no solve reads what the one before it
  // left), so the last answer stands for a repeat, p1 with it.
  double turns = 0;
  int steps = 0;
  double lastN = -1;
  bool lastMet = false;
  double p1 = 0;
  bool secondPoint = false;  // the question in flight has its first point's answer
  double L1x = 0;
  double fractionOne = 0;
  // The solve in flight.
  AcFluxSolve solve;
  double solvedN = 0;

  bool needsMessage = false;  // a quiet solve ended where a message is due
  double fraction = 0;
  float turnsOut = 0;
};

// The passes of each point's fixed point.
constexpr int kAcTurnPasses = 60;

void endAc(AcIteration& it, double fraction) {
  it.fraction = fraction;
  it.step = AcIteration::Step::kDone;
}

// The solve of the flux N turns reach at full permeability with Irms.
void startAcSolve(AcIteration& it, double N, double Irms) {
  it.solvedN = N;
  const float B0 =
      static_cast<float>(fullPermeabilityFlux(*it.core, static_cast<float>(N), static_cast<float>(Irms)));
  it.solve.start(B0, it.curve, it.quiet);
}

void startAcTurns(AcIteration& it, double L, double Irms) {
  it.targetL = L;
  it.targetI = Irms;
  it.pass = 0;
  it.N = std::sqrt(L / it.core->AL) * 1000.0;
  startAcSolve(it, it.N, Irms);
}

void askAcTurns(AcIteration& it, double N);

// The question "do N turns meet both points" answered, and the search's next step.
void answerAcTurns(AcIteration& it, bool met) {
  switch (it.step) {
    case AcIteration::Step::kFewerTurns:
      if (met && it.steps++ < kWholeTurnSteps) {
        it.turns -= 1;
        if (it.turns > 1) return askAcTurns(it, it.turns - 1);
      }
      it.steps = 0;
      it.step = AcIteration::Step::kMoreTurns;
      return askAcTurns(it, it.turns);
    case AcIteration::Step::kMoreTurns:
      if (!met && it.steps++ < kWholeTurnSteps) {
        it.turns += 1;
        return askAcTurns(it, it.turns);
      }
      it.step = AcIteration::Step::kFinal;
      return askAcTurns(it, it.turns);
    case AcIteration::Step::kFinal: {
      if (!met) return endAc(it, 0);
      // The flux the core then reaches.
      const double B = 0.1 * (it.turns * std::sqrt(2.0) * it.I1 * it.p1 * it.core->AL) / it.core->Ae;
      if (!(B <= 1.25 * it.Blim)) return endAc(it, 0);
      it.turnsOut = static_cast<float>(it.turns);
      return endAc(it, it.p1);
    }
    default:
      return;
  }
}

void askAcTurns(AcIteration& it, double N) {
  if (N == it.lastN) return answerAcTurns(it, it.lastMet);
  it.lastN = N;
  it.lastMet = false;
  it.secondPoint = false;
  startAcSolve(it, N, it.I1);
}

// The real turns of the point just solved, and the solution's next step.
void endAcTurns(AcIteration& it, double N) {
  if (it.step == AcIteration::Step::kTurnsOne) {
    it.N1 = N;
    it.step = AcIteration::Step::kTurnsTwo;
    return startAcTurns(it, it.L2, it.I2);
  }
  it.N2 = N;
  if (!(it.N1 > 0 && it.N2 > 0)) return endAc(it, 0);
  it.turns = std::max(1.0, std::ceil(std::max(it.N1, it.N2) - 1e-6));
  // A few steps either way absorb what the real solution left.
  it.steps = 0;
  if (it.turns > 1) {
    it.step = AcIteration::Step::kFewerTurns;
    return askAcTurns(it, it.turns - 1);
  }
  it.step = AcIteration::Step::kMoreTurns;
  askAcTurns(it, it.turns);
}

// One pass of the solve in flight, and the solution's next step once it ends.
void acPass(AcIteration& it) {
  if (!it.solve.pass()) return;
  it.solve.handBack();
  if (!it.solve.solved() && it.solve.needsMessage()) {
    it.needsMessage = true;
    return endAc(it, 0);
  }
  // The inductance, mH, of the solved turns at the AC permeability they settle at.
  double fraction = 0;
  double L = 0;
  bool inductance = it.solve.solved();
  if (inductance) {
    const double percent = it.solve.pair().percent;
    fraction = 0.01 * percent;
    L = inductanceOf(*it.core, static_cast<float>(it.solvedN), percent) * 1e3;
    inductance = std::isfinite(L);
  }
  if (it.step == AcIteration::Step::kTurnsOne || it.step == AcIteration::Step::kTurnsTwo) {
    if (!inductance || !(L > 0)) return endAcTurns(it, 0);
    const double next = it.N * std::sqrt(it.targetL / L);
    if (!(next > 0 && next <= kMaxAcTurns)) return endAcTurns(it, 0);
    const bool settled = std::fabs(next - it.N) < 0.05;
    it.N = next;
    // A permeability curve with small steps may keep it moving by a
    // fraction after its passes: the whole-turn search decides.
    if (settled || ++it.pass >= kAcTurnPasses) return endAcTurns(it, it.N);
    return startAcSolve(it, it.N, it.targetI);
  }
  if (!inductance) return answerAcTurns(it, false);
  if (!it.secondPoint) {
    it.L1x = L;
    it.fractionOne = fraction;
    it.secondPoint = true;
    return startAcSolve(it, it.lastN, it.I2);
  }
  it.p1 = it.fractionOne;
  it.lastMet = it.L1x >= it.L1 && L >= it.L2;
  answerAcTurns(it, it.lastMet);
}

// Prepares the solution of `core`; false when it ends before its first
// solve, with its result.
bool startAc(AcIteration& it, CoreMaterial* material, const CoreRecord& core, const DesignSession& s,
             bool quiet) {
  it = AcIteration{};
  it.core = &core;
  it.quiet = quiet;
  if (material == nullptr) return false;
  const std::string_view family = familyOf(core);
  const double AL = core.AL;
  const double Ae = core.Ae;
  it.I1 = s.I1rms;
  it.I2 = s.I2rms;
  it.L1 = s.L1;
  it.L2 = s.L2;
  if (it.L1 * it.L2 == 0) {
    if (it.L1 > 0) {
      it.L2 = it.L1;
    } else {
      it.L1 = it.L2;
    }
  }
  if (!(it.L1 > 0 && it.L2 > 0 && AL > 0 && Ae > 0)) return false;

  // First flux estimate at full permeability from the point with the larger √L·I.
  const double Bcur = std::sqrt(it.L1) * it.I1 <= std::sqrt(it.L2) * it.I2
                          ? std::sqrt(AL * it.L2) * (100.0 / Ae) * it.I2
                          : std::sqrt(AL * it.L1) * (100.0 / Ae) * it.I1;
  it.Blim = 10000;
  if (isOneOf(family, kPowderFamilies)) {
    float limit = 0;
    float factor = 1;
    it.Blim = 1.2 * material->acFluxLimit(family, core.permeability, limit, factor);
  }
  if (!(Bcur <= it.Blim)) return false;

  if (isOneOf(family, kIronPowderMixes)) {
    it.turnsOut = static_cast<float>(std::floor(std::sqrt(it.L1 / AL) * 1000.0 + 0.5));
    it.fraction = 1;
    return false;
  }
  // Every powder family, "QA" included, is solved on its own AC permeability
  // (the grade taken as the analysis takes it).
  if (!lookUpAcFluxCurve(*material, core.shape, family, static_cast<int>(core.permeability), it.curve))
    return false;
  it.step = AcIteration::Step::kTurnsOne;
  startAcTurns(it, it.L1, it.I1);
  return true;
}

// Runs the iterations in step until every one has ended.
void solveAcTogether(AcIteration* iterations, int count) {
  for (int running = count; running > 0;) {
    running = 0;
    for (int k = 0; k < count; ++k) {
      if (iterations[k].step == AcIteration::Step::kDone) continue;
      acPass(iterations[k]);
      if (iterations[k].step != AcIteration::Step::kDone) ++running;
    }
  }
}

// The resonant inductor: L1 at the peak current Ipk, the inductance the tank
// is tuned to. The core runs at the AC permeability of its own peak flux, so
// the turns are found at that permeability, N ← N·√(L1/L(N)) from the
// full-permeability turns, and the two whole turns either side must bracket
// L1. The nearer of them is kept, the other when the nearer breaks a limit:
// the family's AC flux limit on the peak flux at that permeability and the
// minimum percent permeability. The solution sets the turns and gives that
// percent; 0 when no whole turn within one turn of L1 meets the limits.
//
// Each step waits on an AC permeability solve, itself a chain of dependent
// passes, so the solution is kept as an iteration advanced a pass at a time:
// the pre-selection solves the candidates it reads ahead side by side
// (`solveResonantTogether`), each exactly as it would be alone.
struct ResonantIteration {
  enum class Step { kTurns, kBelow, kAbove, kDone };

  const CoreRecord* core = nullptr;
  double L1 = 0;  // mH
  float Ipk = 0;
  float MinPct = 0;
  double Blim = 0;  // gauss
  AcFluxCurve curve;
  bool quiet = false;

  Step step = Step::kTurns;
  int pass = 0;        // of the fixed point N ← N·√(L1/L(N))
  double N = 0;        // its turns
  double solvedN = 0;  // the turns of the solve in flight
  AcFluxSolve solve;
  double below = 0;
  double above = 0;
  double Lbelow = 0;
  double pBelow = 0;
  double Labove = 0;
  double pAbove = 0;

  bool needsMessage = false;  // a quiet solve ended where a message is due
  double percent = 0;
  float turns = 0;
};

// The fixed point's passes, and its settling distance in turns.
constexpr int kResonantTurnPasses = 60;
constexpr double kResonantTurnsSettled = 0.05;

// The solve of the peak flux N turns reach at full permeability.
void startResonantSolve(ResonantIteration& it, double N) {
  it.solvedN = N;
  const float B0 = static_cast<float>(fullPermeabilityPeakFlux(*it.core, static_cast<float>(N), it.Ipk));
  it.solve.start(B0, it.curve, it.quiet);
}

void endResonant(ResonantIteration& it, double percent) {
  it.percent = percent;
  it.step = ResonantIteration::Step::kDone;
}

// Prepares the solution of `core`; false when it ends before its first
// solve, with its result.
bool startResonant(ResonantIteration& it, CoreMaterial* material, const CoreRecord& core,
                   const DesignSession& s, float MinPct, bool quiet) {
  it = ResonantIteration{};
  it.core = &core;
  it.quiet = quiet;
  it.step = ResonantIteration::Step::kDone;
  if (material == nullptr) return false;
  it.L1 = s.L1;
  it.Ipk = s.Ipk;
  it.MinPct = MinPct;
  if (!(it.L1 > 0 && it.Ipk >= 0 && core.AL > 0 && core.Ae > 0)) return false;
  const std::string_view family = familyOf(core);
  it.Blim = 10000;
  if (isOneOf(family, kPowderFamilies)) {
    float limit = 0;
    float factor = 1;
    it.Blim = material->acFluxLimit(family, core.permeability, limit, factor);
  }
  if (!(it.Blim > 0)) return false;
  // The solves take the grade as the analysis does.
  if (!lookUpAcFluxCurve(*material, core.shape, family, static_cast<int>(core.permeability), it.curve))
    return false;
  it.step = ResonantIteration::Step::kTurns;
  it.N = std::sqrt(it.L1 / core.AL) * 1000.0;
  startResonantSolve(it, it.N);
  return true;
}

// The two whole turns either side of the real ones, at the limits.
void chooseResonantTurns(ResonantIteration& it) {
  // A fraction of a part per million absorbs the rounding of an exact whole turn.
  constexpr double kTolerance = 1e-6;
  // Past the knee more turns give less inductance: no turns reach L1.
  if (!(it.Lbelow <= it.L1 * (1 + kTolerance) && it.Labove >= it.L1 * (1 - kTolerance)))
    return endResonant(it, 0);
  const CoreRecord& core = *it.core;
  auto withinLimits = [&](double turns, double percent) {
    return turns >= 1 && percent >= it.MinPct &&
           resonantPeakFlux(core, static_cast<float>(turns), it.Ipk, percent) <= it.Blim;
  };
  const bool belowFirst = it.N - it.below < 0.5;
  const double order[2][2] = {{belowFirst ? it.below : it.above, belowFirst ? it.pBelow : it.pAbove},
                              {belowFirst ? it.above : it.below, belowFirst ? it.pAbove : it.pBelow}};
  for (const auto& [turns, percent] : order) {
    if (withinLimits(turns, percent)) {
      it.turns = static_cast<float>(turns);
      return endResonant(it, percent);
    }
  }
  endResonant(it, 0);
}

// One pass of the solve in flight, and the solution's next step once it ends.
void resonantPass(ResonantIteration& it) {
  if (!it.solve.pass()) return;
  it.solve.handBack();
  if (!it.solve.solved()) {
    it.needsMessage = it.solve.needsMessage();
    return endResonant(it, 0);
  }
  const double percent = it.solve.pair().percent;
  const double L = inductanceOf(*it.core, static_cast<float>(it.solvedN), percent) * 1e3;
  if (!std::isfinite(L)) return endResonant(it, 0);
  switch (it.step) {
    case ResonantIteration::Step::kTurns: {
      if (!(L > 0)) return endResonant(it, 0);
      const double next = it.N * std::sqrt(it.L1 / L);
      if (!(next > 0 && next <= kMaxAcTurns)) return endResonant(it, 0);
      const bool settled = std::fabs(next - it.N) < kResonantTurnsSettled;
      it.N = next;
      if (!settled && ++it.pass < kResonantTurnPasses) return startResonantSolve(it, it.N);
      it.below = std::floor(it.N);
      it.above = it.below + 1;
      if (it.below >= 1) {
        it.step = ResonantIteration::Step::kBelow;
        return startResonantSolve(it, it.below);
      }
      it.step = ResonantIteration::Step::kAbove;
      return startResonantSolve(it, it.above);
    }
    case ResonantIteration::Step::kBelow:
      it.Lbelow = L;
      it.pBelow = percent;
      it.step = ResonantIteration::Step::kAbove;
      return startResonantSolve(it, it.above);
    case ResonantIteration::Step::kAbove:
      it.Labove = L;
      it.pAbove = percent;
      return chooseResonantTurns(it);
    case ResonantIteration::Step::kDone:
      return;
  }
}

// Runs the iterations in step until every one has ended.
void solveResonantTogether(ResonantIteration* iterations, int count) {
  for (int running = count; running > 0;) {
    running = 0;
    for (int k = 0; k < count; ++k) {
      if (iterations[k].step == ResonantIteration::Step::kDone) continue;
      resonantPass(iterations[k]);
      if (iterations[k].step != ResonantIteration::Step::kDone) ++running;
    }
  }
}

// True when the requirement values that the application's solution reads
// are real numbers. A NaN fails every comparison, so a test written as
// "reject when B > limit" would let it through, and an infinite current
// makes the swing and AC checks hold trivially.
bool requirementIsFinite(const DesignSession& s) {
  auto allFinite = [](std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
  };
  switch (s.application) {
    case Application::DcBiased:
    case Application::PfcBoost:
      return allFinite({s.L1, s.I1});
    case Application::ControlledSwing:
    case Application::WideSwing:
      return allFinite({s.L1, s.L2, s.I1, s.I2});
    case Application::AcInductor:
      return allFinite({s.L1, s.L2, s.I1rms, s.I2rms});
    case Application::Resonant:
      return allFinite({s.L1, s.Ipk});
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      return true;
  }
  return true;
}

}  // namespace

double acSolution(CoreMaterial* material, const CoreRecord& core, const DesignSession& s, float& turnsOut) {
  AcIteration it;
  if (startAc(it, material, core, s, false)) solveAcTogether(&it, 1);
  if (it.turnsOut > 0) turnsOut = it.turnsOut;
  return it.fraction;
}

double resonantSolution(CoreMaterial* material, const CoreRecord& core, const DesignSession& s, float MinPct,
                        float& turnsOut) {
  ResonantIteration it;
  if (startResonant(it, material, core, s, MinPct, false)) solveResonantTogether(&it, 1);
  if (it.turns > 0) turnsOut = it.turns;
  return it.percent;
}

float dcBiasSolution(CoreMaterial* material, const CoreRecord& core, float L, float I, float MinPct,
                     bool rootTable) {
  DcBiasIteration iteration;
  DcBiasCurve curve = lookUpCurve(material, core);
  startDcBias(iteration, curve, core, L, I, MinPct, rootTable);
  solveDcBiasTogether(&iteration, 1, MinPct);
  return iteration.result;
}

DcBiasCurve& CorePreselection::curveOf(CoreMaterial* material, const CoreRecord& core) {
  const auto permeabilityBits = std::bit_cast<std::uint32_t>(core.permeability);
  std::uint32_t h =
      permeabilityBits * 0x9E3779B1u ^ static_cast<std::uint32_t>(indexOf(core.shape)) * 0x85EBCA77u;
  h ^= (static_cast<std::uint32_t>(static_cast<unsigned char>(core.family[0])) << 8 |
        static_cast<unsigned char>(core.family[1])) *
       0xC2B2AE3Du;
  h ^= static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(material) >> 4) * 0x27D4EB2Fu;
  h ^= h >> 16;
  for (int probe = 0; probe < 8; ++probe) {
    const int slot = static_cast<int>((h + static_cast<std::uint32_t>(probe)) % kCurveSlots);
    DcBiasCurve& curve = curves_[slot];
    if (!curveKnown_[slot]) {
      curve = lookUpCurve(material, core);
      curveKnown_[slot] = true;
      return curve;
    }
    if (curve.material == material && curve.shape == core.shape &&
        std::bit_cast<std::uint32_t>(curve.permeability) == permeabilityBits &&
        std::memcmp(curve.family, core.family, sizeof curve.family) == 0)
      return curve;
  }
  uncachedCurve_ = lookUpCurve(material, core);
  return uncachedCurve_;
}

namespace {

// The inductances and currents of the requirement, bit for bit (a value the
// application does not read may be anything, a NaN too).
std::array<std::uint32_t, 7> requirementKey(const DesignSession& s) {
  return {std::bit_cast<std::uint32_t>(s.L1),    std::bit_cast<std::uint32_t>(s.L2),
          std::bit_cast<std::uint32_t>(s.I1),    std::bit_cast<std::uint32_t>(s.I2),
          std::bit_cast<std::uint32_t>(s.I1rms), std::bit_cast<std::uint32_t>(s.I2rms),
          std::bit_cast<std::uint32_t>(s.Ipk)};
}

// Compared member by member: the walk asks for every candidate, and a
// library comparison of the whole array costs a call each time.
bool sameBits(const std::array<std::uint32_t, 7>& a, const std::array<std::uint32_t, 7>& b) {
  bool same = true;
  for (std::size_t k = 0; k < a.size(); ++k) same &= a[k] == b[k];
  return same;
}

}  // namespace

bool CorePreselection::solvedAheadFor(const DesignSession& session, float stack, float MinPct) const {
  return currentSolved_ && aheadApplication_ == session.application && aheadShape_ == session.shape &&
         aheadCatalog_ == session.catalog && sameBits(aheadRequirement_, requirementKey(session)) &&
         aheadMinPct_ == MinPct && aheadStack_ == stack;
}

int CorePreselection::readAhead(DesignSession& session, float stack, float MinPct, int* entryOf,
                                CoreMaterial** materials) {
  aheadNext_ = aheadCount_ = 0;
  aheadIndex_ = index_;
  aheadApplication_ = session.application;
  aheadShape_ = session.shape;
  aheadCatalog_ = session.catalog;
  aheadRequirement_ = requirementKey(session);
  aheadMinPct_ = MinPct;
  aheadStack_ = stack;
  int count = 0;
  for (int status = catStatus_; status > 1 && aheadCount_ < kReadAhead;) {
    AheadEntry& entry = ahead_[aheadCount_];
    status = entry.status = session.catalog->getListedCore(entry.listed, index_ + aheadCount_, session.shape);
    entry.solved = false;
    ++aheadCount_;
    if (status < 0) break;
    CoreRecord& core = prepared_[count];
    core = entry.listed;
    if (searchScalesForStack(stack)) scaleForStack(core, stack);
    CoreMaterial* entryMaterial = session.catalog->catalogMaterial(core);
    materials[count] = entryMaterial != nullptr ? entryMaterial : session.defaultMaterial;
    entryOf[count] = aheadCount_ - 1;
    ++count;
  }
  return count;
}

float CorePreselection::dcBiasPercentFor(DesignSession& session, CoreMaterial* material, float stack,
                                         float MinPct) {
  if (solvedAheadFor(session, stack, MinPct)) return currentPercent_;

  // The next entries are read now and kept for the walk's next steps, each
  // prepared as that step will prepare it, and solved with this one.
  int entryOf[kReadAhead] = {};
  CoreMaterial* materials[kReadAhead] = {};
  const int ahead = readAhead(session, stack, MinPct, entryOf, materials);
  DcBiasIteration iterations[kReadAhead + 1];
  startDcBias(iterations[0], curveOf(material, session.core), session.core, session.L1, session.I1, MinPct,
              true);
  for (int k = 0; k < ahead; ++k)
    startDcBias(iterations[k + 1], curveOf(materials[k], prepared_[k]), prepared_[k], session.L1, session.I1,
                MinPct, true);
  solveDcBiasTogether(iterations, ahead + 1, MinPct);
  for (int k = 0; k < ahead; ++k) {
    ahead_[entryOf[k]].solved = true;
    ahead_[entryOf[k]].percent = iterations[k + 1].result;
  }
  return iterations[0].result;
}

namespace {

// The iteration kinds the pre-selection solves side by side, by what they
// take and give.
struct ResonantKind {
  using Iteration = ResonantIteration;
  static bool start(Iteration& it, CoreMaterial* material, const CoreRecord& core, const DesignSession& s,
                    float MinPct) {
    return startResonant(it, material, core, s, MinPct, true);
  }
  static bool ended(const Iteration& it) { return it.step == Iteration::Step::kDone; }
  static void solveTogether(Iteration* iterations, int count) { solveResonantTogether(iterations, count); }
  static float percent(const Iteration& it) { return static_cast<float>(it.percent); }
  static float turns(const Iteration& it) { return it.turns; }
  static float alone(CoreMaterial* material, const DesignSession& s, float MinPct, float& turns) {
    return static_cast<float>(resonantSolution(material, s.core, s, MinPct, turns));
  }
};

struct AcKind {
  using Iteration = AcIteration;
  static bool start(Iteration& it, CoreMaterial* material, const CoreRecord& core, const DesignSession& s,
                    float /*MinPct*/) {
    return startAc(it, material, core, s, true);
  }
  static bool ended(const Iteration& it) { return it.step == Iteration::Step::kDone; }
  static void solveTogether(Iteration* iterations, int count) { solveAcTogether(iterations, count); }
  static float percent(const Iteration& it) { return static_cast<float>(it.fraction * 100.0); }
  static float turns(const Iteration& it) { return it.turnsOut; }
  static float alone(CoreMaterial* material, const DesignSession& s, float /*MinPct*/, float& turns) {
    return static_cast<float>(acSolution(material, s.core, s, turns) * 100.0);
  }
};

}  // namespace

template <typename Kind>
float CorePreselection::solveWithAhead(DesignSession& session, CoreMaterial* material, float stack,
                                       float MinPct, float& turns) {
  if (solvedAheadFor(session, stack, MinPct)) {
    if (currentTurns_ > 0) turns = currentTurns_;
    return currentPercent_;
  }
  // Solved side by side are the entries whose curve is a fit: quietly, as
  // the walk has not reached them. One whose material answers by lookups, or
  // whose solve ends where a message is due, is solved alone where the walk
  // stands.
  int entryOf[kReadAhead] = {};
  CoreMaterial* materials[kReadAhead] = {};
  const int ahead = readAhead(session, stack, MinPct, entryOf, materials);
  typename Kind::Iteration iterations[kReadAhead + 1];
  int entryOfIteration[kReadAhead + 1] = {};
  int count = 0;
  auto besideTheOthers = [](const typename Kind::Iteration& it) {
    return Kind::ended(it) || it.curve.haveFit;
  };
  Kind::start(iterations[0], material, session.core, session, MinPct);
  if (besideTheOthers(iterations[0])) entryOfIteration[count++] = -1;
  for (int k = 0; k < ahead; ++k) {
    typename Kind::Iteration& it = iterations[count];
    Kind::start(it, materials[k], prepared_[k], session, MinPct);
    if (besideTheOthers(it)) entryOfIteration[count++] = entryOf[k];
  }
  Kind::solveTogether(iterations, count);
  const typename Kind::Iteration* current = nullptr;
  for (int k = 0; k < count; ++k) {
    const typename Kind::Iteration& it = iterations[k];
    if (it.needsMessage) continue;
    if (entryOfIteration[k] < 0) {
      current = &it;
      continue;
    }
    AheadEntry& entry = ahead_[entryOfIteration[k]];
    entry.solved = true;
    entry.percent = Kind::percent(it);
    entry.turns = Kind::turns(it);
  }
  if (current == nullptr) return Kind::alone(material, session, MinPct, turns);
  if (Kind::turns(*current) > 0) turns = Kind::turns(*current);
  return Kind::percent(*current);
}

int CorePreselection::selectCore(DesignSession& session, bool firstCall, float MinPct, float& N, float& P) {
  if (firstCall) {
    index_ = 0;
    catStatus_ = 2;
    aheadNext_ = aheadCount_ = 0;
    // A new run may meet a material that answers otherwise.
    std::fill(std::begin(curveKnown_), std::end(curveKnown_), false);
  }
  const bool finiteRequirement = requirementIsFinite(session);
  bool found = false;
  float turns = 0;
  float percent = 0;
  while (catStatus_ > 1 && !found) {
    currentSolved_ = false;
    if (aheadNext_ < aheadCount_ && aheadIndex_ + aheadNext_ == index_ && aheadShape_ == session.shape &&
        aheadCatalog_ == session.catalog) {
      // Read already, when an earlier entry's bias point was solved.
      const AheadEntry& entry = ahead_[aheadNext_++];
      catStatus_ = entry.status;
      listed_ = entry.listed;
      currentSolved_ = entry.solved;
      currentPercent_ = entry.percent;
      currentTurns_ = entry.turns;
    } else {
      aheadNext_ = aheadCount_ = 0;
      catStatus_ =
          session.catalog != nullptr ? session.catalog->getListedCore(listed_, index_, session.shape) : -1;
    }
    ++index_;
    if (catStatus_ < 0) break;
    session.core = listed_;

    // A stack count beyond 100 or below 0 (or not a number) designs no
    // core; every candidate passed over this way adds 0.001 to the count.
    const float stack = session.stack;
    if (!(std::fabs(stack) <= 100) || stack < 0) {
      session.stack += 0.001f;
      continue;
    }
    if (searchScalesForStack(stack)) scaleForStack(session.core, stack);

    CoreMaterial* material = session.catalog->catalogMaterial(session.core);
    if (material == nullptr) material = session.defaultMaterial;

    if (session.application > Application::Resonant) {
      messages_.show("<< Error in Select_Core >>", "Application Not Identified");
      return -256;
    }
    if (!finiteRequirement) continue;

    turns = 0;
    switch (session.application) {
      case Application::DcBiased:
      case Application::PfcBoost:
        percent = dcBiasPercentFor(session, material, stack, MinPct);
        break;
      case Application::ControlledSwing:
      case Application::WideSwing:
        percent = swingFullLoadBeyondReach(curveOf(material, session.core), session.core, session)
                      ? -1.0f
                      : swingSolution(material, session.core, session, messages_, swingStart_, turns);
        // The full-load permeability is held to the same floor as a DC-biased choke's.
        if (percent < MinPct) percent = 0;
        break;
      case Application::AcInductor:
        percent = solveWithAhead<AcKind>(session, material, stack, MinPct, turns);
        if (percent < MinPct) percent = 0;
        break;
      case Application::Resonant:
      case Application::TesselonDcBiased:
      case Application::InverterOutput:
        // "RESONANT"
        percent = solveWithAhead<ResonantKind>(session, material, stack, MinPct, turns);
        break;
    }
    if (!(percent > 0)) continue;
    // The AC and resonant solutions, and a wide swing wound for its light
    // load, set their own turns.
    if (session.application != Application::AcInductor && session.application != Application::Resonant &&
        !(turns > 0)) {
      turns = static_cast<float>(turnsFor(session.L1, session.core.AL, percent));
    }
    // A core without AL or area would give endless turns; it is no candidate.
    found = std::isfinite(turns) && std::isfinite(percent);
  }

  if (!found) return firstCall ? -2 : 0;
  N = turns;
  P = percent;
  return session.application == Application::AcInductor ? 1 : catStatus_ + 1;
}

}  // namespace velquor
