// SPDX-License-Identifier: MIT
#include "util/text_fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace velquor {
namespace {

TEST(TextFields, FloatsReadBackExactlyAndNonFiniteValuesAreNamed) {
  EXPECT_EQ(shortestFloatText(0.1019f), "0.1019");
  EXPECT_EQ(shortestFloatText(150.0f), "150");
  EXPECT_EQ(shortestFloatText(std::numeric_limits<float>::quiet_NaN()), "nan");
  EXPECT_EQ(shortestFloatText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(csvNumber(0.1019f), "0.1019");
  EXPECT_EQ(csvNumber(std::numeric_limits<float>::infinity()), "");
}

TEST(TextFields, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"QE-096125-8", "QE-096125-8"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"x\"", "\"say \"\"x\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
  };
  for (const auto& c : cases) EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

}  // namespace
}  // namespace velquor
