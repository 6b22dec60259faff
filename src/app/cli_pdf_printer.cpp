// SPDX-License-Identifier: MIT
#include "app/cli_pdf_printer.h"

#include <QGuiApplication>
#include <clocale>
#include <memory>

#include "app/qt_printer.h"

namespace velquor {

namespace {

// A PDF printer that brings its own windowless Qt application when there is
// none and ends it after the printer: an application kept in a static would
// be destroyed after Qt's own statics at exit, and crash there.
class CommandLinePdfPrinter final : public Printer {
 public:
  CommandLinePdfPrinter(char* programName, const std::string& pdfPath) : qtArgv_{programName, nullptr} {
    if (QGuiApplication::instance() == nullptr) {
      // A terminal has no display to open: paint offscreen.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      application_ = std::make_unique<QGuiApplication>(qtArgc_, qtArgv_);
      std::setlocale(LC_NUMERIC, "C");
    }
    printer_ = std::make_unique<QtPrinter>();
    printer_->setPdfPath(pdfPath);
  }
  ~CommandLinePdfPrinter() override {
    printer_.reset();
    application_.reset();
  }

  bool beginDocument(PageOrientation orientation, const std::string& title) override {
    return printer_->beginDocument(orientation, title);
  }
  Canvas& canvas() override { return printer_->canvas(); }
  int pageWidth() const override { return printer_->pageWidth(); }
  int pageHeight() const override { return printer_->pageHeight(); }
  bool newPage() override { return printer_->newPage(); }
  bool endDocument() override { return printer_->endDocument(); }
  std::string destination() const override { return printer_->destination(); }
  std::string errorText() const override { return printer_->errorText(); }

 private:
  // Qt keeps references to its argument count and list: they outlive the application.
  int qtArgc_ = 1;
  char* qtArgv_[2];
  std::unique_ptr<QGuiApplication> application_;
  std::unique_ptr<QtPrinter> printer_;
};

}  // namespace

PdfPrinterFactory commandLinePdfPrinter(int argc, char** argv) {
  return [argc, argv](const std::string& pdfPath) -> std::unique_ptr<Printer> {
    return std::make_unique<CommandLinePdfPrinter>(argc > 0 ? argv[0] : nullptr, pdfPath);
  };
}

}  // namespace velquor
