// SPDX-License-Identifier: MIT
// The material model interface: every question the system asks about a core's
// magnetic material goes through these virtual operations. The base class
// answers with neutral values (0, none, fixed limits) so a model that knows
// only part of the behaviour can override just that part.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "model/application.h"
#include "model/core_record.h"

namespace velquor {

class MessageService;

// Percent permeability and its slope, as the AC operations return them.
struct PctPermPair {
  float percent = 0;  // percent of the initial permeability
  float slope = 0;    // percent per gauss
};

// The rational fit of percent permeability under DC bias H (oersted):
// 1 / (a + b·H^c) + d.
struct DcBiasFit {
  float a = 0;
  float b = 0;
  float c = 0;
  float d = 0;
};

// The percent permeability of `fit` at H and its slope d(percent)/dH: the
// one computation of every DC bias lookup, so a caller holding the fit gets
// the numbers a lookup gives.
inline float dcBiasPercent(const DcBiasFit& fit, float H, float& slopeOut) {
  const float Hc = std::pow(H, fit.c);
  const float denominator = fit.a + fit.b * Hc;
  // H^(c-1) from H^c saves a second power on the design search's inner loop.
  const float Hc1 = H > 0 ? Hc / H : std::pow(H, fit.c - 1.0f);
  slopeOut = -fit.b * fit.c * Hc1 / (denominator * denominator);
  return 1.0f / denominator + fit.d;
}

// The rational fit of percent permeability at peak AC flux density B
// (gauss): √((a + c·B + e·B²) / (1 + b·B + d·B²)), which holds up to Bm.
struct AcFluxFit {
  float a = 0;
  float b = 0;
  float c = 0;
  float d = 0;
  float e = 0;
  float Bm = 0;  // gauss; above it the flux grows with the permeability of air
};

// Above Bm the flux grows with the permeability of air: the relative
// permeability tends to 1, continuously from its value at Bm. The terms that
// depend on Bm alone, for a caller that evaluates many B past it.
struct AcFluxKnee {
  float Bm = 0;      // gauss
  float g = 0;       // the grade
  float scale = 0;   // 100 / grade, percent at the permeability of air
  float excess = 0;  // 1 / (relative permeability at Bm) - 1
};

inline AcFluxKnee acFluxKnee(float percentAtBm, int grade, float Bm) {
  const float g = static_cast<float>(grade);
  const float muAtBm = 0.01f * percentAtBm * g;
  return {Bm, g, 100.0f / g, 1.0f / muAtBm - 1.0f};
}

// The pair at B past the knee's Bm.
inline PctPermPair acFluxPastKnee(const AcFluxKnee& knee, float B) {
  float percent = knee.scale / ((knee.Bm / B) * knee.excess + 1.0f);
  const float slope = (percent / B) * (1.0f - 0.01f * percent * knee.g);
  if (percent < 0) percent = 0;
  return {percent, slope};
}

// The percent permeability of `fit` at B (at least 0) for a core of `grade`,
// and its slope per gauss: the one computation of every AC flux lookup, so a
// caller holding the fit gets the pair a lookup gives. Where the fit has no
// root the slope of `previous`, the pair the model gave last, stands.
inline PctPermPair acFluxPercent(const AcFluxFit& fit, int grade, float B, const PctPermPair& previous) {
  constexpr float x = 0.5f;  // exponent of the rational fit
  if (B < 0.1f) B = 0.1f;
  const float Bm = fit.Bm;
  const float Bx = std::min(B, Bm);

  const float P = fit.a + fit.c * Bx + fit.e * Bx * Bx;
  const float Q = 1.0f + fit.b * Bx + fit.d * Bx * Bx;
  const float dP = fit.c + 2.0f * fit.e * Bx;
  const float dQ = fit.b + 2.0f * fit.d * Bx;
  // With the exponent one half the fit is a square root, and its derivative
  // needs no second power: d/dB (P/Q)^x = x (P/Q)^x / (P/Q) · d(P/Q)/dB.
  static_assert(x == 0.5f);
  const float ratio = P / Q;
  const float root = P * Q > 0 ? std::sqrt(ratio) : 1.0f;
  float percent = root;
  // At low flux the permeability never falls below its initial value.
  if (Bx < 500.0f && percent < 100.0f) percent = 100.0f;
  float slope = previous.slope;
  if (P * Q > 0) slope = x * (root / ratio) * (dP - P * dQ / Q) / Q;

  if (B > Bm) return acFluxPastKnee(acFluxKnee(percent, grade, Bm), B);
  return {percent, slope};
}

// One point of a material curve.
struct CurvePoint {
  float x = 0;  // oersted, gauss or hertz, by curve
  float y = 0;  // percent, permeability or mW/cm³, by curve
};

inline constexpr int kCurvePointCount = 100;  // points of one curve buffer
using CurveBuffer = std::array<CurvePoint, kCurvePointCount>;

// What acPercentPermeability keeps of its last pass; kept for inspection only.
struct AcSolveState {
  float p = 0;             // fraction of initial permeability at the last B
  float q = 0;             // its slope, per gauss
  float permeability = 0;  // p / (1 - Bac q) × grade
  float B = 0;             // gauss, B after the last damped step, or the B the bracket ended at
  int passes = 0;          // passes the solution took, each one evaluation of the curve
  bool bracketed = false;  // the damped steps gave way to the bracketed search
};

// The fit acPercentPermeability took for the shape, family and grade it solved
// last: the design search solves one core many times over, and a repeat
// needs neither the limit row nor the fit looked up again.
struct AcSolveFit {
  bool known = false;
  CoreShape shape = CoreShape::Toroid;
  int grade = 0;
  std::size_t familySize = 0;
  char family[8] = {};  // the family text; longer ones are not kept
  AcFluxFit fit;
  AcFluxKnee knee;  // the fit's terms at its Bm
};

class CoreMaterial {
 public:
  explicit CoreMaterial(MessageService& messages) : messages_(messages) {}
  virtual ~CoreMaterial() = default;
  CoreMaterial(const CoreMaterial&) = delete;
  CoreMaterial& operator=(const CoreMaterial&) = delete;

  // ---- DC bias, AC flux, frequency and loss ----
  // Legacy forms describe a material by its family text alone; this system's
  // models answer them with the base results.
  virtual const PctPermPair* pctPermACLegacy(std::string_view family, float B);
  // Percent permeability at peak AC flux density B (gauss); none (nullptr)
  // when the model has no data. The pair is owned by the model and is
  // overwritten by the next call.
  virtual const PctPermPair* pctPermAC(CoreShape shape, std::string_view family, int grade, float B);
  // The fit pctPermAC evaluates for the family and grade, for a caller that
  // evaluates it many times (acFluxAt); false when the model answers
  // pctPermAC otherwise, and the caller asks pctPermAC.
  virtual bool acFluxFit(CoreShape shape, std::string_view family, int grade, AcFluxFit& fitOut);
  // pctPermAC's answer from a fit that acFluxFit gave for the same family and
  // grade: the same pair, kept in the same place.
  const PctPermPair* acFluxAt(const AcFluxFit& fit, int grade, float B) {
    if (B < 0) return nullptr;
    acPair_ = acFluxPercent(fit, grade, B, acPair_);
    return &acPair_;
  }
  // acFluxAt for a B past the Bm of the fit whose knee this is: the same pair,
  // kept in the same place, without the fit evaluated at Bm again.
  const PctPermPair* acFluxAt(const AcFluxKnee& knee, float B) {
    acPair_ = acFluxPastKnee(knee, B);
    return &acPair_;
  }
  // Percent of initial permeability at DC magnetising force H (oersted);
  // slopeOut gets d(percent)/dH. 0 and slopeOut untouched when no data.
  virtual float pctPermDC(CoreShape shape, std::string_view family, int grade, float& slopeOut, float H);
  // The fit pctPermDC evaluates for the family and grade, for a caller that
  // evaluates it many times (dcBiasPercent); false when the model answers
  // pctPermDC otherwise, and the caller asks pctPermDC.
  virtual bool dcBiasFit(CoreShape shape, std::string_view family, int grade, DcBiasFit& fitOut);
  virtual float pctPermDCToroid(std::string_view family, int grade, float& slopeOut, float H);
  // Absolute permeability under DC bias and its slope.
  virtual float permDCToroid(std::string_view family, int grade, float& slopeOut, float H);
  virtual float effPermFreqLegacy(std::string_view family, float f);
  // Effective (absolute) permeability at frequency f (hertz).
  virtual float effPermFreq(CoreShape shape, std::string_view family, int grade, float f);
  virtual float coreLossDensityLegacy(std::string_view family, float B, float f);
  // Core loss density, mW/cm³, at frequency f (hertz) and peak flux density B (gauss).
  virtual float coreLossDensity(CoreShape shape, std::string_view family, int grade, float f, float B);
  // Core loss, mW, of `volume` cm³ at fk kilohertz; `ratio` is the PFC
  // voltage ratio, read for a PFC boost only.
  virtual float coreLoss(CoreShape shape, std::string_view family, int grade, float volume, float fk, float B,
                         Application application, float ratio);

  // ---- operating limits ----
  virtual float maxDCBias(std::string_view family, float grade);    // oersted
  virtual float startDCBias(std::string_view family, float grade);  // oersted
  virtual float dcBiasDamping(std::string_view family, float grade);
  // Family row of the AC limits; limitOut in gauss, factorOut the AC
  // permeability factor.
  virtual int acLimitIndex(std::string_view family, float& limitOut, float& factorOut);
  virtual float acFluxLimit(std::string_view family, float grade, float& limitOut, float& factorOut);
  virtual float acFluxLimitLegacy(std::string_view family, float grade);

  // ---- curve generators ----
  // Each returns a buffer owned by the model, overwritten by the next call of
  // the same generator, or nullptr when the model has no such curve. Counts
  // are cut to the buffer's 100 points. `model` is the object whose
  // operations supply the values; callers pass the object itself.
  virtual const CurveBuffer* acPermCurve(CoreShape shape, std::string_view family, int grade, int useSolve,
                                         int count, CoreMaterial& model);
  virtual const CurveBuffer* dcBiasCurve(CoreShape shape, std::string_view family, int count, int absolute,
                                         int grade, CoreMaterial& model);
  virtual int dcBiasCurveInto(CurvePoint* pointsOut, CoreShape shape, std::string_view family, int count,
                              int absolute, int grade, CoreMaterial& model);
  virtual const CurveBuffer* freqCurveLegacy(std::string_view family, int count, CoreMaterial& model);
  virtual const CurveBuffer* freqCurve(CoreShape shape, std::string_view family, int grade, int count,
                                       CoreMaterial& model);
  virtual const CurveBuffer* lossCurveLegacy(std::string_view family, float f, int count,
                                             CoreMaterial& model);
  virtual const CurveBuffer* lossCurve(CoreShape shape, std::string_view family, int grade, float f,
                                       int count, CoreMaterial& model);

  MessageService& messages() { return messages_; }
  // Storage of acPercentPermeability, which belongs to the model it solves with.
  AcSolveState& acSolveState() { return acSolve_; }
  const AcSolveState& acSolveState() const { return acSolve_; }
  AcSolveFit& acSolveFit() { return acSolveFit_; }
  // The pair pctPermAC gave last, which the next lookup starts from, and the
  // place an AC solve leaves its answer, as the lookups leave theirs.
  const PctPermPair& lastAcPair() const { return acPair_; }
  void keepAcPair(const PctPermPair& pair) { acPair_ = pair; }
  // Empties the result buffers, as a model just built has them, so a design
  // that follows another on the same model starts as it would in a new program.
  void clearResults();

 protected:
  // Fills one curve buffer with the AC flux series of `family` and the
  // values of `model`, through pctPermAC or, with useSolve, acPercentPermeability.
  const CurveBuffer* fillAcPermCurve(CoreShape shape, std::string_view family, int grade, int useSolve,
                                     int count, CoreMaterial& model, bool legacy);

  PctPermPair acPair_;  // result pair of pctPermAC
  CurveBuffer acCurve_{};
  CurveBuffer dcCurve_{};
  CurveBuffer freqCurve_{};
  CurveBuffer lossCurve_{};

 private:
  MessageService& messages_;
  AcSolveState acSolve_;
  AcSolveFit acSolveFit_;
};

// The peak flux density B that a core reaches when it would run at Bac at its
// initial permeability: the B where B - Bac × percent(B) / 100 is within 100
// gauss of 0. Half Newton steps from B = Bac settle most points; where they
// swing to and fro across the root, or run long, a search kept inside the
// interval where the residual changes sign ends it in a few passes. Returns
// the material's pair at that B, or none (nullptr) with a message when the
// material has no data.
const PctPermPair* acPercentPermeability(float Bac, CoreShape shape, std::string_view family, int grade,
                                         CoreMaterial& material);

// The curve an AC solve evaluates: the material's fit for one shape, family
// and grade with its terms past Bm, or, where the material has no fit, its
// lookups (pctPermAC for a powder family, pctPermACLegacy otherwise).
struct AcFluxCurve {
  CoreMaterial* material = nullptr;
  CoreShape shape = CoreShape::Toroid;
  std::string_view family;
  int grade = 0;
  bool powderFamily = true;
  bool haveFit = false;
  AcFluxFit fit;
  AcFluxKnee knee;
};

// The curve of the shape, family and grade on `material`; false when the
// family has no AC limits, and so no solve. The material keeps the last
// fit it gave, so a run that asks for one core again looks up nothing.
bool lookUpAcFluxCurve(CoreMaterial& material, CoreShape shape, std::string_view family, int grade,
                       AcFluxCurve& curve);

// A point of the curve an AC solve has evaluated: p and q are the fraction
// of initial permeability and its slope per gauss.
struct AcSolvePoint {
  float B = 0;
  float p = 0;
  float q = 0;
  float residual = 0;
};

// One AC permeability solve, advanced a pass at a time: acPercentPermeability
// is this solve run to its end. Each pass waits on the one before, so the
// design search runs several independent solves side by side, the processor
// working on one chain while another waits; each keeps its own state and
// ends exactly as it would alone.
class AcFluxSolve {
 public:
  // Starts the solve of Bac on `curve` (which must outlive it) from the
  // material's last pair and state. A `quiet` solve shows no message: one
  // that would have ended with one ends unsolved and says so in needsMessage().
  void start(float Bac, const AcFluxCurve& curve, bool quiet);
  // One damped Newton pass, or, for a solve that swings, the bracketed search
  // that ends it; true once the solve has ended.
  bool pass();
  // Every pass, to the solve's end.
  void run();
  // Ended with a pair: pair() is the material's pair at the solution.
  bool solved() const { return solved_; }
  // The last pair the curve gave: the solution's, once solved.
  const PctPermPair& pair() const { return pair_; }
  bool needsMessage() const { return needsMessage_; }
  const AcSolveState& state() const { return state_; }
  // Leaves the ended solve's state and last pair with the material, where
  // acPercentPermeability leaves them.
  void handBack() const;

 private:
  bool step();
  // The curve's pair at B into pair(); false where it has none.
  bool evaluate(float B);
  bool lookUp(float B);
  bool missing();
  AcSolvePoint pointAt(float B) const;
  void keep(const AcSolvePoint& last, int passes);
  void finish(bool solved);
  void finishBracketed();

  const AcFluxCurve* curve_ = nullptr;
  float Bac_ = 0;
  bool quiet_ = false;
  PctPermPair pair_;
  AcSolveState state_;
  float B_ = 0;
  float step_ = 0.5f;
  int count_ = 0;
  int swings_ = 0;
  AcSolvePoint point_;
  AcSolvePoint before_;
  bool evaluated_ = false;
  bool done_ = false;
  bool solved_ = false;
  bool needsMessage_ = false;
};

// The average over a half line cycle of a boost converter's flux swing term
// ((cos 2θ − 1)·2r² + 4r·sin θ)^exponent, by a sum of `steps` rectangles.
float pfcLossFactor(float r, float exponent, int steps);

}  // namespace velquor
