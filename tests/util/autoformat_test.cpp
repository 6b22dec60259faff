// SPDX-License-Identifier: MIT
#include "util/autoformat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace velquor {
namespace {

struct EngCase {
  float value;
  int digits;
  const char* unit;
  bool longPrefix;
  const char* expected;
};

// Source: the examples and edge cases of the engineering-format rules.
const EngCase kEngCases[] = {
    {0.00047f, 4, "H", false, "470.0 uH"},
    {0.000022f, 4, "H", false, "22.00 uH"},
    {0.0015f, 4, "H", false, "1.500 mH"},
    {0.05f, 4, "H", false, "50.00 mH"},
    {0.5f, 4, "H", false, "0.5000 H"},
    {12.5f, 4, "A", false, "12.50 A"},
    {1500.0f, 4, "A", false, "1.500 kA"},
    {2.2e6f, 4, "", false, "2.200 Meg"},
    {0.0f, 4, "H", false, "0.0000"},
    {1e-19f, 4, "H", false, "0.0000"},
    {-1e-20f, 4, "H", false, "0.0000"},
    {1.0f, 4, "H", false, "1.0000 H"},  // 1.0 keeps k = 0 and gains a decimal
    {0.1f, 4, "H", false, "0.1000 H"},  // the float nearest 0.1 passes the test
    {0.099f, 4, "H", false, "99.00 mH"},
    {-0.0015f, 4, "H", false, "-1.500 mH"},  // the sign widens the field
    {2.2e6f, 4, "H", true, "2.200 megaH"},
    {2.2e6f, 4, "H", false, "2.200 MegH"},
    {0.01f, 4, "", false, "10.000 m"},    // the float lies just below 0.01
    {9.99996f, 4, "", false, "10.000 "},  // %f rounding carries a digit
    {470e-6f, 3, "H", false, "470 uH"},
    {2.5f, 3, "A rms", false, "2.50 A rms"},
    {3.3e-9f, 4, "H", true, "3.300 nanoH"},
    {4.7e-12f, 3, "", false, "4.70 p"},
};

TEST(EngFormat, WritesTheTableOfExamples) {
  for (const EngCase& c : kEngCases) {
    EXPECT_EQ(engFormat(c.value, c.digits, c.unit, c.longPrefix), c.expected)
        << "value " << c.value << " digits " << c.digits << " unit '" << c.unit << "'";
  }
}

TEST(EngFormat, CutsToTheCallersBuffer) {
  char buffer[6];
  std::memset(buffer, 'x', sizeof buffer);
  engFormat(buffer, sizeof buffer, 0.00047f, 4, "H", false);
  EXPECT_STREQ(buffer, "470.0");
}

TEST(EngFormat, OutOfRangeValuesStillGiveAText) {
  EXPECT_EQ(engFormat(1e30f, 4, "H"), "1.000e+30 H");
  EXPECT_EQ(engFormat(std::numeric_limits<float>::infinity(), 4, "H"), "**** H");
  EXPECT_EQ(engFormat(std::numeric_limits<float>::quiet_NaN(), 4, "A"), "**** A");
}

TEST(TrimFormat, WritesAtMostThreeDecimalsWithoutTrailingZeros) {
  struct Case {
    float value;
    const char* expected;
  };
  const Case cases[] = {
      {10.0f, "10"},      {0.0f, "0"},        {3.0f, "3"}, {1.5f, "1.5"},  {2.5f, "2.5"},
      {2.25f, "2.25"},    {2.0f, "2"},        {1.0f, "1"}, {1.0004f, "1"}, {1.234f, "1.234"},
      {1.2344f, "1.234"}, {2.0996f, "2.100"},  // the third decimal passes, %f rounds
      {20.0f, "20"},      {0.125f, "0.125"},
  };
  for (const Case& c : cases) EXPECT_EQ(trimFormat(c.value), c.expected) << "value " << c.value;
}

}  // namespace
}  // namespace velquor
