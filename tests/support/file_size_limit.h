// SPDX-License-Identifier: MIT
// A full disk for the duration of a test: the process may not write past
// `bytes` in any file (RLIMIT_FSIZE), so a write that crosses the limit
// stores its first part and then fails, as on a disk that fills up mid-write.
// The signal such a write raises is ignored, so the write only fails.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace velquor::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uint64_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    active_ = ::getrlimit(RLIMIT_FSIZE, &previous_) == 0;
    if (active_) {
      rlimit limit = previous_;
      limit.rlim_cur = static_cast<rlim_t>(bytes);
      active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
  }
  ~FileSizeLimit() {
    if (active_) ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool active() const { return active_; }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool active_ = false;
};

}  // namespace velquor::testing
