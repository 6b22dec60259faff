// SPDX-License-Identifier: MIT
#include "app/edit_history.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <utility>

namespace velquor {
namespace {

// The entries of one application before and after an accepted OK.
class RequirementChange final : public QUndoCommand {
 public:
  RequirementChange(EditHistory& history, Application application, EditHistory::FieldTexts before,
                    EditHistory::FieldTexts after)
      : QUndoCommand(QString("Requirement entries (%1)").arg(applicationCode(application))),
        history_(history),
        application_(application),
        before_(std::move(before)),
        after_(std::move(after)) {}
  void undo() override { history_.setFieldTexts(application_, before_); }
  void redo() override {
    // The first redo is the OK itself, whose entries are on the screen already.
    if (done_) history_.setFieldTexts(application_, after_);
    done_ = true;
  }

 private:
  EditHistory& history_;
  Application application_;
  EditHistory::FieldTexts before_;
  EditHistory::FieldTexts after_;
  bool done_ = false;
};

class ParamsChange final : public QUndoCommand {
 public:
  ParamsChange(EditHistory& history, DesignParams before, DesignParams after)
      : QUndoCommand("Design parameters"),
        history_(history),
        before_(std::move(before)),
        after_(std::move(after)) {}
  void undo() override { history_.setParams(before_); }
  void redo() override {
    if (done_) history_.setParams(after_);
    done_ = true;
  }

 private:
  EditHistory& history_;
  DesignParams before_;
  DesignParams after_;
  bool done_ = false;
};

}  // namespace

EditHistory::EditHistory(RequirementsForm& requirements, DesignParams& params,
                         std::function<void(Application application)> showRequirement,
                         std::function<void()> paramsShown, QObject* parent)
    : QObject(parent),
      requirements_(requirements),
      params_(params),
      showRequirement_(std::move(showRequirement)),
      paramsShown_(std::move(paramsShown)),
      stack_(new QUndoStack(this)) {}

EditHistory::~EditHistory() = default;

EditHistory::FieldTexts EditHistory::fieldTexts() const {
  FieldTexts texts;
  for (int k = 0; k < kRequirementFieldCount; ++k)
    texts[static_cast<std::size_t>(k)] = requirements_.field(k).text;
  return texts;
}

void EditHistory::setFieldTexts(Application application, const FieldTexts& texts) {
  if (requirements_.application() != application && showRequirement_) showRequirement_(application);
  for (int k = 0; k < kRequirementFieldCount; ++k)
    requirements_.setFieldText(k, texts[static_cast<std::size_t>(k)]);
  if (showRequirement_) showRequirement_(application);
}

void EditHistory::setParams(const DesignParams& params) {
  params_ = params;
  paramsBefore_ = std::make_unique<DesignParams>(params);
  if (paramsShown_) paramsShown_();
}

void EditHistory::requirementAccepted() {
  const Application application = requirements_.application();
  const std::size_t slot = static_cast<std::size_t>(indexOf(application)) % accepted_.size();
  FieldTexts after = fieldTexts();
  // The first OK of an application has no accepted entries to go back to.
  std::unique_ptr<FieldTexts> before = std::move(accepted_[slot]);
  accepted_[slot] = std::make_unique<FieldTexts>(after);
  if (!before || *before == after) return;
  stack_->push(new RequirementChange(*this, application, std::move(*before), std::move(after)));
}

void EditHistory::parametersShown() { paramsBefore_ = std::make_unique<DesignParams>(params_); }

void EditHistory::parametersAccepted() {
  if (!paramsBefore_) return;
  stack_->push(new ParamsChange(*this, *paramsBefore_, params_));
  paramsBefore_ = std::make_unique<DesignParams>(params_);
}

}  // namespace velquor
