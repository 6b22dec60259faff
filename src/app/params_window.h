// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>

#include "forms/params_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velquor {

// The parameters screen "DESIGN_PARAMETERS", bound to the parameters form logic.
class TParamsForm final : public QWidget {
  Q_OBJECT
 public:
  explicit TParamsForm(ParamsForm& logic, QWidget* parent = nullptr);

  // Activation, then the window shows with the focus in Param0.
  void showForm();
  void refresh();

  // Field k of the logic: Param0 .. Param8, and Param1A as kParamsField1A.
  QLineEdit* param(int k) const { return params_.at(static_cast<std::size_t>(k)); }

  void Button_OKClick();
  void CancelClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int fieldOf(QObject* object) const;
  void moveFocus(int from, int to);

  ParamsForm& logic_;
  QLabel* titleLabel_;
  std::array<QLabel*, kParamsFieldCount> labels_{};
  std::array<QLabel*, kParamsFieldCount> units_{};
  std::array<QLineEdit*, kParamsFieldCount> params_{};
  QComboBox* unitsBox_;
  QComboBox* gaugeBox_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  bool movingFocus_ = false;
  bool refreshing_ = false;
};

}  // namespace velquor
