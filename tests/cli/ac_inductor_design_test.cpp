// SPDX-License-Identifier: MIT
// The powerline inductor on the catalog: what one requirement keeps, and the
// flux every kept row reaches.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/cli_runner.h"

namespace velquor {
namespace {

using velquor::testing::runCli;

nlohmann::json designJson(std::vector<std::string> args) {
  args.insert(args.begin(), {"design", "--app", "acinductor"});
  args.insert(args.end(), {"--format", "json"});
  const auto result = runCli(args);
  EXPECT_EQ(result.status, 0) << result.err;
  return nlohmann::json::parse(result.out);
}

// 100 mH at 0.5 A rms, 400 Hz: the cores and whole turns the search keeps, in
// its order. A change in how the turns settle keeps other cores. (QD-134075-6,
// QC-134160-2, QD-145060-6 and QE-158040-8 wind above the 40 % fill and are not kept.)
TEST(AcInductorDesign, KeepsThesePartsAndTurns) {
  const std::vector<std::pair<std::string, int>> expected = {
      {"QD-134090-6", 858},  {"QC-134125-2", 777},  {"QC-145125-2", 822},  {"QC-145147-2", 783},
      {"QC-145160-2", 766},  {"QD-145075-6", 969},  {"QD-145090-6", 911},  {"QB-158040-8", 1315},
      {"QC-158060-2", 1045}, {"QC-158125-2", 793},  {"QC-158147-2", 753},  {"QC-158160-2", 735},
      {"QD-158040-6", 1248}, {"QD-158060-6", 1025}, {"QD-158075-6", 938},  {"QD-158090-6", 879},
      {"QE-158060-8", 1058}, {"QE-158075-8", 977},  {"QE-158090-8", 921},  {"QE-158125-8", 842},
      {"QA-172026-8", 1328}, {"QA-172060-8", 904},  {"QB-172026-8", 1339}, {"QB-172040-8", 1098},
      {"QB-172060-8", 923},  {"QB-172075-8", 837},  {"QC-172026-2", 1316}, {"QC-172060-2", 870},
      {"QC-172125-2", 645},  {"QC-172147-2", 607},  {"QC-172160-2", 590},  {"QD-172026-6", 1316},
      {"QD-172040-6", 1060}, {"QD-172060-6", 868},  {"QD-172075-6", 774},  {"QD-172090-6", 719},
      {"QE-172026-8", 1316}, {"QE-172040-8", 1060}, {"QE-172060-8", 870},  {"QE-172075-8", 797},
  };
  const auto json = designJson({"--L1", "100000", "--I1", "0.5", "--f", "400"});
  std::vector<std::pair<std::string, int>> kept;
  for (int k = 0; k < json["rowCount"].get<int>(); ++k) {
    const auto& row = json["rows"][k];
    kept.emplace_back(row["partNumber"].get<std::string>(), static_cast<int>(row["turns"].get<double>()));
  }
  EXPECT_EQ(kept, expected);
}

// The AC flux limit of each material family, gauss.
const std::map<std::string, double> kFamilyFluxLimit = {
    {"QA", 5000}, {"QB", 5000}, {"QC", 10000}, {"QD", 10000}, {"QE", 8000},
};

TEST(AcInductorDesign, EveryKeptRowStaysWithinItsFamilysFluxLimit) {
  const std::vector<std::vector<std::string>> requirements = {
      {"--L1", "100000", "--I1", "0.5", "--f", "400"},
      {"--L1", "5000", "--I1", "5", "--f", "60"},
      {"--L1", "10000", "--I1", "3", "--L2", "15000", "--I2", "0.5", "--f", "60"},
      {"--L1", "1000", "--I1", "10", "--f", "60"},
      {"--L1", "20000", "--I1", "2", "--f", "50"},
      {"--L1", "500", "--I1", "20", "--f", "400"},
      {"--L1", "300", "--I1", "8", "--f", "1000", "--shape", "ecore"},
  };
  for (const auto& requirement : requirements) {
    const auto json = designJson(requirement);
    const int count = json["rowCount"];
    EXPECT_GT(count, 0) << requirement[1] << " uH at " << requirement[3] << " A";
    for (int k = 0; k < count; ++k) {
      const auto& row = json["rows"][k];
      const std::string part = row["partNumber"];
      SCOPED_TRACE(requirement[1] + " uH at " + requirement[3] + " A, " + part);
      const auto limit = kFamilyFluxLimit.find(row["materialName"].get<std::string>());
      ASSERT_NE(limit, kFamilyFluxLimit.end());
      const double bac = row["bac"];
      EXPECT_GT(bac, 0);
      EXPECT_LE(bac, limit->second);
    }
  }
}

}  // namespace
}  // namespace velquor
