// SPDX-License-Identifier: MIT
// The AWG sizes above #1 are written as runs of zeros: 1/0 is "0", 2/0
// "00", up to 4/0 "0000". The wire records store 1/0 as gauge 0, 2/0 as -1,
// 3/0 as -2 and 4/0 as -3.
#pragma once

#include <string>

namespace velquor {

// The number of zeros that write `gauge`: 1 for 1/0 to 4 for 4/0; sizes
// past 4/0 are held at 4, and gauges above 0 (no aught size) give 0.
int aughtZeroCount(float gauge);

// Those zeros padded with blanks to four characters ("00  " for 2/0), the
// field the design table and the analysis screen write them in.
std::string aughtField(float gauge);

}  // namespace velquor
