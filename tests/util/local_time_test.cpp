// SPDX-License-Identifier: MIT
#include "util/local_time.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fixed_time.h"

namespace velquor {
namespace {

using testing::fixedTime;

TEST(LocalTime, CtimeTextIsTheCLibraryLayout) {
  struct Case {
    std::tm time;
    const char* text;
  };
  const Case cases[] = {
      {fixedTime(4, 11, 31, 4, 40, 51, 2026), "Thu Dec 31 04:40:51 2026"},
      {fixedTime(4, 0, 1, 0, 0, 5, 2026), "Thu Jan  1 00:00:05 2026"},    // the day is padded inside
      {fixedTime(9, 14, 3, 12, 0, 0, 2027), "Sat Dec  3 12:00:00 2027"},  // names held to their tables
      {fixedTime(-1, -2, 9, 23, 59, 60, 1999), "Sun Jan  9 23:59:60 1999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ctimeLine(c.time), c.text);
    EXPECT_EQ(ctimeText(c.time), std::string(c.text) + "\n");
  }
}

TEST(LocalTime, TheLineOfAnyTimeIsTheCLibrarysCtime) {
  const std::time_t when = 1798692051;  // a Thursday in December 2026
  std::tm local{};
  ASSERT_TRUE(localTimeAt(when, local));
  EXPECT_EQ(ctimeText(local), std::ctime(&when));
  EXPECT_TRUE(isCtimeLine(ctimeLine(local)));
  EXPECT_TRUE(isCtimeLine(ctimeLine(localTimeNow())));
}

TEST(LocalTime, RecognisesOnlyAWholeDateLine) {
  struct Case {
    const char* line;
    bool date;
  };
  const Case cases[] = {
      {"Thu Dec 31 04:40:51 2026", true},   {"Mon Jan  5 05:19:02 2026", true},
      {"Thu Dec 31 04:40:51 2026 ", false},  // something after it
      {"Thu Dec 31 04:40:51", false},        // no year
      {"Thx Dec 31 04:40:51 2026", false},   // no weekday
      {"Thu Dez 31 04:40:51 2026", false},   // no month
      {"Thu Dec 32 04:40:51 2026", false},  {"Thu Dec 31 24:40:51 2026", false},
      {"Thu Dec 31 04:60:51 2026", false},  {"Thu Dec 31 04:40:61 2026", false},
      {"DC BIASED  L1 100 uH", false},      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isCtimeLine(c.line), c.date) << c.line;
}

}  // namespace
}  // namespace velquor
