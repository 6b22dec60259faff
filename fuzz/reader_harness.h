// SPDX-License-Identifier: MIT
// What every reader's fuzz target shares: the fuzzer's bytes as the text
// the reader is given, or as the file it opens (a file of this process's
// own, so targets run side by side), and a stop that says which promise of
// the reader broke, so libFuzzer keeps the input that broke it.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace velquor::fuzzing {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void fault(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "reader fault: %s\n", what);
  if (!detail.empty())
    std::fprintf(stderr, "  %.*s\n", static_cast<int>(std::min<std::size_t>(detail.size(), 2000)),
                 detail.data());
  std::abort();
}

inline void require(bool holds, const char* what, std::string_view detail = {}) {
  if (!holds) fault(what, detail);
}

// Lines a reader may name in the text: a newline opens one more, and the
// end of a text without a final newline is still on its last line.
inline int linesIn(std::string_view text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A refusal names a reason and, when it names a line, one of the text's.
inline void requireReason(const std::string& problem, int line, std::string_view text) {
  require(!problem.empty(), "a refusal gives no reason");
  require(line >= 0 && line <= linesIn(text), "a refusal names a line outside the text", problem);
}

// The one file of this process that the reader is pointed at; removed when
// the process ends normally (a crash leaves it for a look).
class ScratchFile {
 public:
  explicit ScratchFile(const char* target)
      : path_(std::filesystem::temp_directory_path() /
              (std::string("velquor-fuzz-") + target + "-" + std::to_string(::getpid()))) {}
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

  const std::filesystem::path& write(std::string_view bytes) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) fault("the scratch file cannot be written", path_.string());
    return path_;
  }

 private:
  std::filesystem::path path_;
};

// The bytes as the content of the target's scratch file.
inline const std::filesystem::path& asFile(const char* target, std::string_view bytes) {
  static ScratchFile file(target);
  return file.write(bytes);
}

}  // namespace velquor::fuzzing
