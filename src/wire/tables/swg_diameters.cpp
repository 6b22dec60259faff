// SPDX-License-Identifier: MIT
// Imperial Standard Wire Gauge (BS 3737), bare diameters of SWG 1 to SWG 50 in
// inches, SWG 1 first. The larger sizes 1/0 to 7/0 are not offered.
#include "wire/tables/wire_tables.h"

namespace velquor {

const std::array<float, kSwgCount> kSwgDiameters = {
    0.300f,  0.276f,  0.252f,  0.232f,  0.212f,  0.192f,  0.176f,  0.160f,  0.144f,  0.128f,   // SWG 1-10
    0.116f,  0.104f,  0.092f,  0.080f,  0.072f,  0.064f,  0.056f,  0.048f,  0.040f,  0.036f,   // SWG 11-20
    0.032f,  0.028f,  0.024f,  0.022f,  0.020f,  0.018f,  0.0164f, 0.0148f, 0.0136f, 0.0124f,  // SWG 21-30
    0.0116f, 0.0108f, 0.0100f, 0.0092f, 0.0084f, 0.0076f, 0.0068f, 0.0060f, 0.0052f, 0.0048f,  // SWG 31-40
    0.0044f, 0.0040f, 0.0036f, 0.0032f, 0.0028f, 0.0024f, 0.0020f, 0.0016f, 0.0012f, 0.0010f,  // SWG 41-50
};

}  // namespace velquor
