// SPDX-License-Identifier: MIT
#include "forms/params_form.h"

#include <cstdlib>

#include "design/design_params.h"
#include "design/params_log.h"
#include "files/params_log_file.h"
#include "forms/field_caption.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/constants.h"

namespace velquor {
namespace {

constexpr const char* kEntryErrorCaption = "DATA ENTRY ERROR";
constexpr const char* kRangeErrorCaption = "PARAMETER OUT OF RANGE ERROR";
constexpr int kTitledApplications = 7;  // the title click cycles applications 0 to 6

// The fields in component order: the navigation ring and the checks walk
// Param0, Param1 / Param1A, Param2 .. Param8.
constexpr int kRing[kParamsFieldCount] = {0, 1, kParamsField1A, 2, 3, 4, 5, 6, 7, 8};

bool onlyFrom(const std::string& text, const char* allowed) {
  return text.find_first_not_of(allowed) == std::string::npos;
}

float textToFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// Circular mils per ampere and amperes per cm² convert into each other by the
// same constant. A value that is not positive has no counterpart; it shows as
// 0.00, which the range check then rejects, rather than as "inf".
std::string convertedCopperText(float value) {
  const double converted = value > 0 ? kCopperDensityConstant / static_cast<double>(value) : 0.0;
  return cformat("%6.2f", converted);
}

int ringPosition(int field) {
  for (int i = 0; i < kParamsFieldCount; ++i) {
    if (kRing[i] == field) return i;
  }
  return 0;
}

}  // namespace

ParamsForm::ParamsForm(MessageService& messages, DesignParams& params)
    : messages_(messages), params_(params) {
  for (int k = 0; k <= 8; ++k) {
    ParamsField& f = field(k);
    f.name = cformat("Param%d", k);
    f.label = kDesignParamTable[k].label;
    f.unit = kDesignParamTable[k].unit;
  }
  ParamsField& density = field(kParamsField1A);
  density.name = "Param1A";
  density.label = "MAXIMUM CURRENT DENSITY";
  density.unit = "AMPERES / Cm Sq";
  unitsIndex_ = params_.units;
  gaugeIndex_ = params_.gaugeStd;
}

std::filesystem::path ParamsForm::create(const std::filesystem::path& folder) {
  params_.setDefaults();
  std::string notice;
  std::filesystem::path read = loadStartupParams(params_, folder, &notice);
  // Said once, at start: a log that was not read, or the lines of it that
  // were not used.
  if (!notice.empty()) messages_.show(kParamsLogNoticeCaption, notice);
  unitsIndex_ = params_.units;
  gaugeIndex_ = params_.gaugeStd;
  copperAtWindingTemperature_ = params_.copperAtWindingTemperature;
  return read;
}

Application ParamsForm::application() const { return params_.application; }

namespace {

// The lead length is kept in inches and shown in millimetres with METRIC.
bool leadInMillimetres(int units) { return units == kUnitsMetric; }
constexpr const char* kLeadMillimetresUnit = "MILLIMETRES, EACH";

}  // namespace

void ParamsForm::UnitsBoxChange(int index) {
  const bool wasMetric = leadInMillimetres(unitsIndex_);
  unitsIndex_ = index;
  const bool isMetric = leadInMillimetres(unitsIndex_);
  if (wasMetric == isMetric) return;
  ParamsField& lead = field(kParamLeadLength);
  const double shown = textToFloat(lead.text);
  lead.text = cformat("%6.2f", isMetric ? shown * kMillimetresPerInch : shown / kMillimetresPerInch);
  lead.unit = isMetric ? kLeadMillimetresUnit : kDesignParamTable[kParamLeadLength].unit;
}

void ParamsForm::setApplication(Application application) { params_.application = application; }

int ParamsForm::copperField() const { return params_.gaugeStd == kGaugeMetric ? kParamsField1A : 1; }

void ParamsForm::activate() {
  const Application a = params_.application;
  titleCaption_ = applicationTitle(a);
  for (int k = 0; k <= 8; ++k) {
    const double v = params_.value(a, k);
    field(k).text = cformat(k == kParamTempRiseExponent ? "%6.4f" : "%6.2f", v);
  }
  const bool metricLead = leadInMillimetres(params_.units);
  if (metricLead)
    field(kParamLeadLength).text = cformat("%6.2f", params_.value(a, kParamLeadLength) * kMillimetresPerInch);
  field(kParamLeadLength).unit = metricLead ? kLeadMillimetresUnit : kDesignParamTable[kParamLeadLength].unit;
  // The metric gauge shows the copper area as a current density.
  if (params_.gaugeStd == kGaugeMetric)
    field(1).text = convertedCopperText(params_.value(a, kParamCopperArea));
  field(kParamsField1A).text = field(1).text;
  field(1).visible = params_.gaugeStd != kGaugeMetric;
  field(kParamsField1A).visible = params_.gaugeStd == kGaugeMetric;
  unitsIndex_ = params_.units;
  gaugeIndex_ = params_.gaugeStd;
  for (int k = 0; k < kParamsFieldCount; ++k) storedTexts_[static_cast<std::size_t>(k)] = field(k).text;
  storedGauge_ = params_.gaugeStd;
  storedUnits_ = unitsIndex_;
  copperAtWindingTemperature_ = params_.copperAtWindingTemperature;
  storedCopperTemperature_ = copperAtWindingTemperature_;
  typeOver_ = true;
  enterCount_ = 0;
}

void ParamsForm::stepApplication() {
  params_.application = kAllApplications[(indexOf(params_.application) + 1) % kTitledApplications];
  activate();
}

void ParamsForm::fieldExit(int /*field*/) { typeOver_ = true; }

int ParamsForm::nextVisible(int from, int step) const {
  int position = ringPosition(from);
  for (int tries = 0; tries < kParamsFieldCount; ++tries) {
    position = ((position + step) % kParamsFieldCount + kParamsFieldCount) % kParamsFieldCount;
    if (field(kRing[position]).visible) return kRing[position];
  }
  return from;
}

KeyOutcome ParamsForm::ParamKyDown(int k, FormKey key, char character, std::string& fieldText) {
  KeyOutcome outcome;
  if (k < 0 || k >= kParamsFieldCount) return outcome;
  if (navigationKeyDown(key, key == FormKey::Enter ? nextVisible(k, 1) : -1, enterCount_, outcome))
    return outcome;
  const bool letterOrDigit = isLetterOrDigit(key, character);
  if (!letterOrDigit) return outcome;
  enterCount_ = 0;
  if (typeOver_) {
    fieldText.clear();
    typeOver_ = false;
  }
  const char* allowed = k == 8 ? "-.0123456789" : ".0123456789";
  if (!onlyFrom(fieldText, allowed) && !fieldText.empty()) fieldText.pop_back();
  field(k).text = fieldText;
  return outcome;
}

KeyOutcome ParamsForm::ParamKeyUp(int k, FormKey key) {
  KeyOutcome outcome;
  if (k < 0 || k >= kParamsFieldCount) return outcome;
  if (key == FormKey::Up) outcome.focusField = nextVisible(k, -1);
  if (key == FormKey::Down) outcome.focusField = nextVisible(k, 1);
  return outcome;
}

void ParamsForm::GaugeBoxChange(int index) {
  const bool wasMetric = params_.gaugeStd == kGaugeMetric;
  params_.gaugeStd =
      static_cast<std::uint8_t>(((index % kGaugeStandardCount) + kGaugeStandardCount) % kGaugeStandardCount);
  gaugeIndex_ = params_.gaugeStd;
  const bool isMetric = params_.gaugeStd == kGaugeMetric;
  if (wasMetric == isMetric) return;  // AWG and SWG share the circular-mils field
  const int from = wasMetric ? kParamsField1A : 1;
  const int to = isMetric ? kParamsField1A : 1;
  field(to).text = convertedCopperText(textToFloat(field(from).text));
  field(from).visible = false;
  field(to).visible = true;
}

bool ParamsForm::accept() {
  const Application a = params_.application;
  const int copper = copperField();
  // 1. The texts of fields 0 to 8, field 1 being the copper-area field shown.
  std::array<std::string, 9> texts;
  for (int k = 0; k <= 8; ++k)
    texts[static_cast<std::size_t>(k)] = field(k == 1 ? copper : k).text.substr(0, kParamsTextCapacity);
  for (int k = 0; k < kParamsFieldCount; ++k)
    storedTexts_[static_cast<std::size_t>(k)] = field(k).text.substr(0, kParamsTextCapacity);
  storedTexts_[1] = texts[1];
  storedTexts_[kParamsField1A] = texts[1];
  storedGauge_ = params_.gaugeStd;

  // 2. Characters.
  for (int k = 0; k <= 8; ++k) {
    const std::string& text = texts[static_cast<std::size_t>(k)];
    if (!onlyFrom(text, k == 8 ? " -.0123456789" : " .0123456789")) {
      messages_.show(kEntryErrorCaption,
                     cformat("INVALID CHARACTER in %s.  %s ",
                             fieldCaption(field(k == 1 ? copper : k).label, k).c_str(), text.c_str()));
      return false;
    }
  }

  // 3. Ranges, in field order; values before a failing one stay stored.
  for (int k = 0; k <= 8; ++k) {
    float v = textToFloat(texts[static_cast<std::size_t>(k)]);
    const DesignParamSpec& entry = kDesignParamTable[k];
    const bool density = k == kParamCopperArea && copper == kParamsField1A;
    // A lead length typed in millimetres is checked and kept in inches.
    const bool millimetres = k == kParamLeadLength && leadInMillimetres(unitsIndex_);
    if (millimetres) {
      const double least = entry.minimum * kMillimetresPerInch;
      const double most = entry.maximum * kMillimetresPerInch;
      if (!(v >= least && v <= most)) {
        messages_.show(kRangeErrorCaption, cformat("%s. (%6.2f) Must Be In The Range: %6.2f To %6.2f",
                                                   fieldCaption(field(k).label, k + 1).c_str(),
                                                   static_cast<double>(v), least, most));
        return false;
      }
      v = static_cast<float>(v / kMillimetresPerInch);
    }
    // A current density is the inverse of the circular mils per ampere: the
    // fewest circular mils are the highest density.
    const double minimum = density ? kCopperDensityConstant / static_cast<double>(entry.maximum)
                                   : static_cast<double>(entry.minimum);
    const double maximum = density ? kCopperDensityConstant / static_cast<double>(entry.minimum)
                                   : static_cast<double>(entry.maximum);
    if (!(v >= minimum && v <= maximum)) {
      messages_.show(kRangeErrorCaption,
                     cformat("%s. (%6.2f) Must Be In The Range: %6.2f To %6.2f",
                             fieldCaption(field(k == 1 ? copper : k).label, k + 1).c_str(),
                             static_cast<double>(v), minimum, maximum));
      return false;
    }
    // 4. A current density is stored as circular mils per ampere at once, so
    // a later failing field never leaves the density in the circular-mils slot.
    if (density) {
      params_.setValue(a, k, static_cast<float>(kCopperDensityConstant / static_cast<double>(v)));
    } else {
      params_.setValue(a, k, v);
    }
  }

  // 5. The unit system.
  params_.units =
      static_cast<std::uint8_t>(((unitsIndex_ % kUnitSystemCount) + kUnitSystemCount) % kUnitSystemCount);
  unitsIndex_ = params_.units;
  storedUnits_ = unitsIndex_;
  params_.applyUnitSystem();
  params_.copperAtWindingTemperature = copperAtWindingTemperature_;
  storedCopperTemperature_ = copperAtWindingTemperature_;
  closeRequested_ = true;
  return true;
}

void ParamsForm::cancel() {
  // The gauge list changes the gauge standard at once; CANCEL takes that
  // back too, so the copper-area text is read in the unit it was written in.
  params_.gaugeStd = storedGauge_;
  gaugeIndex_ = storedGauge_;
  unitsIndex_ = storedUnits_;
  copperAtWindingTemperature_ = storedCopperTemperature_;
  for (int k = 0; k < kParamsFieldCount; ++k) field(k).text = storedTexts_[static_cast<std::size_t>(k)];
  field(kParamLeadLength).unit =
      leadInMillimetres(storedUnits_) ? kLeadMillimetresUnit : kDesignParamTable[kParamLeadLength].unit;
  field(1).visible = storedGauge_ != kGaugeMetric;
  field(kParamsField1A).visible = storedGauge_ == kGaugeMetric;
  typeOver_ = true;
  enterCount_ = 0;
  closeRequested_ = true;
}

}  // namespace velquor
