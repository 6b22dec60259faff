// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "app/entry_field_window.h"
#include "forms/params_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velquor {

// The parameters screen "DESIGN_PARAMETERS", bound to the parameters form logic.
// showForm activates the logic, then shows the window with the focus in Param0.
class TParamsForm final : public EntryFieldWindow<ParamsForm> {
  Q_OBJECT
 public:
  explicit TParamsForm(ParamsForm& logic, QWidget* parent = nullptr);

  void refresh() override;

  // param(k) is field k of the logic: Param0 .. Param8, and Param1A as kParamsField1A.

  void Button_OKClick() override;
  void CancelClick();
  // Told when OK has accepted the parameters, so screens that show values
  // in their units or under their limits can follow them.
  void setAcceptedHandler(std::function<void()> handler) { accepted_ = std::move(handler); }

 protected:
  void beforeShow() override { logic_.activate(); }

 private:
  std::array<QLabel*, kParamsFieldCount> labels_{};
  std::array<QLabel*, kParamsFieldCount> units_{};
  QComboBox* unitsBox_;
  QComboBox* gaugeBox_;
  QCheckBox* copperTemperatureBox_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  std::function<void()> accepted_;
};

}  // namespace velquor
