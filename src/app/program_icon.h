// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>

namespace velquor {

// The program's icon, a wound toroid, drawn at `size` pixels.
QPixmap programPixmap(int size);
QIcon programIcon();

}  // namespace velquor
