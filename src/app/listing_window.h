// SPDX-License-Identifier: MIT
// What the reference windows (Wire Tables, Catalog Listings) share: a table
// widget filled from a ListingTable, and the Print, Copy and Close buttons.
#pragma once

#include <QWidget>
#include <string>

#include "display/listing_table.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace velquor {

class MessageService;
class Printer;

class TListingWindow : public QWidget {
  Q_OBJECT
 public:
  TListingWindow(MessageService& messages, const QString& objectName, const QString& caption,
                 QWidget* parent = nullptr);

  // Prints on `printer` instead of the system's printer (tests).
  void setPrinter(Printer* printer) { printer_ = printer; }
  QTableWidget* table() const { return table_; }
  const ListingTable& listing() const { return listing_; }

  // Prints every row of the listing, over as many pages as it needs.
  void PrintBtnClick();
  // Shows the pages Print prints in a print preview, which can print them.
  void PreviewBtnClick();
  // Puts the listing on the clipboard as tab-separated text.
  void CopyBtnClick();

  void setVisible(bool visible) override;

 protected:
  // Shows `listing` in the table widget.
  void showListing(ListingTable listing);
  // Where a window puts its own controls, above the table.
  QHBoxLayout* controls() const { return controls_; }
  QLabel* status() const { return status_; }
  MessageService& messages_;

 private:
  bool printOn(Printer& printer) const;
  // The window's size for the screen it opens on.
  void fitToScreen();

  Printer* printer_ = nullptr;
  ListingTable listing_;
  QHBoxLayout* controls_;
  QLabel* status_;
  QTableWidget* table_;
  QScrollArea* scroll_;
  bool fitted_ = false;
};

}  // namespace velquor
