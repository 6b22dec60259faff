// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "materials/material_set.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QScrollArea;

namespace velquor {

class MessageService;

// The message of an OK with no grade ticked.
inline constexpr const char* kNoMaterialCaption = "MATERIAL SELECTION";
inline constexpr const char* kNoMaterialText = "At least one material must be selected for a design.";

// The material selection screen "ZelkorMaterialSelector", modeless, bound to
// the selection logic of the MaterialSet.
class TZelkorMaterialSelect final : public QWidget {
  Q_OBJECT
 public:
  // `messages` tells the user why OK did not close the screen; it may be null.
  explicit TZelkorMaterialSelect(MaterialSet& materials, MessageService* messages = nullptr,
                                 QWidget* parent = nullptr);

  // After the opener set the shape: activation, then the window shows.
  void showForm();
  void refresh();

  QCheckBox* familyBox(int slot) const { return families_[slot]; }
  QCheckBox* gradeBox(int slot, int gradeSlot) const { return grades_[slot][gradeSlot]; }

 private:
  QWidget* page_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  void closeForm();

  MaterialSet& materials_;
  MessageService* messages_;
  QLabel* heading_;
  QCheckBox* families_[kSelectFamilySlots] = {};
  QGroupBox* groups_[kSelectFamilySlots] = {};
  QFrame* panels_[kSelectFamilySlots] = {};
  QCheckBox* grades_[kSelectFamilySlots][kSelectGradeSlots] = {};
};

}  // namespace velquor
