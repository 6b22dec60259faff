// SPDX-License-Identifier: MIT
// The command-line front end: `velquor <command> [options]`.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace velquor {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // the command ran and its lookup or check failed
inline constexpr int kExitUsage = 2;     // unknown option, malformed number, missing argument

class Printer;

// Makes a printer whose one document goes to the PDF file at the path given.
using PdfPrinterFactory = std::function<std::unique_ptr<Printer>(const std::string& pdfPath)>;

// Runs the command line `argv` and returns the exit status. Results go to
// `out`, errors and the system's messages ("caption: text") to `err`.
// `pdfPrinter` serves the commands that write a printout as PDF; without it
// they say that this build cannot.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   PdfPrinterFactory pdfPrinter = nullptr);

}  // namespace velquor
