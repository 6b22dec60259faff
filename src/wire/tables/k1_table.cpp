// SPDX-License-Identifier: MIT
// Proximity factor K1 of a one-layer toroid winding. Rows follow the ratio of
// bare wire diameter to skin depth (the row axis below); columns follow the
// ratio of winding pitch to wire diameter, 1 to 5 in steps of 0.25. The values
// are the factor at those grid points; the lookup takes the nearest row and the
// lower column rather than interpolating.
#include "wire/tables/ac_resistance_tables.h"

namespace velquor {

const std::array<float, kK1Rows> kK1DiaDepthAxis = {1.0f,  1.4f,  2.0f,  3.0f,  4.0f,  5.0f,  7.0f,
                                                    10.0f, 14.0f, 20.0f, 30.0f, 50.0f, 100.0f};

const std::array<std::array<float, kK1Columns>, kK1Rows> kK1Table = {{
    {1.0f, 0.808f, 0.673f, 0.59f, 0.54f, 0.503f, 0.476f, 0.455f, 0.44f, 0.43f, 0.423f, 0.42f, 0.42f, 0.422f,
     0.427f, 0.433f, 0.44f},  // Dia/depth 1
    {1.0f, 0.809f, 0.687f, 0.605f, 0.55f, 0.511f, 0.483f, 0.463f, 0.45f, 0.44f, 0.434f, 0.431f, 0.43f, 0.432f,
     0.436f, 0.442f, 0.45f},  // Dia/depth 1.4
    {1.0f, 0.844f, 0.743f, 0.663f, 0.6f, 0.554f, 0.523f, 0.503f, 0.49f, 0.482f, 0.479f, 0.478f, 0.48f, 0.484f,
     0.489f, 0.495f, 0.5f},  // Dia/depth 2
    {1.0f, 0.925f, 0.852f, 0.789f, 0.74f, 0.703f, 0.678f, 0.66f, 0.65f, 0.644f, 0.642f, 0.645f, 0.65f, 0.659f,
     0.67f, 0.684f, 0.7f},  // Dia/depth 3
    {1.0f, 0.966f, 0.937f, 0.897f, 0.86f, 0.835f, 0.822f, 0.818f, 0.82f, 0.825f, 0.834f, 0.845f, 0.86f,
     0.878f, 0.899f, 0.923f, 0.95f},  // Dia/depth 4
    {1.0f, 0.984f, 0.962f, 0.943f, 0.93f, 0.923f, 0.923f, 0.929f, 0.94f, 0.956f, 0.977f, 1.002f, 1.03f,
     1.061f, 1.096f, 1.132f, 1.17f},  // Dia/depth 5
    {1.0f, 1.0f, 1.0f, 0.998f, 1.0f, 1.008f, 1.024f, 1.044f, 1.07f, 1.1f, 1.133f, 1.17f, 1.21f, 1.253f, 1.3f,
     1.348f, 1.4f},  // Dia/depth 7
    {1.0f, 1.012f, 1.023f, 1.03f, 1.04f, 1.058f, 1.083f, 1.114f, 1.15f, 1.188f, 1.229f, 1.273f, 1.32f, 1.37f,
     1.423f, 1.48f, 1.54f},  // Dia/depth 10
    {1.0f, 1.013f, 1.029f, 1.047f, 1.07f, 1.097f, 1.127f, 1.162f, 1.2f, 1.242f, 1.288f, 1.337f, 1.39f, 1.446f,
     1.504f, 1.566f, 1.63f},  // Dia/depth 14
    {1.0f, 1.016f, 1.035f, 1.059f, 1.086f, 1.116f, 1.15f, 1.188f, 1.23f, 1.277f, 1.328f, 1.382f, 1.44f, 1.5f,
     1.562f, 1.626f, 1.69f},  // Dia/depth 20
    {1.0f, 1.019f, 1.042f, 1.069f, 1.1f, 1.134f, 1.172f, 1.214f, 1.26f, 1.31f, 1.363f, 1.42f, 1.48f, 1.542f,
     1.607f, 1.673f, 1.74f},  // Dia/depth 30
    {1.0f, 1.022f, 1.048f, 1.077f, 1.11f, 1.147f, 1.187f, 1.232f, 1.28f, 1.333f, 1.389f, 1.448f, 1.51f,
     1.574f, 1.639f, 1.704f, 1.77f},  // Dia/depth 50
    {1.0f, 1.025f, 1.054f, 1.085f, 1.12f, 1.159f, 1.203f, 1.25f, 1.3f, 1.353f, 1.41f, 1.468f, 1.53f, 1.594f,
     1.66f, 1.729f, 1.8f},  // Dia/depth 100
}};

}  // namespace velquor
