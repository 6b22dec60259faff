// SPDX-License-Identifier: MIT
// Undo and redo of the accepted entries: a requirement accepted by OK on the
// requirements screen and the design parameters accepted on the parameters
// screen go back to what they were before (QUndoStack). Undoing a
// requirement puts its entries back on the screen, ready for OK; it does not
// run the search.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "design/design_params.h"
#include "forms/requirements_form.h"
#include "model/application.h"

class QUndoStack;

namespace velquor {

class EditHistory final : public QObject {
 public:
  using FieldTexts = std::array<std::string, kRequirementFieldCount>;

  // `showRequirement` brings the requirements screen up on `application`;
  // `paramsShown` is told after the parameters changed back or forth.
  EditHistory(RequirementsForm& requirements, DesignParams& params,
              std::function<void(Application application)> showRequirement, std::function<void()> paramsShown,
              QObject* parent);
  ~EditHistory() override;

  QUndoStack* stack() const { return stack_; }

  // OK accepted the screen's entries of its application.
  void requirementAccepted();
  // The parameters screen opened: what OK would change.
  void parametersShown();
  // The parameters screen's OK accepted its values.
  void parametersAccepted();

  // The entries of `application` on the screen now.
  FieldTexts fieldTexts() const;
  void setFieldTexts(Application application, const FieldTexts& texts);
  void setParams(const DesignParams& params);

 private:
  RequirementsForm& requirements_;
  DesignParams& params_;
  std::function<void(Application)> showRequirement_;
  std::function<void()> paramsShown_;
  QUndoStack* stack_;
  // The last accepted entries of each application, and the parameters in force when the screen opened.
  std::array<std::unique_ptr<FieldTexts>, kApplicationCount> accepted_{};
  std::unique_ptr<DesignParams> paramsBefore_;
};

}  // namespace velquor
