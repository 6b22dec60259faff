// SPDX-License-Identifier: MIT
// The AC permeability solution: where half Newton steps settle it keeps their
// answer to the bit; where they swing across the knee of the curve, the
// bracket settles it in a few passes on a B that meets the equation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "materials/coefficients/coefficient_tables.h"
#include "materials/core_material.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// Half Newton steps on B - Bac·p(B) = 0 from B = Bac, the step halving on an
// overshoot and shrinking from the 31st pass on, at most 500 passes: the
// solution as it was before the bracket.
struct Damped {
  PctPermPair pair;
  int passes = 0;
  bool settled = false;
};

Damped dampedSolution(const AcFluxFit& fit, int grade, float Bac) {
  Damped d;
  float B = Bac;
  float residual = 200;
  float step = 0.5f;
  while (std::fabs(residual) > 100.0f && d.passes <= 499) {
    ++d.passes;
    d.pair = acFluxPercent(fit, grade, B, d.pair);
    const float p = 0.01f * d.pair.percent;
    const float q = 0.01f * d.pair.slope;
    residual = B - Bac * p;
    const float deltaB = residual / (Bac * q - 1.0f);
    if (d.passes > 30) step = 0.97f * step;
    B = B + step * deltaB;
    if (Bac * p * deltaB < B * deltaB) step = 0.5f * step;
  }
  d.settled = !(std::fabs(residual) > 100.0f);
  return d;
}

// The residual of a bracketed solution, at the B its pair belongs to; none
// (NaN) for an answer of the half steps, whose state keeps the B of a further step.
float residualOfSolution(CoreMaterial& material, CoreShape shape, const char* family, int grade, float Bac) {
  const PctPermPair* solved = acPercentPermeability(Bac, shape, family, grade, material);
  if (solved == nullptr || !material.acSolveState().bracketed) return std::numeric_limits<float>::quiet_NaN();
  const PctPermPair pair = *solved;
  const float B = material.acSolveState().B;
  // The pair is the curve's own at that B.
  const PctPermPair* atB = material.pctPermAC(shape, family, grade, B);
  EXPECT_EQ(pair.percent, atB->percent) << family << ' ' << grade << ' ' << Bac;
  return B - Bac * 0.01f * pair.percent;
}

// Points where the half steps swing to and fro across the knee at Bm for 34
// to 74 passes, among them the analysis of QA-014250-8 with 10 turns at 5 A.
TEST(AcSolve, PointsPastTheKneeSettleInAFewPasses) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  struct Case {
    CoreShape shape;
    const char* family;
    int grade;
    float Bac;     // gauss at full permeability
    int swinging;  // passes the half steps take
  };
  const Case cases[] = {
      {CoreShape::Toroid, "QA", 250, 25420, 72},   {CoreShape::Toroid, "QA", 250, 36433.4f, 74},
      {CoreShape::Toroid, "QA", 60, 18302.1f, 54}, {CoreShape::Toroid, "QB", 90, 21305.9f, 52},
      {CoreShape::Toroid, "QC", 125, 39355, 50},   {CoreShape::Toroid, "QD", 60, 39219.3f, 42},
      {CoreShape::Toroid, "QE", 60, 31369, 42},    {CoreShape::ECore, "QD", 90, 41020.4f, 43},
  };
  for (const Case& c : cases) {
    AcFluxFit fit;
    ASSERT_TRUE(material.acFluxFit(c.shape, c.family, c.grade, fit));
    EXPECT_EQ(dampedSolution(fit, c.grade, c.Bac).passes, c.swinging) << c.family << ' ' << c.grade;
    const float residual = residualOfSolution(material, c.shape, c.family, c.grade, c.Bac);
    EXPECT_TRUE(material.acSolveState().bracketed) << c.family << ' ' << c.grade;
    EXPECT_LE(material.acSolveState().passes, 10) << c.family << ' ' << c.grade;
    // The root itself, well inside the tolerance.
    EXPECT_LE(std::fabs(residual), 1.0f) << c.family << ' ' << c.grade;
  }
  EXPECT_TRUE(messages.messages().empty());
}

// Over every table and flux levels from 1 gauss to 10 megagauss: the answer
// of the half steps, bit for bit, wherever they settle within 30 passes; a
// bracketed answer within the tolerance everywhere else.
TEST(AcSolve, KeepsTheHalfStepsWhereTheySettle) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  int kept = 0;
  int bracketed = 0;
  for (CoreShape shape : {CoreShape::Toroid, CoreShape::ECore}) {
    for (const AcFluxCoefficients& row :
         shape == CoreShape::Toroid ? acFluxToroidTable() : acFluxECoreTable()) {
      AcFluxFit fit;
      ASSERT_TRUE(material.acFluxFit(shape, row.family, row.permeability, fit));
      for (int level = 0; level <= 700; ++level) {
        const float Bac = std::pow(10.0f, level / 100.0f);
        const Damped before = dampedSolution(fit, row.permeability, Bac);
        const float residual = residualOfSolution(material, shape, row.family, row.permeability, Bac);
        const AcSolveState& state = material.acSolveState();
        const PctPermPair now = *acPercentPermeability(Bac, shape, row.family, row.permeability, material);
        if (before.settled && before.passes <= 30) {
          ++kept;
          EXPECT_EQ(std::memcmp(&now, &before.pair, sizeof now), 0)
              << row.family << row.permeability << ' ' << Bac;
          EXPECT_EQ(state.passes, before.passes) << row.family << row.permeability << ' ' << Bac;
        } else {
          ++bracketed;
          EXPECT_TRUE(state.bracketed) << row.family << row.permeability << ' ' << Bac;
          EXPECT_LE(state.passes, 10) << row.family << row.permeability << ' ' << Bac;
          EXPECT_LE(std::fabs(residual), 100.0f) << row.family << row.permeability << ' ' << Bac;
          // Both answers lie within the tolerance, 100 gauss of B = 10000/Bac
          // percent, of the one root.
          EXPECT_LE(std::fabs(now.percent - before.pair.percent), 2e4f / Bac) << row.family << ' ' << Bac;
        }
      }
    }
  }
  EXPECT_GT(bracketed, 100);
  EXPECT_GT(kept, 20 * bracketed);
  EXPECT_TRUE(messages.messages().empty());
}

// Far past saturation the floats around B are coarser than 100 gauss and the
// half steps ran out of passes; the bracket ends on the root to the rounding
// of B.
TEST(AcSolve, FarPastSaturationEndsOnTheRootToTheRoundingOfB) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  AcFluxFit fit;
  ASSERT_TRUE(material.acFluxFit(CoreShape::Toroid, "QD", 60, fit));
  for (float Bac : {1e11f, 4e11f, 3e12f}) {
    const Damped before = dampedSolution(fit, 60, Bac);
    EXPECT_EQ(before.passes, 500) << Bac;
    EXPECT_FALSE(before.settled) << Bac;
    const float residual = residualOfSolution(material, CoreShape::Toroid, "QD", 60, Bac);
    const float B = material.acSolveState().B;
    const float spacing = std::nextafter(B, std::numeric_limits<float>::infinity()) - B;
    EXPECT_LE(std::fabs(residual), 4 * spacing) << Bac;
    EXPECT_LE(material.acSolveState().passes, 50) << Bac;
  }
  EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
}  // namespace velquor
