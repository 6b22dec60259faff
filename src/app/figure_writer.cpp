// SPDX-License-Identifier: MIT
#include "app/figure_writer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <clocale>
#include <memory>

#include "app/qt_canvas.h"
#include "display/graph_paint.h"
#include "util/constants.h"
#include "util/staged_file.h"

namespace velquor {
namespace {

// Screen pixels per inch: the picture's fonts are sized as on a screen.
constexpr int kFigureDpi = 96;

void paintOn(QPainter& painter, int width, int height, const FigurePainter& paint) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  QtCanvas canvas(painter, width, height);
  paint(canvas);
}

// The end of each format's text, so a file cut short is never taken.
bool isWholeSvg(const std::string& text) {
  const std::size_t end = text.rfind("</svg>");
  return end != std::string::npos && text.find_first_not_of("\r\n \t", end + 6) == std::string::npos;
}

bool isWholePng(const std::string& text) {
  static const std::string kEnd("IEND\xae\x42\x60\x82", 8);
  return text.rfind("\x89PNG", 0) == 0 && text.size() >= 8 && text.compare(text.size() - 8, 8, kEnd) == 0;
}

}  // namespace

FigureFormat figureFormatOf(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return FigureFormat::Unknown;
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "svg") return FigureFormat::Svg;
  if (extension == "png") return FigureFormat::Png;
  if (extension == "pdf") return FigureFormat::Pdf;
  return FigureFormat::Unknown;
}

bool writeFigure(const std::string& path, int width, int height, const FigurePainter& paint,
                 std::string& error) {
  error.clear();
  if (width <= 0 || height <= 0) {
    error = "the picture has no size";
    return false;
  }
  const FigureFormat format = figureFormatOf(path);
  if (format == FigureFormat::Unknown) {
    error = "the file name must end in .svg, .png or .pdf";
    return false;
  }
  // The picture is written beside its target and renamed once whole, so a
  // failed write leaves no part of a file.
  StagedFile staged;
  if (!staged.open(path, error)) return false;
  const QString file = QString::fromStdString(staged.tempPath().string());
  const QString title = QFileInfo(QString::fromStdString(path)).completeBaseName();
  switch (format) {
    case FigureFormat::Svg: {
      QSvgGenerator generator;
      generator.setFileName(file);
      generator.setSize(QSize(width, height));
      generator.setViewBox(QRect(0, 0, width, height));
      generator.setResolution(kFigureDpi);
      generator.setTitle(title);
      QPainter painter;
      if (!painter.begin(&generator)) {
        error = "cannot open the file";
        return false;
      }
      paintOn(painter, width, height, paint);
      if (!painter.end()) {
        error = "the picture could not be finished";
        return false;
      }
      break;
    }
    case FigureFormat::Png: {
      QImage image(width, height, QImage::Format_RGB32);
      image.setDotsPerMeterX(static_cast<int>(kFigureDpi / kMetresPerInch));
      image.setDotsPerMeterY(static_cast<int>(kFigureDpi / kMetresPerInch));
      image.fill(Qt::white);
      QPainter painter(&image);
      paintOn(painter, width, height, paint);
      painter.end();
      if (!image.save(file, "PNG")) {
        error = "cannot save the image";
        return false;
      }
      break;
    }
    case FigureFormat::Pdf: {
      QPdfWriter writer(file);
      writer.setResolution(kFigureDpi);
      const QSizeF points(width * 72.0 / kFigureDpi, height * 72.0 / kFigureDpi);
      writer.setPageLayout(
          QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
      writer.setTitle(title);
      QPainter painter;
      if (!painter.begin(&writer)) {
        error = "cannot open the file";
        return false;
      }
      paintOn(painter, width, height, paint);
      if (!painter.end()) {
        error = "the picture could not be finished";
        return false;
      }
      break;
    }
    case FigureFormat::Unknown:
      break;
  }
  const auto whole = format == FigureFormat::Svg   ? isWholeSvg
                     : format == FigureFormat::Png ? isWholePng
                                                   : isWholePdf;
  return staged.commit(error, whole);
}

bool writeGraphFigure(GraphState& graph, const std::string& path, int width, int height, std::string& error) {
  return writeFigure(
      path, width, height, [&graph](Canvas& canvas) { paintGraphFigure(graph, canvas); }, error);
}

FigureWriter commandLineFigureWriter(int argc, char** argv) {
  return [argc, argv](const std::string& path, int width, int height, const FigurePainter& paint,
                      std::string& error) {
    // The application lives for this one picture: one kept in a static
    // would be destroyed after Qt's own statics at exit, and crash there.
    // Qt keeps a reference to its argument count: it outlives the application.
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    std::unique_ptr<QGuiApplication> application;
    if (QGuiApplication::instance() == nullptr) {
      // A terminal has no display to open: paint offscreen.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      application = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
      std::setlocale(LC_NUMERIC, "C");
    }
    return writeFigure(path, width, height, paint, error);
  };
}

}  // namespace velquor
