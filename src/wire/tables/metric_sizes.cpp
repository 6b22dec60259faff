// SPDX-License-Identifier: MIT
// Metric magnet-wire sizes: the bare diameters the lookups offer, in mm,
// largest first, so that a walk from the start finds the largest size that
// meets a limit.
#include "wire/tables/wire_tables.h"

namespace velquor {

const std::array<float, kMetricSizeCount> kMetricSizesMm = {
    8.0f,  7.0f,  6.5f,  6.0f,  5.5f,  5.0f, 4.5f,  4.0f,  3.5f,  3.2f,  2.9f,  2.6f, 2.3f,  2.0f,
    1.8f,  1.6f,  1.4f,  1.2f,  1.0f,  0.9f, 0.8f,  0.7f,  0.65f, 0.6f,  0.55f, 0.5f, 0.45f, 0.4f,
    0.35f, 0.32f, 0.29f, 0.26f, 0.23f, 0.2f, 0.18f, 0.16f, 0.14f, 0.12f, 0.1f,  0.05f};

}  // namespace velquor
