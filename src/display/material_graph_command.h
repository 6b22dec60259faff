// SPDX-License-Identifier: MIT
// The material-property command of the main window: one graph window per
// selected family, where each goes on the screen, how many curves it holds
// and the y range of the permeability graphs.
#pragma once

#include <array>
#include <string_view>

#include "display/graph_state.h"
#include "model/core_record.h"

namespace velquor {

class CoreMaterial;
class MaterialSet;
class MessageService;

inline constexpr int kMaterialGraphSlots = kFamilyCount;  // one window slot per family

// The menu captions of the six graph kinds (index kind - 1), as the
// menu and the pop-up menu write them.
extern const std::array<std::string_view, 6> kMaterialGraphMenuCaptions;
extern const std::array<std::string_view, 6> kMaterialGraphPopupCaptions;

// Curves of the window of family slot i: 9, 7, 6, 8, 7 for "QA" .. "QE".
int materialFamilyCurveCount(int slot);

// Where the window of family slot i goes on a screen of the given size:
// stepped down and right from the top-left, half the screen each way.
WindowPlacement materialGraphPlacement(int slot, int screenWidth, int screenHeight);

// The slots that get a new window: the families selected in the selection
// list of `mode` (0 toroids, 1 E-cores); with any other mode every slot.
std::array<bool, kMaterialGraphSlots> materialGraphSlotsToOpen(const MaterialSet& selection, int mode);

// Fills the window of family slot i for graph kind 1 to 6: its curve count,
// the curves of the selection of `mode` (none for a mode other than 0 or 1),
// and the y range of kinds 1 and 4.
void fillMaterialGraph(GraphState& window, CoreMaterial& model, MessageService& messages, int kind,
                       const MaterialSet& selection, int mode, int slot);

}  // namespace velquor
