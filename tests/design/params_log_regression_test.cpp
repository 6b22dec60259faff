// SPDX-License-Identifier: MIT
// Parameter logs that once broke the reader, each found by the file tests:
// a folder opened as the log made the file buffer throw out of the reader;
// it is now refused before any read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "design/params_log.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;

TEST(ParamsLogRegression, AFolderReadAsTheLogIsRefused) {
  std::string pattern = (fs::temp_directory_path() / "velquor-logdir-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const DesignParams defaults;
  for (const fs::path& asLog : {folder, folder / "."}) {
    DesignParams params;
    const ParamsLogReading reading = readParamsLogFile(params, asLog);
    EXPECT_FALSE(reading.opened) << asLog;
    EXPECT_EQ(reading.problem, "it is a folder");
    EXPECT_EQ(std::memcmp(params.blocks, defaults.blocks, sizeof params.blocks), 0);
    EXPECT_EQ(params.units, defaults.units);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace velquor
