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
