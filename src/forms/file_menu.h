// SPDX-License-Identifier: MIT
// The main window's "Files" menu: its items with hints and what each does,
// the notice shown by the commands that have no function of their own, and
// the messages of the open-file command.
#pragma once

#include <array>
#include <string>

namespace velquor {

class MessageService;

enum class FileCommand {
  Notice,
  Open,
  OpenRequirement,
  OpenLog,
  SaveRequirement,
  SaveLog,
  SaveCondensed,
};

struct FileMenuItem {
  const char* caption;
  const char* hint;
  FileCommand command;
  const char* notice;  // the notice's description; nullptr for the other commands
};

inline constexpr int kFileMenuItemCount = 11;
extern const std::array<FileMenuItem, kFileMenuItemCount> kFileMenuItems;

inline constexpr const char* kNoticeCaption = "Optional Feature Available by Special Order";
inline constexpr const char* kNoticeCostLine = "It is Available at a moderate cost.";
inline constexpr const char* kNoticeContactLine =
    "Contact: the Velquor project, see its README.md (\"Using Velquor\").";

// The description, a blank line, the cost line and the contact line.
std::string noticeText(const std::string& description);
// Shows the notice; the button pressed is not used.
void showNotice(const std::string& description, MessageService& messages);

inline constexpr const char* kOpenDialogTitle = "OPEN FOR INPUT OR OUTPUT";
inline constexpr const char* kOpenDialogFilter =
    "Text files (*.txt)|*.TXT|Ascii files (*.asc)|*.ASC|All Files (*.*)|*.*";
inline constexpr const char* kOpenFileCaption = "Test of FIleName";
// The open-file command shows the chosen name twice; the file is not read.
void reportOpenedFile(const std::string& fullName, MessageService& messages);

}  // namespace velquor
