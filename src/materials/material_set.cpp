// SPDX-License-Identifier: MIT
#include "materials/material_set.h"

#include <cstring>

#include "materials/zelkor_material.h"
#include "util/cformat.h"
#include "util/fixed_text.h"

namespace velquor {

namespace {

// Holds a per-shape choice of material families and grades, and the screen state that edits it.
// Construction copies the material's lists and selects everything; open picks the shape, then
// activate turns the stored choice into captions, visibility and ticks. Clicks change only the
// screen, until ok writes the ticks back for that shape or cancel drops them. The shape must
// therefore be set before activate or ok runs.
constexpr const char* kFamilyBoxCaptions[kSelectFamilySlots] = {"QA", "QB", "QC", "QD", "QE"};
constexpr const char* kGroupCaptions[kSelectFamilySlots] = {"QA Perms", "QB Perms", "QC Perms", "QD Perms",
                                                            "QE Perms"};

// N is deduced from the destination array, so the copy is bounded by its real size; a null code is
// stored as an empty one.
template <std::size_t N>
void copyCode(char (&out)[N], const char* code) {
  copyBounded(out, code == nullptr ? "" : code);
}

bool validSlot(int slot) { return slot >= 0 && slot < kSelectFamilySlots; }
bool validGrade(int gradeSlot) { return gradeSlot >= 0 && gradeSlot < kSelectGradeSlots; }

}  // namespace

MaterialSet::MaterialSet(const ZelkorMaterial& material) {
  toroidGradeCount = material.toroidGradeCount();
  eCoreGradeCount = material.ecoreGradeCount();
  // The counts bound the loops that write the grade arrays below, so they are capped at the slots
  // those arrays have.
  if (toroidGradeCount > kSelectGradeSlots) toroidGradeCount = kSelectGradeSlots;
  if (eCoreGradeCount > kSelectGradeSlots) eCoreGradeCount = kSelectGradeSlots;
  for (int i = 0; i < kSelectFamilySlots; ++i) {
    copyCode(toroidFamilies[i], material.toroidFamilyCode(i));
    copyCode(eCoreFamilies[i], material.ecoreFamilyCode(i));
    copyCode(selectedToroidFamilies[i], toroidFamilies[i]);
    copyCode(selectedECoreFamilies[i], eCoreFamilies[i]);
    for (int j = 0; j < toroidGradeCount; ++j) {
      toroidGrades[i][j] = selectedToroidGrades[i][j] = material.toroidPermeability(i, j);
    }
    for (int j = 0; j < eCoreGradeCount; ++j) {
      eCoreGrades[i][j] = selectedECoreGrades[i][j] = material.ecorePermeability(i, j);
    }
    screen.families[i].caption = kFamilyBoxCaptions[i];
  }
}

void MaterialSet::open(CoreShape forShape) {
  shape = forShape;
  screen.enabled = true;
  screen.shown = true;
}

void MaterialSet::activate() {
  screen.heading = shape == CoreShape::Toroid ? "ZELKOR POWDER TOROID CORE MATERIALS"
                                              : "ZELKOR POWDER E-CORE CORE MATERIALS";
  for (int i = 0; i < kSelectFamilySlots; ++i) {
    const char* code = family(shape, i);
    const char* selected = selectedFamily(shape, i);
    // An empty code hides the whole family: the E-core list has "" in slots 0, 2 and 4, which
    // leaves only QB and QD on screen.
    const bool offered = std::strlen(code) > 1;
    screen.families[i].visible = offered;
    screen.families[i].checked = std::strlen(code) >= 2 && std::strcmp(selected, code) == 0;
    screen.groups[i].visible = offered;
    screen.groups[i].panelVisible = offered;
    screen.groups[i].caption = kGroupCaptions[i];
    for (int j = 0; j < kSelectGradeSlots; ++j) {
      SelectCheckBox& box = screen.grades[i][j];
      const int offeredGrade = grade(shape, i, j);
      if (offeredGrade > 0) box.caption = cformat("%2d", offeredGrade);
      box.visible = offeredGrade > 0;
      // The family must match as well as the grade. A grade stored as 0 never equals an offered
      // one, so unticking 60 brings it back unticked.
      box.checked =
          offeredGrade >= 1 && std::strcmp(selected, code) == 0 && selectedGrade(shape, i, j) == offeredGrade;
    }
  }
}

// Hidden boxes are ticked too, which is why anyGradeTicked also tests visibility and the grade.
void MaterialSet::selectAll() {
  for (int i = 0; i < kSelectFamilySlots; ++i) {
    screen.families[i].checked = true;
    for (SelectCheckBox& box : screen.grades[i]) box.checked = true;
  }
}

void MaterialSet::selectNone() {
  for (int i = 0; i < kSelectFamilySlots; ++i) {
    screen.families[i].checked = false;
    for (SelectCheckBox& box : screen.grades[i]) box.checked = false;
  }
}

void MaterialSet::clickGrade(int slot, int gradeSlot) {
  if (!validSlot(slot) || !validGrade(gradeSlot)) return;
  screen.grades[slot][gradeSlot].checked = !screen.grades[slot][gradeSlot].checked;
  // Every family is recomputed, not just the clicked one, so this overwrites an earlier
  // clickFamily toggle in any slot.
  for (int i = 0; i < kSelectFamilySlots; ++i) {
    bool any = false;
    for (const SelectCheckBox& box : screen.grades[i]) any = any || box.checked;
    screen.families[i].checked = any;
  }
}

void MaterialSet::clickFamily(int slot) {
  if (!validSlot(slot)) return;
  screen.families[slot].checked = !screen.families[slot].checked;
}

bool MaterialSet::anyGradeTicked() const {
  for (int i = 0; i < kSelectFamilySlots; ++i) {
    for (int j = 0; j < kSelectGradeSlots; ++j) {
      if (screen.grades[i][j].visible && screen.grades[i][j].checked && grade(shape, i, j) > 0) return true;
    }
  }
  return false;
}

bool MaterialSet::ok() {
  // Tested before the first write, so a refusal leaves the stored selection whole.
  if (!anyGradeTicked()) return false;
  for (int i = 0; i < kSelectFamilySlots; ++i) {
    setSelectedFamily(shape, i, screen.families[i].checked ? family(shape, i) : "");
    for (int j = 0; j < kSelectGradeSlots; ++j) {
      setSelectedGrade(shape, i, j, screen.grades[i][j].checked ? grade(shape, i, j) : 0);
    }
  }
  screen.enabled = false;
  screen.shown = false;
  return true;
}

// The abandoned ticks stay in the screen state until the next activate rebuilds them from the
// selection.
void MaterialSet::cancel() {
  screen.enabled = false;
  screen.shown = false;
}

}  // namespace velquor
