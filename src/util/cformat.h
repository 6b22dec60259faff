// SPDX-License-Identifier: MIT
// printf-style text into a std::string. The system's texts are given as C
// formats; this is the one place that turns them into strings, so the
// compiler can check every format against its arguments (-Wformat=2).
#pragma once

#include <cstddef>
#include <string>

namespace velquor {

[[gnu::format(printf, 1, 2)]] std::string cformat(const char* fmt, ...);

// The same into the caller's buffer of `size` bytes, cut to fit and always
// NUL-terminated; for loops that must not allocate. Returns the length the
// whole text would have.
[[gnu::format(printf, 3, 4)]] int cformatInto(char* buffer, std::size_t size, const char* fmt, ...);

}  // namespace velquor
