// SPDX-License-Identifier: MIT
// The desktop part (velquor-desktop.so): the desktop program and the Qt
// printer and picture writer the command line loads when a command needs
// them (cli/desktop_part.h).
#include "cli/desktop_part.h"

#include <unistd.h>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "app/app_services.h"
#include "app/cli_pdf_printer.h"
#include "app/display_probe.h"
#include "app/figure_writer.h"
#include "app/file_dialogs.h"
#include "app/qt_message_service.h"
#include "app/velquor_application.h"
#include "app/zelkor2013_main.h"
#include "forms/settings_folders.h"
#include "velquor_version.h"

namespace velquor {

namespace {

// With VELQUOR_QUIT_WHEN_SHOWN set the program ends once its main window has
// painted its first frame: the start-up benchmark times whole processes
// to that point.
class QuitWhenShown final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      // Ended at once: closing the windows and the program's clean-up are
      // no part of starting.
      QTimer::singleShot(0, qApp, [] { ::_exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

int runDesktop(int argc, char** argv) {
  // Without a display, or with one that does not answer, Qt aborts; say so
  // in one line instead.
  const std::string noDisplay = missingDisplayReason();
  if (!noDisplay.empty()) {
    std::cerr << "velquor: " << noDisplay << "; see velquor --help for the commands\n";
    return kExitUsage;
  }
  VelquorApplication application(argc, argv);
  QtMessageService messages;
  QtFileDialogs dialogs;
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) folder = ".";
  // The parameter log and the last-session note live in the user's folders,
  // unless the start folder already holds them.
  const SettingsFolders folders = settingsFolders(folder);
  std::string folderError;
  if (!makeSettingsFolders(folders, folderError))
    std::cerr << "velquor: " << folderError << "; the settings will not be kept\n";
  AppServices services{messages, dialogs, folders.params, folders.notes};
  try {
    TZelkor2013Main window(services);
    messages.setParent(&window);
    dialogs.setParent(&window);
    QuitWhenShown quitWhenShown;
    if (!qEnvironmentVariableIsEmpty("VELQUOR_QUIT_WHEN_SHOWN")) window.installEventFilter(&quitWhenShown);
    window.show();
    return application.exec();
  } catch (const std::exception& failure) {
    // Handlers report their own failures; one that escapes start-up ends the program.
    messages.setParent(nullptr);
    messages.show("VELQUOR", std::string("The program cannot go on: ") + failure.what());
    return 1;
  }
}

const DesktopPart kPart{kDesktopPartInterface, kVersion, runDesktop, commandLinePdfPrinter,
                        commandLineFigureWriter};

}  // namespace

}  // namespace velquor

extern "C" __attribute__((visibility("default"))) const velquor::DesktopPart* velquor_desktop_part() {
  return &velquor::kPart;
}
