// SPDX-License-Identifier: MIT
#include "model/application.h"

#include <cstring>

namespace velquor {

const char kApplicationCodes[kApplicationCount][16] = {
    "DC BIASED", "CTRLSWNG", "WIDESWNG", "PFCBOOST", "ACINDUCTOR", "RESONANT", "TQDCBIASED", "INVERTER_OUT",
};

const char kApplicationTitles[kApplicationCount][40] = {
    "DC BIASED OUTPUT FILTER INDUCTOR",   "CONTROLLED INDUCTANCE SWING INDUCTOR",
    "WIDE INDUCTANCE SWING INDUCTOR",     "POWER FACTOR BOOST INDUCTOR",
    "POWERLINE FREQUENCY INDUCTOR",       "RESONANT CONVERTER INDUCTOR",
    "TESSELON DC BIASED FILTER INDUCTOR", "",
};

const char* const kShapeNames[kShapeNameCount] = {"TOROID", "E-CORE", "COMPOSITE"};
const char* const kWindingNames[kWindingNameCount] = {"FULL WINDOW", "SINGLE LAYER"};
const char* const kWireShapeNames[kWireShapeNameCount] = {"ROUND", "SQUARE", "RECTANGLE", "FOIL", "STRIP"};

const char* applicationCode(ApplicationType application) {
  return application < kApplicationCount ? kApplicationCodes[application] : "";
}

const char* applicationTitle(ApplicationType application) {
  return application < kApplicationCount ? kApplicationTitles[application] : "";
}

bool isStartedFromMainWindow(ApplicationType application) {
  switch (application) {
    case kAppDcBiased:
    case kAppCtrlSwing:
    case kAppPfcBoost:
    case kAppAcInductor:
    case kAppResonant:
      return true;
    default:
      return false;
  }
}

bool isDesignable(ApplicationType application) {
  return isStartedFromMainWindow(application) || application == kAppWideSwing;
}

int applicationFromCode(const char* code) {
  if (code == nullptr) return -1;
  for (int a = 0; a < kApplicationCount; ++a) {
    if (std::strcmp(code, kApplicationCodes[a]) == 0) return a;
  }
  return -1;
}

}  // namespace velquor
