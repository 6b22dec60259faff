// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace velquor {

// The program's icon, a wound toroid, drawn at `size` pixels. One paint
// routine serves the window's icon and the icon files the build installs.
void paintProgramIcon(QPainter& painter, int size);
QPixmap programPixmap(int size);
QIcon programIcon();

}  // namespace velquor
