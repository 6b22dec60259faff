// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "app/entry_field_window.h"
#include "forms/requirements_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velquor {

// The requirements screen "Toroid & E Core Design Requirements": binds its
// controls to the requirements form logic and shows what the logic says.
// showForm (after the logic was opened) shows it with the focus in Param0.
class TReqtForm final : public EntryFieldWindow<RequirementsForm> {
  Q_OBJECT
 public:
  explicit TReqtForm(RequirementsForm& logic, QWidget* parent = nullptr);

  // Copies every caption, text, hint and visibility from the logic.
  void refresh() override;

  void Button_OKClick() override;
  void ButtonCancelClick();
  // What "SWEEP…" opens: the sweep of one of the screen's values.
  void setSweepHandler(std::function<void()> handler) { onSweep_ = std::move(handler); }
  // Told when OK accepted the entries and started the search.
  void setAcceptedHandler(std::function<void()> handler) { onAccepted_ = std::move(handler); }
  QPushButton* sweepButton() const { return sweepButton_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QLabel*, kRequirementFieldCount> labels_{};
  std::array<QLabel*, kRequirementFieldCount> units_{};  // null for fields without a unit label
  QComboBox* shapeBox_;
  QComboBox* windingBox_;
  QComboBox* catalogBox_;
  QLabel* rippleLabel_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QPushButton* materialButton_;
  QPushButton* sweepButton_;
  std::function<void()> onSweep_;
  std::function<void()> onAccepted_;
};

}  // namespace velquor
