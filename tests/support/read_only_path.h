// SPDX-License-Identifier: MIT
// Makes a file or folder read-only for the duration of a test, for the
// superuser too: permission bits do not bind root, so as root the ext4
// immutable flag is set as well. `readOnly()` says whether writes are now
// refused; a test that needs it skips when they are not (a file system
// without the flag, say).
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace velquor::testing {

class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(std::filesystem::path path) : path_(std::move(path)) {
    namespace fs = std::filesystem;
    directory_ = fs::is_directory(path_);
    std::error_code ignored;
    fs::permissions(path_, directory_ ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_read,
                    ignored);
    if (::geteuid() == 0) setImmutable(true);
    readOnly_ = !canWrite();
  }
  ~ReadOnlyPath() {
    namespace fs = std::filesystem;
    if (::geteuid() == 0) setImmutable(false);
    std::error_code ignored;
    fs::permissions(path_, directory_ ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write,
                    ignored);
  }
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

  bool readOnly() const { return readOnly_; }

 private:
  void setImmutable(bool on) const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | (directory_ ? O_DIRECTORY : 0));
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }
  bool canWrite() const {
    if (directory_) {
      const std::string probe = (path_ / ".write-probe").string();
      const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      if (fd < 0) return false;
      ::close(fd);
      ::unlink(probe.c_str());
      return true;
    }
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) return false;
    ::close(fd);
    return true;
  }

  std::filesystem::path path_;
  bool directory_ = false;
  bool readOnly_ = false;
};

}  // namespace velquor::testing
