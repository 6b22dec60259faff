// SPDX-License-Identifier: MIT
#include "app/main_window.h"

namespace velquor {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Zelkor2013Main");
  setWindowTitle("Zelkor2013Main");
  resize(900, 600);
}

}  // namespace velquor
