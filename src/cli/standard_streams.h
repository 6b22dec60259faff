// SPDX-License-Identifier: MIT
// "-" in place of a file name: standard input for a file a command reads,
// standard output for one it writes. A writer that can only write a named
// file (a picture, a PDF, through a temporary file it renames) writes a
// scratch file that stands for standard output, whose bytes are then copied
// there.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace velquor {

inline bool isStandardStream(std::string_view name) { return name == "-"; }

// How a message names the file "-" stands for.
inline constexpr const char* kStandardInputName = "standard input";
inline constexpr const char* kStandardOutputName = "standard output";

// The file an output option names: the name itself, or, for "-", a scratch
// file ending in `extension` (".pdf"), removed again when the target goes.
class OutputTarget {
 public:
  OutputTarget(const std::string& name, const std::string& extension);
  OutputTarget(const OutputTarget&) = delete;
  OutputTarget& operator=(const OutputTarget&) = delete;
  ~OutputTarget();

  bool toStandardOutput() const { return standard_; }
  // The path for the writer; empty when no scratch file could be made
  // (`problem` says why).
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }
  // How a message names the target: the name, or "standard output".
  std::string shownName() const;
  // Once the writer has written path(): a scratch file's bytes go to `out`.
  // False, with `error` set, when they cannot be read or written.
  bool finish(std::ostream& out, std::string& error) const;

 private:
  bool standard_ = false;
  std::string path_;
  std::string problem_;
};

}  // namespace velquor
