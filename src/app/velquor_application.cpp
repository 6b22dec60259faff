// SPDX-License-Identifier: MIT
#include "app/velquor_application.h"

#include <clocale>
#include <exception>
#include <string>

#include "velquor_version.h"

namespace velquor {

VelquorApplication::VelquorApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // QApplication takes the locale from the environment; numbers stay in "C"
  // so a German desktop still shows 0.5000.
  std::setlocale(LC_NUMERIC, "C");
  setApplicationName(kProgramTitle);
  setApplicationVersion(kVersion);
}

bool VelquorApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    messages_.show("ERROR", std::string("An operation failed: ") + error.what());
  } catch (...) {
    messages_.show("ERROR", "An operation failed for an unknown reason.");
  }
  return false;
}

}  // namespace velquor
