// SPDX-License-Identifier: MIT
#include "app/params_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <optional>

#include "app/field_keys.h"
#include "design/design_params.h"

namespace velquor {
namespace {

// Screen rows in component order: Param0, Param1, Param1A, Param2 .. Param8.
constexpr int kRows[kParamsFieldCount] = {0, 1, kParamsField1A, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

TParamsForm::TParamsForm(ParamsForm& logic, QWidget* parent) : EntryFieldWindow(logic, parent) {
  setObjectName("ParamsForm");
  setWindowTitle("DESIGN_PARAMETERS");

  auto* outer = new QVBoxLayout(makePage());
  outer->setContentsMargins(16, 12, 16, 12);
  // The page follows its fields: hidden rows take no room.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  makeTitleLabel(Qt::blue, ParamsForm::kTitleHint);
  outer->addWidget(titleLabel_);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  for (int row = 0; row < kParamsFieldCount; ++row) {
    const int k = kRows[row];
    const ParamsField& f = logic_.field(k);
    const QString suffix = k == kParamsField1A ? QString("1A") : QString::number(k);
    auto* label = new QLabel(QString::fromStdString(f.label), this);
    label->setObjectName("Label" + suffix);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* edit = makeField(k, QString::fromStdString(f.name));
    auto* unit = new QLabel(QString::fromStdString(f.unit), this);
    unit->setObjectName("Unit" + suffix);
    labels_[static_cast<std::size_t>(k)] = label;
    units_[static_cast<std::size_t>(k)] = unit;
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(unit, row, 2);
  }
  grid->setColumnStretch(2, 1);
  int row = kParamsFieldCount;
  auto* unitsLabel = new QLabel("UNITS OF MEASURE", this);
  unitsLabel->setObjectName("UnitsLabel");
  unitsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  unitsBox_ = new QComboBox(this);
  unitsBox_->setObjectName("UnitsBox");
  for (const UnitSystemSpec& entry : kUnitSystemTable) unitsBox_->addItem(entry.name);
  grid->addWidget(unitsLabel, row, 0);
  grid->addWidget(unitsBox_, row++, 1, 1, 2, Qt::AlignLeft);
  auto* gaugeLabel = new QLabel("WIRE GAUGE STANDARD", this);
  gaugeLabel->setObjectName("GaugeLabel");
  gaugeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  gaugeBox_ = new QComboBox(this);
  gaugeBox_->setObjectName("GaugeBox");
  for (const char* name : kGaugeStandardNames) gaugeBox_->addItem(name);
  grid->addWidget(gaugeLabel, row, 0);
  grid->addWidget(gaugeBox_, row++, 1, 1, 2, Qt::AlignLeft);
  copperTemperatureBox_ = new QCheckBox(ParamsForm::kCopperTemperatureCaption, this);
  copperTemperatureBox_->setObjectName("CopperTemperatureBox");
  copperTemperatureBox_->setToolTip(ParamsForm::kCopperTemperatureHint);
  grid->addWidget(copperTemperatureBox_, row++, 1, 1, 2, Qt::AlignLeft);
  outer->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  cancelButton_ = new QPushButton("CANCEL", this);
  cancelButton_->setObjectName("ButtonCancel");
  okButton_ = new QPushButton("OK", this);
  okButton_->setObjectName("Button_OK");
  buttons->addStretch(1);
  buttons->addWidget(cancelButton_);
  buttons->addWidget(okButton_);
  outer->addLayout(buttons);
  scrollPage();

  for (int r = 0; r + 1 < kParamsFieldCount; ++r) setTabOrder(param(kRows[r]), param(kRows[r + 1]));
  setTabOrder(param(8), unitsBox_);
  setTabOrder(unitsBox_, gaugeBox_);
  setTabOrder(gaugeBox_, copperTemperatureBox_);
  setTabOrder(copperTemperatureBox_, cancelButton_);
  setTabOrder(cancelButton_, okButton_);

  connect(unitsBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (refreshing_ || index < 0) return;
    logic_.UnitsBoxChange(index);
    refresh();  // the lead length follows the units
  });
  connect(gaugeBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (refreshing_ || index < 0) return;
    logic_.GaugeBoxChange(index);
    refresh();
  });
  connect(copperTemperatureBox_, &QCheckBox::toggled, this, [this](bool checked) {
    if (refreshing_) return;
    logic_.CopperTemperatureBoxChange(checked);
  });
  connect(okButton_, &QPushButton::clicked, this, &TParamsForm::Button_OKClick);
  connect(cancelButton_, &QPushButton::clicked, this, &TParamsForm::CancelClick);
  // Escape is CANCEL, wherever the focus is on the screen.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &TParamsForm::CancelClick);
}

void TParamsForm::refresh() {
  refreshing_ = true;
  titleLabel_->setText(QString::fromStdString(logic_.titleCaption()));
  for (int k = 0; k < kParamsFieldCount; ++k) {
    const ParamsField& f = logic_.field(k);
    setTextIfChanged(param(k), f.text);
    param(k)->setVisible(f.visible);
    labels_[static_cast<std::size_t>(k)]->setVisible(f.visible);
    units_[static_cast<std::size_t>(k)]->setVisible(f.visible);
    units_[static_cast<std::size_t>(k)]->setText(QString::fromStdString(f.unit));
  }
  unitsBox_->setCurrentIndex(logic_.unitsIndex());
  gaugeBox_->setCurrentIndex(logic_.gaugeIndex());
  copperTemperatureBox_->setChecked(logic_.copperTemperatureChecked());
  refreshing_ = false;
}

void TParamsForm::Button_OKClick() {
  logic_.accept();
  refresh();
  if (logic_.closeRequested()) {
    logic_.clearCloseRequest();
    setEnabled(false);
    hide();
    if (accepted_) accepted_();
  }
}

void TParamsForm::CancelClick() {
  logic_.cancel();
  refresh();
  if (logic_.closeRequested()) {
    logic_.clearCloseRequest();
    setEnabled(false);
    hide();
  }
}

}  // namespace velquor
