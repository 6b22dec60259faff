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
#include "files/params_log_file.h"
#include "support/scratch_folder.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;

TEST(ParamsLogRegression, AFolderReadAsTheLogIsRefused) {
  const testing::ScratchFolder scratch("velquor-logdir");
  ASSERT_FALSE(scratch.path().empty());
  const fs::path folder = scratch.path();
  const DesignParams defaults;
  for (const fs::path& asLog : {folder, folder / "."}) {
    DesignParams params;
    const ParamsLogReading reading = readParamsLogFile(params, asLog);
    EXPECT_FALSE(reading.opened) << asLog;
    EXPECT_EQ(reading.problem, "it is a folder");
    EXPECT_EQ(std::memcmp(params.blocks, defaults.blocks, sizeof params.blocks), 0);
    EXPECT_EQ(params.units, defaults.units);
  }
}

}  // namespace
}  // namespace velquor
