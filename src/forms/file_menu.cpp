// SPDX-License-Identifier: MIT
#include "forms/file_menu.h"

#include "toolkit/message_service.h"

namespace velquor {

const std::array<FileMenuItem, kFileMenuItemCount> kFileMenuItems = {{
    {"New", "Opens a NEW Requirement, Session, Log, or Data File for Edit", FileCommand::Notice,
     "This Item Opens a NEW Requirement, Session, Log, or Data File for Edit"},
    {"Open", "Open an Existing Requirement, Session, Log, or Data File for Edit", FileCommand::Open, nullptr},
    {"Open Requirement File", "Opens a Requirement File and Loads the selected Requirement",
     FileCommand::OpenRequirement, nullptr},
    {"Open Logfile", "Opens a Logfile for Selective ReLoading", FileCommand::OpenLog, nullptr},
    {"Open  Last Session File", "Opens File and Reloads Settings from most recent session.",
     FileCommand::Notice, "This Item Opens a File and Reloads Settings from most recent session."},
    {"Close", "Closes a File Opened Using Open or New", FileCommand::Notice,
     "This Item Closes a File Opened Earlier Using OPEN or NEW"},
    {"Save Requirement TO File",
     "Saves Requirement for Reference or for Re-Load.  (Appends to an exixting file).",
     FileCommand::SaveRequirement, nullptr},
    {"Save as Logfile", "Saves Requirement and Design Data.", FileCommand::SaveLog, nullptr},
    {"Save as Condensed Data File", "Saves Requirement and Highlighted Data Only", FileCommand::SaveCondensed,
     nullptr},
    {"Save Session", "Saves the Current Settings", FileCommand::Notice,
     "This Item Saves the Current Settings"},
    {"Print", "Prints Requirement, all Data, and User Notations for a SINGLE DESIGN", FileCommand::Notice,
     "This Item Prints Requirement, all Data, and User Notations for a SINGLE DESIGN"},
}};

std::string noticeText(const std::string& description) {
  return description + "\n\n" + kNoticeCostLine + "\n" + kNoticeContactLine;
}

void showNotice(const std::string& description, MessageService& messages) {
  messages.show(kNoticeCaption, noticeText(description));
}

void reportOpenedFile(const std::string& fullName, MessageService& messages) {
  messages.show(kOpenFileCaption, fullName);
  messages.show(kOpenFileCaption, fullName);
}

}  // namespace velquor
