// SPDX-License-Identifier: MIT
// velquor: a command when arguments are given, otherwise the desktop
// program. This program links no Qt: the desktop program, the PDF printer
// and the picture writer come from the desktop part (cli/desktop_part.h),
// loaded only when used, so the commands start as fast as the engine allows.
#include <clocale>
#include <iostream>

#include "cli/cli.h"
#include "cli/desktop_part.h"

int main(int argc, char** argv) {
#if VELQUOR_DESKTOP_PART
  if (argc <= 1) return velquor::runDesktopPart(argc, argv, std::cerr);
  std::setlocale(LC_ALL, "C");
  return velquor::runCommandLine(argc, argv, std::cout, std::cerr, velquor::desktopPartPdfPrinter(argc, argv),
                                 velquor::desktopPartFigureWriter(argc, argv));
#else
  std::setlocale(LC_ALL, "C");
  if (argc <= 1) {
    std::cerr << "velquor: this build has no desktop program; see velquor --help\n";
    return velquor::kExitUsage;
  }
  return velquor::runCommandLine(argc, argv, std::cout, std::cerr);
#endif
}
