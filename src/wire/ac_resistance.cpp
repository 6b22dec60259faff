// SPDX-License-Identifier: MIT
#include "wire/ac_resistance.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "util/constants.h"
#include "wire/tables/ac_resistance_tables.h"
#include "wire/wire_table.h"

namespace velquor {
namespace {

constexpr double kSkinDepthInchRootHz = 2.795275590551181;  // 71 mm over the root of f in Hz
constexpr double kMaxPitch = 5.0;                           // last K1 column
// Beyond this x the exponentials overflow a double; the ratio has long since
// settled at x / 2 - 1.
constexpr double kLargeX = 700.0;

// Index of the first axis value whose midpoint with the next is greater than
// (K1) or at least (K2) `value`; otherwise the last index.
template <bool kAtLeast>
std::size_t nearestIndex(std::span<const float> axis, double value) {
  for (std::size_t i = 0; i + 1 < axis.size(); ++i) {
    const double midpoint = (static_cast<double>(axis[i]) + static_cast<double>(axis[i + 1])) / 2.0;
    if (kAtLeast ? midpoint >= value : midpoint > value) return i;
  }
  return axis.size() - 1;
}

// Skin-effect excess of a round wire: x (sinh x + sin x) / (2 (cosh x - cos x)) - 1.
double skinExcess(double x) {
  if (x <= 1e-8) return 0;
  if (x > kLargeX) return x / 2.0 - 1.0;
  const double ex = std::exp(x);
  const double emx = std::exp(-x);
  const double numerator = (2.0 * std::sin(x) + ex - emx) * x / 2.0;
  const double denominator = ex + emx - 2.0 * std::cos(x);
  return numerator / denominator - 1.0;
}

// The resonant candidates of one search mostly share one strand, the one
// the skin depth of the requirement's frequency allows, and with it x: the
// excess of the last x is kept, per thread.
double skinExcessOf(double x) {
  struct Last {
    std::uint64_t x = 0;
    double excess = 0;
    bool known = false;
  };
  thread_local Last last;
  const auto bits = std::bit_cast<std::uint64_t>(x);
  if (!last.known || last.x != bits) {
    last.x = bits;
    last.excess = skinExcess(x);
    last.known = true;
  }
  return last.excess;
}

}  // namespace

double k1_factor(double pitch, double diaDepth) {
  const std::size_t row = nearestIndex<false>(kK1DiaDepthAxis, diaDepth);
  // Truncation toward zero: a Pitch/Dia between two columns takes the lower.
  // Below 0.75 the column would be negative; the first column is the nearest.
  int column = static_cast<int>((std::min(pitch, kMaxPitch) - 1.0) / 0.25);
  if (column < 0) column = 0;
  return kK1Table[row][static_cast<std::size_t>(column)];
}

double k2_factor(float permeability, double pitch, double spacing, double diaDepth) {
  const bool highPerm = permeability > 20.0f;
  std::span<const K2Row> table;
  if (pitch < 1.22) {
    table = highPerm ? std::span<const K2Row>(kK2TableA) : std::span<const K2Row>(kK2TableD);
  } else if (pitch < 1.6) {
    table = highPerm ? std::span<const K2Row>(kK2TableB) : std::span<const K2Row>(kK2TableE);
  } else {
    table = highPerm ? std::span<const K2Row>(kK2TableC) : std::span<const K2Row>(kK2TableF);
  }
  const std::size_t row =
      nearestIndex<true>(std::span<const float>(kK2SpacingAxis).first(table.size()), spacing);
  const std::size_t column = nearestIndex<true>(kK2DiaDepthAxis, diaDepth);
  return table[row][column];
}

float acResistanceFactor(WireRecord& wire, float turns, int strands, float id, float od, float permeability,
                         float frequency, [[maybe_unused]] int diagnostic) {
  // Written as "not at least 10" so a NaN product also means no increase.
  if (!(wire.gage * frequency >= 10.0f)) return 1.0f;
  // Non-finite dimensions or turns give no meaningful factor; report none.
  if (!std::isfinite(frequency) || !std::isfinite(turns) || !std::isfinite(id) || !std::isfinite(od)) {
    return 1.0f;
  }
  if (wireByGauge(wire, wire.gage_std, wire.gage, 20.0f) == 0) return 1.0f;

  const double d = wire.dia_bare;
  const double dn = wire.dia_nom;
  const double depth = kSkinDepthInchRootHz / std::sqrt(static_cast<double>(frequency));
  const double x = 1.768 * d / (depth + 0.0001);
  const double q = skinExcessOf(x);

  const double gap = od > 0.259f ? 0.003 : 0.001;
  const double spacing = ((dn - d) / 2.0 + gap) / d;
  const double diaDepth = d / depth;

  double fr = 1.0;
  if (static_cast<double>(id) * od > 1e-8) {
    for (const double diameter : {static_cast<double>(id), static_cast<double>(od)}) {
      double pitch = kPiFiveDigits * diameter / (d * turns * strands);
      // Also maps the infinite pitch of zero turns to the last column.
      if (!(pitch <= kMaxPitch)) pitch = kMaxPitch;
      fr += 0.5 * q * k1_factor(pitch, diaDepth) * k2_factor(permeability, pitch, spacing, diaDepth) / pitch;
    }
  } else {
    fr += q;
  }
  return static_cast<float>(fr);
}

float acResistanceFactor(DesignRow& row, float id, float od, float permeability, float frequency,
                         int diagnostic) {
  return acResistanceFactor(row.wire, row.turns, row.strands, id, od, permeability, frequency, diagnostic);
}

}  // namespace velquor
