// SPDX-License-Identifier: MIT
// The desktop part of the program: the Qt windows, the PDF printer and the
// picture writer, in a shared object beside the program that the command
// line loads only when it is needed, so that a command that prints no PDF
// and exports no picture never loads Qt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace velquor {

// What the desktop part hands the command line. The part and the program
// come from one build; `interface` and `version` refuse a part left over
// from another.
struct DesktopPart {
  int interface;
  const char* version;
  // The desktop program; its exit status.
  int (*runDesktop)(int argc, char** argv);
  PdfPrinterFactory (*pdfPrinter)(int argc, char** argv);
  FigureWriter (*figureWriter)(int argc, char** argv);
};

// Raised whenever DesktopPart or a type it passes changes.
inline constexpr int kDesktopPartInterface = 1;
// The part's one exported function, returning its DesktopPart.
inline constexpr const char* kDesktopPartEntry = "velquor_desktop_part";
inline constexpr const char* kDesktopPartFile = "velquor-desktop.so";

// Where the part of the program at `program` may be, in order: the
// installed tree's <prefix>/lib/velquor beside <prefix>/bin, then the build
// tree's lib/velquor beside the program. Only places fixed relative to the
// program itself: no search path and no environment variable picks another.
std::vector<std::filesystem::path> desktopPartPlaces(const std::filesystem::path& program);

// Loads the part beside the running program once; nullptr, with `error`
// saying which file could not be loaded and why, when it cannot.
const DesktopPart* loadDesktopPart(std::string& error);

// The desktop program through the part; without it, says why on `err` and
// returns kExitUsage.
int runDesktopPart(int argc, char** argv, std::ostream& err);

// A PDF printer and a picture writer that load the part at their first use.
// Without the part the printer fails at its first page and the writer
// refuses, each with the reason.
PdfPrinterFactory desktopPartPdfPrinter(int argc, char** argv);
FigureWriter desktopPartFigureWriter(int argc, char** argv);

}  // namespace velquor
