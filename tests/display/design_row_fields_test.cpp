// SPDX-License-Identifier: MIT
// The row's table of fields is the one list: every schema that describes a
// row lists its fields with the same unit and meaning, and a value read
// back from its SI text is the value written.
#include "display/design_row_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace velquor {
namespace {

nlohmann::json schema(const std::string& name) {
  std::ifstream in(std::filesystem::path(VELQUOR_SOURCE_DIR) / "schemas" / (name + ".schema.json"));
  return nlohmann::json::parse(in);
}

TEST(DesignRowFields, EverySchemaOfARowListsTheFieldsWithTheirUnitsAndMeanings) {
  for (const char* name : {"design", "design-batch-line", "sweep", "log", "session"}) {
    SCOPED_TRACE(name);
    const nlohmann::json row = schema(name)["definitions"]["row"];
    std::set<std::string> keys;
    for (const DesignRowField& field : designRowFields()) {
      SCOPED_TRACE(field.key);
      keys.insert(field.key);
      ASSERT_TRUE(row["properties"].contains(field.key));
      const nlohmann::json& property = row["properties"][field.key];
      EXPECT_EQ(property["x-unit"], field.unit);
      EXPECT_EQ(property["description"], field.meaning);
      EXPECT_NE(std::find(row["required"].begin(), row["required"].end(), field.key), row["required"].end());
    }
    // Beside the fields a row has only the wire's record and the views' cells.
    for (const auto& item : row["properties"].items()) {
      if (item.key() != "wire" && item.key() != "texts") {
        EXPECT_EQ(keys.count(item.key()), 1u) << item.key() << " is no field of the table";
      }
    }
  }
}

TEST(DesignRowFields, KeysAreCamelCaseAndTheHeadingCarriesTheUnit) {
  std::set<std::string> keys;
  for (const DesignRowField& field : designRowFields()) {
    EXPECT_TRUE(keys.insert(field.key).second) << field.key << " twice";
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(field.key[0]))) << field.key;
    EXPECT_EQ(std::string(field.key).find_first_of(" _-"), std::string::npos) << field.key;
    EXPECT_NE(field.meaning[0], '\0') << field.key;
  }
  EXPECT_EQ(designRowCsvHeading(*designRowField("coreLoss")), "coreLoss (W)");
  EXPECT_EQ(designRowCsvHeading(*designRowField("turns")), "turns");
  EXPECT_EQ(designRowCsvHeading(*designRowField("partNumber")), "partNumber");
}

// The stored float of an SI value gives that SI value again, for every
// scale of the table, over floats of every size.
TEST(DesignRowFields, AStoredValueReadBackFromItsSiValueGivesTheSameSiValue) {
  std::set<double> scales;
  for (const DesignRowField& field : designRowFields())
    if (field.member != nullptr) scales.insert(field.scale);
  for (const WireRecordField& field : wireRecordFields()) scales.insert(field.scale);
  int checked = 0;
  for (const double scale : scales) {
    for (std::uint32_t bits = 0x00800000u; bits < 0x7f000000u; bits += 0x00012345u) {
      const auto stored = std::bit_cast<float>(bits);
      const auto si = static_cast<float>(static_cast<double>(stored) * scale);
      if (!std::isnormal(si)) continue;
      float back = 0;
      ASSERT_TRUE(storedOfSi(si, scale, back));
      EXPECT_EQ(static_cast<float>(static_cast<double>(back) * scale), si) << stored << " at " << scale;
      ++checked;
    }
  }
  EXPECT_GT(checked, 10000);
}

}  // namespace
}  // namespace velquor
