// SPDX-License-Identifier: MIT
#include "app/qt_printer.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <cstdlib>
#include <stdexcept>

#include "app/qt_canvas.h"
#include "toolkit/message_service.h"
#include "util/staged_file.h"

namespace velquor {

// --- painting the pages

QtPagePrinter::QtPagePrinter(QPrinter& device) : device_(device) {}

QtPagePrinter::~QtPagePrinter() {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  finish();  // an unfinished PDF leaves no file
}

bool QtPagePrinter::isPreview(const QPrinter& device) {
  // A preview paints into pictures through an engine of its own, whose
  // type is the picture's; a printer's or a PDF file's engine is never one.
  const QPaintEngine* engine = device.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

void QtPagePrinter::finish() {
  if (!targetName_.empty()) device_.setOutputFileName(QString::fromStdString(targetName_));
  targetName_.clear();
  staged_.reset();
}

bool QtPagePrinter::beginDocument(PageOrientation /*orientation*/, const std::string& title) {
  error_.clear();
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  finish();

  const bool preview = isPreview(device_);
  const bool toPdf = !preview && device_.outputFormat() == QPrinter::PdfFormat;
  if (toPdf) {
    const std::string target = device_.outputFileName().toStdString();
    if (target.empty()) {
      error_ = "No PDF file was chosen for " + title;
      return false;
    }
    // The document is written beside its target and takes the target's
    // name only once it is whole.
    destination_ = target;
    staged_ = std::make_unique<StagedFile>();
    std::string why;
    if (!staged_->open(target, why)) {
      error_ = "Cannot write the PDF file " + target + ": " + why;
      staged_.reset();
      return false;
    }
    targetName_ = target;
    device_.setOutputFileName(QString::fromStdString(staged_->tempPath().string()));
  } else {
    destination_ = preview ? "the print preview" : device_.printerName().toStdString();
  }

  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&device_)) {
    error_ = toPdf ? "Cannot write the PDF file " + destination_ : "Cannot open the printer " + destination_;
    painter_.reset();
    finish();
    return false;
  }
  canvas_ = std::make_unique<QtCanvas>(*painter_, device_.width(), device_.height());
  return true;
}

Canvas& QtPagePrinter::canvas() {
  if (!canvas_) throw std::logic_error("QtPagePrinter::canvas() outside a document");
  return *canvas_;
}

int QtPagePrinter::pageWidth() const { return device_.width(); }

int QtPagePrinter::pageHeight() const { return device_.height(); }

bool QtPagePrinter::newPage() { return painter_ && device_.newPage(); }

bool QtPagePrinter::endDocument() {
  if (!painter_) return false;
  canvas_.reset();
  const bool finished = painter_->end();
  painter_.reset();
  const bool toPdf = staged_ != nullptr;
  std::unique_ptr<StagedFile> staged = std::move(staged_);
  finish();
  if (!finished) {
    error_ = "The printout could not be finished on " + destination_;
    return false;
  }
  if (toPdf) {
    // Qt does not report a failed write of the file: the file itself must
    // hold a whole document.
    std::string why;
    if (!staged->commit(why, isWholePdf)) {
      error_ = "Cannot write the PDF file " + destination_ + ": " + why;
      return false;
    }
  }
  return true;
}

// --- choosing the device

std::unique_ptr<QPrinter> newPrintDevice(PageOrientation orientation, const std::string& title,
                                         const std::string& pdfPath) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setDocName(QString::fromStdString(title));
  printer->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
  if (!pdfPath.empty()) {
    // Asked for a file: the printers are not looked up.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdfPath));
    return printer;
  }
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (system.isNull()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(QtPrinter::fallbackPdfPath(title)));
  } else {
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setPrinterName(system.printerName());
  }
  return printer;
}

QtPrinter::QtPrinter(MessageService* notices) : notices_(notices) {}

QtPrinter::~QtPrinter() {
  pages_.reset();  // before the device it paints on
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
  pages_.reset();
  toldFallback_ = false;

  std::string pdfPath = pdfPath_;
  if (pdfPath.empty()) {
    const char* forced = std::getenv(kPrintToPdfVariable);
    if (forced != nullptr) pdfPath = forced;
  }
  printer_ = newPrintDevice(orientation, title, pdfPath);
  const bool onScreen = QGuiApplication::platformName() != "offscreen" && qobject_cast<QApplication*>(qApp);
  if (pdfPath.empty() && onScreen) {
    // On a screen the user chooses the printer, or a PDF file, in the print
    // dialog; without a printer it starts on its PDF destination, in the
    // documents folder. A PDF path set by the caller or VELQUOR_PRINT_PDF,
    // and a run without a display (the tests), print without asking.
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    dialog.setWindowTitle("Print " + QString::fromStdString(title));
    if (dialog.exec() != QDialog::Accepted) {
      printer_.reset();
      return false;  // cancelled: no error to report
    }
  } else if (pdfPath.empty()) {
    toldFallback_ = printer_->outputFormat() == QPrinter::PdfFormat;
  }
  pages_ = std::make_unique<QtPagePrinter>(*printer_);
  return pages_->beginDocument(orientation, title);
}

Canvas& QtPrinter::canvas() {
  if (!pages_) throw std::logic_error("QtPrinter::canvas() outside a document");
  return pages_->canvas();
}

int QtPrinter::pageWidth() const { return pages_ ? pages_->pageWidth() : 0; }

int QtPrinter::pageHeight() const { return pages_ ? pages_->pageHeight() : 0; }

bool QtPrinter::newPage() { return pages_ && pages_->newPage(); }

bool QtPrinter::endDocument() {
  if (!pages_ || !pages_->endDocument()) return false;
  if (toldFallback_ && notices_ != nullptr)
    notices_->show("PRINT", "No printer is installed. The printout was saved as " + pages_->destination());
  return true;
}

// --- the preview

void previewPrintout(QWidget* parent, MessageService& messages, PageOrientation orientation,
                     const std::string& title, const PrintJob& job, const std::string& caption) {
  const std::unique_ptr<QPrinter> device = newPrintDevice(orientation, title);
  QPrintPreviewDialog dialog(device.get(), parent);
  dialog.setObjectName("PrintPreview");
  dialog.setWindowTitle("Print Preview: " + QString::fromStdString(title));
  // The preview paints again whenever its page setup changes: a failure to
  // show it is told once. Its Print button paints on the device chosen in
  // its print dialog, through the same page printer.
  bool previewFailureTold = false;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* printer) {
    QtPagePrinter pages(*printer);
    const bool preview = QtPagePrinter::isPreview(*printer);
    if (job(pages) || pages.errorText().empty()) return;
    if (preview && previewFailureTold) return;
    previewFailureTold = previewFailureTold || preview;
    messages.show(caption, pages.errorText());
  });
  dialog.exec();
}

void addPreviewAction(QPushButton* printButton, std::function<void()> preview) {
  auto* action = new QAction("Print Pre&view…", printButton);
  action->setObjectName("PrintPreviewAction");
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, printButton, std::move(preview));
  printButton->addAction(action);
  printButton->setContextMenuPolicy(Qt::ActionsContextMenu);
  const QString hint = "Right-click or Ctrl+Shift+P for a print preview";
  printButton->setToolTip(printButton->toolTip().isEmpty() ? hint : printButton->toolTip() + "\n" + hint);
}

}  // namespace velquor
