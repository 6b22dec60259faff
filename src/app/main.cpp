// SPDX-License-Identifier: MIT
// velquor: the desktop program, or a command when one is given.
#include <clocale>
#include <iostream>

#include "app/cli_pdf_printer.h"
#include "app/main_window.h"
#include "app/velquor_application.h"
#include "cli/cli.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::setlocale(LC_ALL, "C");
    return velquor::runCommandLine(argc, argv, std::cout, std::cerr, velquor::commandLinePdfPrinter(argc, argv));
  }
  velquor::VelquorApplication application(argc, argv);
  velquor::MainWindow window;
  window.show();
  return application.exec();
}
