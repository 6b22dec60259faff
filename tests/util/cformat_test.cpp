// SPDX-License-Identifier: MIT
#include "util/cformat.h"

#include <gtest/gtest.h>

#include <string>

namespace velquor {
namespace {

TEST(CFormat, FormatsShortAndLongTexts) {
  EXPECT_EQ(cformat("%6.2f|%-4s|%03d", 3.14159, "ab", 7), "  3.14|ab  |007");
  const std::string long_text(1000, 'z');
  EXPECT_EQ(cformat("<%s>", long_text.c_str()), "<" + long_text + ">");
  EXPECT_EQ(cformat("%s", ""), "");
}

}  // namespace
}  // namespace velquor

namespace velquor {
namespace {

TEST(CFormatInto, CutsToTheBufferAndTellsTheWholeLength) {
  char buffer[8];
  EXPECT_EQ(cformatInto(buffer, sizeof buffer, "%s-%d", "abcdef", 42), 9);
  EXPECT_STREQ(buffer, "abcdef-");
  EXPECT_EQ(cformatInto(buffer, sizeof buffer, "%3.0f", 12.5), 3);
  EXPECT_STREQ(buffer, " 12");
}

}  // namespace
}  // namespace velquor
