// SPDX-License-Identifier: MIT
#include "app/qt_printer.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cstdlib>
#include <stdexcept>

#include "app/qt_canvas.h"
#include "toolkit/message_service.h"
#include "util/staged_file.h"

namespace velquor {

QtPrinter::QtPrinter(MessageService* notices) : notices_(notices) {}

QtPrinter::~QtPrinter() {
  if (painter_ && painter_->isActive()) painter_->end();
}

std::string QtPrinter::fallbackPdfPath(const std::string& title) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  if (folder.isEmpty() || !QFileInfo(folder).isWritable()) folder = QDir::tempPath();
  // The title only names the file: anything but letters and digits becomes a dash.
  QString stem;
  for (const QChar c : QString::fromStdString(title))
    stem += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar('-');
  if (stem.isEmpty()) stem = "printout";
  const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
  return QDir(folder).filePath("velquor-" + stem.left(40) + "-" + stamp + ".pdf").toStdString();
}

bool QtPrinter::beginDocument(PageOrientation orientation, const std::string& title) {
  error_.clear();
  canvas_.reset();
  painter_.reset();

  std::string pdfPath = pdfPath_;
  if (pdfPath.empty()) {
    const char* forced = std::getenv(kPrintToPdfVariable);
    if (forced != nullptr) pdfPath = forced;
  }
  toldFallback_ = false;

  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setDocName(QString::fromStdString(title));
  printer_->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  // On a screen the user chooses the printer, or a PDF file, in the print
  // dialog; a PDF path set by the caller or VELQUOR_PRINT_PDF, and a run
  // without a display (the tests), print without asking.
  if (pdfPath.empty() && QGuiApplication::platformName() != "offscreen" &&
      qobject_cast<QApplication*>(qApp)) {
    // Without a printer the dialog starts on its PDF destination, in the documents folder.
    const bool noPrinter = QPrinterInfo::defaultPrinter().isNull();
    if (!noPrinter) printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    printer_->setOutputFormat(noPrinter ? QPrinter::PdfFormat : QPrinter::NativeFormat);
    printer_->setOutputFileName(noPrinter ? QString::fromStdString(fallbackPdfPath(title)) : QString());
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    dialog.setWindowTitle("Print " + QString::fromStdString(title));
    if (dialog.exec() != QDialog::Accepted) {
      printer_.reset();
      return false;  // cancelled: no error to report
    }
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
      pdfPath = printer_->outputFileName().toStdString();
  } else if (pdfPath.empty() && QPrinterInfo::defaultPrinter().isNull()) {
    pdfPath = fallbackPdfPath(title);
    toldFallback_ = true;
  }
  toPdf_ = !pdfPath.empty();
  staged_.reset();
  if (toPdf_) {
    // The document is written beside its target and takes the target's
    // name only once it is whole.
    destination_ = pdfPath;
    staged_ = std::make_unique<StagedFile>();
    std::string why;
    if (!staged_->open(pdfPath, why)) {
      error_ = "Cannot write the PDF file " + pdfPath + ": " + why;
      staged_.reset();
      printer_.reset();
      return false;
    }
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(staged_->tempPath().string()));
  } else {
    if (printer_->printerName().isEmpty())
      printer_->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    destination_ = printer_->printerName().toStdString();
  }

  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    error_ = toPdf_ ? "Cannot write the PDF file " + pdfPath : "Cannot open the printer " + destination_;
    painter_.reset();
    staged_.reset();
    return false;
  }
  canvas_ = std::make_unique<QtCanvas>(*painter_, printer_->width(), printer_->height());
  return true;
}

Canvas& QtPrinter::canvas() {
  if (!canvas_) throw std::logic_error("QtPrinter::canvas() outside a document");
  return *canvas_;
}

int QtPrinter::pageWidth() const { return printer_ ? printer_->width() : 0; }

int QtPrinter::pageHeight() const { return printer_ ? printer_->height() : 0; }

bool QtPrinter::newPage() { return printer_ && painter_ && printer_->newPage(); }

bool QtPrinter::endDocument() {
  if (!painter_) return false;
  const bool finished = painter_->end();
  canvas_.reset();
  painter_.reset();
  if (!finished) {
    error_ = "The printout could not be finished on " + destination_;
    staged_.reset();
    return false;
  }
  if (toPdf_) {
    // Qt does not report a failed write of the file: the file itself must
    // hold a whole document.
    std::string why;
    const bool committed = staged_ && staged_->commit(why, isWholePdf);
    staged_.reset();
    if (!committed) {
      error_ = "Cannot write the PDF file " + destination_ + ": " + why;
      return false;
    }
  }
  if (toldFallback_ && notices_ != nullptr)
    notices_->show("PRINT", "No printer is installed. The printout was saved as " + destination_);
  return true;
}

}  // namespace velquor
