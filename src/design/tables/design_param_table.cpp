// SPDX-License-Identifier: MIT
// The design parameters of one application block, in block order: screen
// label, unit label, default (the same for every application), the range the
// parameters screen accepts and the key the parameter log writes. The
// defaults are the usual limits for a powder-core filter choke: 40 °C rise,
// 150 circular mils per ampere, 40 % window fill and no less than 40 % of the
// initial permeability under full bias.
#include "design/design_params.h"

namespace velquor {

const DesignParamSpec kDesignParamTable[kParamCheckedCount] = {
    {"MAXIMUM TEMPERATURE RISE", "DEGREES C", 40.0f, 0.0f, 200.0f, "Trise_lim"},
    {"MINIMUM COPPER AREA", "CIR MILS PER AMPERE", 150.0f, 10.0f, 9999.0f, "Cudens"},
    {"MAXIMUM WINDOW FILL FACTOR", "PERCENT", 40.0f, 0.1f, 99.0f, "Fill%"},
    {"MINIMUM % PERM UNDER DC BIAS", "PERCENT", 40.0f, 10.0f, 100.0f, "Min%mu"},
    {"WIRE RESISTIVITY ADJUST FACTOR", "DIMENSIONLESS", 1.0f, 0.9f, 1.1f, "Rho_f"},
    {"TEMPERATURE RISE FACTOR", "DEG C  / mW / sq cm", 1.0f, 0.1f, 10.0f, "Trise_f"},
    {"TEMP RISE CHARACTERISTIC EXPONENT", "DIMENSIONLESS", 0.833f, 0.25f, 1.0f, "Trise_ex"},
    {"LEAD LENGTH ALLOWANCE", "INCHES, EACH", 0.25f, 0.0f, 100.0f, "LeadL"},
    {"AMBIENT TEMPERATURE", "DEGREES C", 55.0f, -200.0f, 250.0f, ""},
};

}  // namespace velquor
