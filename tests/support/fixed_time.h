// SPDX-License-Identifier: MIT
// A local time fixed by the test, for the dated lines of tables, graphs and
// files: the fields as std::tm holds them (month 0-11, weekday 0 = Sunday).
#pragma once

#include <ctime>

namespace velquor::testing {

inline std::tm fixedTime(int wday, int mon, int mday, int hour, int min, int sec, int year) {
  std::tm t{};
  t.tm_wday = wday;
  t.tm_mon = mon;
  t.tm_mday = mday;
  t.tm_hour = hour;
  t.tm_min = min;
  t.tm_sec = sec;
  t.tm_year = year - 1900;
  return t;
}

// Thu Dec 31 05:19:02 2026, the time of the tables' searches.
inline std::tm searchTime() { return fixedTime(4, 11, 31, 5, 19, 2, 2026); }

}  // namespace velquor::testing
