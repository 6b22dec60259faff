// SPDX-License-Identifier: MIT
// An E-core and a toroid of the same family and grade are the same powder:
// their DC bias curves fall to half the permeability at nearly the same
// field. The "QD" grade-14 E-core row stands as it was given, with a floor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// The field, oersted, at which the percent permeability falls to 50 %
// (bisection on a falling curve between 1 and 100000 Oe).
double halfPermeabilityField(ZelkorMaterial& material, CoreShape shape, const char* family, int grade) {
  double low = 1;
  double high = 100000;
  for (int pass = 0; pass < 100; ++pass) {
    const double mid = std::sqrt(low * high);
    float slope = 0;
    if (material.pctPermDC(shape, family, grade, slope, static_cast<float>(mid)) > 50.0f)
      low = mid;
    else
      high = mid;
  }
  return low;
}

TEST(DcBiasShapes, ECoreCurvesFollowTheirToroidMaterial) {
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
  struct Case {
    const char* family;
    int grade;
  };
  const Case cases[] = {{"QD", 26}, {"QD", 40}, {"QD", 60}, {"QD", 75}, {"QD", 90}, {"QB", 14},
                        {"QB", 26}, {"QB", 40}, {"QB", 60}, {"QB", 75}, {"QB", 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.grade));
    const double toroid = halfPermeabilityField(material, CoreShape::Toroid, c.family, c.grade);
    const double ecore = halfPermeabilityField(material, CoreShape::ECore, c.family, c.grade);
    EXPECT_NEAR(ecore / toroid, 1.0, 0.15) << toroid << " Oe as a toroid, " << ecore << " Oe as an E-core";
    // And no floor: the E-core falls as far as its toroid at ten times that field.
    float slope = 0;
    const float H = static_cast<float>(10 * toroid);
    EXPECT_NEAR(material.pctPermDC(CoreShape::ECore, c.family, c.grade, slope, H),
                material.pctPermDC(CoreShape::Toroid, c.family, c.grade, slope, H), 3.0f);
  }
}

TEST(DcBiasShapes, TheGivenQdGrade14ECoreRowKeepsItsFloor) {
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
  float slope = 0;
  EXPECT_NEAR(material.pctPermDC(CoreShape::ECore, "QD", 14, slope, 1e5f), 41.7f, 0.5f);
}

TEST(DcBiasShapes, TheQdGrade26ECoreFollowsItsToroidAtHighBias) {
  // At 684.6 Oe the toroid keeps 21.6 %; the E-core rows once kept 65.7 % there.
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
  float slope = 0;
  const float toroid = material.pctPermDC(CoreShape::Toroid, "QD", 26, slope, 684.6f);
  EXPECT_NEAR(toroid, 21.6f, 0.1f);
  EXPECT_NEAR(material.pctPermDC(CoreShape::ECore, "QD", 26, slope, 684.6f), toroid, 0.5f);
}

}  // namespace
}  // namespace velquor
