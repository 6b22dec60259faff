// SPDX-License-Identifier: MIT
#include "design/dc_bias_roots.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace velquor {
namespace {

// Below 2 oersted the curve is at or near its initial permeability; the
// root there is solved from √K.
constexpr double kLowestH = 2.0;
// Above every bias limit of the material model: a root beyond it designs nothing.
constexpr double kHighestH = 8192.0;
// A start read from the table lies within a few parts in 10⁴; the Newton
// step from it must be this small, and leaves the root within a part in 10⁶
// or so.
constexpr double kSettled = 1e-2;

// The fit 1/(a + b·H^c) + d is the curve 1/(a·(1 + u^c)) + d of u = H/s with
// s = (a/b)^(1/c): grades of one family share a, c and d and differ in the
// scale s alone. One table of F(u) = u²·(1/(a·(1 + u^c)) + d)/100, evenly in
// ln u, serves them all: K = s²·F(H/s).
constexpr int kPoints = 129;
constexpr double kLowestU = 1e-3;
constexpr double kStep = 0.125;  // ln u from 1e-3 to 1e-3·e^16 ≈ 8.9e3

// W(H) and its slope as the pre-selection's iteration evaluates them.
double percentAt(const DcBiasFit& fit, double H, double& slope) {
  float materialSlope = 0;
  const double P = dcBiasPercent(fit, static_cast<float>(H), materialSlope);
  slope = materialSlope;
  return P < 100 ? P : 100;
}

// The Newton step of g(H) = H²·W/100 − K, as the iteration takes it: g′ = H·C.
double newtonStep(const DcBiasFit& fit, double H, double K, double& W) {
  double slope = 0;
  W = percentAt(fit, H, slope);
  const double C = H * slope * 0.01 + 2.0 * W * 0.01;
  return C > 1e-18 ? (K / H - H * W * 0.01) / C : 0.0;
}

std::uint32_t bitsOf(float v) { return std::bit_cast<std::uint32_t>(v); }

// ln F(u) of one family's a, c and d.
struct ShapeTable {
  std::uint32_t a = 0, c = 0, d = 0;
  bool filled = false;
  bool rising = false;  // strictly, at every point: then each K has one root in the span
  double lnF[kPoints] = {};
  double u[kPoints] = {};
};

// One grade's fit: its scale and its family's table.
struct FitEntry {
  std::uint32_t key[4] = {};
  bool filled = false;
  double scale = 0;
  const ShapeTable* table = nullptr;  // none: the fit is not of the scaled form
};

// Open addressing over the bits; the material model's few dozen fits and
// handful of families fit with room to spare, and a fit beyond the slots
// is solved without a table.
constexpr int kShapeSlots = 32;
constexpr int kFitSlots = 256;
constexpr int kProbes = 8;
thread_local ShapeTable tShapes[kShapeSlots];
thread_local FitEntry tFits[kFitSlots];

std::uint32_t hashOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  std::uint32_t h = a * 0x9E3779B1u ^ b * 0x85EBCA77u ^ c * 0xC2B2AE3Du ^ d * 0x27D4EB2Fu;
  return h ^ (h >> 15);
}

const ShapeTable* shapeTableOf(float a, float c, float d) {
  const std::uint32_t h = hashOf(bitsOf(a), 0, bitsOf(c), bitsOf(d));
  for (int probe = 0; probe < kProbes; ++probe) {
    ShapeTable& table = tShapes[(h + static_cast<std::uint32_t>(probe)) % kShapeSlots];
    if (table.filled) {
      if (table.a == bitsOf(a) && table.c == bitsOf(c) && table.d == bitsOf(d)) return &table;
      continue;
    }
    table.a = bitsOf(a);
    table.c = bitsOf(c);
    table.d = bitsOf(d);
    table.filled = true;
    table.rising = true;
    for (int j = 0; j < kPoints; ++j) {
      const double u = kLowestU * std::exp(kStep * j);
      const double F = u * u * (1.0 / (a * (1.0 + std::pow(u, static_cast<double>(c)))) + d) * 0.01;
      table.u[j] = u;
      table.lnF[j] = F > 0 ? std::log(F) : -HUGE_VAL;
      if (!std::isfinite(table.lnF[j]) || (j > 0 && !(table.lnF[j] > table.lnF[j - 1]))) table.rising = false;
    }
    return &table;
  }
  return nullptr;
}

const FitEntry* entryOf(const DcBiasFit& fit) {
  const std::uint32_t key[4] = {bitsOf(fit.a), bitsOf(fit.b), bitsOf(fit.c), bitsOf(fit.d)};
  const std::uint32_t h = hashOf(key[0], key[1], key[2], key[3]);
  for (int probe = 0; probe < kProbes; ++probe) {
    FitEntry& entry = tFits[(h + static_cast<std::uint32_t>(probe)) % kFitSlots];
    if (entry.filled) {
      if (std::equal(key, key + 4, entry.key)) return &entry;
      continue;
    }
    std::copy(key, key + 4, entry.key);
    entry.filled = true;
    if (fit.a > 0 && fit.b > 0 && fit.c > 0 && std::isfinite(fit.d)) {
      entry.scale = std::pow(static_cast<double>(fit.a) / fit.b, 1.0 / fit.c);
      const ShapeTable* table = shapeTableOf(fit.a, fit.c, fit.d);
      if (table != nullptr && table->rising && std::isfinite(entry.scale)) entry.table = table;
    }
    return &entry;
  }
  return nullptr;
}

// The root near the initial permeability, from √K, the root were W 100.
DcBiasRoot lowRoot(const DcBiasFit& fit, double K) {
  DcBiasRoot root;
  double H = std::sqrt(K);
  double W = 100;
  if (H > 1) {
    const double step = newtonStep(fit, H, K, W);
    H += step;
    if (!(H > 1 && std::fabs(step) <= kSettled * H)) return root;
    W = std::min(100.0 * K / (H * H), 100.0);
  }
  root.found = true;
  root.H = H;
  root.W = W;
  return root;
}

}  // namespace

double dcBiasRootBound(const DcBiasFit& fit, double W, double Hlimit) {
  const FitEntry* entry = entryOf(fit);
  if (entry == nullptr || entry->table == nullptr) return HUGE_VAL;
  // The bias at which 1/(a + b·H^c) + d falls to W.
  double H = 0;
  if (W < 100) {
    const double excess = W - fit.d;
    const double q = excess > 0 ? 1.0 / excess - fit.a : HUGE_VAL;
    if (q > 0) H = std::pow(q / fit.b, 1.0 / fit.c);
  }
  H = std::min(H, Hlimit);
  if (!(H > 0)) return 0;
  if (!std::isfinite(H)) return HUGE_VAL;
  double slope = 0;
  return H * H * (H > 1 ? percentAt(fit, H, slope) : 100.0) * 0.01;
}

DcBiasRoot dcBiasRoot(const DcBiasFit& fit, double K) {
  DcBiasRoot root;
  if (!(K > 0)) return root;
  const FitEntry* entry = entryOf(fit);
  if (entry == nullptr || entry->table == nullptr) return root;
  const ShapeTable& table = *entry->table;
  const double s = entry->scale;
  const double lnK = std::log(K / (s * s));
  if (!(lnK < table.lnF[kPoints - 1])) {
    // Past the table's top, which lies above every bias limit, or a root
    // the table cannot place.
    if (s * table.u[kPoints - 1] >= kHighestH) {
      root.found = true;
      root.H = HUGE_VAL;
    }
    return root;
  }
  if (!(lnK > table.lnF[0])) return s * table.u[0] <= kLowestH ? lowRoot(fit, K) : root;
  int low = 0;
  int high = kPoints - 1;
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    if (table.lnF[mid] <= lnK) {
      low = mid;
    } else {
      high = mid;
    }
  }
  // ln F is smooth in ln u: a straight line between the two points brackets
  // the root closely (e^x by its series, ample over one step of the table).
  const double x = kStep * (lnK - table.lnF[low]) / (table.lnF[high] - table.lnF[low]);
  const double start = s * table.u[low] * (1.0 + x * (1.0 + x * (0.5 + x * (1.0 / 6.0))));
  if (start < kLowestH) return lowRoot(fit, K);
  double W = 0;
  const double step = newtonStep(fit, start, K, W);
  const double H = start + step;
  if (!(H > kLowestH && std::fabs(step) <= kSettled * start)) return root;
  root.found = true;
  root.H = H;
  // At the root H²·W/100 = K: W without evaluating the curve again.
  root.W = std::min(100.0 * K / (H * H), 100.0);
  return root;
}

}  // namespace velquor
