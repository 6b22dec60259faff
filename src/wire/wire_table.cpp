// SPDX-License-Identifier: MIT
#include "wire/wire_table.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "util/constants.h"
#include "util/fixed_text.h"
#include "wire/tables/wire_tables.h"

namespace velquor {
namespace {

constexpr float kCopperOhmCmilPerFt = 10.3713f;  // copper resistivity at 20 °C
constexpr float kTemperatureDivisor = 254.4f;    // °C, copper's resistance slope
constexpr float kPoundPerCmilFt = 3.044e-6f;     // copper density
constexpr float kMinAreaCmil = 0.61f;            // below the smallest size of every table
constexpr float kMinFitInch = 0.0011f;
// Sizes without an insulation row: build and maximum diameter in proportion to
// the bare diameter (0.056 mm and 1.612 mm over 1.5 mm).
constexpr float kMetricBuildRatio = 0.037333333333333336f;
constexpr float kMetricMaxRatio = 1.0746666666666667f;
constexpr float kAwgLargeMaxExtra = 0.0037f;  // inch, maximum over bare above AWG 4
// The fit search converges in two passes (a larger size never has a smaller
// build); the bound only keeps a malformed table from looping.
constexpr int kMaxFitPasses = 16;

void setName(WireRecord& wire, const char* name) { copyBounded(wire.std_name, name); }

// One pass of the metric branch; false when no size qualifies.
bool metricPass(WireRecord& wire, int mode, float value, float allowed) {
  setName(wire, "Metric");
  wire.gage_std = kGaugeMetric;
  const float* chosen = nullptr;
  for (const float& size : kMetricSizesMm) {
    const float inch = kInchesPerMillimetre * size;
    const bool fits = mode == kWireBySize   ? value + 0.001f >= size
                      : mode == kWireByArea ? value * 1e-6f >= inch * inch
                                            : inch <= allowed;
    if (fits) {
      chosen = &size;
      break;
    }
  }
  if (chosen == nullptr) return false;
  wire.gage = *chosen;
  wire.dia_bare = kInchesPerMillimetre * *chosen;
  for (const MetricInsulationRow& row : kMetricInsulation) {
    if (std::fabs(row.nominal - *chosen) < 0.005f) {
      wire.build = 2.0f * row.radialThickness * kInchesPerMillimetre;
      wire.dia_max = row.maxOverall * kInchesPerMillimetre;
      return true;
    }
  }
  wire.build = kMetricBuildRatio * wire.dia_bare;
  wire.dia_max = kMetricMaxRatio * wire.dia_bare;
  return true;
}

// The one build rule of AWG and SWG enamel: 0.0016 in at 0.0126 in bare,
// growing with the logarithm of the diameter, rounded to 0.0001 in.
float roundWireBuild(float diaBare) {
  return std::floor(16.0f + 7.449f * std::log10(diaBare * 79.36507936507937f) + 0.5f) * 0.0001f;
}

// The AWG law anchored at AWG 10 = 0.1019 in, rounded to 0.0001 in.
float awgBareDiameter(float n) {
  return std::floor(1019.0f * std::exp(0.115943f * (10.0f - n)) + 0.5f) * 0.0001f;
}

// Bare diameter and build of the whole AWG sizes from 4/0 (-3) on, worked
// out once by the same expressions, since the design search asks for wires
// on every candidate. The first size is read from a volatile so that the
// compiler works the table out at run time, as the expressions are for
// any other size.
struct AwgSizes {
  static constexpr int kFirst = -3;
  static constexpr int kCount = 131;
  float bare[kCount];
  float build[kCount];
  AwgSizes() {
    volatile float first = kFirst;
    for (int i = 0; i < kCount; ++i) {
      const float n = first + static_cast<float>(i);
      bare[i] = awgBareDiameter(n);
      build[i] = bare[i] > 0 ? roundWireBuild(bare[i]) : 0;
    }
  }
};

const AwgSizes& awgSizes() {
  static const AwgSizes sizes;
  return sizes;
}

bool awgPass(WireRecord& wire, int mode, float value, float allowed) {
  setName(wire, " AWG");
  wire.gage_std = kGaugeAwg;
  float n = 0;
  if (mode == kWireBySize) {
    n = value;
  } else if (mode == kWireByArea) {
    n = std::floor(9.9298f * std::log10(10384.0f / value) + 10.7f);
  } else {
    // Once the build of an earlier pass leaves no room, no size fits.
    if (!(allowed > 0)) return false;
    n = std::ceil(19.8596f * std::log10(0.1019f / allowed) + 10.0f);
  }
  if (n < -3) n = -3;  // 4/0 is the largest AWG size
  // Past the finest size a named size does not exist, and an area or a fit
  // is met by the finest size or by none.
  const bool finer = !(n <= kFinestAwgGage);
  if (finer && mode == kWireBySize) return false;
  if (finer) n = kFinestAwgGage;
  wire.gage = n;
  const float slot = n - static_cast<float>(AwgSizes::kFirst);
  const bool tabled = slot >= 0 && slot < static_cast<float>(AwgSizes::kCount) && slot == std::floor(slot);
  const int i = tabled ? static_cast<int>(slot) : 0;
  wire.dia_bare = tabled ? awgSizes().bare[i] : awgBareDiameter(n);
  // Past about AWG 75 the diameter rounds to nothing; no such wire exists.
  if (!(wire.dia_bare > 0)) return false;
  if (finer && mode == kWireByArea && wire.dia_bare * wire.dia_bare * 1e6f > value) return false;
  wire.build = tabled ? awgSizes().build[i] : roundWireBuild(wire.dia_bare);
  const int m = static_cast<int>(n);
  if (m >= kAwgMaxFirstGage && m <= kAwgMaxLastGage) {
    wire.dia_max = kAwgMaxDiameters[static_cast<std::size_t>(m - kAwgMaxFirstGage)];
  } else if (m < kAwgMaxFirstGage) {
    wire.dia_max = wire.dia_bare + kAwgLargeMaxExtra;
  } else {
    wire.dia_max = 0;  // above AWG 50: raised to the nominal diameter below
  }
  return true;
}

bool swgPass(WireRecord& wire, int mode, float value, float allowed) {
  setName(wire, " SWG");
  wire.gage_std = kGaugeSwg;
  int n = 0;
  if (mode == kWireBySize) {
    const float rounded = std::floor(value + 0.5f);
    if (!(rounded >= 1 && rounded <= static_cast<float>(kSwgCount))) return false;
    n = static_cast<int>(rounded);
  } else {
    for (std::size_t i = 0; i < kSwgCount; ++i) {
      const float dia = kSwgDiameters[i];
      const bool fits = mode == kWireByArea ? dia * dia < value * 1e-6f : dia < allowed;
      if (fits) {
        n = static_cast<int>(i) + 1;
        break;
      }
    }
    if (n == 0) return false;
  }
  wire.gage = static_cast<float>(n);
  wire.dia_bare = kSwgDiameters[static_cast<std::size_t>(n - 1)];
  wire.dia_max = wire.dia_bare;
  wire.build = roundWireBuild(wire.dia_bare);
  return true;
}

// The lookup proper. Every field of the record it fills is set from the
// request alone, so the answer is a function of the four inputs.
bool lookUpWire(WireRecord& found, int standard, int mode, float value, float temperature) {
  found.build = 0;
  for (int pass = 0;; ++pass) {
    if (pass == kMaxFitPasses) return false;
    const float allowed = 0.99f * value - found.build - 0.0001f;
    bool ok = false;
    if (standard == kGaugeMetric) {
      ok = metricPass(found, mode, value, allowed);
    } else if (standard == kGaugeAwg) {
      ok = awgPass(found, mode, value, allowed);
    } else {
      ok = swgPass(found, mode, value, allowed);
    }
    if (!ok) return false;
    found.dia_nom = found.dia_bare + found.build;
    if (found.dia_max < found.dia_nom) found.dia_max = found.dia_nom;
    if (mode != kWireByFit || found.dia_nom <= value) break;
  }

  found.area_cmil = found.dia_bare * found.dia_bare * 1e6f;
  found.ohm_per_ft = copperResistanceFactor(temperature) * kCopperOhmCmilPerFt / found.area_cmil;
  found.lb_per_ft = found.area_cmil * kPoundPerCmilFt;
  return true;
}

// The design search asks the same few lookups again and again: each
// candidate's wire by its size at the ambient temperature and at 20 °C, the
// strand that suits the skin depth of the requirement's frequency, the fill
// areas of cores of one window. The answers of recent requests are kept, per
// thread, keyed by the exact bits of the request, so a repeat costs a compare
// and a copy. Failures are kept too.
class WireLookupMemo {
 public:
  struct Entry {
    std::uint32_t value = 0;
    std::uint32_t temperature = 0;
    std::int8_t standard = -1;  // -1: the slot holds nothing yet
    std::int8_t mode = 0;
    bool found = false;
    WireRecord wire;
  };

  Entry& slotFor(int standard, int mode, std::uint32_t value, std::uint32_t temperature) {
    std::uint32_t h = value * 0x9E3779B1u ^ temperature * 0x85EBCA77u;
    h ^= static_cast<std::uint32_t>(standard * 3 + mode) * 0xC2B2AE3Du;
    return entries_[(h >> 24) % kSlots];
  }

 private:
  static constexpr std::size_t kSlots = 256;
  Entry entries_[kSlots];
};

thread_local WireLookupMemo tMemo;

}  // namespace

int wireData(WireRecord& wire, int standard, int mode, float value, float temperature) {
  if (mode != kWireBySize && mode != kWireByArea && mode != kWireByFit) return 0;
  if (standard != kGaugeMetric && standard != kGaugeAwg && standard != kGaugeSwg) return 0;
  // NaN and infinity name no size; refusing them keeps NaN out of every field.
  if (!std::isfinite(value) || !std::isfinite(temperature)) return 0;
  if (mode == kWireByArea && value < kMinAreaCmil) return 0;
  if (mode == kWireByFit && value < kMinFitInch) return 0;

  const auto valueBits = std::bit_cast<std::uint32_t>(value);
  const auto temperatureBits = std::bit_cast<std::uint32_t>(temperature);
  WireLookupMemo::Entry& entry = tMemo.slotFor(standard, mode, valueBits, temperatureBits);
  if (entry.standard != standard || entry.mode != mode || entry.value != valueBits ||
      entry.temperature != temperatureBits) {
    entry.standard = static_cast<std::int8_t>(standard);
    entry.mode = static_cast<std::int8_t>(mode);
    entry.value = valueBits;
    entry.temperature = temperatureBits;
    entry.found = lookUpWire(entry.wire, standard, mode, value, temperature);
  }
  // A failed lookup leaves the caller's record untouched.
  if (!entry.found) return 0;
  wire = entry.wire;
  return 1;
}

float copperResistanceFactor(float temperature) { return (temperature - 20.0f) / kTemperatureDivisor + 1.0f; }

int wireByGauge(WireRecord& wire, int standard, float size, float temperature) {
  return wireData(wire, standard, kWireBySize, size, temperature);
}

std::span<const float> metricWireSizesMm() { return kMetricSizesMm; }

int swgGageCount() { return static_cast<int>(kSwgCount); }

}  // namespace velquor
