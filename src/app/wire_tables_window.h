// SPDX-License-Identifier: MIT
// The Wire Tables window: the magnet-wire table of a gauge standard, and the
// resistance of a length at a temperature the user types.
#pragma once

#include "app/listing_window.h"

class QComboBox;
class QLineEdit;

namespace velquor {

struct DesignParams;

class TWireTablesForm final : public TListingWindow {
  Q_OBJECT
 public:
  TWireTablesForm(MessageService& messages, const DesignParams& params, QWidget* parent = nullptr);

  // Takes the gauge standard and units of the parameters, lists and shows.
  void showWireTables();
  // Lists the chosen standard, with the resistance column when a length is typed.
  // A length or temperature out of range is named in a message and the table stays.
  void refresh();

  QComboBox* gaugeBox() const { return gauge_; }
  QComboBox* unitsBox() const { return units_; }
  QLineEdit* lengthEdit() const { return length_; }
  QLineEdit* temperatureEdit() const { return temperature_; }

 private:
  const DesignParams& params_;
  QComboBox* gauge_;
  QComboBox* units_;
  QLineEdit* length_;
  QLineEdit* temperature_;
};

}  // namespace velquor
