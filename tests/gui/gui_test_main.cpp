// SPDX-License-Identifier: MIT
// Runs every Qt test object; each file registers its class through
// VELQUOR_GUI_TEST.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

#include "gui/gui_test_registry.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  // Remembered window places go to a folder of the run's own, never to the
  // user's settings.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  // VELQUOR_GUI_TESTS names the test classes to run (comma-separated); all when unset.
  const QStringList only = qEnvironmentVariable("VELQUOR_GUI_TESTS").split(',', Qt::SkipEmptyParts);
  int failures = 0;
  for (const auto& factory : velquor::testing::guiTestFactories()) {
    std::unique_ptr<QObject> test = factory();
    if (!only.isEmpty() && !only.contains(QString::fromUtf8(test->metaObject()->className()))) continue;
    failures += QTest::qExec(test.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
