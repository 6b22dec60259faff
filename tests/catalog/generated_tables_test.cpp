// SPDX-License-Identifier: MIT
// The committed tables are exactly what their generator writes, so the
// derivation in scripts/generate_catalog_tables.py stays the truth.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ci_skip.h"

namespace velquor {
namespace {

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GeneratedTables, CommittedTablesMatchTheirGenerator) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0)
    VELQUOR_SKIP_UNLESS_CI("python3 is not installed");
  const std::filesystem::path source = VELQUOR_SOURCE_DIR;
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("velquor_tables_" + std::to_string(::getpid()));
  std::filesystem::remove_all(out);
  const std::string command = "python3 \"" + (source / "scripts" / "generate_catalog_tables.py").string() +
                              "\" \"" + out.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(readAll(entry.path()),
              readAll(source / "src" / "catalog" / "tables" / entry.path().filename()));
    ++files;
  }
  EXPECT_EQ(files, 11);
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace velquor
