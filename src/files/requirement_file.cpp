// SPDX-License-Identifier: MIT
#include "files/requirement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/shown_text.h"

namespace velquor {

std::string requirementFileHeader(const std::string& dateText) {
  return cformat("    %s\n", "List of Requirements for Various Inductor Designs") +
         cformat("    %s       %s\n\n\n", "Produced by KANDRIX Velquor", dateText.c_str());
}

std::string requirementFileEntry(const std::string& dateText, const std::string& summary) {
  return cformat("\n%s \n", dateText.c_str()) + cformat("%s \n", summary.c_str());
}

std::string appendTargetProblem(const RequirementTargetInfo& target, unsigned userId) {
  if (target.isLink && target.folderShared && target.linkOwner != userId &&
      target.linkOwner != target.folderOwner)
    return "it is a link another user made in a shared folder";
  if (target.exists && !target.isRegular)
    return target.isPipe ? "it is a pipe, not a file" : "it is not a regular file";
  return {};
}

namespace {

RequirementTargetInfo targetInfo(const std::filesystem::path& file) {
  RequirementTargetInfo info;
  struct stat own {};
  if (::lstat(file.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
    info.isLink = true;
    info.linkOwner = own.st_uid;
  }
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) == 0) {
    info.folderShared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
    info.folderOwner = dir.st_uid;
  }
  struct stat named {};
  if (::stat(file.c_str(), &named) == 0) {
    info.exists = true;
    info.isRegular = S_ISREG(named.st_mode);
    info.isPipe = S_ISFIFO(named.st_mode);
  }
  return info;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool saveRequirementToFile(const std::filesystem::path& file, const std::string& dateText,
                           const std::string& summary, MessageService& messages) {
  const std::string name = file.string();
  messages.show(kRequirementSavedCaption, name);
  auto refuse = [&](const std::string& why) {
    messages.show(kRequirementFileErrorCaption,
                  cformat("The requirement file %s could not be opened for appending or writing: %s. "
                          "The requirement was not saved.",
                          shownPath(name).c_str(), why.c_str()));
    return false;
  };

  // Only a regular file is appended to: a pipe would hold the window until
  // someone reads it, a device takes the text nowhere. In a shared folder
  // (world-writable, sticky) a link another user planted is not followed.
  const RequirementTargetInfo target = targetInfo(file);
  const std::string problem = appendTargetProblem(target, ::geteuid());
  if (!problem.empty()) return refuse(problem);
  int flags = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  // A link put there after the check above is not followed either.
  if (target.folderShared && !target.isLink) flags |= O_NOFOLLOW;
  // Opening for appending creates a missing file and never truncates one that
  // exists, even one that cannot be read.
  const int fd = ::open(name.c_str(), flags, 0666);
  if (fd < 0)
    return refuse(errno == ELOOP ? "it is a link another user made in a shared folder"
                                 : std::strerror(errno));
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    const bool pipe = S_ISFIFO(opened.st_mode);
    ::close(fd);
    return refuse(pipe ? "it is a pipe, not a file" : "it is not a regular file");
  }
  const bool existed = target.exists;
  // Where the file ended before this entry, so a failed write can be undone.
  const off_t before = opened.st_size;
  std::string text;
  if (!existed) text = requirementFileHeader(dateText);
  text += requirementFileEntry(dateText, summary);
  const bool written = writeAll(fd, text);
  if (!written) {
    // A disk that fills up mid-entry keeps nothing of it: the file goes back
    // to what it held, and a file this save created goes away.
    if (::ftruncate(fd, before) != 0) {
      // Nothing more can be done for the file; the message says it failed.
    }
  }
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    if (!existed) ::unlink(name.c_str());
    messages.show(
        kRequirementFileErrorCaption,
        cformat("The requirement could not be written completely to the file %s.", shownPath(name).c_str()));
    return false;
  }
  return true;
}

}  // namespace velquor
