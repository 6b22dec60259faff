// SPDX-License-Identifier: MIT
// Writes the program's icon as the files a desktop finds in the hicolor
// theme: OUTDIR/scalable/apps/velquor.svg and OUTDIR/NxN/apps/velquor.png,
// painted by the same routine as the window's icon.
//
//     velquor_icon_files OUTDIR
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>

#include "app/program_icon.h"

namespace {

constexpr int kPngSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The SVG's own coordinates; it scales to any size.
constexpr int kSvgSize = 256;

bool makeFolder(const QString& folder) {
  if (QDir().mkpath(folder)) return true;
  std::fprintf(stderr, "velquor_icon_files: cannot make the folder %s\n", qPrintable(folder));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velquor_icon_files OUTDIR\n");
    return 2;
  }
  // Painting paths into an image or an SVG needs no application object and
  // no screen: the build may run where there is none.
  const QString root = QString::fromLocal8Bit(argv[1]);

  for (int size : kPngSizes) {
    const QString folder = QString("%1/%2x%2/apps").arg(root).arg(size);
    if (!makeFolder(folder)) return 1;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      velquor::paintProgramIcon(painter, size);
    }
    const QString file = folder + "/velquor.png";
    if (!image.save(file, "PNG")) {
      std::fprintf(stderr, "velquor_icon_files: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }

  const QString folder = root + "/scalable/apps";
  if (!makeFolder(folder)) return 1;
  const QString file = folder + "/velquor.svg";
  QSvgGenerator svg;
  svg.setFileName(file);
  svg.setSize(QSize(kSvgSize, kSvgSize));
  svg.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
  svg.setTitle("Velquor");
  svg.setDescription("A toroid with its winding");
  {
    QPainter painter;
    if (!painter.begin(&svg)) {
      std::fprintf(stderr, "velquor_icon_files: cannot write %s\n", qPrintable(file));
      return 1;
    }
    velquor::paintProgramIcon(painter, kSvgSize);
  }
  return 0;
}
