// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace velquor {

class MessageService;
class FileDialogs;

// What the windows report to and where they keep files: message boxes, file
// dialogs, the folder of the parameter log and that of the last-session
// note. The desktop program passes the Qt services and the user's folders
// (forms/settings_folders.h); tests pass recording services and a temporary
// folder.
struct AppServices {
  MessageService& messages;
  FileDialogs& dialogs;
  std::filesystem::path workingFolder;  // the parameter log's
  std::filesystem::path notesFolder;    // the last-session note's
};

}  // namespace velquor
