// SPDX-License-Identifier: MIT
#include "app/cli_pdf_printer.h"

#include <QGuiApplication>
#include <clocale>
#include <memory>

#include "app/qt_printer.h"

namespace velquor {

PdfPrinterFactory commandLinePdfPrinter(int argc, char** argv) {
  return [argc, argv](const std::string& pdfPath) -> std::unique_ptr<Printer> {
    static std::unique_ptr<QGuiApplication> application;
    if (!application && QGuiApplication::instance() == nullptr) {
      // A terminal has no display to open: paint offscreen.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      static int qtArgc = 1;
      static char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
      application = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
      std::setlocale(LC_NUMERIC, "C");
    }
    auto printer = std::make_unique<QtPrinter>();
    printer->setPdfPath(pdfPath);
    return printer;
  };
}

}  // namespace velquor
