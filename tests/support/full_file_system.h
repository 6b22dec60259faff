// SPDX-License-Identifier: MIT
// A small file system that is full: a 64 KiB tmpfs mounted on a fresh folder
// and filled to the last block, so any new data fails with ENOSPC. Making
// one needs the right to mount; where there is none, mounted() is false and
// the test skips.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace velquor::testing {

class FullFileSystem {
 public:
  FullFileSystem() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velquor-full-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) return;
    mounted_ = true;
    // The filler takes every free block; its name marks it as ours.
    const std::filesystem::path filler = folder_ / "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const char one = 'f';
    while (::write(fd, &one, 1) > 0) {
    }
    ::close(fd);
  }
  ~FullFileSystem() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& folder() const { return folder_; }
  // Every entry but the filler.
  int otherEntries() const {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      n += entry.path().filename() != "filler";
    return n;
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace velquor::testing
