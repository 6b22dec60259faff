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
inline constexpr int kExitFailed = 1;  // the command ran and its lookup or check failed
inline constexpr int kExitUsage = 2;   // unknown option, malformed number, missing argument

class Printer;
class Canvas;

// Makes a printer whose one document goes to the PDF file at the path given.
using PdfPrinterFactory = std::function<std::unique_ptr<Printer>(const std::string& pdfPath)>;

// Paints one picture on the canvas it is given.
using FigurePainter = std::function<void(Canvas& canvas)>;
// Writes a picture of width x height pixels to the file at `path`, as SVG,
// PNG or PDF by the path's extension; false, with `error` set, when it
// cannot.
using FigureWriter = std::function<bool(const std::string& path, int width, int height,
                                        const FigurePainter& paint, std::string& error)>;

// Runs the command line `argv` and returns the exit status. Results go to
// `out`, errors and the system's messages ("caption: text") to `err`.
// `pdfPrinter` serves the commands that write a printout as PDF, and
// `figureWriter` those that export a picture; without them they say that
// this build cannot.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   PdfPrinterFactory pdfPrinter = nullptr, FigureWriter figureWriter = nullptr);

}  // namespace velquor
