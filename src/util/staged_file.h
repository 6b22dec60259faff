// SPDX-License-Identifier: MIT
// A file written under a temporary name beside its target and given the
// target's name only once it is whole: whatever fails or stops the program
// when, the target is the old file or the new one, never a part of one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velquor {

class StagedFile {
 public:
  StagedFile() = default;
  ~StagedFile();  // removes the temporary file unless committed
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Creates an empty temporary file of a name no other writer uses, in the
  // folder of the file the target names: a symbolic link is written
  // through, so the file it points to is replaced and the link stays. The
  // new file keeps the mode (and, where allowed, the owner) of the file it
  // replaces. Temporary files that writers killed before their commit left
  // for the same target are removed first. False, with `error`, when the
  // target is a folder, pipe or device, or the folder takes no new file.
  bool open(const std::filesystem::path& target, std::string& error);

  // Where the writer writes; it ends in the target's extension.
  const std::filesystem::path& tempPath() const { return temp_; }
  // The file the commit replaces: the target, or the file its link names.
  const std::filesystem::path& target() const { return target_; }

  // Appends `bytes` to the temporary file; false on a short write.
  bool write(std::string_view bytes);

  // Checks the temporary file (not empty, and `whole` when given says its
  // text is complete), syncs it to the disk and renames it to the target.
  // False, with `error`, leaving the target as it was and no temporary file.
  bool commit(std::string& error, const std::function<bool(const std::string& text)>& whole = nullptr);

 private:
  void discard();

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  bool committed_ = false;
};

// Removes the temporary files ".NAME.PID-N-RAND.ext" of `target` that a
// writer of this user left when it was killed before its commit (its
// process no longer runs); every other file is left alone.
void removeStaleTemporaries(const std::filesystem::path& target);

// The whole check of a PDF file's text: the header first, the end-of-file
// marker last.
bool isWholePdf(const std::string& text);

// Replaces `target` with `bytes` through a StagedFile.
bool replaceFileWhole(const std::filesystem::path& target, std::string_view bytes);
// The same, with the system's reason in `error` when it fails.
bool replaceFileWhole(const std::filesystem::path& target, std::string_view bytes, std::string& error);

}  // namespace velquor
