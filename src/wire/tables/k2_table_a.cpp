// SPDX-License-Identifier: MIT
// Proximity correction K2, cores of permeability above 20, Pitch/Dia below 1.22.
// Rows follow the spacing (insulation plus gap over the bare diameter), columns
// the ratio of bare diameter to skin depth (the K2 axes). The values are the
// correction at those grid points; the lookup takes the nearest point below a
// midpoint rather than interpolating.
#include "wire/tables/ac_resistance_tables.h"

namespace velquor {

const std::array<K2Row, 4> kK2TableA = {{
    {{0.9862f, 0.9902f, 0.9908f, 0.9898f, 0.9863f, 0.9756f, 0.9637f, 0.9522f, 0.9393f, 0.9321f, 0.9293f,
      0.9283f, 0.9274f, 0.9267f, 0.9263f}},  // spacing 0.04
    {{0.9903f, 0.9934f, 0.9934f, 0.9929f, 0.9903f, 0.9825f, 0.9741f, 0.9653f, 0.9550f, 0.9479f, 0.9444f,
      0.9434f, 0.9412f, 0.9415f, 0.9423f}},  // spacing 0.1
    {{0.9943f, 0.9955f, 0.9963f, 0.9959f, 0.9944f, 0.9898f, 0.9852f, 0.9799f, 0.9737f, 0.9683f, 0.9652f,
      0.9633f, 0.9618f, 0.9633f, 0.9628f}},  // spacing 0.2
    {{0.9943f, 0.9977f, 0.9987f, 0.9985f, 0.9979f, 0.9960f, 0.9949f, 0.9929f, 0.9915f, 0.9894f, 0.9881f,
      0.9874f, 0.9868f, 0.9878f, 0.9879f}},  // spacing 0.4
}};

}  // namespace velquor
