// SPDX-License-Identifier: MIT
#include "display/material_graph_command.h"

#include <gtest/gtest.h>

#include <memory>

#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// Checks how the five material graph windows are chosen, placed and filled. Placement and curve
// count follow from the slot alone, whereas the slots to open also depend on the families selected
// for the mode. fillMaterialGraph then sets the curve count, the axes and the curves of one
// window.
TEST(MaterialGraphCommand, PlacementAndCurveCountOfEachSlot) {
  struct Case {
    int slot;
    WindowPlacement placement;  // on 1920 x 1080
    int curves;
  };
  // left = W (i + 4) / 48, top = (i + 4) H / 24, half the screen each way.
  const Case cases[] = {
      {0, {160, 180, 960, 540}, 9}, {1, {200, 225, 960, 540}, 7}, {2, {240, 270, 960, 540}, 6},
      {3, {280, 315, 960, 540}, 8}, {4, {320, 360, 960, 540}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(materialGraphPlacement(c.slot, 1920, 1080), c.placement);
    EXPECT_EQ(materialFamilyCurveCount(c.slot), c.curves);
  }
  // Slots run from 0 to 4; the first one past the end has no curves.
  EXPECT_EQ(materialFamilyCurveCount(5), 0);
}

// The members are declared in the order of their construction: the material needs the messages,
// and the selection needs the material.
class MaterialGraphCommandFill : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
  MaterialSet selection{material};
};

TEST_F(MaterialGraphCommandFill, SlotsFollowTheSelectionOfTheMode) {
  selection.setSelectedFamily(CoreShape::Toroid, 1, "");
  selection.setSelectedFamily(CoreShape::ECore, 0, "");
  const std::array<bool, 5> toroids = materialGraphSlotsToOpen(selection, indexOf(CoreShape::Toroid));
  // Selections are kept per core shape: emptying E-core family 0 leaves toroid slot 0 open, and
  // only the emptied toroid family 1 is missing.
  EXPECT_EQ(toroids, (std::array<bool, 5>{true, false, true, true, true}));
  const std::array<bool, 5> ecores = materialGraphSlotsToOpen(selection, indexOf(CoreShape::ECore));
  EXPECT_FALSE(ecores[0]);
  // Mode 2 opens all five slots although both shapes have an emptied family.
  EXPECT_EQ(materialGraphSlotsToOpen(selection, 2), (std::array<bool, 5>{true, true, true, true, true}));
  for (int i = 0; i < 5; ++i) selection.setSelectedFamily(CoreShape::Toroid, i, "");
  EXPECT_EQ(materialGraphSlotsToOpen(selection, indexOf(CoreShape::Toroid)), (std::array<bool, 5>{}));
}

TEST_F(MaterialGraphCommandFill, PermeabilityKindsGetTheirYRange) {
  struct Case {
    int kind;
    int slot;
    float yMax;
  };
  // Kinds 1 and 4 take their range from the family, 300 for slot 0 and 160 for the other slots
  // tried here.
  const Case cases[] = {{1, 0, 300}, {1, 1, 160}, {4, 0, 300}, {4, 4, 160}, {2, 0, 100}, {3, 2, 110}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.slot);
    auto window = std::make_unique<GraphState>();
    fillMaterialGraph(*window, material, messages, c.kind, selection, indexOf(CoreShape::Toroid), c.slot);
    EXPECT_EQ(window->curveCount, materialFamilyCurveCount(c.slot));
    EXPECT_EQ(window->yMax, c.yMax);
    EXPECT_TRUE(curveInUse(*window, 0));
  }
  // Another mode opens the window but generates no curves.
  auto window = std::make_unique<GraphState>();
  fillMaterialGraph(*window, material, messages, 2, selection, 2, 0);
  EXPECT_FALSE(curveInUse(*window, 0));
}

TEST(MaterialGraphCommand, MenuCaptions) {
  EXPECT_EQ(kMaterialGraphMenuCaptions[4], "Core Loss @ 1 kHz");
  EXPECT_EQ(kMaterialGraphPopupCaptions[4], "Core LOSS @ 1kHZ");
  EXPECT_EQ(kMaterialGraphPopupCaptions[5], "Core LOSS @ 100 kHZ");
}

}  // namespace
}  // namespace velquor
