// SPDX-License-Identifier: MIT
// Pictures in files: one paint routine onto an SVG, a PNG or a PDF page,
// for the graph window's EXPORT button and the plot command.
#pragma once

#include <string>

#include "cli/cli.h"

namespace velquor {

struct GraphState;

enum class FigureFormat { Svg, Png, Pdf, Unknown };

// The format a file name asks for by its extension (any case).
FigureFormat figureFormatOf(const std::string& path);

// Paints a picture of width x height pixels into the file at `path`: SVG
// through QSvgGenerator, PNG through QImage, PDF through QPdfWriter on a
// page of the picture's size at 96 dots per inch. Needs a Qt GUI
// application. False, with `error` set, when the file could not be written.
bool writeFigure(const std::string& path, int width, int height, const FigurePainter& paint,
                 std::string& error);

// A graph as its window shows it, with caption and axis labels.
bool writeGraphFigure(GraphState& graph, const std::string& path, int width, int height, std::string& error);

// writeFigure for the command line: the first use starts a windowless Qt
// GUI application, so commands that export nothing never touch Qt.
FigureWriter commandLineFigureWriter(int argc, char** argv);

}  // namespace velquor
