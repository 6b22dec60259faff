// SPDX-License-Identifier: MIT
// velquor: the desktop program, or a command when one is given.
#include <clocale>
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
#include "cli/cli.h"
#include "forms/settings_folders.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::setlocale(LC_ALL, "C");
    return velquor::runCommandLine(argc, argv, std::cout, std::cerr,
                                   velquor::commandLinePdfPrinter(argc, argv),
                                   velquor::commandLineFigureWriter(argc, argv));
  }
  // Without a display, or with one that does not answer, Qt aborts; say so
  // in one line instead.
  const std::string noDisplay = velquor::missingDisplayReason();
  if (!noDisplay.empty()) {
    std::cerr << "velquor: " << noDisplay << "; see velquor --help for the commands\n";
    return velquor::kExitUsage;
  }
  velquor::VelquorApplication application(argc, argv);
  velquor::QtMessageService messages;
  velquor::QtFileDialogs dialogs;
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) folder = ".";
  // The parameter log and the last-session note live in the user's folders,
  // unless the start folder already holds them.
  const velquor::SettingsFolders folders = velquor::settingsFolders(folder);
  std::string folderError;
  if (!velquor::makeSettingsFolders(folders, folderError))
    std::cerr << "velquor: " << folderError << "; the settings will not be kept\n";
  velquor::AppServices services{messages, dialogs, folders.params, folders.notes};
  try {
    velquor::TZelkor2013Main window(services);
    messages.setParent(&window);
    dialogs.setParent(&window);
    window.show();
    return application.exec();
  } catch (const std::exception& failure) {
    // Handlers report their own failures; one that escapes start-up ends the program.
    messages.setParent(nullptr);
    messages.show("VELQUOR", std::string("The program cannot go on: ") + failure.what());
    return 1;
  }
}
