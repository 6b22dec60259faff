// SPDX-License-Identifier: MIT
#include "materials/core_material.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/constants.h"

namespace velquor {

namespace {

// Mix designations of an iron-powder material list whose AC flux limit is
// lower; no material of the powder families here carries one of them.
constexpr std::string_view kIronPowderMixes[] = {"FE-2", "FE-8", "FE-18", "FE-26", "FE-52"};

int clampCount(int count) { return std::clamp(count, 0, kCurvePointCount); }

// True when `family` is part of the text "QA QB QC QD QE", as a substring
// test has always read it. The AC solution asks on every pass, nearly always
// with one of the five codes, which are answered without a text search.
bool inPowderFamilyText(std::string_view family) {
  if (family.size() == 2 && family[0] == 'Q' && family[1] >= 'A' && family[1] <= 'E') return true;
  return std::string_view("QA QB QC QD QE").find(family) != std::string_view::npos;
}

}  // namespace

const PctPermPair* CoreMaterial::pctPermACLegacy(std::string_view, float) { return nullptr; }
const PctPermPair* CoreMaterial::pctPermAC(CoreShape, std::string_view, int, float) { return nullptr; }
bool CoreMaterial::acFluxFit(CoreShape, std::string_view, int, AcFluxFit&) { return false; }
float CoreMaterial::pctPermDC(CoreShape, std::string_view, int, float&, float) { return 0; }

float CoreMaterial::pctPermDCToroid(std::string_view family, int grade, float& slopeOut, float H) {
  return pctPermDC(CoreShape::Toroid, family, grade, slopeOut, H);
}

float CoreMaterial::permDCToroid(std::string_view, int, float&, float) { return 0; }

float CoreMaterial::effPermFreqLegacy(std::string_view family, float f) {
  return effPermFreq(CoreShape::Toroid, family, 60, f);
}

float CoreMaterial::effPermFreq(CoreShape, std::string_view, int, float) { return 0; }
float CoreMaterial::coreLossDensityLegacy(std::string_view, float, float) { return 0; }
float CoreMaterial::coreLossDensity(CoreShape, std::string_view, int, float, float) { return 0; }
float CoreMaterial::coreLoss(CoreShape, std::string_view, int, float, float, float, Application, float) {
  return 0;
}
float CoreMaterial::maxDCBias(std::string_view, float) { return 300; }
float CoreMaterial::startDCBias(std::string_view, float) { return 100; }
float CoreMaterial::dcBiasDamping(std::string_view, float) { return 0.5f; }
bool CoreMaterial::dcBiasFit(CoreShape, std::string_view, int, DcBiasFit&) { return false; }
int CoreMaterial::acLimitIndex(std::string_view, float&, float&) { return 2000; }

float CoreMaterial::acFluxLimit(std::string_view family, float, float&, float&) {
  for (std::string_view mix : kIronPowderMixes) {
    if (family == mix) return 6000;
  }
  return 12500;
}

float CoreMaterial::acFluxLimitLegacy(std::string_view family, float grade) {
  float limit = 0;
  float factor = 0;
  return acFluxLimit(family, grade, limit, factor);
}

const CurveBuffer* CoreMaterial::acPermCurve(CoreShape shape, std::string_view family, int grade,
                                             int useSolve, int count, CoreMaterial& model) {
  return fillAcPermCurve(shape, family, grade, useSolve, count, model, true);
}

void CoreMaterial::clearResults() {
  acPair_ = {};
  acCurve_ = {};
  dcCurve_ = {};
  freqCurve_ = {};
  lossCurve_ = {};
  acSolve_ = {};
  acSolveFit_ = {};
}

const CurveBuffer* CoreMaterial::fillAcPermCurve(CoreShape shape, std::string_view family, int grade,
                                                 int useSolve, int count, CoreMaterial& model, bool legacy) {
  const int n = clampCount(count);
  acCurve_.fill(CurvePoint{});
  // Flux from 10 gauss to 1.5 times the family's AC limit, evenly in log B.
  const float top = 1.5f * model.acFluxLimitLegacy(family, static_cast<float>(grade));
  const float ratio = std::pow(0.1f * top, 1.0f / static_cast<float>(std::max(n - 1, 1)));
  for (int i = 0; i < n; ++i) {
    const float B = std::floor(10.0f * std::pow(ratio, static_cast<float>(i)) + 0.5f);
    const PctPermPair* pair = nullptr;
    if (useSolve == 1) {
      pair = acPercentPermeability(B, shape, family, grade, model);
    } else if (legacy) {
      pair = model.pctPermACLegacy(family, B);
    } else {
      pair = model.pctPermAC(shape, family, grade, B);
    }
    acCurve_[i] = {B, pair != nullptr ? pair->percent : 0.0f};
  }
  return &acCurve_;
}

const CurveBuffer* CoreMaterial::dcBiasCurve(CoreShape, std::string_view, int, int, int, CoreMaterial&) {
  return nullptr;
}

int CoreMaterial::dcBiasCurveInto(CurvePoint*, CoreShape, std::string_view, int, int, int, CoreMaterial&) {
  return 0;
}

const CurveBuffer* CoreMaterial::freqCurveLegacy(std::string_view family, int count, CoreMaterial& model) {
  const int n = clampCount(count);
  freqCurve_.fill(CurvePoint{});
  for (int i = 0; i < n; ++i) {
    const float f = std::pow(1.2154f, static_cast<float>(i)) * 1000.0f;
    freqCurve_[i] = {f, model.effPermFreqLegacy(family, f)};
  }
  return &freqCurve_;
}

const CurveBuffer* CoreMaterial::freqCurve(CoreShape, std::string_view, int, int, CoreMaterial&) {
  return nullptr;
}

const CurveBuffer* CoreMaterial::lossCurveLegacy(std::string_view family, float f, int count,
                                                 CoreMaterial& model) {
  const int n = clampCount(count);
  lossCurve_.fill(CurvePoint{});
  for (int i = 0; i < n; ++i) {
    const float B = std::floor(std::pow(1.12421f, static_cast<float>(i)) + 0.5f) * 10.0f;
    lossCurve_[i] = {B, model.coreLossDensityLegacy(family, B, f)};
  }
  return &lossCurve_;
}

const CurveBuffer* CoreMaterial::lossCurve(CoreShape, std::string_view, int, float, int, CoreMaterial&) {
  return nullptr;
}

namespace {

constexpr float kAcSolveTolerance = 100.0f;  // gauss of residual B - Bac·p(B)

// Half Newton steps from B = Bac reach the root of a smooth stretch of the
// curve steadily. Where the knee at the end of the fit lies between them and
// the root they swing across it pass after pass, until their step shrinks
// from the 31st pass on. Over every table and flux level a solution that
// settles swings at most three times running, so the fourth swing hands the
// solution over to the bracket, as does the 30th pass.
constexpr int kSwingsBeforeBracket = 4;
constexpr int kDampedPasses = 30;
// The bracket halves at least every other pass; far fewer are needed.
constexpr int kBracketPasses = 60;

// The Newton step of B / p(B) = Bac from `a`. Past the knee the flux grows
// with the permeability of air and B / p(B) is a straight line, so the step
// lands on the root from any point there, whichever side of the knee the
// other end of the bracket lies.
float newtonOfRatio(const AcSolvePoint& a, float Bac) {
  const float h = a.B / a.p - Bac;
  const float slope = (a.p - a.B * a.q) / (a.p * a.p);
  return a.B - h / slope;
}

bool sameCurve(const AcSolveFit& kept, CoreShape shape, std::string_view family, int grade) {
  return kept.known && kept.shape == shape && kept.grade == grade && family.size() == kept.familySize &&
         std::equal(family.begin(), family.end(), kept.family);
}

}  // namespace

bool lookUpAcFluxCurve(CoreMaterial& material, CoreShape shape, std::string_view family, int grade,
                       AcFluxCurve& curve) {
  curve.material = &material;
  curve.shape = shape;
  curve.family = family;
  curve.grade = grade;
  AcSolveFit& kept = material.acSolveFit();
  if (sameCurve(kept, shape, family, grade)) {
    // The limit row was found and the fit given for these before.
    curve.powderFamily = true;
    curve.haveFit = true;
    curve.fit = kept.fit;
    curve.knee = kept.knee;
    return true;
  }
  float limit = 0;
  float factor = 0;
  if (material.acLimitIndex(family, limit, factor) < 0) return false;
  curve.powderFamily = inPowderFamilyText(family);
  // The fit is looked up once; each pass evaluates it as pctPermAC would.
  curve.haveFit = curve.powderFamily && material.acFluxFit(shape, family, grade, curve.fit);
  // The fit's terms at Bm, for the passes that go past it.
  if (curve.haveFit)
    curve.knee = acFluxKnee(acFluxPercent(curve.fit, grade, curve.fit.Bm, {}).percent, grade, curve.fit.Bm);
  kept.known = curve.haveFit && family.size() < sizeof kept.family;
  if (kept.known) {
    kept.shape = shape;
    kept.grade = grade;
    kept.familySize = family.size();
    std::copy(family.begin(), family.end(), kept.family);
    kept.fit = curve.fit;
    kept.knee = curve.knee;
  }
  return true;
}

void AcFluxSolve::start(float Bac, const AcFluxCurve& curve, bool quiet) {
  curve_ = &curve;
  Bac_ = Bac;
  quiet_ = quiet;
  pair_ = curve.material->lastAcPair();
  state_ = curve.material->acSolveState();
  state_.bracketed = false;
  B_ = Bac;
  step_ = 0.5f;
  count_ = 0;
  swings_ = 0;
  point_ = AcSolvePoint{};
  point_.residual = 200;
  before_ = AcSolvePoint{};
  evaluated_ = false;
  done_ = false;
  solved_ = false;
  needsMessage_ = false;
}

bool AcFluxSolve::lookUp(float B) {
  const AcFluxCurve& c = *curve_;
  CoreMaterial& material = *c.material;
  const PctPermPair* looked = c.powderFamily ? material.pctPermAC(c.shape, c.family, c.grade, B)
                                             : material.pctPermACLegacy(c.family, B);
  if (looked == nullptr) return missing();
  pair_ = *looked;
  evaluated_ = true;
  return true;
}

bool AcFluxSolve::missing() {
  if (quiet_) {
    needsMessage_ = true;
  } else {
    curve_->material->messages().show("calc_pct_perm_ac ERROR ",
                                      cformat("Bac = %6.3f, pdata[1] = xxx", Bac_));
  }
  return false;
}

inline bool AcFluxSolve::evaluate(float B) {
  const AcFluxCurve& c = *curve_;
  if (!c.haveFit) return lookUp(B);
  // As the material's own lookup evaluates its fit, the slope of the last
  // pair standing where the fit has no root.
  if (B > c.fit.Bm) {
    pair_ = acFluxPastKnee(c.knee, B);
  } else if (!(B < 0)) {
    pair_ = acFluxPercent(c.fit, c.grade, B, pair_);
  } else {
    return missing();
  }
  evaluated_ = true;
  return true;
}

inline AcSolvePoint AcFluxSolve::pointAt(float B) const {
  const float p = 0.01f * pair_.percent;
  const float q = 0.01f * pair_.slope;
  return {B, p, q, B - Bac_ * p};
}

inline void AcFluxSolve::keep(const AcSolvePoint& last, int passes) {
  state_.p = last.p;
  state_.q = last.q;
  state_.permeability = last.p / (1.0f - Bac_ * last.q) * static_cast<float>(curve_->grade);
  state_.passes = passes;
}

void AcFluxSolve::handBack() const {
  CoreMaterial& material = *curve_->material;
  material.acSolveState() = state_;
  // The pair stays where the material's own lookups leave theirs.
  if (evaluated_) material.keepAcPair(pair_);
}

inline void AcFluxSolve::finish(bool solved) {
  done_ = true;
  solved_ = solved;
}

// Inline here, so that a solve run to its end keeps its state in registers.
inline bool AcFluxSolve::step() {
  if (done_) return true;
  if (swings_ >= kSwingsBeforeBracket || count_ == kDampedPasses) {
    finishBracketed();
    return true;
  }
  if (!evaluate(B_)) {
    if (count_ > 0) keep(point_, count_);
    finish(false);
    return true;
  }
  // Damped Newton steps on B - Bac·p(B) = 0. The damping halves whenever a
  // step overshoots.
  before_ = point_;
  point_ = pointAt(B_);
  ++count_;
  swings_ = count_ > 1 && (point_.residual > 0) != (before_.residual > 0) ? swings_ + 1 : 0;
  const float deltaB = point_.residual / (Bac_ * point_.q - 1.0f);
  B_ = B_ + step_ * deltaB;
  state_.B = B_;
  if (Bac_ * point_.p * deltaB < B_ * deltaB) step_ = 0.5f * step_;
  if (!(std::fabs(point_.residual) > kAcSolveTolerance)) {
    keep(point_, count_);
    finish(true);
  }
  return done_;
}

bool AcFluxSolve::pass() { return step(); }

void AcFluxSolve::run() {
  while (!step()) {
  }
}

// The bracketed search from the last two points of the half steps: a Newton
// step of B / p(B) = Bac from the last point or from either end of the
// bracket, whichever stays strictly inside it, else the middle; the middle
// too when two passes have not halved the bracket. It ends within the
// tolerance, or within the rounding of B where floats are coarser, or where
// no float lies between the ends.
void AcFluxSolve::finishBracketed() {
  const float Bac = Bac_;
  AcSolvePoint point = point_;
  int count = count_;
  state_.bracketed = true;
  keep(point, count);
  // Below the root the residual is negative, above it positive. B = 0 lies
  // below the root of every positive Bac, whose residual there is -Bac at the
  // initial permeability.
  AcSolvePoint below{0, 1, 0, -Bac};
  AcSolvePoint above;
  bool haveAbove = false;
  auto narrow = [&](const AcSolvePoint& a) {
    if (a.residual < 0 && a.B > below.B) below = a;
    if (a.residual > 0 && (!haveAbove || a.B < above.B)) {
      above = a;
      haveAbove = true;
    }
  };
  narrow(before_);
  narrow(point);
  auto inside = [&](float trial) { return trial > below.B && (!haveAbove || trial < above.B); };
  // The bracket's widths one and two passes back.
  float widthOneBack = haveAbove ? above.B - below.B : 0;
  float widthTwoBack = std::numeric_limits<float>::infinity();
  bool halve = false;
  auto nextTrial = [&] {
    // Every pass so far was below the root: look above it.
    if (!haveAbove) return 2.0f * std::max(point.B, Bac);
    if (!halve) {
      for (const AcSolvePoint* from : {&point, &above, &below}) {
        if (!(from->B > 0)) continue;
        const float trial = newtonOfRatio(*from, Bac);
        if (inside(trial)) return trial;
      }
    }
    return below.B + 0.5f * (above.B - below.B);
  };
  bool evaluatedInBracket = false;
  for (int pass = 0; pass < kBracketPasses; ++pass) {
    const float trial = nextTrial();
    if (!inside(trial)) break;
    if (!evaluate(trial)) {
      keep(point, count);
      finish(false);
      return;
    }
    evaluatedInBracket = true;
    point = pointAt(trial);
    keep(point, ++count);
    state_.B = trial;
    // Far past saturation floats are coarser than the tolerance: a residual
    // within the rounding of B itself is as near as they come.
    const float rounding = 4.0f * (std::nextafter(trial, std::numeric_limits<float>::infinity()) - trial);
    if (!(std::fabs(point.residual) > std::max(kAcSolveTolerance, rounding))) {
      finish(true);
      return;
    }
    narrow(point);
    if (haveAbove) {
      const float width = above.B - below.B;
      halve = width > 0.5f * widthTwoBack;
      widthTwoBack = widthOneBack;
      widthOneBack = width;
    }
  }
  // The root lies between two neighbouring floats, nearer the end of the
  // smaller residual: its pair, unless it is the one just evaluated.
  const AcSolvePoint& nearer =
      !haveAbove || (below.B > 0 && -below.residual < above.residual) ? below : above;
  if (!evaluatedInBracket || nearer.B != point.B) {
    if (!evaluate(nearer.B)) {
      finish(false);
      return;
    }
    keep(pointAt(nearer.B), ++count);
    state_.B = nearer.B;
  }
  finish(true);
}

const PctPermPair* acPercentPermeability(float Bac, CoreShape shape, std::string_view family, int grade,
                                         CoreMaterial& material) {
  AcFluxCurve curve;
  if (!lookUpAcFluxCurve(material, shape, family, grade, curve)) return nullptr;
  AcFluxSolve solve;
  solve.start(Bac, curve, false);
  solve.run();
  solve.handBack();
  return solve.solved() ? &material.lastAcPair() : nullptr;
}

float pfcLossFactor(float r, float exponent, int steps) {
  if (steps <= 0) return 0;
  const float delta = kPiFiveDigitsFloat / static_cast<float>(steps);
  float theta = 0;
  float sum = 0;
  for (int k = 1; k <= steps; ++k) {
    theta += delta;
    const float swing = (std::cos(2.0f * theta) - 1.0f) * 2.0f * r * r + 4.0f * r * std::sin(theta);
    sum += delta * std::pow(swing, exponent);
  }
  return sum * 0.31831015f;
}

}  // namespace velquor
