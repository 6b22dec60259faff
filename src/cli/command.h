// SPDX-License-Identifier: MIT
// How a command joins the command line: each command file defines one
// installer that adds its subcommand and the callback that runs it.
#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <vector>

#include "cli/cli.h"

namespace velquor {

struct CommandContext {
  std::ostream& out;
  std::ostream& err;
  int exitStatus = 0;  // set by the command's callback
  // Makes a printer that writes a PDF file; null where the program was
  // built without Qt.
  PdfPrinterFactory pdfPrinter;
  // Writes an SVG, PNG or PDF picture; null where the program was built
  // without Qt.
  FigureWriter figureWriter;
  // Standard error itself, unfiltered, when it is a terminal: for a
  // progress line the program writes and rewrites (with carriage returns);
  // null otherwise.
  std::ostream* terminal = nullptr;
};

// Checks that an option naming an output file is not empty: an empty name
// would otherwise leave the choice of the file to the printer.
inline const CLI::Validator kFileNameNeeded(
    [](const std::string& text) {
      return text.empty() ? std::string("a file name is needed") : std::string();
    },
    "FILE");

using CommandInstaller = void (*)(CLI::App& app, CommandContext& context);

// Every command of the program, in the order `velquor --help` lists them.
const std::vector<CommandInstaller>& commandInstallers();

}  // namespace velquor
