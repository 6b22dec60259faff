// SPDX-License-Identifier: MIT
// Enamel of metric magnet wire, one grade: for each nominal bare diameter the
// radial insulation thickness and the maximum overall diameter, all mm. The
// rows cover the common sizes of 0.1 to 1.5 mm; sizes without a row take a
// build and a maximum diameter proportional to the bare diameter.
#include "wire/tables/wire_tables.h"

namespace velquor {

const std::array<MetricInsulationRow, kMetricInsulationCount> kMetricInsulation = {{
    {0.1f, 0.009f, 0.14f},   {0.11f, 0.009f, 0.15f},  {0.12f, 0.01f, 0.162f},  {0.13f, 0.01f, 0.172f},
    {0.14f, 0.01f, 0.182f},  {0.15f, 0.01f, 0.192f},  {0.16f, 0.011f, 0.204f}, {0.17f, 0.011f, 0.214f},
    {0.18f, 0.012f, 0.226f}, {0.19f, 0.012f, 0.236f}, {0.2f, 0.012f, 0.246f},  {0.21f, 0.012f, 0.256f},
    {0.22f, 0.012f, 0.266f}, {0.23f, 0.013f, 0.278f}, {0.24f, 0.013f, 0.288f}, {0.25f, 0.013f, 0.298f},
    {0.26f, 0.013f, 0.31f},  {0.27f, 0.013f, 0.32f},  {0.28f, 0.013f, 0.33f},  {0.29f, 0.013f, 0.34f},
    {0.3f, 0.014f, 0.352f},  {0.32f, 0.014f, 0.372f}, {0.35f, 0.014f, 0.402f}, {0.37f, 0.014f, 0.424f},
    {0.4f, 0.015f, 0.456f},  {0.45f, 0.016f, 0.508f}, {0.5f, 0.017f, 0.56f},   {0.55f, 0.017f, 0.62f},
    {0.6f, 0.017f, 0.672f},  {0.65f, 0.018f, 0.724f}, {0.7f, 0.019f, 0.776f},  {0.75f, 0.02f, 0.83f},
    {0.8f, 0.021f, 0.882f},  {0.85f, 0.022f, 0.934f}, {0.9f, 0.023f, 0.986f},  {0.95f, 0.024f, 1.038f},
    {1.0f, 0.025f, 1.102f},  {1.1f, 0.026f, 1.204f},  {1.2f, 0.026f, 1.304f},  {1.3f, 0.027f, 1.408f},
    {1.4f, 0.027f, 1.508f},  {1.5f, 0.028f, 1.612f},
}};

}  // namespace velquor
