// SPDX-License-Identifier: MIT
#include "design/requirements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "util/cformat.h"

namespace velquor {
namespace {

// A requirement with a distinct value in every field, so a line that picks
// the wrong field shows it.
RequirementRecord sampleRecord() {
  RequirementRecord r;
  r.L1 = 0.47f;  // mH, entered as 470 µH
  r.L2 = 1.5f;
  r.I1 = 10;
  r.I2 = 2;
  r.I1rms = 3;
  r.I2rms = 0.5f;
  r.Ipk = 2;
  r.fHz = 60;
  r.fk = 100;
  r.Rs = 0.05f;
  r.Ta = 25;
  r.Von = 12;
  r.Voff = 5;
  r.Vpk = 100;
  r.Vpfc1 = 400;
  r.Vpfc2 = 370;
  return r;
}

// One accepted requirement and the complete text it must produce. Shape, stack, winding and
// strands sit beside the record in AcceptedRequirement, so they are given per row, while the
// electrical values come from sampleRecord.
struct SummaryCase {
  Application application;
  CoreShape shape;
  float stack;
  Winding windg;
  int strands;
  const char* expected;
};

// One row per application; the swing applications share the "WIDESWNG," line
// and applications above 5 have only the construction line.
const SummaryCase kSummaries[] = {
    {Application::DcBiased, CoreShape::Toroid, 1, Winding::FullWindow, 1,
     "DC BIASED, L1: 470.0 uH, Rs: 0.05, I1: 10.00 A, Von: 12, Voff: 5, f: 100 k, Ta: 25 C \n"
     "    Shape: T, Stack: 1, Windg: Full, Strands: 1 \n"},
    {Application::ControlledSwing, CoreShape::ECore, 2, Winding::SingleLayer, 3,
     "WIDESWNG, L1: 470.0 uH, Rs: 0.05, I1: 10.00 A, L2: 1.500 mH, I2: 2.000 A, Von: 12, Voff: 5, "
     "f k: 100, Ta: 25 C \n"
     "    Shape: E, Stack: 2, Windg: Singl, Strands: 3 \n"},
    {Application::WideSwing, CoreShape::Toroid, 1, Winding::FullWindow, 1,
     "WIDESWNG, L1: 470.0 uH, Rs: 0.05, I1: 10.00 A, L2: 1.500 mH, I2: 2.000 A, Von: 12, Voff: 5, "
     "f k: 100, Ta: 25 C \n"
     "    Shape: T, Stack: 1, Windg: Full, Strands: 1 \n"},
    {Application::PfcBoost, CoreShape::Composite, 1, Winding::FullWindow, 2,
     "PFCBOOST, L1: 470.0 uH, Rs: 0.05, I1: 10.00 A, Vpfc1: 400, Vpfc2: 370, f: 100 k, Ta: 25 C \n"
     "    Shape: CM, Stack: 1, Windg: Full, Strands: 2 \n"},
    {Application::AcInductor, CoreShape::Toroid, 1, Winding::FullWindow, 1,
     "ACINDUCTOR, L1: 470.0 uH, Rs: 0.05, I1: 3.000 A rms, L2: 1.500 mH, I2: 0.5000 A rms, f: 60 Hz, "
     "Ta: 25 C \n"
     "    Shape: T, Stack: 1, Windg: Full, Strands: 1 \n"},
    {Application::Resonant, CoreShape::Toroid, 2.5f, Winding::SingleLayer, 1,
     "RESONANT, L1: 470.0 uH, Rs: 0.05, Ipk: 2.000 A, Vpk: 100, f: 100 k, Ta: 25 C \n"
     "    Shape: T, Stack: 2.5, Windg: Singl, Strands: 1 \n"},
    {Application::TesselonDcBiased, CoreShape::Toroid, 1, Winding::FullWindow, 1,
     "    Shape: T, Stack: 1, Windg: Full, Strands: 1 \n"},
};

TEST(RequirementSummary, LinesOfEachApplication) {
  for (const auto& c : kSummaries) {
    SCOPED_TRACE(applicationCode(c.application));
    AcceptedRequirement accepted;
    accepted.application = c.application;
    // All rows use the same record, so differences in the first line come from the application
    // alone.
    accepted.record = sampleRecord();
    accepted.shape = c.shape;
    accepted.stack = c.stack;
    accepted.windg = c.windg;
    accepted.strands = c.strands;
    // Text already present shows that the summary is appended and does not replace what the caller
    // has collected.
    std::string text = "before\n";
    // The result is 1 even for an application that gets only the construction line.
    EXPECT_EQ(requirementSummary(c.application, accepted, text), 1);
    EXPECT_EQ(text, std::string("before\n") + c.expected);
  }
}

TEST(RequirementSummary, NothingForAnotherApplicationOrNoInductance) {
  AcceptedRequirement accepted;
  accepted.application = Application::DcBiased;
  accepted.record = sampleRecord();
  std::string text = "kept";
  // The application asked for must match the accepted one. Otherwise the result is 0 and the text
  // stays as it was.
  EXPECT_EQ(requirementSummary(Application::PfcBoost, accepted, text), 0);
  EXPECT_EQ(text, "kept");
  // An inductance of zero counts as no requirement, even when the application matches.
  accepted.record.L1 = 0;
  EXPECT_EQ(requirementSummary(Application::DcBiased, accepted, text), 0);
  EXPECT_EQ(text, "kept");
}

TEST(RequirementSummary, ValuesNoScreenCheckStillGiveText) {
  AcceptedRequirement accepted;
  accepted.record = sampleRecord();
  // NaN compares unequal to zero, so it isn't taken for a missing inductance; the line is still
  // written, with "****" in place of the number.
  accepted.record.L1 = std::numeric_limits<float>::quiet_NaN();
  accepted.record.I1 = 1e30f;
  accepted.stack = 1e30f;
  std::string text;
  EXPECT_EQ(requirementSummary(Application::DcBiased, accepted, text), 1);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(text.rfind("DC BIASED, L1: **** H, Rs: 0.05, I1: 1.000e+30 A, ", 0), 0u) << text;
  // The stack count is printed without an exponent. The float nearest to 1e30 has these 31 digits,
  // so the text must have room for far more than an ordinary count.
  EXPECT_NE(text.find("Stack: 1000000015047466219876688855040, "), std::string::npos) << text;
}

// Inductance is in microhenries and frequency in kilohertz here, whereas RequirementRecord keeps
// inductance in millihenries, so a caller holding a record must convert.
struct RippleCase {
  const char* source;
  float L_uH, I, Von, Voff, f_kHz;
  float expected;
};

// Hand calculations of 2·Von·Voff/(Von+Voff) / f / L · 1000 · 0.5, never cut to I.
const RippleCase kRipple[] = {
    {"100 uH, 12 V on, 5 V off, 100 kHz: 7.0588 V / 100 / 100 * 500", 100, 10, 12, 5, 100, 0.352941f},
    {"the same above a 0.2 A current: the formula's value, not the current", 100, 0.2f, 12, 5, 100,
     0.352941f},
    {"equal voltages: V = Von", 47, 5, 10, 10, 50, 2.12766f},
    {"one voltage zero: no ripple", 100, 10, 12, 0, 100, 0},
    {"voltages of opposite sign: no ripple", 100, 10, 12, -5, 100, 0},
    {"no inductance", 0, 10, 12, 5, 100, 0},
    {"no current", 100, 0, 12, 5, 100, 0},
    {"no frequency", 100, 10, 12, 5, 0, 0},
    {"negative frequency", 100, 10, 12, 5, -100, 0},
    {"NaN inductance", std::numeric_limits<float>::quiet_NaN(), 10, 12, 5, 100, 0},
    {"infinite voltages", 100, 10, std::numeric_limits<float>::infinity(),
     std::numeric_limits<float>::infinity(), 100, 0},
    {"huge values stay finite", 1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 5e-28f},
};

// Input that gives no usable ripple yields 0, not NaN, infinity or a negative number. In the row
// of huge values Von·Voff is 1e60, beyond the range of a float, yet the result 1e30 / 1e30 / 1e30
// · 500 = 5e-28 must still come out.
TEST(RippleCurrent, HandCalculations) {
  for (const auto& c : kRipple) {
    SCOPED_TRACE(c.source);
    const float ripple = rippleCurrent(c.L_uH, c.I, c.Von, c.Voff, c.f_kHz);
    // The relative part of the tolerance vanishes when 0 is expected, so 1e-30 is added. That is
    // still only 0.2 % of the smallest nonzero expectation, 5e-28.
    EXPECT_NEAR(ripple, c.expected, 1e-5f * std::fabs(c.expected) + 1e-30f);
  }
}

// For the first row, 400 / 4 = 100 V and 500e-6 · 65e3 = 32.5, giving 3.0769 A. The second row
// expects the same although the current is only 2 A, so the result is not capped at the current.
TEST(BoostRippleCurrent, HandCalculations) {
  struct Case {
    const char* source;
    float L_uH, I, Vout, f_kHz;
    float expected;
  };
  const Case cases[] = {
      {"500 uH, 400 V out, 65 kHz: 400 / 4 / (500e-6 * 65e3)", 500, 4, 400, 65, 3.076923f},
      {"the same above a 2 A current: the formula's value", 500, 2, 400, 65, 3.076923f},
      {"no frequency", 500, 4, 400, 0, 0},
      {"no inductance", 0, 4, 400, 65, 0},
      {"NaN output voltage", 500, 4, std::numeric_limits<float>::quiet_NaN(), 65, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(boostRippleCurrent(c.L_uH, c.I, c.Vout, c.f_kHz), c.expected, 1e-5f * c.expected + 1e-30f);
  }
}

TEST(ResonantFrequency, HandCalculations) {
  // 1000 / 2π · 100 V / (100 µH · 2 A) = 79.577 kHz, shown as 79.6.
  EXPECT_NEAR(resonantFrequency(100, 2, 100), 79.5775f, 1e-3f);
  EXPECT_EQ(cformat("%4.1f", static_cast<double>(resonantFrequency(100, 2, 100))), "79.6");
  // Here 1000 / 2π · 10 / (10 · 1) = 159.155 kHz.
  EXPECT_NEAR(resonantFrequency(10, 1, 10), 159.155f, 1e-3f);
  // L and Ipk stand in the divisor, so a zero in either must be caught and give 0 instead of an
  // infinite frequency. Negative and NaN inductances give 0 as well.
  EXPECT_EQ(resonantFrequency(0, 2, 100), 0.0f);
  EXPECT_EQ(resonantFrequency(100, 0, 100), 0.0f);
  EXPECT_EQ(resonantFrequency(-100, 2, 100), 0.0f);
  EXPECT_EQ(resonantFrequency(std::numeric_limits<float>::quiet_NaN(), 2, 100), 0.0f);
  EXPECT_EQ(resonantFrequency(100, 2, 0), 0.0f);
}

TEST(DesignSessionBuild, TakesEveryRequirementValueAndTheGauge) {
  const RequirementRecord r = sampleRecord();
  // The catalog number and the gauge standard differ, 2 and 0, so exchanging the two arguments
  // would be noticed.
  const DesignSession s = makeDesignSession(2, r, 0);
  EXPECT_EQ(s.catalogId, 2);
  EXPECT_EQ(s.gaugeStd, 0);
  // Both arrays list the members in the same order, so an index names the same value in each. A
  // member added to the record has to be added to both, and to the loop's count of 16.
  const float got[] = {s.L1, s.L2, s.I1, s.I2,  s.I1rms, s.I2rms, s.Ipk,   s.fHz,
                       s.fk, s.Rs, s.Ta, s.Von, s.Voff,  s.Vpk,   s.Vpfc1, s.Vpfc2};
  const float want[] = {r.L1, r.L2, r.I1, r.I2,  r.I1rms, r.I2rms, r.Ipk,   r.fHz,
                        r.fk, r.Rs, r.Ta, r.Von, r.Voff,  r.Vpk,   r.Vpfc1, r.Vpfc2};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(got[i], want[i]) << "value " << i;
  // The session starts without a catalog or a material; whoever builds it must set these pointers
  // before searching for cores.
  EXPECT_EQ(s.catalog, nullptr);
  EXPECT_EQ(s.defaultMaterial, nullptr);
}

TEST(RequirementRecordBlock, SixteenValuesInRecordOrder) {
  RequirementRecord r;
  // The order of this list is the order the block must have. It needs kRequirementBlockSize
  // entries, because the loop below indexes it by that count.
  float* fields[] = {&r.L1, &r.L2, &r.I1, &r.I2,  &r.I1rms, &r.I2rms, &r.Ipk,   &r.fHz,
                     &r.fk, &r.Rs, &r.Ta, &r.Von, &r.Voff,  &r.Vpk,   &r.Vpfc1, &r.Vpfc2};
  // The values 1 to 16 are all different, so two exchanged members or a skipped one shows up at
  // its index.
  for (int i = 0; i < kRequirementBlockSize; ++i) *fields[i] = static_cast<float>(i + 1);
  const auto block = requirementBlock(r);
  for (int i = 0; i < kRequirementBlockSize; ++i) EXPECT_EQ(block[i], static_cast<float>(i + 1));
}

}  // namespace
}  // namespace velquor
