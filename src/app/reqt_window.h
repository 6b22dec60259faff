// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>

#include "forms/requirements_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velquor {

// The requirements screen "Toroid & E Core Design Requirements": binds its
// controls to the requirements form logic and shows what the logic says.
class TReqtForm final : public QWidget {
  Q_OBJECT
 public:
  explicit TReqtForm(RequirementsForm& logic, QWidget* parent = nullptr);

  // After the logic was opened: shows the window with the focus in Param0.
  void showForm();
  // Copies every caption, text, hint and visibility from the logic.
  void refresh();

  QLineEdit* param(int k) const { return params_.at(static_cast<std::size_t>(k)); }

  void Button_OKClick();
  void ButtonCancelClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int fieldOf(QObject* object) const;
  void moveFocus(int from, int to);

  RequirementsForm& logic_;
  QLabel* titleLabel_;
  std::array<QLabel*, kRequirementFieldCount> labels_{};
  std::array<QLabel*, kRequirementFieldCount> units_{};  // null for fields without a unit label
  std::array<QLineEdit*, kRequirementFieldCount> params_{};
  QComboBox* shapeBox_;
  QComboBox* windingBox_;
  QComboBox* catalogBox_;
  QLabel* rippleLabel_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* materialButton_;
  bool movingFocus_ = false;
  bool refreshing_ = false;
};

}  // namespace velquor
