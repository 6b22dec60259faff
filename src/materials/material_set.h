// SPDX-License-Identifier: MIT
// The user's choice of material families and permeability grades, one for
// toroids and one for E-cores, together with the logic of the selection screen
// ("ZelkorMaterialSelector") that edits it. A window only binds its controls
// to `screen` and forwards clicks; every rule lives here.
#pragma once

#include <string>

#include "model/material_selection.h"

namespace velquor {

class ZelkorMaterial;

// What one check box shows.
struct SelectCheckBox {
  std::string caption;
  bool visible = true;
  bool checked = false;
};

// One grade group box with its panel.
struct SelectGroupBox {
  std::string caption;
  bool visible = true;
  bool panelVisible = true;
};

// The controls of the selection screen, by family slot and grade slot.
struct MaterialSelectScreen {
  std::string heading;                                           // Label1
  SelectCheckBox families[kSelectFamilySlots];                   // CheckBox_01 .. CheckBox_05
  SelectGroupBox groups[kSelectFamilySlots];                     // GroupBox_1 .. GroupBox_5
  SelectCheckBox grades[kSelectFamilySlots][kSelectGradeSlots];  // CheckBox00 .. CheckBox48
  bool enabled = false;
  bool shown = false;
};

// The selection itself (what the catalog and the graph command read) is the
// MaterialSelection base.
class MaterialSet : public MaterialSelection {
 public:
  // Offers the families and grades of `material` and selects all of them.
  explicit MaterialSet(const ZelkorMaterial& material);

  // ---- the selection screen ----
  MaterialSelectScreen screen;

  // The opener sets the shape, enables the screen and shows it (not modal).
  void open(CoreShape forShape);
  // Every time the screen becomes active: captions, visibility and checks
  // from the stored selection of `shape`.
  void activate();
  void selectAll();
  void selectNone();
  // A click toggles the box; each family box then follows its grade boxes.
  void clickGrade(int slot, int gradeSlot);
  // A click on a family box toggles it and does nothing further.
  void clickFamily(int slot);
  // Stores the checks of the screen into the selection of `shape` and closes.
  // A screen with no grade ticked would leave no material to design with:
  // then nothing changes, the screen stays open, and false is returned.
  bool ok();
  // Whether the screen has at least one grade ticked.
  bool anyGradeTicked() const;
  // Closes and keeps the selection.
  void cancel();
};

}  // namespace velquor
