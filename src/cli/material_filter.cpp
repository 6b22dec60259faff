// SPDX-License-Identifier: MIT
#include "cli/material_filter.h"

#include <algorithm>

#include "materials/material_set.h"
#include "util/shown_text.h"

namespace velquor {

// Narrows the selection of one shape in two passes: both lists are checked against what the set
// offers, then the family and grade slots are rewritten. Since the checks come first, a refused
// list leaves the selection untouched. Dropped entries are blanked in place, so slot numbers keep
// their meaning for callers.
bool applyMaterialFilter(MaterialSet& set, CoreShape shape, const std::vector<std::string>& families,
                         const std::vector<int>& grades, std::string& error) {
  auto listed = [](const auto& list, const auto& value) {
    return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
  };
  for (const std::string& family : families) {
    bool offered = false;
    for (int slot = 0; slot < kSelectFamilySlots; ++slot)
      offered = offered || family == set.family(shape, slot);
    if (!offered || family.empty()) {
      error = "no " + std::string(shape == CoreShape::ECore ? "E-core" : "toroid") + " family " +
              shownText(family);
      return false;
    }
  }
  for (int grade : grades) {
    // The grade may come from any family of the shape, even an unlisted one; a listed family
    // without it then keeps no grade.
    bool offered = false;
    for (int slot = 0; slot < kSelectFamilySlots; ++slot)
      for (int g = 0; g < kSelectGradeSlots; ++g)
        offered = offered || (grade > 0 && set.grade(shape, slot, g) == grade);
    if (!offered) {
      error = "no grade " + std::to_string(grade) + " in the selected shape's families";
      return false;
    }
  }
  for (int slot = 0; slot < kSelectFamilySlots; ++slot) {
    const std::string code = set.family(shape, slot);
    // An empty list matches everything, so slots without a family code need their own test.
    const bool keepFamily = !code.empty() && listed(families, code);
    set.setSelectedFamily(shape, slot, keepFamily ? code.c_str() : "");
    for (int g = 0; g < kSelectGradeSlots; ++g) {
      const int grade = set.grade(shape, slot, g);
      set.setSelectedGrade(shape, slot, g, keepFamily && grade > 0 && listed(grades, grade) ? grade : 0);
    }
  }
  return true;
}

}  // namespace velquor
