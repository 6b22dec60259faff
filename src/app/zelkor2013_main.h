// SPDX-License-Identifier: MIT
#pragma once

#include "app/main_form.h"

namespace velquor {

// The program's main window: creates the session's single instances at
// start and each other window, once, when it is first used.
class TZelkor2013Main final : public TMainForm {
  Q_OBJECT
 public:
  explicit TZelkor2013Main(const AppServices& services, QWidget* parent = nullptr);
  ~TZelkor2013Main() override;

  void MaterialSelectionClick() override;
  void showMaterialGraphs(int kind) override;

 protected:
  void buildWindow(Window window) override;

 private:
  void createForms();
};

}  // namespace velquor
