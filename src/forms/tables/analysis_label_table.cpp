// SPDX-License-Identifier: MIT
// The labels of the analysis screen as stored: 20 rows of a name (column 0)
// and a unit (column 1), scrambled with the constants of descramble_text.
// The comment of a row gives its plain texts. Rows were made by storing each
// character as (shown + 17 + 5·position) wrapped into a signed byte; unused
// cells are empty.
#include "forms/analysis_form.h"

namespace velquor {

const char kAnalysisLabelTable[kAnalysisLabelRows][2][kAnalysisLabelCell] = {
    {"", ""},                                          // 0:
    {"TemeEzp\x86\x8d^\x91\x9d\x9a\x94\x9c\xae", ""},  // 1: CORE PART NUMBER
    {"h_meE}x\x8e~", ""},                              // 2: WIRE SIZE
    {"_khbj|O\x83\x7f^\x97\x9d\x9f\xa0\xaa", ""},      // 3: NUMBER OF TURNS
    {"UY;cz|\x81y\x87\x92", "Rcks"},                   // 4: DC CURRENT | AMPS
    {"a[\x5ckEs}x\x8e\x81\x97\x97\x9fr\xad\xab\xad\xba\xac\xb7\xba",
     "gegtx"},                                                           // 5: PEAK INDUCTOR VOLTAGE | VOLTS
    {"Zd_uh~~\x86Y\x8d\x89\x8em\xa8\xa6\xa8\xb5\xa7\xb2\xb5", "gegtx"},  // 6: INDUCTOR OFF VOLTAGE | VOLTS
    {"Wh`qzo}w\x92", "|^\x95"},                                          // 7: FREQUENCY | kHz
    {"Rc]ijx\x83T\x8d\x83\x90\x98\x92\xa4\x98\xb0\xb6\xb8\xb0", "U[bNEm"},  // 8: AMBIENT TEMPERATURE | DEG. C
    {"df\x5crj", ""},                                                       // 9: SPARE
    {"dj\x5c"
     "cpos",
     ""},                                              // 10: STACKED
    {"", ""},                                          // 11:
    {"RY;cz|\x81y\x87\x92", "RcksE||\x87"},            // 12: AC CURRENT | AMPS RMS
    {"]_ieEp\x81y\x8a\x93\x88\x96\x90\xab", "Y\x90"},  // 13: LINE FREQUENCY | Hz
    {"a[\x5ckEs}\x84\x8e\x92"
     "c\x8b\xa2\xa4\xa9\xa1\xaf\xba",
     ""},                                                     // 14: PEAK INPUT CURRENT
    {"", ""},                                                 // 15:
    {"UY;oz~\x7f\x89\x8d^\x99\x97\x99\xa6\x98\xa3\xa6", ""},  // 16: DC OUTPUT VOLTAGE
    {"", ""},                                                 // 17:
    {"", ""},                                                 // 18:
    {"", ""},                                                 // 19:
};

}  // namespace velquor
