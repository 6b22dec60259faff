// SPDX-License-Identifier: MIT
#include "app/wire_tables_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>

#include "design/design_params.h"
#include "display/wire_listing_view.h"
#include "model/wire_record.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

constexpr const char* kWireCaption = "WIRE TABLES";

// A whole text read as a number; nothing for an empty or malformed text.
std::optional<double> numberOf(const QString& text, bool& malformed) {
  malformed = false;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  bool ok = false;
  const double value = trimmed.toDouble(&ok);
  if (!ok || !std::isfinite(value)) {
    malformed = true;
    return std::nullopt;
  }
  return value;
}

}  // namespace

TWireTablesForm::TWireTablesForm(MessageService& messages, const DesignParams& params, QWidget* parent)
    : TListingWindow(messages, "WireTablesForm", "Wire Tables", parent), params_(params) {
  gauge_ = new QComboBox(this);
  gauge_->setObjectName("GaugeBox");
  for (const char* name : kGaugeStandardNames) gauge_->addItem(name);
  units_ = new QComboBox(this);
  units_->setObjectName("UnitsBox");
  units_->addItem("in, ft");
  units_->addItem("mm, m");
  length_ = new QLineEdit(this);
  length_->setObjectName("LengthEdit");
  length_->setToolTip("A length whose resistance the last column shows; empty for none");
  temperature_ = new QLineEdit("20", this);
  temperature_->setObjectName("TemperatureEdit");
  auto* show = new QPushButton("&Show", this);
  show->setObjectName("ShowBtn");
  controls()->addWidget(new QLabel("Gauge:", this));
  controls()->addWidget(gauge_);
  controls()->addWidget(new QLabel("Units:", this));
  controls()->addWidget(units_);
  controls()->addWidget(new QLabel("Length:", this));
  controls()->addWidget(length_);
  controls()->addWidget(new QLabel("Temperature, C:", this));
  controls()->addWidget(temperature_);
  controls()->addWidget(show);
  controls()->addStretch(1);
  connect(gauge_, &QComboBox::activated, this, [this] { refresh(); });
  connect(units_, &QComboBox::activated, this, [this] { refresh(); });
  connect(show, &QPushButton::clicked, this, &TWireTablesForm::refresh);
  connect(length_, &QLineEdit::returnPressed, this, &TWireTablesForm::refresh);
  connect(temperature_, &QLineEdit::returnPressed, this, &TWireTablesForm::refresh);
}

void TWireTablesForm::showWireTables() {
  gauge_->setCurrentIndex(params_.gaugeStd < kGaugeStandardCount ? params_.gaugeStd : kGaugeAwg);
  units_->setCurrentIndex(params_.units == kUnitsMetric ? 1 : 0);
  refresh();
  show();
  raise();
  activateWindow();
}

void TWireTablesForm::refresh() {
  bool badLength = false;
  bool badTemperature = false;
  const std::optional<double> length = numberOf(length_->text(), badLength);
  const std::optional<double> temperature = numberOf(temperature_->text(), badTemperature);
  if (badLength || badTemperature) {
    messages_.show(kWireCaption,
                   badLength ? "The length is not a number." : "The temperature is not a number.");
    return;
  }
  std::optional<WireLengthAtTemperature> extra;
  if (length) extra = WireLengthAtTemperature{*length, temperature.value_or(20.0)};
  ListingTable listing;
  std::string error;
  if (!wireListingTable(static_cast<std::uint8_t>(gauge_->currentIndex()), units_->currentIndex() == 1, extra,
                        listing, error)) {
    messages_.show(kWireCaption, error);
    return;
  }
  showListing(std::move(listing));
}

}  // namespace velquor
