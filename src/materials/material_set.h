// SPDX-License-Identifier: MIT
// The user's choice of material families and permeability grades, one for
// toroids and one for E-cores, together with the logic of the selection screen
// ("ZelkorMaterialSelector") that edits it. A window only binds its controls
// to `screen` and forwards clicks; every rule lives here.
#pragma once

#include <string>

#include "model/core_record.h"

namespace velquor {

class ZelkorMaterial;

inline constexpr int kSelectFamilySlots = kFamilyCount;  // one family slot per family
inline constexpr int kSelectGradeSlots = 9;              // grade slots per family (E-cores use 6)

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

class MaterialSet {
 public:
  // Offers the families and grades of `material` and selects all of them.
  explicit MaterialSet(const ZelkorMaterial& material);

  // ---- the selection (what the catalog and the graph command read) ----
  ShapeCode shape = kShapeToroid;                           // the selection the screen shows and edits
  char toroidFamilies[kSelectFamilySlots][8] = {};          // offered toroid family codes
  char eCoreFamilies[kSelectFamilySlots][8] = {};           // offered E-core family codes ("" = none)
  char selectedToroidFamilies[kSelectFamilySlots][4] = {};  // code of a selected family, or ""
  char selectedECoreFamilies[kSelectFamilySlots][4] = {};
  int toroidGrades[kSelectFamilySlots][kSelectGradeSlots] = {};          // offered grades, 0 = none
  int selectedToroidGrades[kSelectFamilySlots][kSelectGradeSlots] = {};  // 0 = slot not selected
  int eCoreGrades[kSelectFamilySlots][kSelectGradeSlots] = {};
  int selectedECoreGrades[kSelectFamilySlots][kSelectGradeSlots] = {};
  int familyCount = kSelectFamilySlots;
  int toroidGradeCount = kSelectGradeSlots;
  int eCoreGradeCount = 6;

  // The fields of one shape (0 toroids, anything else E-cores).
  const char* family(ShapeCode forShape, int slot) const;
  const char* selectedFamily(ShapeCode forShape, int slot) const;
  int grade(ShapeCode forShape, int slot, int gradeSlot) const;
  int selectedGrade(ShapeCode forShape, int slot, int gradeSlot) const;
  void setSelectedFamily(ShapeCode forShape, int slot, const char* code);
  void setSelectedGrade(ShapeCode forShape, int slot, int gradeSlot, int value);

  // ---- the selection screen ----
  MaterialSelectScreen screen;

  // The opener sets the shape, enables the screen and shows it (not modal).
  void open(ShapeCode forShape);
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
  void ok();
  // Closes and keeps the selection.
  void cancel();
};

}  // namespace velquor
