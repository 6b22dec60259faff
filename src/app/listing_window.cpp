// SPDX-License-Identifier: MIT
#include "app/listing_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/qt_printer.h"
#include "app/window_placer.h"
#include "toolkit/message_service.h"

namespace velquor {

TListingWindow::TListingWindow(MessageService& messages, const QString& objectName, const QString& caption,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), messages_(messages) {
  setObjectName(objectName);
  setWindowTitle(caption);
  // The controls, the table and the buttons scroll inside the window when
  // they are wider than the screen (a small screen at scale 2).
  auto* content = new QWidget(this);
  content->setObjectName(objectName + "Content");
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  controls_ = new QHBoxLayout;
  layout->addLayout(controls_);
  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton("&Print", this);
  print->setObjectName("PrintBtn");
  auto* preview = new QPushButton("Pre&view", this);
  preview->setObjectName("PreviewBtn");
  preview->setToolTip("Shows the pages Print prints, and prints them from there");
  auto* copy = new QPushButton("C&opy", this);
  copy->setObjectName("CopyBtn");
  auto* close = new QPushButton("C&lose", this);
  close->setObjectName("CloseBtn");
  status_ = new QLabel(this);
  status_->setObjectName("StatusLabel");
  // The line wraps rather than widen the window past the screen.
  status_->setWordWrap(true);
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  buttons->addWidget(status_, 1);
  buttons->addWidget(print);
  buttons->addWidget(preview);
  buttons->addWidget(copy);
  buttons->addWidget(close);
  table_ = new QTableWidget(this);
  table_->setObjectName("ListingTable");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->setVisible(false);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  connect(print, &QPushButton::clicked, this, &TListingWindow::PrintBtnClick);
  connect(preview, &QPushButton::clicked, this, &TListingWindow::PreviewBtnClick);
  addPreviewAction(print, [this] { PreviewBtnClick(); });
  connect(copy, &QPushButton::clicked, this, &TListingWindow::CopyBtnClick);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* outer = new QVBoxLayout(this);
  scroll_ = WindowPlacer::scrollingContent(this, content);
  outer->addWidget(scroll_);
}

void TListingWindow::setVisible(bool visible) {
  // Sized once its controls are all there, and before it is placed beside
  // the window it is opened from.
  if (visible && !fitted_) {
    fitted_ = true;
    fitToScreen();
  }
  QWidget::setVisible(visible);
}

void TListingWindow::fitToScreen() {
  // Three quarters of the screen, but wide enough for the controls when the
  // screen is, and never larger than it.
  const QRect area = WindowPlacer::availableAround(frameGeometry());
  QWidget* content = scroll_->widget();
  // The style's fonts and margins first: they make the controls wider.
  content->ensurePolished();
  // Room for a vertical scroll bar too, so that one never makes it scroll sideways.
  const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  const int least = content->minimumSizeHint().width() + 2 * layout()->contentsMargins().left() + bar;
  WindowPlacer::fitToContent(this, scroll_,
                             QSize(std::max(area.width() * 3 / 4, least), area.height() * 3 / 4));
}

void TListingWindow::showListing(ListingTable listing) {
  listing_ = std::move(listing);
  table_->clear();
  table_->setColumnCount(static_cast<int>(listing_.headings.size()));
  table_->setRowCount(static_cast<int>(listing_.rows.size()));
  QStringList headings;
  for (const std::string& heading : listing_.headings) headings << QString::fromStdString(heading);
  table_->setHorizontalHeaderLabels(headings);
  for (int r = 0; r < table_->rowCount(); ++r) {
    const auto& row = listing_.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < table_->columnCount() && c < static_cast<int>(row.size()); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(row[static_cast<std::size_t>(c)]));
      const bool numeric = static_cast<std::size_t>(c) < listing_.numeric.size() &&
                           listing_.numeric[static_cast<std::size_t>(c)];
      item->setTextAlignment((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      table_->setItem(r, c, item);
    }
  }
  table_->resizeColumnsToContents();
  QString line;
  for (const std::string& text : listing_.preamble) line += QString::fromStdString(text) + ' ';
  status_->setText(line.trimmed());
}

bool TListingWindow::printOn(Printer& printer) const {
  std::string error;
  return printListing(printer, listing_, PageOrientation::Landscape, error);
}

void TListingWindow::PrintBtnClick() {
  QtPrinter systemPrinter(&messages_);
  Printer& printer = printer_ != nullptr ? *printer_ : systemPrinter;
  // A cancelled print dialog has nothing to say.
  if (!printOn(printer) && !printer.errorText().empty()) messages_.show("PRINT", printer.errorText());
}

void TListingWindow::PreviewBtnClick() {
  previewPrintout(this, messages_, PageOrientation::Landscape, listing_.title,
                  [this](Printer& printer) { return printOn(printer); });
}

void TListingWindow::CopyBtnClick() {
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    clipboard->setText(QString::fromStdString(listingTabText(listing_)));
}

}  // namespace velquor
