// SPDX-License-Identifier: MIT
// Standard input of this process taken from a text for the life of the
// object: a command run in the process, and a child program started
// meanwhile, read that text where they read "-".
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace velquor::testing {

class StandardInputFrom {
 public:
  explicit StandardInputFrom(const std::string& text) {
    char name[] = "/tmp/velquor-stdin-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return;
    ::unlink(name);
    ok_ = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
          ::lseek(fd, 0, SEEK_SET) == 0;
    saved_ = ::dup(STDIN_FILENO);
    ok_ = ok_ && saved_ >= 0 && ::dup2(fd, STDIN_FILENO) == STDIN_FILENO;
    ::close(fd);
  }
  ~StandardInputFrom() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }
  StandardInputFrom(const StandardInputFrom&) = delete;
  StandardInputFrom& operator=(const StandardInputFrom&) = delete;

  // Whether standard input now reads the text.
  bool ok() const { return ok_; }

 private:
  int saved_ = -1;
  bool ok_ = false;
};

}  // namespace velquor::testing
