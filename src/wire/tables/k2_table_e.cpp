// SPDX-License-Identifier: MIT
// Proximity correction K2, cores of permeability 20 and below, Pitch/Dia from 1.22 to below 1.6.
// Rows follow the spacing (insulation plus gap over the bare diameter), columns
// the ratio of bare diameter to skin depth (the K2 axes). The values are the
// correction at those grid points; the lookup takes the nearest point below a
// midpoint rather than interpolating.
#include "wire/tables/ac_resistance_tables.h"

namespace velquor {

const std::array<K2Row, 5> kK2TableE = {{
    {{0.9789f, 0.9772f, 0.9762f, 0.9745f, 0.9706f, 0.9581f, 0.9465f, 0.9386f, 0.9308f, 0.9272f, 0.9258f,
      0.9250f, 0.9244f, 0.9240f, 0.9238f}},  // spacing 0.04
    {{0.9870f, 0.9810f, 0.9823f, 0.9810f, 0.9790f, 0.9703f, 0.9622f, 0.9561f, 0.9466f, 0.9430f, 0.9398f,
      0.9389f, 0.9390f, 0.9373f, 0.9406f}},  // spacing 0.1
    {{0.9870f, 0.9868f, 0.9879f, 0.9868f, 0.9855f, 0.9791f, 0.9732f, 0.9686f, 0.9633f, 0.9598f, 0.9578f,
      0.9565f, 0.9556f, 0.9558f, 0.9556f}},  // spacing 0.2
    {{0.9942f, 0.9944f, 0.9945f, 0.9940f, 0.9940f, 0.9913f, 0.9888f, 0.9868f, 0.9843f, 0.9826f, 0.9817f,
      0.9807f, 0.9803f, 0.9821f, 0.9821f}},  // spacing 0.4
    {{1.0000f, 0.9983f, 0.9987f, 0.9981f, 0.9988f, 0.9983f, 0.9980f, 0.9977f, 0.9972f, 0.9970f, 0.9967f,
      0.9967f, 0.9970f, 0.9966f, 1.0004f}},  // spacing 0.8
}};

}  // namespace velquor
