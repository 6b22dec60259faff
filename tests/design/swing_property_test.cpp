// SPDX-License-Identifier: MIT
// Over a grid of swinging-choke requirements, both applications and both
// shapes: every kept row keeps the design parameters' minimum permeability,
// meets L1 at I1 and its light-load rule at I2 (at most L2 for the
// controlled swing, at least L2 for the wide swing) within the rounding to
// the nearest whole turn, and ripples no more than its current allows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/material_filter.h"
#include "forms/workbench.h"
#include "support/design_cases.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"

namespace velquor {
namespace {

// The factor half a turn moves the inductance of N turns by at most.
double halfTurnAbove(double N) { return (N + 0.5) * (N + 0.5) / (N * N); }
double halfTurnBelow(double N) { return N * N / ((N - 0.5) * (N - 0.5)); }

TEST(SwingProperty, KeptRowsMeetBothPointsAndThePermeabilityFloor) {
  RecordingMessageService messages;
  Workbench bench(messages);
  int rows = 0;
  int refused = 0;
  for (const CoreShape shape : {CoreShape::Toroid, CoreShape::ECore}) {
    std::string error;
    ASSERT_TRUE(applyMaterialFilter(bench.materials, shape, {}, {}, error)) << error;
    for (const Application app : {Application::ControlledSwing, Application::WideSwing}) {
      const float minPct = bench.params.minPercentPerm(app);
      for (const double L1 : {10.0, 220.0, 3300.0}) {  // µH
        for (const double I1 : {2.0, 15.0}) {          // A
          for (const double swing : {1.5, 4.0}) {      // L2 / L1
            for (const double light : {0.1, 0.5}) {    // I2 / I1
              for (const double f : {25.0, 200.0}) {   // kHz
                const std::vector<std::string> texts = {cformat("%g", L1),
                                                        "0",
                                                        cformat("%g", I1),
                                                        cformat("%g", L1 * swing),
                                                        cformat("%g", I1 * light),
                                                        "24",
                                                        "5",
                                                        cformat("%g", f),
                                                        "25"};
                SCOPED_TRACE(cformat("%s shape %d: L1 %g uH, I1 %g A, L2 %g uH, I2 %g A, %g kHz",
                                     applicationCode(app), indexOf(shape), L1, I1, L1 * swing, I1 * light,
                                     f));
                messages.clear();
                if (!testing::typeRequirementTexts(bench, app, shape, texts)) {
                  ++refused;  // the ripple check: the only one these requirements can fail
                  ASSERT_EQ(messages.messages().size(), 1u);
                  EXPECT_NE(messages.messages()[0].text.find("discontinuous conduction"), std::string::npos)
                      << messages.messages()[0].text;
                  continue;
                }
                const double L1h = L1 * 1e-6;
                const double L2h = L1 * swing * 1e-6;
                for (int i = 0; i < bench.lastSearch.count; ++i) {
                  const DesignRow& row = bench.table.row(i);
                  SCOPED_TRACE(cformat("%s, %g turns", row.partNumber, static_cast<double>(row.turns)));
                  ++rows;
                  const double N = row.turns;
                  EXPECT_GE(row.percentPerm, minPct);
                  EXPECT_GE(row.inductance * halfTurnAbove(N), L1h);
                  if (app == Application::ControlledSwing) {
                    EXPECT_LE(row.inductanceAtMinimum, L2h * halfTurnBelow(N));
                  } else {
                    EXPECT_GE(row.inductanceAtMinimum * halfTurnAbove(N), L2h);
                  }
                  // The ripple at L1 is at most the current; a row's follows its own inductance.
                  EXPECT_LE(row.rippleCurrent * row.inductance, I1 * L1h * 1.0001);
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(rows, 1000);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace velquor
