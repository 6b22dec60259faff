// SPDX-License-Identifier: MIT
// The shared MAS folder (schemas, validator, upstream examples) the MAS
// tests read: $VELQUOR_MAS_DIR when set, else the one beside the source
// tree, else, for a clone made from a work tree on this machine, the one
// beside the tree it was cloned from.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace velquor::testing {

inline std::filesystem::path masFolder() {
  if (const char* dir = std::getenv("VELQUOR_MAS_DIR"); dir != nullptr && *dir != '\0') return dir;
  const std::filesystem::path beside = std::filesystem::path(VELQUOR_SOURCE_DIR) / ".." / "shared" / "mas";
  const std::filesystem::path origin(VELQUOR_ORIGIN_DIR);
  if (!std::filesystem::exists(beside) && !origin.empty()) {
    const std::filesystem::path besideOrigin = origin / ".." / "shared" / "mas";
    if (std::filesystem::exists(besideOrigin)) return besideOrigin;
  }
  return beside;
}

}  // namespace velquor::testing
