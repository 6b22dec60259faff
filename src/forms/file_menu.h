// SPDX-License-Identifier: MIT
// The main window's "Files" menu: its items with their hints and commands,
// and the texts of the open-file command.
#pragma once

#include <array>
#include <string>

namespace velquor {

enum class FileCommand {
  New,
  Open,
  OpenRequirement,
  OpenLog,
  OpenLastSession,
  Close,
  SaveRequirement,
  SaveLog,
  SaveCondensed,
  SaveSession,
  Print,
};

struct FileMenuItem {
  const char* caption;
  const char* hint;
  FileCommand command;
};

inline constexpr int kFileMenuItemCount = 11;
extern const std::array<FileMenuItem, kFileMenuItemCount> kFileMenuItems;

inline constexpr const char* kNewCaption = "NEW";
inline constexpr const char* kCloseFileCaption = "CLOSE";
inline constexpr const char* kPrintCaption = "PRINT";

inline constexpr const char* kOpenDialogTitle = "OPEN FOR INPUT OR OUTPUT";
inline constexpr const char* kOpenDialogFilter =
    "Text files (*.txt)|*.TXT|Ascii files (*.asc)|*.ASC|All Files (*.*)|*.*";
inline constexpr const char* kOpenFileCaption = "OPEN";

}  // namespace velquor
