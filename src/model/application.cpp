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

const char* applicationCode(Application application) {
  return indexOf(application) < kApplicationCount ? kApplicationCodes[indexOf(application)] : "";
}

const char* applicationTitle(Application application) {
  return indexOf(application) < kApplicationCount ? kApplicationTitles[indexOf(application)] : "";
}

bool isStartedFromMainWindow(Application application) {
  switch (application) {
    case Application::DcBiased:
    case Application::ControlledSwing:
    case Application::PfcBoost:
    case Application::AcInductor:
    case Application::Resonant:
      return true;
    case Application::WideSwing:
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      return false;
  }
  return false;
}

bool isDesignable(Application application) {
  return isStartedFromMainWindow(application) || application == Application::WideSwing;
}

std::optional<Application> applicationFromCode(const char* code) {
  if (code == nullptr) return std::nullopt;
  for (const Application a : kAllApplications) {
    if (std::strcmp(code, applicationCode(a)) == 0) return a;
  }
  return std::nullopt;
}

}  // namespace velquor
