// SPDX-License-Identifier: MIT
#include "materials/core_material.h"

#include <gtest/gtest.h>

#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// A material that knows nothing beyond the base results.
class BareMaterial final : public CoreMaterial {
 public:
  using CoreMaterial::CoreMaterial;
};

TEST(CoreMaterialBase, NeutralAnswers) {
  RecordingMessageService messages;
  BareMaterial material(messages);
  float slope = 9;
  float limit = 3;
  float factor = 4;
  EXPECT_EQ(material.pctPermDC(CoreShape::Toroid, "QA", 60, slope, 10), 0);
  EXPECT_EQ(material.pctPermDCToroid("QA", 60, slope, 10), 0);
  EXPECT_EQ(material.permDCToroid("QA", 60, slope, 10), 0);
  EXPECT_EQ(slope, 9);
  EXPECT_EQ(material.pctPermAC(CoreShape::Toroid, "QA", 60, 1000), nullptr);
  EXPECT_EQ(material.pctPermACLegacy("QA", 1000), nullptr);
  EXPECT_EQ(material.effPermFreq(CoreShape::Toroid, "QA", 60, 1e5f), 0);
  EXPECT_EQ(material.effPermFreqLegacy("QA", 1e5f), 0);
  EXPECT_EQ(material.coreLossDensity(CoreShape::Toroid, "QA", 60, 1e5f, 1000), 0);
  EXPECT_EQ(material.coreLossDensityLegacy("QA", 1000, 1e5f), 0);
  EXPECT_EQ(material.coreLoss(CoreShape::Toroid, "QA", 60, 1, 100, 1000, Application::DcBiased, 0), 0);
  EXPECT_EQ(material.maxDCBias("QA", 60), 300);
  EXPECT_EQ(material.startDCBias("QA", 60), 100);
  EXPECT_EQ(material.dcBiasDamping("QA", 60), 0.5f);
  EXPECT_EQ(material.acLimitIndex("QA", limit, factor), 2000);
  EXPECT_EQ(material.acFluxLimit("QA", 60, limit, factor), 12500);
  EXPECT_EQ(material.acFluxLimit("FE-26", 60, limit, factor), 6000);
  EXPECT_EQ(material.acFluxLimitLegacy("QA", 60), 12500);
  EXPECT_EQ(limit, 3);
  EXPECT_EQ(factor, 4);
  EXPECT_EQ(material.dcBiasCurve(CoreShape::Toroid, "QA", 100, 0, 60, material), nullptr);
  EXPECT_EQ(material.freqCurve(CoreShape::Toroid, "QA", 60, 100, material), nullptr);
  EXPECT_EQ(material.lossCurve(CoreShape::Toroid, "QA", 60, 1e5f, 100, material), nullptr);
  CurvePoint points[kCurvePointCount];
  EXPECT_EQ(material.dcBiasCurveInto(points, CoreShape::Toroid, "QA", 100, 0, 60, material), 0);
  EXPECT_TRUE(messages.messages().empty());
}

TEST(CalcPctPermAc, SolvesForTheFluxAtTheRaisedPermeability) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  // Bac = 200: already within 100 gauss of the target after one pass.
  const PctPermPair* pair = acPercentPermeability(200, CoreShape::Toroid, "QD", 60, material);
  ASSERT_NE(pair, nullptr);
  EXPECT_NEAR(pair->percent, 102.7f, 0.05f);
  EXPECT_EQ(material.acSolveState().passes, 1);

  // Bac = 2000: three passes; B settles near 2190 gauss at about 110.7 percent.
  pair = acPercentPermeability(2000, CoreShape::Toroid, "QD", 60, material);
  ASSERT_NE(pair, nullptr);
  EXPECT_NEAR(pair->percent, 110.7f, 0.05f);
  EXPECT_EQ(material.acSolveState().passes, 3);
  EXPECT_NEAR(material.acSolveState().B, 2190, 5);
  EXPECT_NEAR(material.acSolveState().p, 0.01f * pair->percent, 1e-6f);
  // The pair is the model's own, overwritten by its next call.
  EXPECT_EQ(pair, material.pctPermAC(CoreShape::Toroid, "QD", 60, 100));
  EXPECT_TRUE(messages.messages().empty());
}

TEST(CalcPctPermAc, ConvergesAcrossTheFamiliesAndStaysBounded) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  for (const char* family : {"QA", "QB", "QC", "QD", "QE"}) {
    for (float Bac : {10.0f, 500.0f, 3000.0f, 6000.0f, 20000.0f, 1e6f}) {
      const PctPermPair* pair = acPercentPermeability(Bac, CoreShape::Toroid, family, 60, material);
      ASSERT_NE(pair, nullptr) << family << ' ' << Bac;
      EXPECT_LE(material.acSolveState().passes, 500);
      EXPECT_GE(pair->percent, 0) << family << ' ' << Bac;
    }
  }
  EXPECT_TRUE(messages.messages().empty());
}

// A model that answers the AC lookups through the Zelkor model but gives no
// fit, so the solution looks the curve up on every pass.
class LookupOnlyAcMaterial final : public CoreMaterial {
 public:
  explicit LookupOnlyAcMaterial(MessageService& messages) : CoreMaterial(messages), zelkor_(messages) {}
  const PctPermPair* pctPermAC(CoreShape shape, std::string_view family, int grade, float B) override {
    return zelkor_.pctPermAC(shape, family, grade, B);
  }
  int acLimitIndex(std::string_view family, float& limitOut, float& factorOut) override {
    return zelkor_.acLimitIndex(family, limitOut, factorOut);
  }

 private:
  ZelkorMaterial zelkor_;
};

// The solution evaluates the fit it was given; it must end where the
// lookups of every pass end, to the bit, at low flux, past Bm and in between.
TEST(CalcPctPermAc, TheFitGivesTheLookupsSolution) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  LookupOnlyAcMaterial lookups(messages);
  struct Grade {
    CoreShape shape;
    const char* family;
    int grade;
  };
  for (const Grade& g : {Grade{CoreShape::Toroid, "QA", 125}, Grade{CoreShape::Toroid, "QB", 60},
                         Grade{CoreShape::Toroid, "QC", 14}, Grade{CoreShape::Toroid, "QD", 90},
                         Grade{CoreShape::Toroid, "QE", 40}, Grade{CoreShape::ECore, "QD", 60}}) {
    for (float Bac : {0.0f, 0.05f, 450.0f, 2999.5f, 7000.0f, 12345.6f, 40000.0f, 1e6f}) {
      const PctPermPair* fitted = acPercentPermeability(Bac, g.shape, g.family, g.grade, material);
      const PctPermPair* looked = acPercentPermeability(Bac, g.shape, g.family, g.grade, lookups);
      ASSERT_NE(fitted, nullptr) << g.family << ' ' << g.grade << ' ' << Bac;
      ASSERT_NE(looked, nullptr) << g.family << ' ' << g.grade << ' ' << Bac;
      EXPECT_EQ(fitted->percent, looked->percent) << g.family << ' ' << g.grade << ' ' << Bac;
      EXPECT_EQ(fitted->slope, looked->slope) << g.family << ' ' << g.grade << ' ' << Bac;
      EXPECT_EQ(material.acSolveState().B, lookups.acSolveState().B) << g.family << ' ' << Bac;
      EXPECT_EQ(material.acSolveState().passes, lookups.acSolveState().passes) << g.family << ' ' << Bac;
    }
  }
  EXPECT_TRUE(messages.messages().empty());
}

TEST(CalcPctPermAc, MissingDataIsReported) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  // No AC limits for the family: the limits message, none.
  EXPECT_EQ(acPercentPermeability(1000, CoreShape::Toroid, "QX", 60, material), nullptr);
  // Limits but no coefficient row for the grade.
  EXPECT_EQ(acPercentPermeability(1000, CoreShape::Toroid, "QD", 125, material), nullptr);
  // A material that answers no AC data at all.
  BareMaterial bare(messages);
  EXPECT_EQ(acPercentPermeability(100, CoreShape::Toroid, "XX", 60, bare), nullptr);
  const std::vector<RecordedMessage> expected = {
      {"ERROR in  calc_ac_mag Limits Table",
       "Error. unrecognized material QX\n index jm= 5 last material in Table QE .."},
      {"calc_pct_perm_ac ERROR ", "Bac = 1000.000, pdata[1] = xxx"},
      {"calc_pct_perm_ac ERROR ", "Bac = 100.000, pdata[1] = xxx"},
  };
  EXPECT_EQ(messages.messages(), expected);
}

TEST(PfcLossFactor, AveragesTheSwingTerm) {
  struct Case {
    float r;
    float exponent;
    int steps;
    float factor;
    float tolerance;
  } cases[] = {
      {0.5f, 2, 12, 0.677f, 0.001f},                             // worked values of the averaging
      {1.0f, 2, 12, 0.418f, 0.001f}, {0.0f, 2, 12, 0.0f, 0.0f},  // no line swing, no loss
      {0.5f, 2, 0, 0.0f, 0.0f},                                  // no steps: nothing to average
      {0.5f, 2, -3, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(pfcLossFactor(c.r, c.exponent, c.steps), c.factor, c.tolerance) << c.r << ' ' << c.steps;
  }
}

}  // namespace
}  // namespace velquor
