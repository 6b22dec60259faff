// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace velquor {

class MessageService;
class FileDialogs;

// What the windows report to and where they keep files: message boxes, file
// dialogs and the working folder (the parameter log lives there). The desktop
// program passes the Qt services and the current directory; tests pass
// recording services and a temporary folder.
struct AppServices {
  MessageService& messages;
  FileDialogs& dialogs;
  std::filesystem::path workingFolder;
};

}  // namespace velquor
