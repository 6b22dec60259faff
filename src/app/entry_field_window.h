// SPDX-License-Identifier: MIT
// What the requirements and parameters windows share: a clickable title that
// steps the logic through its applications, a column of entry fields whose
// keys and focus go through the logic (field_keys.h), and showing the window
// with the focus in the first field. The fields lie on a page that scrolls
// where the screen is smaller than they need (a small screen at scale 2);
// elsewhere the window is the page's size. `Logic` is the screen's form logic; it
// offers TitleLabelClick, fieldExit, ParamKyDown, ParamKeyUp and setFieldText.
#pragma once

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>
#include <QString>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "app/field_keys.h"
#include "app/window_placer.h"

namespace velquor {

template <typename Logic>
class EntryFieldWindow : public QWidget {
 public:
  // Shows the window, enabled and in front, with the focus in Param0.
  void showForm() {
    beforeShow();
    refresh();
    fitToPage();
    setEnabled(true);
    show();
    // Shown, in its final style, the page may want more.
    fitToPage();
    raise();
    activateWindow();
    param(0)->setFocus(Qt::OtherFocusReason);
  }

  // Copies what the logic says into the window's controls.
  virtual void refresh() = 0;
  virtual void Button_OKClick() = 0;

  // Field k of the logic.
  QLineEdit* param(int k) const { return fields_.at(static_cast<std::size_t>(k)); }

 protected:
  EntryFieldWindow(Logic& logic, QWidget* parent) : QWidget(parent, Qt::Window), logic_(logic) {}

  // Runs before the window shows (the parameters screen activates its logic here).
  virtual void beforeShow() {}

  // The page the window's layout and controls go on.
  QWidget* makePage() {
    page_ = new QWidget(this);
    page_->setObjectName(objectName() + "Page");
    page_->installEventFilter(this);
    return page_;
  }
  // Once the page's layout is complete: the page into the window's scroll area.
  void scrollPage() {
    scroll_ = WindowPlacer::scrollingContent(this, page_);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroll_);
  }
  // The window's size for the page as its rows are now, within the screen.
  void fitToPage() {
    if (scroll_ == nullptr) return;
    page_->ensurePolished();
    page_->layout()->activate();
    WindowPlacer::fitToContent(this, scroll_);
  }

  // The title: large, bold, underlined, in `colour`; a click steps the application.
  QLabel* makeTitleLabel(const QColor& colour, const QString& hint) {
    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName("TitleLabel");
    titleLabel_->setAlignment(Qt::AlignCenter);
    QFont titleFont = titleLabel_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    titleLabel_->setFont(titleFont);
    QPalette palette = titleLabel_->palette();
    palette.setColor(QPalette::WindowText, colour);
    titleLabel_->setPalette(palette);
    titleLabel_->setCursor(Qt::PointingHandCursor);
    titleLabel_->setToolTip(hint);
    titleLabel_->setStatusTip(hint);
    titleLabel_->installEventFilter(this);
    return titleLabel_;
  }

  // Entry field k, named `name`: right-aligned, its text mirrored into the logic.
  QLineEdit* makeField(int k, const QString& name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaxLength(64);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("0000000.0000") + 16);
    edit->setProperty(kFieldProperty, k);
    edit->installEventFilter(this);
    QObject::connect(edit, &QLineEdit::textChanged, this,
                     [this, k](const QString& text) { logic_.setFieldText(k, text.toStdString()); });
    if (fields_.size() <= static_cast<std::size_t>(k)) fields_.resize(static_cast<std::size_t>(k) + 1);
    fields_[static_cast<std::size_t>(k)] = edit;
    return edit;
  }

  static void setTextIfChanged(QLineEdit* edit, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (edit->text() != value) edit->setText(value);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == page_) {
      // The page follows its rows (hidden rows take no room); the window follows the page.
      if (event->type() == QEvent::Resize && scroll_ != nullptr) WindowPlacer::fitToContent(this, scroll_);
      return QWidget::eventFilter(watched, event);
    }
    if (watched == titleLabel_) {
      if (event->type() == QEvent::MouseButtonPress) {
        logic_.stepApplication();
        refresh();
        return true;
      }
      return QWidget::eventFilter(watched, event);
    }
    const int k = fieldOf(watched);
    if (k < 0) return QWidget::eventFilter(watched, event);
    auto* edit = static_cast<QLineEdit*>(watched);
    const FieldEventActions actions{[this](int from, int to) { moveFocus(from, to); },
                                    [this] { Button_OKClick(); },
                                    [this](int field) {
                                      logic_.fieldExit(field);
                                      refresh();
                                    }};
    if (const std::optional<bool> handled = handleFieldEvent(logic_, k, *edit, *event, movingFocus_, actions))
      return *handled;
    return QWidget::eventFilter(watched, event);
  }

  Logic& logic_;
  QLabel* titleLabel_ = nullptr;
  QWidget* page_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  bool refreshing_ = false;  // set while refresh writes the boxes, so their signals are not user changes

 private:
  static constexpr const char* kFieldProperty = "velquorField";

  int fieldOf(QObject* object) const {
    const QVariant value = object->property(kFieldProperty);
    return value.isValid() ? value.toInt() : -1;
  }

  // Leaving a field by key runs its exit rule here, whether or not the
  // window has the keyboard focus to lose.
  void moveFocus(int from, int to) {
    if (to < 0) return;
    movingFocus_ = true;
    logic_.fieldExit(from);
    param(to)->setFocus(Qt::OtherFocusReason);
    movingFocus_ = false;
    refresh();
  }

  std::vector<QLineEdit*> fields_;
  bool movingFocus_ = false;
};

}  // namespace velquor
