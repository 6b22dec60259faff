// SPDX-License-Identifier: MIT
#include "model/material_selection.h"

#include <cstring>

#include "util/fixed_text.h"

namespace velquor {

namespace {

template <std::size_t N>
void copyCode(char (&out)[N], const char* code) {
  copyBounded(out, code == nullptr ? "" : code);
}

bool validSlot(int slot) { return slot >= 0 && slot < kSelectFamilySlots; }
bool validGrade(int gradeSlot) { return gradeSlot >= 0 && gradeSlot < kSelectGradeSlots; }

}  // namespace

const char* MaterialSelection::family(CoreShape forShape, int slot) const {
  if (!validSlot(slot)) return "";
  return forShape == CoreShape::Toroid ? toroidFamilies[slot] : eCoreFamilies[slot];
}

const char* MaterialSelection::selectedFamily(CoreShape forShape, int slot) const {
  if (!validSlot(slot)) return "";
  return forShape == CoreShape::Toroid ? selectedToroidFamilies[slot] : selectedECoreFamilies[slot];
}

int MaterialSelection::grade(CoreShape forShape, int slot, int gradeSlot) const {
  if (!validSlot(slot) || !validGrade(gradeSlot)) return 0;
  return forShape == CoreShape::Toroid ? toroidGrades[slot][gradeSlot] : eCoreGrades[slot][gradeSlot];
}

int MaterialSelection::selectedGrade(CoreShape forShape, int slot, int gradeSlot) const {
  if (!validSlot(slot) || !validGrade(gradeSlot)) return 0;
  return forShape == CoreShape::Toroid ? selectedToroidGrades[slot][gradeSlot]
                                       : selectedECoreGrades[slot][gradeSlot];
}

void MaterialSelection::setSelectedFamily(CoreShape forShape, int slot, const char* code) {
  if (!validSlot(slot)) return;
  if (forShape == CoreShape::Toroid) {
    copyCode(selectedToroidFamilies[slot], code);
  } else {
    copyCode(selectedECoreFamilies[slot], code);
  }
}

void MaterialSelection::setSelectedGrade(CoreShape forShape, int slot, int gradeSlot, int value) {
  if (!validSlot(slot) || !validGrade(gradeSlot)) return;
  (forShape == CoreShape::Toroid ? selectedToroidGrades : selectedECoreGrades)[slot][gradeSlot] = value;
}

}  // namespace velquor
