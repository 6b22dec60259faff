// SPDX-License-Identifier: MIT
// Proximity correction K2, cores of permeability 20 and below, Pitch/Dia below 1.22.
// Rows follow the spacing (insulation plus gap over the bare diameter), columns
// the ratio of bare diameter to skin depth (the K2 axes). The values are the
// correction at those grid points; the lookup takes the nearest point below a
// midpoint rather than interpolating.
#include "wire/tables/ac_resistance_tables.h"

namespace velquor {

const std::array<K2Row, 4> kK2TableD = {{
    {{0.9903f, 0.9945f, 0.9945f, 0.9939f, 0.9918f, 0.9852f, 0.9775f, 0.9698f, 0.9599f, 0.9530f, 0.9495f,
      0.9475f, 0.9459f, 0.9446f, 0.9437f}},  // spacing 0.04
    {{0.9943f, 0.9955f, 0.9958f, 0.9954f, 0.9938f, 0.9887f, 0.9836f, 0.9777f, 0.9709f, 0.9651f, 0.9618f,
      0.9607f, 0.9584f, 0.9585f, 0.9589f}},  // spacing 0.1
    {{0.9943f, 0.9977f, 0.9976f, 0.9973f, 0.9963f, 0.9932f, 0.9905f, 0.9870f, 0.9833f, 0.9795f, 0.9772f,
      0.9758f, 0.9746f, 0.9753f, 0.9759f}},  // spacing 0.2
    {{0.9943f, 0.9988f, 0.9990f, 0.9989f, 0.9984f, 0.9971f, 0.9965f, 0.9952f, 0.9946f, 0.9933f, 0.9925f,
      0.9921f, 0.9918f, 0.9930f, 0.9935f}},  // spacing 0.4
}};

}  // namespace velquor
