// SPDX-License-Identifier: MIT
#include "cli/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <system_error>
#include <vector>

#include "util/shown_text.h"

namespace velquor {

// Turns the value of an output option into a path a writer can fill. For "-" the constructor makes
// an empty scratch file, finish copies its bytes to the stream, and the destructor unlinks it.
// Callers look for an empty path before writing, and call finish after the writer is done and
// while the target still exists.
OutputTarget::OutputTarget(const std::string& name, const std::string& extension)
    : standard_(isStandardStream(name)) {
  if (!standard_) {
    path_ = name;
    return;
  }
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = std::string(folder != nullptr && folder[0] == '/' ? folder : "/tmp") +
                        "/velquor-output-XXXXXX" + extension;
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // mkstemps replaces the X's in place, so it needs a writable, terminated buffer, and the count
  // of characters after them: 4 for ".pdf".
  const int fd = ::mkstemps(buffer.data(), static_cast<int>(extension.size()));
  if (fd < 0) {
    problem_ =
        "no scratch file for standard output: " + std::error_code(errno, std::generic_category()).message();
    return;
  }
  ::close(fd);
  path_ = buffer.data();
}

OutputTarget::~OutputTarget() {
  if (standard_ && !path_.empty()) ::unlink(path_.c_str());
}

std::string OutputTarget::shownName() const { return standard_ ? kStandardOutputName : shownPath(path_); }

bool OutputTarget::finish(std::ostream& out, std::string& error) const {
  if (!standard_) return true;
  // Opened again by path, because a writer that renames its own file over this one leaves a
  // different file under the name.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::error_code(errno, std::generic_category()).message();
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::error_code(errno, std::generic_category()).message();
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.write(buffer, n);
  }
  ::close(fd);
  out.flush();
  if (!out) {
    error = "standard output cannot be written";
    return false;
  }
  return true;
}

}  // namespace velquor
