// SPDX-License-Identifier: MIT
#include "materials/core_material.h"

#include <algorithm>
#include <cmath>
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
const PctPermPair* CoreMaterial::pctPermAC(ShapeCode, std::string_view, int, float) { return nullptr; }
bool CoreMaterial::acFluxFit(ShapeCode, std::string_view, int, AcFluxFit&) { return false; }
float CoreMaterial::pctPermDC(ShapeCode, std::string_view, int, float&, float) { return 0; }

float CoreMaterial::pctPermDCToroid(std::string_view family, int grade, float& slopeOut, float H) {
  return pctPermDC(kShapeToroid, family, grade, slopeOut, H);
}

float CoreMaterial::permDCToroid(std::string_view, int, float&, float) { return 0; }

float CoreMaterial::effPermFreqLegacy(std::string_view family, float f) {
  return effPermFreq(kShapeToroid, family, 60, f);
}

float CoreMaterial::effPermFreq(ShapeCode, std::string_view, int, float) { return 0; }
float CoreMaterial::coreLossDensityLegacy(std::string_view, float, float) { return 0; }
float CoreMaterial::coreLossDensity(ShapeCode, std::string_view, int, float, float) { return 0; }
float CoreMaterial::coreLoss(ShapeCode, std::string_view, int, float, float, float, int, float) { return 0; }
float CoreMaterial::maxDCBias(std::string_view, float) { return 300; }
float CoreMaterial::startDCBias(std::string_view, float) { return 100; }
float CoreMaterial::dcBiasDamping(std::string_view, float) { return 0.5f; }
bool CoreMaterial::dcBiasFit(ShapeCode, std::string_view, int, DcBiasFit&) { return false; }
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

const CurveBuffer* CoreMaterial::acPermCurve(ShapeCode shape, std::string_view family, int grade,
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

const CurveBuffer* CoreMaterial::fillAcPermCurve(ShapeCode shape, std::string_view family, int grade,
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
      pair = calc_pct_perm_ac(B, shape, family, grade, model);
    } else if (legacy) {
      pair = model.pctPermACLegacy(family, B);
    } else {
      pair = model.pctPermAC(shape, family, grade, B);
    }
    acCurve_[i] = {B, pair != nullptr ? pair->percent : 0.0f};
  }
  return &acCurve_;
}

const CurveBuffer* CoreMaterial::dcBiasCurve(ShapeCode, std::string_view, int, int, int, CoreMaterial&) {
  return nullptr;
}

int CoreMaterial::dcBiasCurveInto(CurvePoint*, ShapeCode, std::string_view, int, int, int, CoreMaterial&) {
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

const CurveBuffer* CoreMaterial::freqCurve(ShapeCode, std::string_view, int, int, CoreMaterial&) {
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

const CurveBuffer* CoreMaterial::lossCurve(ShapeCode, std::string_view, int, float, int, CoreMaterial&) {
  return nullptr;
}

const PctPermPair* calc_pct_perm_ac(float Bac, ShapeCode shape, std::string_view family, int grade,
                                    CoreMaterial& material) {
  // Damped Newton iteration on B - Bac·p(B) = 0. The damping halves whenever
  // a step overshoots and shrinks steadily after 30 passes, so a curve with a
  // kink still settles; 500 passes bound the work.
  AcSolveFit& last = material.acSolveFit();
  const bool repeat = last.known && last.shape == shape && last.grade == grade &&
                      family.size() == last.familySize &&
                      std::equal(family.begin(), family.end(), last.family);
  AcFluxFit fit;
  bool powderFamily = true;
  bool haveFit = true;
  if (repeat) {
    // The limit row was found and the fit given for these before.
    fit = last.fit;
  } else {
    float limit = 0;
    float factor = 0;
    if (material.acLimitIndex(family, limit, factor) < 0) return nullptr;
    powderFamily = inPowderFamilyText(family);
    // The fit is looked up once; each pass evaluates it as pctPermAC would.
    haveFit = powderFamily && material.acFluxFit(shape, family, grade, fit);
    last.known = haveFit && family.size() < sizeof last.family;
    if (last.known) {
      last.shape = shape;
      last.grade = grade;
      last.familySize = family.size();
      std::copy(family.begin(), family.end(), last.family);
      last.fit = fit;
    }
  }
  float B = Bac;
  float residual = 200;
  float step = 0.5f;
  int count = 0;
  const PctPermPair* pair = nullptr;
  AcSolveState& state = material.acSolveState();
  while (std::fabs(residual) > 100.0f && count <= 499) {
    ++count;
    if (haveFit) {
      pair = material.acFluxAt(fit, grade, B);
    } else {
      pair = powderFamily ? material.pctPermAC(shape, family, grade, B) : material.pctPermACLegacy(family, B);
    }
    if (pair == nullptr) {
      material.messages().show("calc_pct_perm_ac ERROR ", cformat("Bac = %6.3f, pdata[1] = xxx", Bac));
      return nullptr;
    }
    const float p = 0.01f * pair->percent;
    const float q = 0.01f * pair->slope;
    state.p = p;
    state.q = q;
    state.permeability = p / (1.0f - Bac * q) * static_cast<float>(grade);
    state.passes = count;
    residual = B - Bac * p;
    const float deltaB = residual / (Bac * q - 1.0f);
    if (count > 30) step = 0.97f * step;
    B = B + step * deltaB;
    state.B = B;
    if (Bac * p * deltaB < B * deltaB) step = 0.5f * step;
  }
  return pair;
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
