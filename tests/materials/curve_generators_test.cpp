// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "materials/core_material.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// Checks the series of points a ZelkorMaterial generates for DC bias, AC flux, frequency and loss
// curves. A typical test asks for a curve, checks its x axis, then compares sampled y values with
// the same material's single-point lookup at the curve's own x. The returned pointer refers to the
// material's own buffer, which the next call of the same generator overwrites, so points must be
// read before that call.
class CurveGenerators : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
};

TEST_F(CurveGenerators, DcBiasSeriesAndValues) {
  const CurveBuffer* curve = material.dcBiasCurve(CoreShape::Toroid, "QA", 100, 0, 60, material);
  ASSERT_NE(curve, nullptr);
  // Whole oersteds from 1, evenly in log H: ten points at 1, then 2, ... up to 1000.
  for (int i = 0; i < 10; ++i) EXPECT_EQ((*curve)[i].x, 1) << i;
  // Ninety equal log steps over the three decades fit these checks: index 9 gives 10^(9/30) =
  // 1.995, cut to 1, index 10 gives 2.15, cut to 2, and index 90 reaches 1000, where the axis
  // stays.
  EXPECT_EQ((*curve)[10].x, 2);
  EXPECT_LT((*curve)[89].x, 1000);
  EXPECT_EQ((*curve)[90].x, 1000);
  EXPECT_EQ((*curve)[99].x, 1000);
  float slope = 0;
  for (int i : {0, 10, 50, 99}) {
    EXPECT_EQ((*curve)[i].y, material.pctPermDC(CoreShape::Toroid, "QA", 60, slope, (*curve)[i].x)) << i;
  }
  // Absolute permeability: grade 250 starts near 250.
  curve = material.dcBiasCurve(CoreShape::Toroid, "QA", 100, 1, 250, material);
  // With the fourth argument at 1 the curve holds percent times grade, so nearly 100 percent of
  // 250 is expected; with 0 it holds plain percent.
  EXPECT_NEAR((*curve)[0].y, 250, 1);
  // A grade without a row gives a curve of zeros.
  curve = material.dcBiasCurve(CoreShape::Toroid, "QD", 100, 0, 125, material);
  EXPECT_EQ((*curve)[0].y, 0);
  EXPECT_EQ((*curve)[99].y, 0);
}

TEST_F(CurveGenerators, DcBiasIntoTheCallersBuffer) {
  CurvePoint points[kCurvePointCount];
  EXPECT_EQ(material.dcBiasCurveInto(points, CoreShape::ECore, "QB", 100, 1, 60, material), 1);
  const CurveBuffer* own = material.dcBiasCurve(CoreShape::ECore, "QB", 100, 1, 60, material);
  for (int i = 0; i < kCurvePointCount; ++i) {
    EXPECT_EQ(points[i].x, (*own)[i].x);
    EXPECT_EQ(points[i].y, (*own)[i].y);
  }
  EXPECT_EQ(material.dcBiasCurveInto(nullptr, CoreShape::ECore, "QB", 100, 1, 60, material), 0);
}

TEST_F(CurveGenerators, AcFluxSeriesEndsAtOneAndAHalfTimesTheLimit) {
  struct Case {
    const char* family;
    float last;
  } cases[] = {{"QA", 7500}, {"QB", 7500}, {"QC", 15000}, {"QD", 15000}, {"QE", 12000}};
  for (const Case& c : cases) {
    const CurveBuffer* curve = material.acPermCurve(CoreShape::Toroid, c.family, 60, 0, 100, material);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ((*curve)[0].x, 10) << c.family;
    // The limits behind these ends are 5000, 10000 and 8000 gauss, for example 1.5 * 8000 = 12000
    // for "QE"; the tolerance leaves room for rounding.
    EXPECT_NEAR((*curve)[99].x, c.last, 1) << c.family;
    EXPECT_NEAR((*curve)[0].y, 100, 0.25f) << c.family;  // 10 gauss: barely above the initial value
    EXPECT_EQ((*curve)[99].y, material.pctPermAC(CoreShape::Toroid, c.family, 60, (*curve)[99].x)->percent);
  }
  // Through the AC solution, point by point.
  const CurveBuffer* solved = material.acPermCurve(CoreShape::Toroid, "QD", 60, 1, 100, material);
  // The 1 in the call above selects the solved value in place of the direct lookup at the same
  // flux.
  EXPECT_EQ((*solved)[50].y,
            acPercentPermeability((*solved)[50].x, CoreShape::Toroid, "QD", 60, material)->percent);
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(CurveGenerators, FrequencyAndLossSeries) {
  const CurveBuffer* freq = material.freqCurve(CoreShape::Toroid, "QB", 60, 100, material);
  ASSERT_NE(freq, nullptr);
  EXPECT_EQ((*freq)[0].x, 1000);
  EXPECT_NEAR((*freq)[10].x, 1000 * std::pow(1.2154f, 10.0f), 0.01f);
  // The ratio 1.2154 to the power 99 is about 2.4e8, so the last point lies near 2.4e11 Hz.
  EXPECT_GT((*freq)[99].x, 1e9f);  // far beyond the 1 MHz axis end
  EXPECT_EQ((*freq)[30].y, material.effPermFreq(CoreShape::Toroid, "QB", 60, (*freq)[30].x));
  EXPECT_EQ((*material.freqCurveLegacy("QB", 100, material))[30].y, (*freq)[30].y);

  const CurveBuffer* loss = material.lossCurve(CoreShape::Toroid, "QA", 60, 1e5f, 100, material);
  ASSERT_NE(loss, nullptr);
  EXPECT_EQ((*loss)[0].x, 10);
  // Rounding to whole tens makes the first points repeat: 1.12421 plus 0.5 floors to 1, so index 1
  // stays at 10.
  EXPECT_EQ((*loss)[1].x, 10);
  EXPECT_EQ((*loss)[99].x, std::floor(std::pow(1.12421f, 99.0f) + 0.5f) * 10);
  EXPECT_EQ((*loss)[60].y, material.coreLossDensity(CoreShape::Toroid, "QA", 60, 1e5f, (*loss)[60].x));
  // This model has no loss by family alone.
  EXPECT_EQ((*material.lossCurveLegacy("QA", 1e5f, 100, material))[60].y, 0);
}

TEST_F(CurveGenerators, BuffersAreTheModelsAndCountsAreBounded) {
  const CurveBuffer* first = material.freqCurve(CoreShape::Toroid, "QA", 60, 100, material);
  const CurveBuffer* second = material.freqCurve(CoreShape::Toroid, "QA", 125, 100, material);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, material.lossCurve(CoreShape::Toroid, "QA", 60, 1e3f, 100, material));
  // More points than the buffer holds are cut; fewer leave the rest zero.
  const CurveBuffer* many = material.dcBiasCurve(CoreShape::Toroid, "QA", 100000, 0, 60, material);
  EXPECT_EQ((*many)[99].x, 1000);
  const CurveBuffer* few = material.freqCurve(CoreShape::Toroid, "QA", 60, 3, material);
  EXPECT_GT((*few)[2].y, 0);
  // The earlier calls filled this same buffer with 100 points, so a zero here shows that the
  // generator clears what a shorter curve leaves unused.
  EXPECT_EQ((*few)[3].x, 0);
  const CurveBuffer* none = material.lossCurve(CoreShape::Toroid, "QA", 60, 1e3f, -5, material);
  EXPECT_EQ((*none)[0].x, 0);
}

}  // namespace
}  // namespace velquor
