// SPDX-License-Identifier: MIT
#pragma once

#include "cli/cli.h"

namespace velquor {

// PDF printers for the command line: the first use starts a windowless Qt
// GUI application (fonts and painting need one), so commands that print
// nothing never touch Qt.
PdfPrinterFactory commandLinePdfPrinter(int argc, char** argv);

}  // namespace velquor
