// SPDX-License-Identifier: MIT
// The DC bias point of a core from a table of its material curve: the
// pre-selection meets the same few dozen curves on every one of the
// catalog's cores, so each curve is tabulated once and every core's bias
// point is read from it and settled by Newton steps.
#pragma once

#include "materials/core_material.h"

namespace velquor {

// The bias H (oersted) at which H² · W(H) / 100 = K, W being the percent
// permeability of `fit` at H (at most 100), and W there.
struct DcBiasRoot {
  bool found = false;  // false: no table for the curve, or the root did not settle
  double H = 0;
  double W = 0;
};

// The root of the DC bias equation for `fit`, read from the curve's table
// (made on first use, per thread) and settled to a part in 10⁴ of H by
// Newton steps; at or below 1 oersted W is 100, as the pre-selection takes
// it. A root above the table's top (8192 oersted) is found with H infinite
// and W 0. A curve that does not rise strictly over the table finds none,
// and the caller solves it on its own.
DcBiasRoot dcBiasRoot(const DcBiasFit& fit, double K);

// The least K whose root keeps at most W percent or lies at or beyond
// `Hlimit` oersted: F at the lower of the two biases, F rising with H. So
// a core is known to fall short of both without its root. Infinite for a
// curve without a table.
double dcBiasRootBound(const DcBiasFit& fit, double W, double Hlimit);

}  // namespace velquor
