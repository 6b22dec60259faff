// SPDX-License-Identifier: MIT
// Proximity correction K2, cores of permeability above 20, Pitch/Dia from 1.22 to below 1.6.
// Rows follow the spacing (insulation plus gap over the bare diameter), columns
// the ratio of bare diameter to skin depth (the K2 axes). The values are the
// correction at those grid points; the lookup takes the nearest point below a
// midpoint rather than interpolating.
#include "wire/tables/ac_resistance_tables.h"

namespace velquor {

const std::array<K2Row, 5> kK2TableB = {{
    {{0.9656f, 0.9599f, 0.9608f, 0.9584f, 0.9523f, 0.9329f, 0.9163f, 0.9061f, 0.8988f, 0.8979f, 0.8986f,
      0.8993f, 0.8999f, 0.9004f, 0.9008f}},  // spacing 0.04
    {{0.9727f, 0.9695f, 0.9692f, 0.9676f, 0.9632f, 0.9483f, 0.9348f, 0.9259f, 0.9177f, 0.9150f, 0.9140f,
      0.9141f, 0.9150f, 0.9140f, 0.9180f}},  // spacing 0.1
    {{0.9798f, 0.9791f, 0.9804f, 0.9791f, 0.9765f, 0.9664f, 0.9571f, 0.9503f, 0.9431f, 0.9391f, 0.9371f,
      0.9359f, 0.9351f, 0.9354f, 0.9353f}},  // spacing 0.2
    {{0.9942f, 0.9906f, 0.9917f, 0.9908f, 0.9903f, 0.9860f, 0.9820f, 0.9788f, 0.9750f, 0.9724f, 0.9710f,
      0.9696f, 0.9705f, 0.9706f, 0.9704f}},  // spacing 0.4
    {{1.0000f, 0.9963f, 0.9982f, 0.9976f, 0.9982f, 0.9974f, 0.9969f, 0.9963f, 0.9955f, 0.9951f, 0.9947f,
      0.9946f, 0.9948f, 0.9943f, 0.9982f}},  // spacing 0.8
}};

}  // namespace velquor
