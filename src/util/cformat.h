// SPDX-License-Identifier: MIT
// printf-style text into a std::string. The system's texts are given as C
// formats; this is the one place that turns them into strings, so the
// compiler can check every format against its arguments (-Wformat=2).
#pragma once

#include <string>

namespace velquor {

[[gnu::format(printf, 1, 2)]] std::string cformat(const char* fmt, ...);

}  // namespace velquor
