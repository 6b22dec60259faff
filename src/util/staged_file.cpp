// SPDX-License-Identifier: MIT
#include "util/staged_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace velquor {

namespace {

std::filesystem::path uniqueTempName(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  // Hidden, with the target's extension: some writers pick the format by it.
  const std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                           std::to_string(counter++) + "-" + std::to_string(random() & 0xffffff) +
                           target.extension().string();
  return target.parent_path() / name;
}

// The file's text; empty when it cannot be read.
std::string readAll(int fd) {
  std::string text;
  if (::lseek(fd, 0, SEEK_SET) != 0) return text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace

StagedFile::~StagedFile() {
  if (!committed_) discard();
}

void StagedFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temp_, ignored);
  }
  temp_.clear();
}

namespace {

std::filesystem::path finalTarget(const std::filesystem::path& target, std::string& error) {
  // A link is written through, as any editor saving through it would: the
  // file it names gets the new text and the link stays a link.
  std::filesystem::path path = target;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::error_code failed;
    const std::filesystem::path next = std::filesystem::read_symlink(path, failed);
    if (failed) {
      error = failed.message();
      return {};
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = std::strerror(ELOOP);
  return {};
}

bool isStaleTemporary(const std::string& name, const std::string& targetName, const std::string& extension) {
  // ".NAME.PID-N-RAND.ext", as uniqueTempName writes it.
  const std::string prefix = "." + targetName + ".";
  if (name.size() <= prefix.size() + extension.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
    return false;
  const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
  long long numbers[3] = {};
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t start = at;
    long long value = 0;
    while (at < middle.size() && middle[at] >= '0' && middle[at] <= '9' && at - start < 18)
      value = value * 10 + (middle[at++] - '0');
    if (at == start) return false;
    numbers[k] = value;
    if (k < 2) {
      if (at >= middle.size() || middle[at] != '-') return false;
      ++at;
    }
  }
  if (at != middle.size()) return false;
  const long long pid = numbers[0];
  if (pid <= 0 || pid > 0x3fffffff || pid == ::getpid()) return false;
  // Only a writer that no longer runs left it; a running one still writes.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

void removeStaleTemporaries(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  const std::string targetName = target.filename().string();
  const std::string extension = target.extension().string();
  std::error_code failed;
  std::filesystem::directory_iterator entries(folder, failed);
  if (failed) return;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (!isStaleTemporary(name, targetName, extension)) continue;
    // Ours alone: a regular file of this user, never a link or another's.
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
      continue;
    std::error_code ignored;
    std::filesystem::remove(entry.path(), ignored);
  }
}

bool StagedFile::open(const std::filesystem::path& target, std::string& error) {
  discard();
  committed_ = false;
  target_ = target;
  if (target.filename().empty()) {
    error = "no file name";
    return false;
  }
  target_ = finalTarget(target, error);
  if (target_.empty() || target_.filename().empty()) {
    if (error.empty()) error = "no file name";
    return false;
  }
  // Renaming over a device or a pipe would replace it, not write to it.
  struct stat info {};
  const bool exists = ::stat(target_.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    return false;
  }
  removeStaleTemporaries(target_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path temp = uniqueTempName(target_);
    if (temp.parent_path().empty()) temp = "." / temp;
    // A new file gets the mode the umask leaves of 0666; a replaced one
    // keeps its own (a private 0600 file stays private) and, where this
    // user may give it, its owner and group.
    fd_ = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd_ >= 0) {
      temp_ = temp;
      if (exists) {
        if (::fchown(fd_, info.st_uid, info.st_gid) != 0) {
          // Another owner cannot be given; the mode is kept all the same.
        }
        if (::fchmod(fd_, info.st_mode & 07777) != 0) {
          error = std::strerror(errno);
          discard();
          return false;
        }
      }
      return true;
    }
    if (errno != EEXIST) break;
  }
  error = std::strerror(errno);
  return false;
}

bool StagedFile::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool StagedFile::commit(std::string& error, const std::function<bool(const std::string& text)>& whole) {
  if (temp_.empty() || fd_ < 0) {
    error = "the file was not opened";
    return false;
  }
  // Another writer (Qt's) may have written the file by its name: check what
  // the disk holds, through the descriptor opened at the start.
  struct stat info {};
  const bool sized = ::fstat(fd_, &info) == 0 && info.st_size > 0;
  bool ok = sized && (!whole || whole(readAll(fd_)));
  if (!ok) error = sized ? "the file was not written whole" : "nothing was written";
  if (ok && ::fsync(fd_) != 0) {
    error = std::strerror(errno);
    ok = false;
  }
  const int closed = ::close(fd_);
  fd_ = -1;
  if (ok && closed != 0) {
    error = std::strerror(errno);
    ok = false;
  }
  if (ok) {
    std::error_code renamed;
    std::filesystem::rename(temp_, target_, renamed);
    if (renamed) {
      error = renamed.message();
      ok = false;
    }
  }
  if (!ok) {
    discard();
    return false;
  }
  committed_ = true;
  temp_.clear();
  // The rename itself reaches the disk with the folder.
  const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool isWholePdf(const std::string& text) {
  if (text.rfind("%PDF-", 0) != 0) return false;
  const std::size_t end = text.rfind("%%EOF");
  return end != std::string::npos && text.find_first_not_of("\r\n \t", end + 5) == std::string::npos;
}

bool replaceFileWhole(const std::filesystem::path& target, std::string_view bytes) {
  std::string error;
  return replaceFileWhole(target, bytes, error);
}

bool replaceFileWhole(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
  StagedFile file;
  if (!file.open(target, error)) return false;
  errno = 0;
  if (!file.write(bytes)) {
    error = errno != 0 ? std::strerror(errno) : "the file was not written whole";
    return false;
  }
  return file.commit(error);
}

}  // namespace velquor
