// SPDX-License-Identifier: MIT
// The families and permeability grades on offer and the user's choice among
// them, one set for toroids and one for E-cores: a plain value that the
// material selection screen edits and the catalog reads to build its
// candidate lists.
#pragma once

#include "model/core_record.h"

namespace velquor {

inline constexpr int kSelectFamilySlots = kFamilyCount;  // one family slot per family
inline constexpr int kSelectGradeSlots = 9;              // grade slots per family (E-cores use 6)

struct MaterialSelection {
  CoreShape shape = CoreShape::Toroid;                      // the selection the screen shows and edits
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

  // The fields of one shape (0 toroids, anything else E-cores); a slot out
  // of range reads "" or 0 and is not written.
  const char* family(CoreShape forShape, int slot) const;
  const char* selectedFamily(CoreShape forShape, int slot) const;
  int grade(CoreShape forShape, int slot, int gradeSlot) const;
  int selectedGrade(CoreShape forShape, int slot, int gradeSlot) const;
  void setSelectedFamily(CoreShape forShape, int slot, const char* code);
  void setSelectedGrade(CoreShape forShape, int slot, int gradeSlot, int value);
};

}  // namespace velquor
