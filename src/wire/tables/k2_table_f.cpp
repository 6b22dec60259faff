// SPDX-License-Identifier: MIT
// Proximity correction K2, cores of permeability 20 and below, Pitch/Dia 1.6 and above.
// Rows follow the spacing (insulation plus gap over the bare diameter), columns
// the ratio of bare diameter to skin depth (the K2 axes). The values are the
// correction at those grid points; the lookup takes the nearest point below a
// midpoint rather than interpolating.
#include "wire/tables/ac_resistance_tables.h"

namespace velquor {

const std::array<K2Row, 5> kK2TableF = {{
    {{0.9144f, 0.9176f, 0.9147f, 0.9127f, 0.9067f, 0.8916f, 0.8835f, 0.8839f, 0.8882f, 0.8918f, 0.8944f,
      0.8963f, 0.8977f, 0.8988f, 0.8998f}},  // spacing 0.04
    {{0.9276f, 0.9285f, 0.9290f, 0.9276f, 0.9226f, 0.9098f, 0.9022f, 0.9017f, 0.9040f, 0.9060f, 0.9074f,
      0.9086f, 0.9101f, 0.9106f, 0.9149f}},  // spacing 0.1
    {{0.9542f, 0.9505f, 0.9478f, 0.9472f, 0.9434f, 0.9337f, 0.9275f, 0.9264f, 0.9268f, 0.9273f, 0.9275f,
      0.9279f, 0.9287f, 0.9287f, 0.9324f}},  // spacing 0.2
    {{0.9674f, 0.9724f, 0.9720f, 0.9717f, 0.9697f, 0.9644f, 0.9606f, 0.9596f, 0.9590f, 0.9587f, 0.9583f,
      0.9581f, 0.9587f, 0.9581f, 0.9583f}},  // spacing 0.4
    {{1.0000f, 0.9907f, 0.9918f, 0.9918f, 0.9911f, 0.9897f, 0.9885f, 0.9882f, 0.9878f, 0.9877f, 0.9875f,
      0.9875f, 0.9873f, 0.9881f, 0.9885f}},  // spacing 0.8
}};

}  // namespace velquor
