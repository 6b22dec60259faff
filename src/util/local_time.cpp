// SPDX-License-Identifier: MIT
#include "util/local_time.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "util/cformat.h"

namespace velquor {
namespace {

constexpr const char* kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::tm localTimeNow() {
  std::tm local{};
  localTimeAt(std::time(nullptr), local);
  return local;
}

bool localTimeAt(std::time_t when, std::tm& local) {
#if defined(_WIN32)
  return localtime_s(&local, &when) == 0;
#else
  return localtime_r(&when, &local) != nullptr;
#endif
}

std::string ctimeText(const std::tm& local) { return ctimeLine(local) + '\n'; }

std::string ctimeLine(const std::tm& local) {
  const int day = std::clamp(local.tm_wday, 0, 6);
  const int month = std::clamp(local.tm_mon, 0, 11);
  return cformat("%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[day], kMonths[month], local.tm_mday, local.tm_hour,
                 local.tm_min, local.tm_sec, 1900 + local.tm_year);
}

bool isCtimeLine(const std::string& line) {
  char weekday[4] = {};
  char month[4] = {};
  int day = 0, hours = 0, minutes = 0, seconds = 0, year = 0, used = 0;
  if (std::sscanf(line.c_str(), "%3s %3s %2d %2d:%2d:%2d %4d%n", weekday, month, &day, &hours, &minutes,
                  &seconds, &year, &used) != 7)
    return false;
  if (static_cast<std::size_t>(used) != line.size()) return false;
  bool dayOk = false;
  bool monthOk = false;
  for (const char* d : kDays) dayOk = dayOk || std::strcmp(d, weekday) == 0;
  for (const char* m : kMonths) monthOk = monthOk || std::strcmp(m, month) == 0;
  return dayOk && monthOk && day >= 1 && day <= 31 && hours <= 23 && minutes <= 59 && seconds <= 60;
}

}  // namespace velquor
