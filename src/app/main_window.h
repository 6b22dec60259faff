// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

namespace velquor {

// The application's main frame.
class MainWindow final : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace velquor
