// SPDX-License-Identifier: MIT
#include "util/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velquor {
namespace {

TEST(LeadingInt, ReadsTheLeadingCountAndHoldsItToTheIntRange) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"3", 3},
      {"  12 strands", 12},  // blanks skipped, the rest ignored
      {"-4", -4},
      {"+7", 7},
      {"2.9", 2},
      {"", 0},
      {"x5", 0},  // no leading number
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},  // one past the top
      {"99999999999999999999999", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"-99999999999999999999999", std::numeric_limits<std::int32_t>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(leadingInt(c.text), c.value) << c.text;
}

TEST(LeadingFloat, ReadsTheLeadingNumberOrZero) {
  struct Case {
    const char* text;
    float value;
  };
  const Case cases[] = {
      {"37", 37.0f}, {" 2.5 turns", 2.5f}, {"-1e2", -100.0f}, {"", 0.0f}, {"abc", 0.0f}, {".5", 0.5f},
  };
  for (const Case& c : cases) EXPECT_EQ(leadingFloat(c.text), c.value) << c.text;
}

TEST(TruncatedInt, TruncatesTowardZeroAndGivesZeroWhereNoIntHoldsTheValue) {
  struct Case {
    float value;
    int truncated;
  };
  const Case cases[] = {
      {60.9f, 60},
      {-2.7f, -2},
      {0.0f, 0},
      {2147483520.0f, 2147483520},  // the largest float below the int range
      {2147483648.0f, 0},
      {-2147483904.0f, 0},
      {std::numeric_limits<float>::infinity(), 0},
      {-std::numeric_limits<float>::infinity(), 0},
      {std::nanf(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(truncatedInt(c.value), c.truncated) << c.value;
}

// The largest float's shortest text (3.4028235e+38) is a little above it
// and still reads back to it; a number that rounds past it does not.
TEST(PlainNumber, ReadsEveryNumberThatRoundsToAFiniteFloat) {
  struct Case {
    const char* text;
    bool read;
  };
  const Case cases[] = {
      {"3.4028234e38", true},  {"3.4028235e+38", true}, {"-3.4028235e+38", true},
      {"3.40282356e38", true}, {"3.4028236e38", false}, {"1e39", false},
  };
  for (const Case& c : cases) {
    const std::optional<double> value = readPlainNumber(c.text);
    EXPECT_EQ(value.has_value(), c.read) << c.text;
    if (value) {
      EXPECT_EQ(std::fabs(static_cast<float>(*value)), std::numeric_limits<float>::max()) << c.text;
      EXPECT_TRUE(readPlainNumber(floatEntryText(*value, 11)).has_value()) << c.text;
    }
  }
}

TEST(FloatEntryText, WritesTheFloatAFieldStoresShortestAndPlainWhereItFits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1e2, "100"},
      {3.3333333333333335, "3.3333333"},
      {0.1, "0.1"},
      {1e-5, "0.00001"},
      {-25.0, "-25"},
      {-0.0, "0"},
      {1e7, "10000000"},
      {12345678901.0, "12345678848"},
      {1.2345678e-8, "1.2345678e-08"},
      {1e20, "1e+20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(floatEntryText(c.value, 11), c.text) << c.value;
    // What is written reads back to the same float.
    EXPECT_EQ(static_cast<float>(*readPlainNumber(floatEntryText(c.value, 11))), static_cast<float>(c.value));
  }
}

}  // namespace
}  // namespace velquor
