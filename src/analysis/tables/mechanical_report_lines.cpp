// SPDX-License-Identifier: MIT
// The mechanical report lines: name, format, value (always 0 here) and unit,
// in report order. Values are core and winding dimensions in inches, lengths
// in feet and weights in pounds, shown in the unit system's units.
#include "analysis/report.h"

namespace velquor {

const ReportLine kMechanicalLines[kMechanicalLineCount] = {
    {"CORE OD", "%6.3f", 0.0f, "INCH"},         {"CORE ID", "%6.3f", 0.0f, "INCH"},
    {"CORE HEIGHT", "%6.3f", 0.0f, "INCH"},     {"CORE WEIGHT", "%6.3f", 0.0f, "Lbs"},
    {"CORE VOLUME", "%6.3f", 0.0f, "Cubic cm"}, {"MAGNETIC Ac", "%6.3f", 0.0f, "Sq cm"},
    {"MAGNETIC Lm", "%6.3f", 0.0f, "cm"},       {"WIRE DIA", "%6.3f", 0.0f, "INCH"},
    {"WIRE LENGTH", "%6.1f", 0.0f, "Ft"},       {"WIRE WEIGHT", "%6.3f", 0.0f, "Lbs"},
    {"SURFACE AREA", "%6.2f", 0.0f, "Sq cm"},   {"TOT LOSSES", "%6.3f", 0.0f, "WATTS"},
    {"TEMP RISE", "%6.2f", 0.0f, "DEG. C"},     {"WINDING BUILD", "%6.3f", 0.0f, "INCH"},
    {"WINDOW FILL", "%6.1f", 0.0f, "PERCENT"},  {"WOUND OD", "%6.3f", 0.0f, "INCH"},
    {"WOUND HEIGHT", "%6.3f", 0.0f, "INCH"},
};

}  // namespace velquor
