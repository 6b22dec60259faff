// SPDX-License-Identifier: MIT
#include "catalog/bobbin.h"

#include <cmath>

#include "catalog/catalog_tables.h"

namespace velquor {

namespace {

// Bobbin dimensions come in steps of 0.005 inch: R rounds down, U rounds up
// unless the value lies within 0.0024 inch above a step.
float roundDown(float v) { return std::floor(v * 200.0f) * 0.005f; }
float roundUp(float v) { return std::floor(v * 200.0f + 0.51f) * 0.005f; }

}  // namespace

int bobbinClass(float width) {
  int cls = 0;
  for (int i = 1; i < kBobbinClasses; ++i) {
    if (width >= kBobbinAllowanceTable[i].minWidth) cls = i;
  }
  return cls;
}

void computeBobbin(BobbinRecord& bobbin, const CoreRecord& core, float stack) {
  const float C = core.eDepth;
  const float H2 = 2.0f * core.eWindowHeight;
  const float F = core.eLegWidth;
  const float E = core.eInsideWidth;
  const float* t = kBobbinAllowanceTable[bobbinClass(core.eWidth)].t;

  bobbin.flangeWidth = roundDown(0.98f * E - 2.0f * t[3]);
  bobbin.tubeWidth = roundUp(1.02f * F + 2.0f * t[2]);
  // Margin left beside the winding: a 1/18 share of the flange overhang in
  // steps of 0.0025 inch, at least 0.015 inch.
  float margin = 0.0025f * std::floor((bobbin.flangeWidth - bobbin.tubeWidth) / 18.0f * 400.0f + 0.51f);
  if (margin <= 0.015f) margin = 0.015f;
  bobbin.build = (bobbin.flangeWidth - bobbin.tubeWidth) * 0.5f - margin;
  bobbin.flangeDepth = roundUp(1.02f * C * stack + 2.0f * t[0]) + bobbin.flangeWidth - bobbin.tubeWidth;
  bobbin.tubeDepth = roundDown(1.02f * C * stack + 2.0f * t[2] + 0.00255f);
  bobbin.windingInnerWidth = bobbin.flangeWidth - 2.0f * bobbin.build;
  bobbin.windingInnerDepth = bobbin.flangeDepth - 2.0f * bobbin.build;
  bobbin.flangeThickness = roundUp(bobbin.build * 0.125f);
  if (bobbin.flangeThickness <= 0.02f) bobbin.flangeThickness = 0.02f;
  bobbin.bobbinLength = roundDown(0.98f * H2 - 2.0f * t[1]);
  bobbin.windingLength = bobbin.bobbinLength - 2.0f * bobbin.flangeThickness - 0.01f;
  bobbin.build = (bobbin.flangeWidth - bobbin.windingInnerWidth) * 0.5f;
  bobbin.windingInnerPerimeter = 2.0f * (bobbin.windingInnerWidth + bobbin.windingInnerDepth);
}

}  // namespace velquor
