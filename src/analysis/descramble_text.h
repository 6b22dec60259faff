// SPDX-License-Identifier: MIT
// The stored texts of the analysis screen and its electrical report are kept
// scrambled; this turns them back into the texts shown.
#pragma once

#include <cstddef>
#include <string>

namespace velquor {

// The constants both stored tables were scrambled with: the character at
// position i was stored as (shown + A + B·i) wrapped into a signed byte.
inline constexpr int kScrambleOffset = 17;    // A
inline constexpr int kScrambleStep = 5;       // B
inline constexpr int kScrambleModulus = 256;  // M

// Position i of the result is (c − A − B·i) mod M as a byte, with c the
// stored character as a signed byte widened to 16 bits ("$" read as 0) and
// the remainder of a truncating division. Reads at most `capacity` bytes up
// to the first NUL; the result has the stored text's length.
std::string descrambleText(const char* stored, std::size_t capacity, int A = kScrambleOffset,
                           int B = kScrambleStep, int M = kScrambleModulus);

}  // namespace velquor
