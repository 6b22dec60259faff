// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include "app/qt_message_service.h"

namespace velquor {

// The desktop program's QApplication: an exception raised in an event
// handler is shown in a message box and the program goes on.
class VelquorApplication final : public QApplication {
 public:
  VelquorApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QtMessageService messages_;
};

}  // namespace velquor
