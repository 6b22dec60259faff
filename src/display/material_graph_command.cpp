// SPDX-License-Identifier: MIT
#include "display/material_graph_command.h"

#include "display/material_plots.h"
#include "materials/material_set.h"

namespace velquor {

// Supplies the menu captions of the material graphs and decides, per family slot, whether a window
// opens, where it stands and what it shows. The slot number ties these steps together: it selects
// the family, the curve count, the offset on the screen and the height of the permeability axis.
// The mode picks the selection list, and filling hands the curves over to plotMaterialFamily.
const std::array<std::string_view, 6> kMaterialGraphMenuCaptions = {
    "Initial Perm vs DC Bias",
    "Percent Initial Perm vs DC Bias",
    "Percent Initial Perm vs AC Flux Density",
    "Effective Perm vs Frequency",
    "Core Loss @ 1 kHz",
    "Core Loss @ 100 kHz",
};

const std::array<std::string_view, 6> kMaterialGraphPopupCaptions = {
    "Initial Perm vs DC Bias",
    "Percent Initial Perm vs DC Bias",
    "Percent Initial Perm vs AC Flux Density",
    "Effective Perm vs Frequency",
    "Core LOSS @ 1kHZ",
    "Core LOSS @ 100 kHZ",
};

int materialFamilyCurveCount(int slot) {
  // The number of grades each family is made in (toroids).
  static constexpr int kCounts[kMaterialGraphSlots] = {9, 7, 6, 8, 7};
  return slot >= 0 && slot < kMaterialGraphSlots ? kCounts[slot] : 0;
}

// Each slot moves the window by 1/48 of the width and 1/24 of the height. On 1920 by 1080, slot 0
// stands at (160, 180) and slot 4 at (320, 360).
WindowPlacement materialGraphPlacement(int slot, int screenWidth, int screenHeight) {
  WindowPlacement placement;
  placement.left = screenWidth * (slot + 4) / 48;
  placement.top = (slot + 4) * screenHeight / 24;
  placement.height = screenHeight / 2;
  placement.width = screenWidth / 2;
  return placement;
}

std::array<bool, kMaterialGraphSlots> materialGraphSlotsToOpen(const MaterialSet& selection, int mode) {
  std::array<bool, kMaterialGraphSlots> open{};
  for (int i = 0; i < kMaterialGraphSlots; ++i) {
    const std::optional<CoreShape> shape = coreShapeFromIndex(mode);
    // An empty shape differs from both values, so it is caught here and never dereferenced below.
    if (shape != CoreShape::Toroid && shape != CoreShape::ECore) {
      open[static_cast<std::size_t>(i)] = true;
      continue;
    }
    const char* family = selection.selectedFamily(*shape, i);
    open[static_cast<std::size_t>(i)] = family != nullptr && family[0] != '\0';
  }
  return open;
}

void fillMaterialGraph(GraphState& window, CoreMaterial& model, MessageService& messages, int kind,
                       const MaterialSet& selection, int mode, int slot) {
  // Set before plotting, which limits and walks the curves by this count.
  window.curveCount = materialFamilyCurveCount(slot);
  const std::optional<CoreShape> shape = coreShapeFromIndex(mode);
  if (shape == CoreShape::Toroid || shape == CoreShape::ECore)
    plotMaterialFamily(window, model, messages, kind, *shape, selection, slot);
  // Also gives the range when nothing was plotted, for another mode or an empty family, where the
  // plot's own axis settings are not reached.
  if (kind == 1 || kind == 4) window.yMax = slot == 0 ? 300.0f : 160.0f;
}

}  // namespace velquor
