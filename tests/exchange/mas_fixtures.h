// SPDX-License-Identifier: MIT
// Designs written as MAS documents through the command line.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace velquor::testing {

// The sample requirement of each application, as `velquor design` takes it.
inline std::vector<std::string> designOf(const std::string& app) {
  if (app == "ctrlswng")
    return {"--app", "ctrlswng", "--L1",  "100", "--I1",   "10", "--L2", "200",
            "--I2",  "2",        "--Von", "12",  "--Voff", "5",  "--f",  "100"};
  if (app == "pfcboost")
    return {"--app",   "pfcboost", "--L1",    "500", "--I1", "5",
            "--Vpfc1", "400",      "--Vpfc2", "300", "--f",  "100"};
  if (app == "acinductor") return {"--app", "acinductor", "--L1", "5000", "--I1", "5", "--f", "60"};
  if (app == "resonant") return {"--app", "resonant", "--L1", "100", "--I1", "2", "--Vpk", "100"};
  return {"--app", "dcbiased", "--L1", "100", "--I1", "10", "--Von", "12", "--Voff", "5", "--f", "100"};
}

inline std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The MAS document of row `row` of a design; fails the test when none is written.
inline nlohmann::json masOfDesign(const std::vector<std::string>& design, int row = 1) {
  const auto result =
      runCli(joined(joined({"design"}, design), {"--row", std::to_string(row), "--format", "mas"}));
  EXPECT_EQ(result.status, 0) << result.err;
  return nlohmann::json::parse(result.out, nullptr, false);
}

}  // namespace velquor::testing
