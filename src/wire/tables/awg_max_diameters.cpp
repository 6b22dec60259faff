// SPDX-License-Identifier: MIT
// Maximum overall diameters of enamelled AWG magnet wire, single insulation
// grade, AWG 4 to AWG 50, in inches. Sizes larger than AWG 4 take the bare
// diameter plus 0.0037 in instead.
#include "wire/tables/wire_tables.h"

namespace velquor {

const std::array<float, kAwgMaxCount> kAwgMaxDiameters = {
    0.2098f, 0.1872f, 0.1671f, 0.1491f, 0.1332f, 0.119f,  0.1064f,  // AWG 4-10
    0.0951f, 0.085f,  0.0762f, 0.0682f, 0.061f,  0.0545f, 0.0488f,  // AWG 11-17
    0.0437f, 0.0391f, 0.0351f, 0.0315f, 0.0281f, 0.0253f, 0.0227f,  // AWG 18-24
    0.0203f, 0.0182f, 0.0165f, 0.0147f, 0.0133f, 0.0119f, 0.0108f,  // AWG 25-31
    0.0098f, 0.0088f, 0.0078f, 0.007f,  0.0063f, 0.0057f, 0.0051f,  // AWG 32-38
    0.0045f, 0.004f,  0.0036f, 0.0033f, 0.0029f, 0.0027f, 0.0024f,  // AWG 39-45
    0.0021f, 0.0019f, 0.0017f, 0.0015f, 0.0014f,                    // AWG 46-50
};

}  // namespace velquor
