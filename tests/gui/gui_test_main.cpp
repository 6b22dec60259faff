// SPDX-License-Identifier: MIT
// Runs every Qt test object; each file registers its class through
// VELQUOR_GUI_TEST.
#include <QApplication>
#include <QTest>
#include <clocale>

#include "gui/gui_test_registry.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  int failures = 0;
  for (const auto& factory : velquor::testing::guiTestFactories()) {
    std::unique_ptr<QObject> test = factory();
    failures += QTest::qExec(test.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
