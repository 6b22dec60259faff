// SPDX-License-Identifier: MIT
// Proximity correction K2, cores of permeability above 20, Pitch/Dia 1.6 and above.
// Rows follow the spacing (insulation plus gap over the bare diameter), columns
// the ratio of bare diameter to skin depth (the K2 axes). The values are the
// correction at those grid points; the lookup takes the nearest point below a
// midpoint rather than interpolating.
#include "wire/tables/ac_resistance_tables.h"

namespace velquor {

const std::array<K2Row, 5> kK2TableC = {{
    {{0.8746f, 0.8664f, 0.8635f, 0.8607f, 0.8519f, 0.8312f, 0.8236f, 0.8293f, 0.8430f, 0.8531f, 0.8594f,
      0.8638f, 0.8669f, 0.8694f, 0.8715f}},  // spacing 0.04
    {{0.8879f, 0.8883f, 0.8860f, 0.8842f, 0.8766f, 0.8582f, 0.8498f, 0.8526f, 0.8612f, 0.8681f, 0.8725f,
      0.8758f, 0.8789f, 0.8806f, 0.8858f}},  // spacing 0.1
    {{0.9144f, 0.9176f, 0.9164f, 0.9149f, 0.9092f, 0.8947f, 0.8867f, 0.8868f, 0.8904f, 0.8933f, 0.8953f,
      0.8970f, 0.8988f, 0.8996f, 0.9167f}},  // spacing 0.2
    {{0.9542f, 0.9541f, 0.9550f, 0.9542f, 0.9511f, 0.9427f, 0.9372f, 0.9361f, 0.9361f, 0.9361f, 0.9360f,
      0.9361f, 0.9369f, 0.9365f, 0.9370f}},  // spacing 0.4
    {{0.9807f, 0.9870f, 0.9873f, 0.9868f, 0.9858f, 0.9834f, 0.9815f, 0.9809f, 0.9805f, 0.9802f, 0.9799f,
      0.9798f, 0.9796f, 0.9803f, 0.9808f}},  // spacing 0.8
}};

}  // namespace velquor
