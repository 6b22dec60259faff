// SPDX-License-Identifier: MIT
// Wire selection with a turn count no winding can have: a degenerate
// requirement reached selectWire with 4.47e21 turns, no strand and no
// current, and the whole-turn count overflowed an int.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "design/select_wire.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

TEST(SelectWireRegression, AbsurdOrInfiniteTurnsFindNoWire) {
  RecordingMessageService messages;
  Workbench bench(messages);
  CoreRecord core;
  ASSERT_GE(bench.catalog.lookUpCore(core, "QE-096125-8"), 1);
  const WireSelectionContext context{bench.params, messages};
  const float counts[] = {4.47e21f, 1e7f, std::numeric_limits<float>::infinity()};
  for (const float turns : counts) {
    for (const int strands : {0, 1}) {
      SCOPED_TRACE(std::to_string(turns) + " turns, " + std::to_string(strands) + " strands");
      DesignRow row;
      row.wire.gage_std = kGaugeAwg;
      row.turns = turns;
      row.strands = strands;
      row.stackedCores = 1;
      const BobbinRecord bobbin;
      EXPECT_EQ(
          selectWire(row, WireJob{Application::DcBiased, core, bobbin, Winding::FullWindow, 0.0f, 25, 0},
                     context),
          kWireNoFillArea);
      EXPECT_EQ(selectWireAlternative(
                    row, WireJob{Application::DcBiased, core, bobbin, Winding::AlternativeLayerMultiple}, 1,
                    0, context),
                kWireNoFillArea);
    }
  }
  EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
}  // namespace velquor
