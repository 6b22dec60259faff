// SPDX-License-Identifier: MIT
#include "util/aught_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velquor {
namespace {

TEST(AughtText, OneToFourZerosForOneAughtToFourAught) {
  struct Case {
    float gauge;  // as the wire records store it
    int zeros;
    const char* field;
  };
  const Case cases[] = {
      {0.0f, 1, "0   "},                       // 1/0
      {-1.0f, 2, "00  "},                      // 2/0
      {-2.0f, 3, "000 "},                      // 3/0
      {-3.0f, 4, "0000"},                      // 4/0
      {-4.0f, 4, "0000"},                      // past 4/0: held at four
      {-1e30f, 4, "0000"},                     // no int holds it
      {-0.5f, 1, "0   "},  {1.0f, 0, "    "},  // #1 is no aught size
      {0.5f, 0, "    "},   {std::nanf(""), 0, "    "}, {-std::numeric_limits<float>::infinity(), 4, "0000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(aughtZeroCount(c.gauge), c.zeros) << c.gauge;
    EXPECT_EQ(aughtField(c.gauge), c.field) << c.gauge;
  }
}

}  // namespace
}  // namespace velquor
