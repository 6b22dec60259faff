// SPDX-License-Identifier: MIT
// "Save Requirement TO File": the dialog's texts, the header written when the
// file is new and the entry appended on every save. A requirement file is
// only ever appended to; an existing file is never replaced.
#pragma once

#include <filesystem>
#include <string>

namespace velquor {

class MessageService;

inline constexpr const char* kRequirementDialogTitle = "SAVE REQUIREMENTS ONLY";
inline constexpr const char* kRequirementDialogFilter =
    "Requirement files (*.req)|*.REQ|Ascii files (*.asc)|*.ASC|All Files (*.*)|*.*";
// A name every file system takes (the original's "KANDRIX_REQTS**.REQ"
// held two asterisks).
inline constexpr const char* kRequirementInitialName = "KANDRIX_REQTS.REQ";
// Said when no requirement has been accepted yet.
inline constexpr const char* kNothingToSaveCaption = "SAVE REQUIREMENTS ONLY";
inline constexpr const char* kNothingToSaveText =
    "No requirement has been accepted yet: there is nothing to save. Press OK on a requirements screen "
    "first.";
inline constexpr const char* kRequirementSavedCaption = "Requirements Will Be Saved to File:";
inline constexpr const char* kRequirementFileErrorCaption = "REQUIREMENT FILE ERROR";

// The two header lines of a new file, with the date text of the save.
std::string requirementFileHeader(const std::string& dateText);
// One entry: an empty line, the date line, the requirement summary.
std::string requirementFileEntry(const std::string& dateText, const std::string& summary);

// What the save needs to know of its target before it opens it.
struct RequirementTargetInfo {
  bool exists = false;     // the name (through a link) names something
  bool isRegular = false;  // ... a regular file
  bool isPipe = false;
  bool isLink = false;        // the name itself is a symbolic link
  unsigned linkOwner = 0;     // its owner
  bool folderShared = false;  // the folder is world-writable and sticky (/tmp)
  unsigned folderOwner = 0;
};

// Why the entry may not be appended to the target, empty when it may: a
// target that is not a regular file (a pipe would block the window until
// someone reads it), or, in a shared folder, a link whose owner is neither
// `userId` nor the folder's owner (the rule the kernel's protected_symlinks
// applies), which another user may have planted to have the save write
// into a file of theirs.
std::string appendTargetProblem(const RequirementTargetInfo& target, unsigned userId);

// Tells the user which file is written (the answer is not used), then appends
// the entry to `file`, led by the header when the file did not exist. When
// the file cannot be opened for appending or writing, the user is told so
// with the file's name and nothing is written; so is a target that
// appendTargetProblem refuses. True when the entry was written.
bool saveRequirementToFile(const std::filesystem::path& file, const std::string& dateText,
                           const std::string& summary, MessageService& messages);

}  // namespace velquor
