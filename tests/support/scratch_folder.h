// SPDX-License-Identifier: MIT
// A fresh folder for the files a test writes, and the whole-file reads and
// writes the tests do in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velquor::testing {

// Writes `text` to `file` byte for byte, replacing what it held.
inline void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

// The whole of `file`; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An empty folder of its own under the system's temporary folder (mkdtemp:
// no other test, process or run shares it), removed with everything in it
// when the object goes. Its permissions are restored first, so a test that
// takes them away leaves nothing behind. path() is empty when no folder
// could be made.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "velquor-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Writes `text` to the file `name` in the folder; returns the file's path.
  std::string write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path_ / name;
    writeFile(file, text);
    return file.string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace velquor::testing
