// SPDX-License-Identifier: MIT
// The electrical report lines as stored: name and unit scrambled with the
// constants of descrambleText, format plain. One row per line, in report
// order; the comment of a row gives its plain name and unit. Rows were made
// by storing each character as (shown + 17 + 5·position) wrapped into a
// signed byte. Lines 13 and 14 are printed by name only.
#include "analysis/report.h"

namespace velquor {

const ReportLine kStoredElectricalLines[kElectricalLineCount] = {
    {"Zd_uh~p\x82|\x83", "%8.5f", 0.0f, "Y[ir~"},                 // INDUCTANCE | HENRY
    {"UY;rj}x\x87\x8d\x7f\x91\x8b\x92", "%5.2f", 0.0f, "`^hs"},   // DC RESISTANCE | OHMS
    {"RY;rj}x\x87\x8d\x7f\x91\x8b\x92", "%5.2f", 0.0f, "`^hs"},   // AC RESISTANCE | OHMS
    {"c_kpqoOw\x8e\x90\x95\x8d\x9b\xa6", "%6.3f", 0.0f, "Rcks"},  // RIPPLE CURRENT | AMPS
    {"UY;mfq}y\x8d\x87\x9d\x91\x9b\x99w\xa2\xb0\xb8\xae\xb5", "%6.1f", 0.0f,
     "`[msyos"},  // DC MAGNETIZING FORCE | OERSTED
    {"a[\x5ckEkrT\x7f\x8a\x98\xa0m\x96\x9c\xaa\xb4\xaf\xbf\xc9", "%6.1f", 0.0f,
     "XWpsx"},  // PEAK AC FLUX DENSITY | GAUSS
    {"a[mmjkq}\x85\x87\x97\xa1m\xa7\xa5\xa0\xa6\xb8\x8b\xb2\xbe\xbb\xd2", "%6.1f", 0.0f,
     "a[mcjx\x83"},  // PERMEABILITY UNDER BIAS | PERCENT
    {"Zd_uh~p\x82|\x83"
     "c\x8e\x8e\x95\xab\xab\xb3\x86\xac\xbc",
     "%6.1f", 0.0f, "\x7f^Jt\x83\x5c"},                    // INDUCTANCE FACTOR AL | nH/T^2
    {"TemeEv~\x87\x8c", "%6.3f", 0.0f, "hWotx"},           // CORE LOSS | WATTS
    {"Tekpj|O\x80\x88\x91\x96", "%6.3f", 0.0f, "hWotx"},   // COPPER LOSS | WATTS
    {"h_idnxvT{\x93\x8c\x94\x91", "%6.3f", 0.0f, "Zd^h"},  // WINDING BUILD | INCH
    {"hepniJ\x82\x89\x8b\x84\x84\x8b\x92r\x98\xae\xa6\xa7", "%6.2f", 0.0f,
     "d\x87;\x83\x92"},                                                     // WOUND SURFACE AREA | Sq cm
    {"e[hpj|p\x88\x8e\x90\x88h\x9f\x9b\xaa\xa1", "%6.2f", 0.0f, "U[bNEm"},  // TEMPERATURE RISE | DEG. C
    {"Zdnuqk\x83}\x88\x8c"
     "c\x8b\x99\x93\xaa\xaf",
     "%6.1f", 0.0f, ""},                             // INSULATION CLASS |
    {"e[mmnxp\x88\x82\x8d\x91", "%6.1f", 0.0f, ""},  // TERMINATION |
};

}  // namespace velquor
