// SPDX-License-Identifier: MIT
// The material selection and the logic of its screen.
#include "materials/material_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "catalog/zelkor_catalog.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

// Checks the stored material selection and the screen that edits it. Family i and grade j index
// the same slot in the offered lists, the selected lists and the screen boxes, with an empty code
// or a grade of 0 marking an unused slot. The open call picks the shape and shows the screen,
// activate fills the boxes from the stored selection, clicks change only the boxes, and ok copies
// them into the selected lists of that shape while cancel drops them. Each test builds its own
// fixture, whose members stand in order of dependence: messages, material, set.
struct SetFixture {
  RecordingMessageService messages;
  ZelkorMaterial material{messages};
  MaterialSet set{material};
};

TEST(MaterialSet, StartsWithEverythingSelected) {
  SetFixture f;
  const MaterialSet& s = f.set;
  EXPECT_EQ(s.shape, CoreShape::Toroid);
  const char* toroid[5] = {"QA", "QB", "QC", "QD", "QE"};
  // E-cores keep the toroid slots and leave gaps, so index 1 is "QB" and index 3 is "QD" for both
  // shapes.
  const char* ecore[5] = {"", "QB", "", "QD", ""};
  for (int i = 0; i < 5; ++i) {
    EXPECT_STREQ(s.toroidFamilies[i], toroid[i]);
    EXPECT_STREQ(s.selectedToroidFamilies[i], toroid[i]);
    EXPECT_STREQ(s.eCoreFamilies[i], ecore[i]);
    EXPECT_STREQ(s.selectedECoreFamilies[i], ecore[i]);
    for (int j = 0; j < 9; ++j) {
      EXPECT_EQ(s.selectedToroidGrades[i][j], s.toroidGrades[i][j]);
      EXPECT_EQ(s.selectedECoreGrades[i][j], s.eCoreGrades[i][j]);
    }
  }
  const int qa[9] = {14, 26, 60, 125, 147, 160, 173, 205, 250};
  for (int j = 0; j < 9; ++j) EXPECT_EQ(s.toroidGrades[0][j], qa[j]);
  const int qdECore[9] = {14, 26, 40, 60, 75, 90, 0, 0, 0};
  for (int j = 0; j < 9; ++j) EXPECT_EQ(s.eCoreGrades[3][j], qdECore[j]);
  EXPECT_EQ(s.eCoreGrades[0][0], 0);
  // These counts bound the slots and do not tell how many are in use: the "QC" toroid row fills
  // only six of nine, and E-cores offer two families of five.
  EXPECT_EQ(s.familyCount, 5);
  EXPECT_EQ(s.toroidGradeCount, 9);
  EXPECT_EQ(s.eCoreGradeCount, 6);
}

TEST(MaterialSet, ActivationForToroids) {
  SetFixture f;
  f.set.open(CoreShape::Toroid);
  EXPECT_TRUE(f.set.screen.enabled);
  EXPECT_TRUE(f.set.screen.shown);
  f.set.activate();
  const MaterialSelectScreen& screen = f.set.screen;
  EXPECT_EQ(screen.heading, "ZELKOR POWDER TOROID CORE MATERIALS");
  const char* familyCaptions[5] = {"QA", "QB", "QC", "QD", "QE"};
  const char* groupCaptions[5] = {"QA Perms", "QB Perms", "QC Perms", "QD Perms", "QE Perms"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(screen.families[i].caption, familyCaptions[i]);
    EXPECT_TRUE(screen.families[i].visible);
    EXPECT_TRUE(screen.families[i].checked);
    EXPECT_EQ(screen.groups[i].caption, groupCaptions[i]);
    EXPECT_TRUE(screen.groups[i].visible);
    EXPECT_TRUE(screen.groups[i].panelVisible);
  }
  // "QC" offers six grades: six visible boxes captioned "%2d", three hidden.
  const char* qc[6] = {"14", "26", "60", "125", "147", "160"};
  for (int j = 0; j < 9; ++j) {
    EXPECT_EQ(screen.grades[2][j].visible, j < 6) << j;
    EXPECT_EQ(screen.grades[2][j].checked, j < 6) << j;
    if (j < 6) {
      EXPECT_EQ(screen.grades[2][j].caption, qc[j]);
    }
  }
}

TEST(MaterialSet, ActivationForECoresShowsOnlyQBAndQD) {
  SetFixture f;
  f.set.open(CoreShape::ECore);
  f.set.activate();
  const MaterialSelectScreen& screen = f.set.screen;
  EXPECT_EQ(screen.heading, "ZELKOR POWDER E-CORE CORE MATERIALS");
  for (int i = 0; i < 5; ++i) {
    const bool offered = i == 1 || i == 3;
    EXPECT_EQ(screen.families[i].visible, offered) << i;
    EXPECT_EQ(screen.families[i].checked, offered) << i;
    EXPECT_EQ(screen.groups[i].visible, offered) << i;
    EXPECT_EQ(screen.groups[i].panelVisible, offered) << i;
    for (int j = 0; j < 9; ++j) EXPECT_EQ(screen.grades[i][j].visible, offered && j < 6) << i << j;
  }
  const char* grades[6] = {"14", "26", "40", "60", "75", "90"};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(screen.grades[1][j].caption, grades[j]);
}

TEST(MaterialSet, UncheckingEveryGradeUnchecksTheFamilyAndOkStoresNothingForIt) {
  SetFixture f;
  f.set.open(CoreShape::Toroid);
  f.set.activate();
  // The check stands before the click, so at j = 5 it shows that the last ticked grade still holds
  // the family; the sixth click then releases it.
  for (int j = 0; j < 6; ++j) {
    EXPECT_TRUE(f.set.screen.families[3].checked);
    f.set.clickGrade(3, j);  // "QD" 14 .. 90
  }
  EXPECT_FALSE(f.set.screen.families[3].checked);
  EXPECT_TRUE(f.set.screen.families[2].checked);
  f.set.clickGrade(3, 2);  // one grade back: the family follows
  EXPECT_TRUE(f.set.screen.families[3].checked);
  f.set.clickGrade(3, 2);
  // OK succeeds although "QD" has no grade left, since other families still have theirs; it
  // refuses only when no grade is ticked in any family.
  f.set.ok();
  EXPECT_FALSE(f.set.screen.shown);
  EXPECT_FALSE(f.set.screen.enabled);
  // The slot is blanked in place and not closed up, so "QC" stays at index 2 and later families
  // keep their index.
  EXPECT_STREQ(f.set.selectedToroidFamilies[3], "");
  for (int j = 0; j < 9; ++j) EXPECT_EQ(f.set.selectedToroidGrades[3][j], 0);
  EXPECT_STREQ(f.set.selectedToroidFamilies[2], "QC");
  // The E-core selection is independent.
  EXPECT_STREQ(f.set.selectedECoreFamilies[3], "QD");
  EXPECT_EQ(f.set.selectedECoreGrades[3][0], 14);
}

TEST(MaterialSet, OkWithNoGradeTickedKeepsTheSelectionAndTheScreen) {
  // A family box alone, or nothing at all, leaves no material to design
  // with: OK refuses and the stored selection stays as it was.
  SetFixture f;
  f.set.open(CoreShape::Toroid);
  f.set.activate();
  // The copy as std::string makes the later comparison one of text and keeps the old value should
  // the slot be rewritten.
  const std::string before = f.set.selectedToroidFamilies[0];
  const int gradeBefore = f.set.selectedToroidGrades[0][0];
  f.set.selectNone();
  EXPECT_FALSE(f.set.anyGradeTicked());
  EXPECT_FALSE(f.set.ok());
  f.set.clickFamily(1);  // "QB" box alone, no grade box
  EXPECT_FALSE(f.set.ok());
  EXPECT_TRUE(f.set.screen.shown);
  EXPECT_EQ(f.set.selectedToroidFamilies[0], before);
  EXPECT_EQ(f.set.selectedToroidGrades[0][0], gradeBefore);
  f.set.clickGrade(1, 0);
  EXPECT_TRUE(f.set.anyGradeTicked());
  EXPECT_TRUE(f.set.ok());
  EXPECT_STREQ(f.set.selectedToroidFamilies[0], "");
  EXPECT_STREQ(f.set.selectedToroidFamilies[1], "QB");
}

TEST(MaterialSet, SelectAllChecksHiddenBoxesToo) {
  SetFixture f;
  f.set.open(CoreShape::ECore);
  f.set.activate();
  f.set.selectNone();
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(f.set.screen.families[i].checked);
    for (int j = 0; j < 9; ++j) EXPECT_FALSE(f.set.screen.grades[i][j].checked);
  }
  f.set.selectAll();
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(f.set.screen.families[i].checked);
    for (int j = 0; j < 9; ++j) EXPECT_TRUE(f.set.screen.grades[i][j].checked);
  }
  // OK stores the offered codes and grades; slots without an offer stay empty.
  f.set.ok();
  // Row 0 was ticked by selectAll but has no E-core offer, so OK must take the codes from the
  // offered list and not go by the ticks alone.
  EXPECT_STREQ(f.set.selectedECoreFamilies[0], "");
  EXPECT_STREQ(f.set.selectedECoreFamilies[1], "QB");
  EXPECT_EQ(f.set.selectedECoreGrades[1][5], 90);
  EXPECT_EQ(f.set.selectedECoreGrades[1][6], 0);
}

TEST(MaterialSet, CancelKeepsTheSelectionAndTheNextActivationShowsIt) {
  SetFixture f;
  f.set.open(CoreShape::Toroid);
  f.set.activate();
  f.set.selectNone();
  // All boxes are clear at this point; cancel closes the screen without copying them, so the
  // stored lists still hold every toroid grade.
  f.set.cancel();
  EXPECT_FALSE(f.set.screen.shown);
  EXPECT_STREQ(f.set.selectedToroidFamilies[0], "QA");
  EXPECT_EQ(f.set.selectedToroidGrades[0][8], 250);
  f.set.open(CoreShape::Toroid);
  f.set.activate();
  EXPECT_TRUE(f.set.screen.families[0].checked);
  EXPECT_TRUE(f.set.screen.grades[0][8].checked);
}

TEST(MaterialSet, ActivationShowsAStoredPartialSelection) {
  SetFixture f;
  f.set.selectedToroidGrades[0][2] = 0;               // "QA" 60 off
  f.set.setSelectedFamily(CoreShape::Toroid, 4, "");  // "QE" off, its grades still stored
  // No open call comes first: the shape is still the initial toroid, and the boxes are filled from
  // the stored lists changed above.
  f.set.activate();
  EXPECT_FALSE(f.set.screen.grades[0][2].checked);
  EXPECT_TRUE(f.set.screen.grades[0][3].checked);
  EXPECT_FALSE(f.set.screen.families[4].checked);
  // The stored grades of "QE" are still there, yet a grade box is ticked only when the stored
  // family code also matches the offered one, and an empty code does not match "QE".
  for (int j = 0; j < 7; ++j) EXPECT_FALSE(f.set.screen.grades[4][j].checked) << j;  // code differs
}

}  // namespace
}  // namespace velquor
