// SPDX-License-Identifier: MIT
#include "files/json_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace velquor {
namespace {

// The layout is nlohmann's, so a file reads as it always did; only the
// numbers' texts are the shortest.
TEST(JsonText, LaysOutAsNlohmannDoes) {
  const nlohmann::json value = {
      {"rows", nlohmann::json::array({{{"partNumber", "Q\"A\\1 µ"}, {"turns", 40}}})},
      {"empty", nlohmann::json::object()},
      {"none", nlohmann::json::array()},
      {"flag", true},
      {"nothing", nullptr},
      {"count", -3},
      {"big", std::numeric_limits<std::uint64_t>::max()}};
  for (const int indent : {-1, 0, 2, 4}) EXPECT_EQ(jsonText(value, indent), value.dump(indent)) << indent;
}

TEST(JsonText, WritesEachNumberAsItsShortestText) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.007855468, "0.007855468"},
      {0.1, "0.1"},
      {100000.0, "1e+05"},
      {2.5, "2.5"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(jsonText(nlohmann::json(c.value)), c.text);
    if (std::string(c.text) != "null") {
      EXPECT_EQ(nlohmann::json::parse(c.text).get<double>(), c.value);
    }
  }
  // nlohmann's digit search writes more digits of this one.
  EXPECT_EQ(nlohmann::json(0.007855468).dump(), "0.007855468000000001");
}

}  // namespace
}  // namespace velquor
