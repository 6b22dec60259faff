// SPDX-License-Identifier: MIT
#include "materials/zelkor_material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "toolkit/message_service.h"

namespace velquor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class ZelkorMaterialTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
};

TEST_F(ZelkorMaterialTest, FamilyAndGradeListsAsTheCatalogCopiesThem) {
  EXPECT_EQ(material.toroidFamilyCount(), 5);
  EXPECT_EQ(material.toroidGradeCount(), 9);
  EXPECT_EQ(material.ecoreFamilyCount(), 5);
  EXPECT_EQ(material.ecoreGradeCount(), 6);
  const char* toroid[] = {"QA", "QB", "QC", "QD", "QE"};
  const char* ecore[] = {"", "QB", "", "QD", ""};
  for (int f = 0; f < 5; ++f) {
    EXPECT_STREQ(material.toroidFamilyCode(f), toroid[f]);
    EXPECT_STREQ(material.ecoreFamilyCode(f), ecore[f]);
  }
  EXPECT_STREQ(material.toroidFamilyCode(5), "");
  EXPECT_STREQ(material.ecoreFamilyCode(-1), "");

  const int toroidGrades[5][9] = {{14, 26, 60, 125, 147, 160, 173, 205, 250},
                                  {14, 26, 40, 60, 75, 90, 125, 0, 0},
                                  {14, 26, 60, 125, 147, 160, 0, 0, 0},
                                  {14, 26, 40, 60, 75, 90, 0, 0, 0},
                                  {14, 26, 40, 60, 75, 90, 125, 0, 0}};
  const int ecoreGrades[6] = {14, 26, 40, 60, 75, 90};
  for (int f = 0; f < 5; ++f) {
    for (int g = 0; g < 9; ++g) EXPECT_EQ(material.toroidPermeability(f, g), toroidGrades[f][g]) << f << g;
    EXPECT_EQ(material.toroidPermeability(f, 9), 0);
    for (int g = 0; g < 10; ++g) {
      const bool hasECores = f == 1 || f == 3;
      EXPECT_EQ(material.ecorePermeability(f, g), hasECores && g < 6 ? ecoreGrades[g] : 0) << f << g;
    }
  }
  EXPECT_EQ(material.toroidPermeability(5, 0), 0);
  EXPECT_EQ(material.ecorePermeability(1, 10), 0);
}

TEST_F(ZelkorMaterialTest, FamilyIndexByExactCode) {
  struct Case {
    const char* family;
    int index;
  } cases[] = {{"QA", 0}, {"QB", 1}, {"QC", 2},  {"QD", 3},   {"QE", 4},
               {"", -1},  {"Q", -1}, {"qa", -1}, {"QA ", -1}, {"QAB", -1}};
  for (const Case& c : cases) EXPECT_EQ(material.familyIndex(c.family), c.index) << c.family;
}

TEST_F(ZelkorMaterialTest, PctPermDC) {
  struct Case {
    CoreShape shape;
    const char* family;
    int grade;
    float H;
    float percent;
    float tolerance;
  } cases[] = {
      {CoreShape::Toroid, "QA", 60, 0.001f, 100.0f, 0.001f},  // no bias, exactly the initial permeability
      {CoreShape::Toroid, "QA", 60, 100, 49.8f, 0.1f},        // anchor row: half the permeability near 100 Oe
      {CoreShape::ECore, "QD", 14, 0.001f, 1 / 0.0171f + 41.7f, 0.01f},  // E-core floor: slightly above 100
      {CoreShape::Toroid, "QD", 125, 10, 0, 0},                          // no such grade in the family
      {CoreShape::Composite, "QA", 60, 10, 0, 0},                        // no table for composite cores
      {CoreShape::Toroid, "QX", 60, 10, 0, 0},                           // unknown family
      {CoreShape::ECore, "QA", 60, 10, 0, 0},                            // no E-cores in "QA"
      {static_cast<CoreShape>(7), "QA", 60, 10, 0, 0},                   // shape code beyond the three
  };
  for (const Case& c : cases) {
    float slope = 12345;
    const float percent = material.pctPermDC(c.shape, c.family, c.grade, slope, c.H);
    EXPECT_NEAR(percent, c.percent, c.tolerance) << c.family << ' ' << c.grade << " at " << c.H;
    if (c.percent == 0) {
      EXPECT_EQ(slope, 12345) << "slope must stay untouched without a row";
    }
  }
  float slope = 0;
  EXPECT_GT(material.pctPermDC(CoreShape::ECore, "QD", 14, slope, 0.5f), 100.0f);
}

TEST_F(ZelkorMaterialTest, PctPermDCSlopeIsTheDerivative) {
  for (float H : {1.0f, 5.0f, 30.0f, 100.0f, 400.0f, 1000.0f}) {
    float slope = 0;
    float ignored = 0;
    material.pctPermDC(CoreShape::Toroid, "QA", 60, slope, H);
    EXPECT_LT(slope, 0) << H;
    const float dH = 0.01f * H;
    const double numeric = (material.pctPermDC(CoreShape::Toroid, "QA", 60, ignored, H + dH) -
                            material.pctPermDC(CoreShape::Toroid, "QA", 60, ignored, H - dH)) /
                           (2.0 * dH);
    EXPECT_NEAR(slope, numeric, 0.01 * std::fabs(numeric) + 1e-4) << H;
  }
}

TEST_F(ZelkorMaterialTest, ToroidFormsOfPctPermDC) {
  float slope = 0;
  float toroidSlope = 0;
  const float percent = material.pctPermDC(CoreShape::Toroid, "QD", 90, slope, 50);
  EXPECT_FLOAT_EQ(material.pctPermDCToroid("QD", 90, toroidSlope, 50), percent);
  EXPECT_FLOAT_EQ(toroidSlope, slope);

  float absSlope = 0;
  EXPECT_FLOAT_EQ(material.permDCToroid("QD", 90, absSlope, 50), 0.9f * percent);
  EXPECT_FLOAT_EQ(absSlope, 0.9f * slope);
  // No row: nothing to scale.
  absSlope = 7;
  EXPECT_EQ(material.permDCToroid("QD", 125, absSlope, 50), 0);
  EXPECT_EQ(absSlope, 0);
}

// The fit a caller holds gives exactly what a lookup gives, for every
// family and grade of both shapes; a family or grade without a curve, or a
// shape without tables, gives no fit.
TEST_F(ZelkorMaterialTest, DcBiasFitEvaluatesAsPctPermDC) {
  const char* families[] = {"QA", "QB", "QC", "QD", "QE"};
  int fits = 0;
  for (CoreShape shape : {CoreShape::Toroid, CoreShape::ECore}) {
    for (const char* family : families) {
      for (int grade : {14, 26, 40, 60, 75, 90, 125, 147, 160, 173, 205, 250, 300}) {
        DcBiasFit fit;
        float slope = -1;
        const bool haveFit = material.dcBiasFit(shape, family, grade, fit);
        if (!haveFit) {
          EXPECT_EQ(material.pctPermDC(shape, family, grade, slope, 50.0f), 0) << family << grade;
          continue;
        }
        ++fits;
        for (float H : {0.0f, 0.5f, 1.0f, 1.5f, 12.25f, 100.0f, 1000.0f, 1e5f}) {
          float lookupSlope = 0;
          float fitSlope = 0;
          const float lookup = material.pctPermDC(shape, family, grade, lookupSlope, H);
          const float held = dcBiasPercent(fit, H, fitSlope);
          EXPECT_EQ(std::memcmp(&lookup, &held, sizeof held), 0) << family << grade << " H " << H;
          EXPECT_EQ(std::memcmp(&lookupSlope, &fitSlope, sizeof fitSlope), 0)
              << family << grade << " H " << H;
        }
      }
    }
  }
  EXPECT_GT(fits, 40);
  DcBiasFit fit;
  EXPECT_FALSE(material.dcBiasFit(CoreShape::Toroid, "QX", 60, fit));
  EXPECT_FALSE(material.dcBiasFit(CoreShape::Composite, "QA", 60, fit));
}

TEST_F(ZelkorMaterialTest, MaxAndStartDCBias) {
  struct Case {
    const char* family;
    float grade;
    float maxBias;
  } cases[] = {
      {"QB", 147, 800}, {"QE", 147, 600},   {"QC", 147, 600},  // group 2 holds "QC", "QD" and "QE"
      {"QD", 19, 0},    {"QD", 35, 0},                         // rows in the DC table, no limit
      {"QA", 14, 1000}, {"QB", 14, 2500},   {"QD", 14, 2000}, {"QA", 26, 800},  {"QB", 26, 2000},
      {"QA", 60, 500},  {"QE", 90, 1000},   {"QA", 125, 200}, {"QC", 160, 320}, {"QB", 160, 0},
      {"QA", 173, 100}, {"QA", 200, 90},    {"QA", 205, 90},  {"QA", 250, 85},  {"QA", 300, 80},
      {"QA", 350, 60},  {"QA", 60.9f, 500},               // the grade is truncated
      {"QA", 59.9f, 0}, {"QX", 60, 0},      {"", 60, 0},  // no grade 59; unknown families
      {"QA", kNaN, 0},  {"QA", 1e30f, 0},   {"QA", -60, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(material.maxDCBias(c.family, c.grade), c.maxBias) << c.family << ' ' << c.grade;
  }
  EXPECT_FLOAT_EQ(material.startDCBias("QA", 60), 100);
  EXPECT_FLOAT_EQ(material.startDCBias("QE", 14), 6000.0f / 14);
  EXPECT_EQ(material.startDCBias("QX", 60), 0);
  EXPECT_EQ(material.startDCBias("QA", 0), 0);
  EXPECT_EQ(material.startDCBias("QA", kNaN), 0);
  EXPECT_EQ(material.dcBiasDamping("QA", 60), 0.5f);
}

TEST_F(ZelkorMaterialTest, PctPermAC) {
  struct Case {
    const char* family;
    int grade;
    float B;
    float percent;
    float tolerance;
  } cases[] = {
      {"QD", 60, 1000, 108.8f, 0.05f},  // anchor rows
      {"QD", 60, 3000, 109.5f, 0.05f}, {"QA", 60, 1000, 100.8f, 0.05f},
      {"QC", 60, 12000, 67.6f, 0.05f},  // at Bm of "QC"
      {"QC", 60, 15000, 7.6f, 0.05f},   // beyond Bm: saturation towards the permeability of air
      {"QD", 60, 0, 100, 0.01f},        // low flux: never below the initial permeability
      {"QA", 14, 100, 100.2f, 0.1f},
  };
  for (const Case& c : cases) {
    const PctPermPair* pair = material.pctPermAC(CoreShape::Toroid, c.family, c.grade, c.B);
    ASSERT_NE(pair, nullptr) << c.family << ' ' << c.grade;
    EXPECT_NEAR(pair->percent, c.percent, c.tolerance) << c.family << ' ' << c.grade << " at " << c.B;
  }
  const PctPermPair* pair = material.pctPermAC(CoreShape::Toroid, "QD", 60, 0);
  ASSERT_NE(pair, nullptr);
  EXPECT_GT(pair->slope, 0);
  EXPECT_LT(pair->slope, 0.05f);

  EXPECT_EQ(material.pctPermAC(CoreShape::Toroid, "QD", 60, -1), nullptr);
  EXPECT_EQ(material.pctPermAC(CoreShape::Toroid, "QD", 125, 1000), nullptr);
  EXPECT_EQ(material.pctPermAC(CoreShape::Composite, "QD", 60, 1000), nullptr);
  EXPECT_EQ(material.pctPermAC(CoreShape::ECore, "QA", 60, 1000), nullptr);
  ASSERT_NE(material.pctPermAC(CoreShape::ECore, "QB", 60, 1000), nullptr);
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ZelkorMaterialTest, PctPermACResultIsOneBufferOwnedByTheModel) {
  const PctPermPair* first = material.pctPermAC(CoreShape::Toroid, "QD", 60, 1000);
  const float at1000 = first->percent;
  const PctPermPair* second = material.pctPermAC(CoreShape::Toroid, "QD", 60, 3000);
  EXPECT_EQ(first, second);
  EXPECT_NE(first->percent, at1000);
  // A failed call leaves the pair as it was.
  const float at3000 = second->percent;
  EXPECT_EQ(material.pctPermAC(CoreShape::Toroid, "QD", 125, 1000), nullptr);
  EXPECT_EQ(second->percent, at3000);
}

TEST_F(ZelkorMaterialTest, SaturationBeyondBmOfEachFamily) {
  // Bm: 1.6 × the AC limit for "QA" and "QB", 1.2 × for the others. Beyond it
  // the relative permeability goes from its value at Bm towards 1.
  struct Case {
    const char* family;
    int grade;
    float Bm;
  } cases[] = {{"QA", 60, 8000}, {"QB", 60, 8000}, {"QC", 60, 12000}, {"QD", 60, 12000}, {"QE", 60, 9600}};
  for (const Case& c : cases) {
    const float atBm = material.pctPermAC(CoreShape::Toroid, c.family, c.grade, c.Bm)->percent;
    const float mu = 0.01f * atBm * c.grade;
    const float beyond = material.pctPermAC(CoreShape::Toroid, c.family, c.grade, 2 * c.Bm)->percent;
    EXPECT_NEAR(beyond, (100.0f / c.grade) / (0.5f * (1 / mu - 1) + 1), 1e-3f) << c.family;
    // Just above Bm the curve continues without a step.
    EXPECT_NEAR(material.pctPermAC(CoreShape::Toroid, c.family, c.grade, c.Bm + 0.01f)->percent, atBm, 0.01f);
    // Just below Bm the fit still holds, so the value differs from the saturation branch at 0.9 Bm.
    const float below = material.pctPermAC(CoreShape::Toroid, c.family, c.grade, 0.9f * c.Bm)->percent;
    EXPECT_GT(below, atBm) << c.family;
    const float farOut = material.pctPermAC(CoreShape::Toroid, c.family, c.grade, 1e9f)->percent;
    EXPECT_NEAR(farOut, 100.0f / c.grade, 0.01f) << c.family;
  }
}

TEST_F(ZelkorMaterialTest, AcLimits) {
  struct Case {
    const char* family;
    int index;
    float limit;
    float factor;
  } cases[] = {{"QA", 0, 5000, 0.92f},
               {"QB", 1, 5000, 0.6f},
               {"QC", 2, 10000, 0.95f},
               {"QD", 3, 10000, 0.95f},
               {"QE", 4, 8000, 0.9f}};
  for (const Case& c : cases) {
    float limit = 0;
    float factor = 0;
    EXPECT_EQ(material.acFluxLimit(c.family, 60, limit, factor), c.limit);
    EXPECT_EQ(limit, c.limit);
    EXPECT_FLOAT_EQ(factor, c.factor);
    limit = factor = 0;
    EXPECT_EQ(material.acLimitIndex(c.family, limit, factor), c.index);
    EXPECT_EQ(limit, c.limit);
    EXPECT_FLOAT_EQ(factor, c.factor);
    EXPECT_EQ(material.acFluxLimitLegacy(c.family, 60), c.limit);
  }
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ZelkorMaterialTest, UnknownFamilyInTheAcLimitsIsReported) {
  float limit = 3;
  float factor = 4;
  EXPECT_EQ(material.acFluxLimit("QX", 60, limit, factor), -1);
  EXPECT_EQ(material.acLimitIndex("", limit, factor), -1);
  EXPECT_EQ(limit, 3);
  EXPECT_EQ(factor, 4);
  const std::vector<RecordedMessage> expected = {
      {"ERROR in  calc_ac_mag Limits Table",
       "Error. unrecognized material QX\n index jm= 5 last material is QE .."},
      {"ERROR in  calc_ac_mag Limits Table",
       "Error. unrecognized material \n index jm= 5 last material in Table QE .."},
  };
  EXPECT_EQ(messages.messages(), expected);
}

TEST_F(ZelkorMaterialTest, EffPermFreq) {
  // Anchor "QA" 60: 1 / 0.0167 at low frequency.
  EXPECT_NEAR(material.effPermFreq(CoreShape::Toroid, "QA", 60, 1), 1 / 0.0167f, 0.01f);
  const float at100k = material.effPermFreq(CoreShape::Toroid, "QA", 60, 1e5f);
  EXPECT_NEAR(at100k, 1 / (0.0167f + 5.72e-9f * std::pow(1e5f, 0.892f)), 1e-3f);
  EXPECT_LT(at100k, 1 / 0.0167f);
  EXPECT_NEAR(material.effPermFreq(CoreShape::Toroid, "QB", 60, 1e6f),
              1 / (0.0167f + 3.02e-11f * std::pow(1e6f, 1.17f)), 1e-3f);
  EXPECT_GT(material.effPermFreq(CoreShape::ECore, "QD", 60, 1e3f), 59);
  EXPECT_EQ(material.effPermFreq(CoreShape::Composite, "QA", 60, 1e3f), 0);
  EXPECT_EQ(material.effPermFreq(CoreShape::Toroid, "QA", 61, 1e3f), 0);
  EXPECT_EQ(material.effPermFreq(CoreShape::ECore, "QC", 60, 1e3f), 0);
  // The legacy form answers for grade 60 toroids.
  EXPECT_EQ(material.effPermFreqLegacy("QA", 1e5f), at100k);
}

TEST_F(ZelkorMaterialTest, CoreLossDensityAndCoreLoss) {
  EXPECT_NEAR(material.coreLossDensity(CoreShape::Toroid, "QA", 60, 1e5f, 1000), 880, 5);  // anchor row
  EXPECT_EQ(material.coreLossDensity(CoreShape::Toroid, "QA", 60, 0.5f, 1.9f), 0);         // B·f below 1
  EXPECT_EQ(material.coreLossDensity(CoreShape::Toroid, "QA", 60, 1e5f, 0), 0);
  EXPECT_EQ(material.coreLossDensity(CoreShape::Toroid, "QA", 59, 1e5f, 1000), 0);
  EXPECT_EQ(material.coreLossDensity(CoreShape::Composite, "QA", 60, 1e5f, 1000), 0);
  EXPECT_GT(material.coreLossDensity(CoreShape::ECore, "QB", 60, 1e5f, 1000), 0);

  const float density = material.coreLossDensity(CoreShape::Toroid, "QA", 60, 1e5f, 1000);
  // Not PFC: density × volume, frequency given in kilohertz.
  EXPECT_FLOAT_EQ(material.coreLoss(CoreShape::Toroid, "QA", 60, 2.5f, 100, 1000, Application::DcBiased, 0),
                  density * 2.5f);
  // PFC boost: half the flux swing, averaged over the line cycle.
  const float half = material.coreLossDensity(CoreShape::Toroid, "QA", 60, 1e5f, 500);
  EXPECT_FLOAT_EQ(
      material.coreLoss(CoreShape::Toroid, "QA", 60, 2.5f, 100, 1000, Application::PfcBoost, 0.5f),
      half * pfcLossFactor(0.5f, 2, 12) * 2.5f);
  EXPECT_EQ(material.coreLoss(CoreShape::Toroid, "QA", 60, 2.5f, 100, 1000, Application::PfcBoost, 0),
            0);  // factor 0
  EXPECT_EQ(material.coreLoss(CoreShape::Toroid, "QA", 60, 2.5f, 1e-8f, 1000, Application::DcBiased, 0),
            0);  // fk·1000·B ≤ 0.01
  EXPECT_EQ(material.coreLoss(CoreShape::Toroid, "QA", 60, 2.5f, 100, 0, Application::DcBiased, 0), 0);
}

TEST_F(ZelkorMaterialTest, BadNumbersNeitherCrashNorHang) {
  for (float value : {kNaN, kInf, -kInf, -1.0f, 0.0f, 1e30f, -1e30f, 1e-30f}) {
    float slope = 0;
    float limit = 0;
    float factor = 0;
    (void)material.pctPermDC(CoreShape::Toroid, "QA", 60, slope, value);
    (void)material.pctPermAC(CoreShape::Toroid, "QA", 60, value);
    (void)acPercentPermeability(value, CoreShape::Toroid, "QD", 60, material);
    (void)material.effPermFreq(CoreShape::Toroid, "QA", 60, value);
    (void)material.coreLossDensity(CoreShape::Toroid, "QA", 60, value, value);
    (void)material.coreLoss(CoreShape::Toroid, "QA", 60, value, value, value, Application::PfcBoost, value);
    (void)material.maxDCBias("QA", value);
    (void)material.startDCBias("QA", value);
    (void)material.acFluxLimit("QA", value, limit, factor);
    (void)pfcLossFactor(value, 2, 12);
  }
  // A negative flux density has no AC permeability: the solution says so for
  // each of the three negative values, and nothing else complains.
  ASSERT_EQ(messages.messages().size(), 3u);
  for (const RecordedMessage& m : messages.messages()) EXPECT_EQ(m.caption, "calc_pct_perm_ac ERROR ");
}

}  // namespace
}  // namespace velquor
