// SPDX-License-Identifier: MIT
#include "app/reqt_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "app/field_keys.h"
#include "model/application.h"

namespace velquor {
namespace {

// Fields 0 to 8 have a unit label; the labels are named after the field
// labels Label0 .. Label10, so the unit labels are Label11 .. Label19.
constexpr int kUnitLabelBase = 11;
constexpr int kUnitLabelFields = 9;

void setHint(QWidget* widget, const std::string& hint) {
  const QString text = QString::fromStdString(hint);
  widget->setToolTip(text);
  widget->setStatusTip(text);
}

}  // namespace

TReqtForm::TReqtForm(RequirementsForm& logic, QWidget* parent) : EntryFieldWindow(logic, parent) {
  setObjectName("ReqtForm");
  setWindowTitle("Toroid & E Core Design Requirements");

  auto* outer = new QVBoxLayout(makePage());
  outer->setContentsMargins(16, 12, 16, 12);
  // The page follows its fields: hidden rows take no room.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  makeTitleLabel(Qt::red, "Click here to change the Application.");
  outer->addWidget(titleLabel_);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  for (int k = 0; k < kRequirementFieldCount; ++k) {
    auto* label = new QLabel(this);
    label->setObjectName(QString("Label%1").arg(k));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels_[static_cast<std::size_t>(k)] = label;

    QLineEdit* edit = makeField(k, QString("Param%1").arg(k));

    grid->addWidget(label, k, 0);
    grid->addWidget(edit, k, 1);
    if (k < kUnitLabelFields) {
      auto* unit = new QLabel(this);
      unit->setObjectName(QString("Label%1").arg(kUnitLabelBase + k));
      units_[static_cast<std::size_t>(k)] = unit;
      grid->addWidget(unit, k, 2);
    }
  }
  grid->setColumnStretch(2, 1);

  int row = kRequirementFieldCount;
  auto* shapeLabel = new QLabel("Core Shape:", this);
  shapeLabel->setObjectName("ShapeLabel");
  shapeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  shapeBox_ = new QComboBox(this);
  shapeBox_->setObjectName("ShapeBox");
  grid->addWidget(shapeLabel, row, 0);
  grid->addWidget(shapeBox_, row++, 1);

  auto* windingLabel = new QLabel("Winding Type:", this);
  windingLabel->setObjectName("WindingLabel");
  windingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  windingBox_ = new QComboBox(this);
  windingBox_->setObjectName("WindingBox");
  for (const char* name : kWindingNames) windingBox_->addItem(name);
  grid->addWidget(windingLabel, row, 0);
  grid->addWidget(windingBox_, row++, 1);

  // The catalog box is kept for the catalog identifier but never offered.
  catalogBox_ = new QComboBox(this);
  catalogBox_->setObjectName("CatalogBox");
  catalogBox_->addItems({"KANDRIX", "ZELKOR"});
  catalogBox_->setEnabled(false);
  catalogBox_->hide();
  grid->addWidget(catalogBox_, row++, 1);
  outer->addLayout(grid);

  rippleLabel_ = new QLabel(this);
  rippleLabel_->setObjectName("RippleLabel");
  rippleLabel_->setAlignment(Qt::AlignCenter);
  QFont rippleFont = rippleLabel_->font();
  rippleFont.setBold(true);
  rippleLabel_->setFont(rippleFont);
  outer->addWidget(rippleLabel_);

  auto* buttons = new QHBoxLayout;
  materialButton_ = new QPushButton("Core &Material", this);
  materialButton_->setObjectName("CoreMaterial");
  setHint(materialButton_, "Press to change the list of Core Materials");
  cancelButton_ = new QPushButton("&Cancel", this);
  cancelButton_->setObjectName("ButtonCancel");
  okButton_ = new QPushButton("&OK", this);
  okButton_->setObjectName("Button_OK");
  setHint(okButton_, "Press to begin the Design Process");
  sweepButton_ = new QPushButton("SWEEP…", this);
  sweepButton_->setObjectName("SweepBtn");
  setHint(sweepButton_, "Press to design for a range of one of these values and chart the results");
  buttons->addWidget(materialButton_);
  buttons->addWidget(sweepButton_);
  buttons->addStretch(1);
  buttons->addWidget(cancelButton_);
  buttons->addWidget(okButton_);
  outer->addLayout(buttons);
  scrollPage();

  for (int k = 0; k + 1 < kRequirementFieldCount; ++k) setTabOrder(param(k), param(k + 1));
  setTabOrder(param(kRequirementFieldCount - 1), shapeBox_);
  setTabOrder(shapeBox_, windingBox_);
  setTabOrder(windingBox_, materialButton_);
  setTabOrder(materialButton_, sweepButton_);
  setTabOrder(sweepButton_, cancelButton_);
  setTabOrder(cancelButton_, okButton_);

  connect(shapeBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (refreshing_ || index < 0) return;
    logic_.ShapeBoxChange(index);
    refresh();
  });
  connect(windingBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (refreshing_ || index < 0) return;
    logic_.WindingBoxChange(index);
    refresh();
  });
  connect(catalogBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (refreshing_ || index < 0) return;
    logic_.CatalogBoxChange(index);
    refresh();
  });
  connect(okButton_, &QPushButton::clicked, this, &TReqtForm::Button_OKClick);
  connect(cancelButton_, &QPushButton::clicked, this, &TReqtForm::ButtonCancelClick);
  connect(materialButton_, &QPushButton::clicked, this, [this] { logic_.chooseMaterials(); });
  connect(sweepButton_, &QPushButton::clicked, this, [this] {
    if (onSweep_) onSweep_();
  });

  refresh();
}

void TReqtForm::refresh() {
  refreshing_ = true;
  titleLabel_->setText(QString::fromStdString(logic_.titleCaption()));
  for (int k = 0; k < kRequirementFieldCount; ++k) {
    const RequirementField& f = logic_.field(k);
    QLabel* label = labels_[static_cast<std::size_t>(k)];
    QLineEdit* edit = param(k);
    label->setText(QString::fromStdString(f.label));
    setHint(label, f.hint);
    setHint(edit, f.hint);
    setTextIfChanged(edit, f.text);
    if (edit->isReadOnly() != f.computed) {
      // A computed value looks like a label's, not like an entry.
      edit->setReadOnly(f.computed);
      QPalette palette = edit->palette();
      palette.setColor(QPalette::Base,
                       f.computed ? palette.color(QPalette::Window) : QPalette().color(QPalette::Base));
      edit->setPalette(palette);
    }
    label->setVisible(f.visible);
    edit->setVisible(f.visible);
    if (QLabel* unit = units_[static_cast<std::size_t>(k)]) {
      unit->setText(QString::fromStdString(f.unit));
      unit->setVisible(f.visible);
    }
  }
  const int shapes = logic_.shapeEntryCount();
  if (shapeBox_->count() != shapes) {
    shapeBox_->clear();
    for (int i = 0; i < shapes; ++i) shapeBox_->addItem(kShapeNames[i]);
  }
  shapeBox_->setCurrentIndex(indexOf(logic_.shape()));
  windingBox_->setCurrentIndex(indexOf(logic_.windingType()));
  catalogBox_->setCurrentIndex(logic_.catalogId() % 2);
  rippleLabel_->setText(QString::fromStdString(logic_.rippleCaption()));
  rippleLabel_->setVisible(logic_.rippleVisible());
  refreshing_ = false;
}

bool TReqtForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    // A computed field takes no typing; only the keys that move on reach it.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool moves = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up ||
                       key == Qt::Key_Down || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    for (int k = 0; k < kRequirementFieldCount && !moves; ++k)
      if (watched == param(k) && logic_.field(k).computed) return true;
  }
  return EntryFieldWindow::eventFilter(watched, event);
}

void TReqtForm::Button_OKClick() {
  const bool started = logic_.accept();
  refresh();
  if (started && onAccepted_) onAccepted_();
  // The cursor goes to the entry the DATA ENTRY ERROR named, ready to be typed over.
  const int bad = logic_.problemField();
  if (!started && bad >= 0 && bad < kRequirementFieldCount) {
    QLineEdit* edit = param(bad);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

void TReqtForm::ButtonCancelClick() {
  logic_.cancel();
  refresh();
  if (logic_.closeRequested()) {
    logic_.clearCloseRequest();
    close();
  }
}

}  // namespace velquor
