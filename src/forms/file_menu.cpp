// SPDX-License-Identifier: MIT
#include "forms/file_menu.h"

namespace velquor {

const std::array<FileMenuItem, kFileMenuItemCount> kFileMenuItems = {{
    {"New", "Opens a NEW Requirement, Session, Log, or Data File for Edit", FileCommand::New},
    {"Open", "Open an Existing Requirement, Session, Log, or Data File for Edit", FileCommand::Open},
    {"Open Requirement File", "Opens a Requirement File and Loads the selected Requirement",
     FileCommand::OpenRequirement},
    {"Open Logfile", "Opens a Logfile for Selective ReLoading", FileCommand::OpenLog},
    {"Open  Last Session File", "Opens File and Reloads Settings from most recent session.",
     FileCommand::OpenLastSession},
    {"Close", "Closes a File Opened Using Open or New", FileCommand::Close},
    {"Save Requirement TO File",
     "Saves Requirement for Reference or for Re-Load.  (Appends to an exixting file).",
     FileCommand::SaveRequirement},
    {"Save as Logfile", "Saves Requirement and Design Data.", FileCommand::SaveLog},
    {"Save as Condensed Data File", "Saves Requirement and Highlighted Data Only",
     FileCommand::SaveCondensed},
    {"Save Session", "Saves the Current Settings", FileCommand::SaveSession},
    {"Print", "Prints Requirement, all Data, and User Notations for a SINGLE DESIGN", FileCommand::Print},
}};

}  // namespace velquor
