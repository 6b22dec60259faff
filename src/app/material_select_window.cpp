// SPDX-License-Identifier: MIT
#include "app/material_select_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/window_placer.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

constexpr const char* kFamilyCaptions[kSelectFamilySlots] = {"QA", "QB", "QC", "QD", "QE"};

}  // namespace

TZelkorMaterialSelect::TZelkorMaterialSelect(MaterialSet& materials, MessageService* messages,
                                             QWidget* parent)
    : QWidget(parent, Qt::Window), materials_(materials), messages_(messages) {
  setObjectName("ZelkorMaterialSelect");
  setWindowTitle("ZelkorMaterialSelector");
  // The panels live in a page that scrolls when the screen is smaller than they are.
  page_ = new QWidget;
  page_->setObjectName("SelectionPage");
  auto* outer = new QVBoxLayout(page_);
  outer->setContentsMargins(12, 12, 12, 12);
  // The window follows the families the shape offers.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  auto* top = new QFrame(this);
  top->setObjectName("Panel1");
  top->setFrameShape(QFrame::StyledPanel);
  auto* topLayout = new QVBoxLayout(top);
  heading_ = new QLabel(top);
  heading_->setObjectName("Label1");
  heading_->setAlignment(Qt::AlignCenter);
  QFont headingFont = heading_->font();
  headingFont.setBold(true);
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
  heading_->setFont(headingFont);
  topLayout->addWidget(heading_);
  auto* familyRow = new QHBoxLayout;
  for (int i = 0; i < kSelectFamilySlots; ++i) {
    auto* box = new QCheckBox(kFamilyCaptions[i], top);
    box->setObjectName(QString("CheckBox_0%1").arg(i + 1));
    connect(box, &QCheckBox::clicked, this, [this, i] {
      materials_.clickFamily(i);
      refresh();
    });
    families_[i] = box;
    familyRow->addWidget(box);
  }
  topLayout->addLayout(familyRow);
  outer->addWidget(top);

  auto* bar = new QLabel("SELECT PERMEABILITIES FOR EACH MATERIAL", this);
  bar->setObjectName("Bar");
  bar->setAlignment(Qt::AlignCenter);
  bar->setAutoFillBackground(true);
  QPalette barPalette = bar->palette();
  barPalette.setColor(QPalette::Window, QColor(0, 0, 128));
  barPalette.setColor(QPalette::WindowText, Qt::white);
  bar->setPalette(barPalette);
  bar->setMargin(4);
  outer->addWidget(bar);

  auto* groupsRow = new QHBoxLayout;
  for (int i = 0; i < kSelectFamilySlots; ++i) {
    auto* group = new QGroupBox(this);
    group->setObjectName(QString("GroupBox_%1").arg(i + 1));
    auto* groupLayout = new QVBoxLayout(group);
    auto* panel = new QFrame(group);
    panel->setObjectName(QString("GradePanel%1").arg(i + 1));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    for (int j = 0; j < kSelectGradeSlots; ++j) {
      auto* box = new QCheckBox(panel);
      box->setObjectName(QString("CheckBox%1%2").arg(i).arg(j));
      connect(box, &QCheckBox::clicked, this, [this, i, j] {
        materials_.clickGrade(i, j);
        refresh();
      });
      grades_[i][j] = box;
      panelLayout->addWidget(box);
    }
    panelLayout->addStretch(1);
    groupLayout->addWidget(panel);
    groups_[i] = group;
    panels_[i] = panel;
    groupsRow->addWidget(group);
  }
  outer->addLayout(groupsRow);

  auto* buttons = new QHBoxLayout;
  auto* all = new QPushButton("Select ALL", this);
  all->setObjectName("SelectAll");
  auto* none = new QPushButton("Select NONE", this);
  none->setObjectName("SelectNone");
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Cancel");
  buttons->addWidget(all);
  buttons->addWidget(none);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  scroll_ = WindowPlacer::scrollingContent(this, page_);
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(scroll_);

  connect(all, &QPushButton::clicked, this, [this] {
    materials_.selectAll();
    refresh();
  });
  connect(none, &QPushButton::clicked, this, [this] {
    materials_.selectNone();
    refresh();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    if (!materials_.ok()) {
      if (messages_ != nullptr) messages_->show(kNoMaterialCaption, kNoMaterialText);
      return;
    }
    closeForm();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    materials_.cancel();
    closeForm();
  });
}

void TZelkorMaterialSelect::refresh() {
  const MaterialSelectScreen& screen = materials_.screen;
  heading_->setText(QString::fromStdString(screen.heading));
  for (int i = 0; i < kSelectFamilySlots; ++i) {
    families_[i]->setVisible(screen.families[i].visible);
    families_[i]->setChecked(screen.families[i].checked);
    groups_[i]->setTitle(QString::fromStdString(screen.groups[i].caption));
    groups_[i]->setVisible(screen.groups[i].visible);
    panels_[i]->setVisible(screen.groups[i].panelVisible);
    for (int j = 0; j < kSelectGradeSlots; ++j) {
      const SelectCheckBox& box = screen.grades[i][j];
      grades_[i][j]->setText(QString::fromStdString(box.caption));
      grades_[i][j]->setVisible(box.visible);
      grades_[i][j]->setChecked(box.checked);
    }
  }
  setEnabled(screen.enabled);
}

void TZelkorMaterialSelect::showForm() {
  // Activation shows the stored selection, so changes abandoned with Cancel
  // do not come back.
  materials_.activate();
  refresh();
  // The panels of the families just shown or hidden count in the page's
  // size, in the style they are shown in.
  page_->ensurePolished();
  page_->layout()->invalidate();
  page_->layout()->activate();
  WindowPlacer::fitToContent(this, scroll_);
  show();
  // Once shown, in its final fonts, the page may want more.
  page_->layout()->activate();
  WindowPlacer::fitToContent(this, scroll_);
  raise();
  activateWindow();
}

void TZelkorMaterialSelect::closeForm() {
  refresh();
  close();
}

}  // namespace velquor
