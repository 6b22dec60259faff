// SPDX-License-Identifier: MIT
#include "forms/requirements_form.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "design/design_params.h"
#include "display/design_table.h"
#include "toolkit/message_service.h"
#include "util/autoformat.h"
#include "util/cformat.h"

namespace velquor {
namespace {

constexpr const char* kEntryErrorCaption = "DATA ENTRY ERROR";

// Characters the key filter lets stay in a field while typing.
constexpr const char* kTypingSet = ".0123456789";
constexpr const char* kTypingSetTemperature = "-.0123456789";

// Characters a field may hold when OK reads it.
const char* acceptedCharacters(int field) {
  if (field <= 7) return " .0123456789";
  if (field == 8) return " -.0123456789";  // the temperature may be negative
  if (field == 9) return ".0123456789";
  return " 0123456789";
}

bool onlyFrom(const std::string& text, const char* allowed) {
  return text.find_first_not_of(allowed) == std::string::npos;
}

// A field's text as a float, as the C library reads it: leading blanks
// skipped, reading stops at the first character that does not fit.
float textToFloat(const std::string& text) {
  const float value = std::strtof(text.c_str(), nullptr);
  return value;
}

std::int32_t textToInt(const std::string& text) {
  errno = 0;
  const long value = std::strtol(text.c_str(), nullptr, 10);
  // Eleven digits overflow a 32-bit count; keep the largest one instead.
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

void copyCut(char* target, std::size_t capacity, const std::string& text) {
  const std::size_t length = text.size() < capacity - 1 ? text.size() : capacity - 1;
  std::memcpy(target, text.data(), length);
  target[length] = '\0';
}

bool showsRipple(ApplicationType a) { return a == kAppDcBiased || a == kAppCtrlSwing || a == kAppPfcBoost; }

bool scalesField3(ApplicationType a) { return a == kAppCtrlSwing || a == kAppWideSwing; }

// The design-time texts of the fields; applications relabel from these.
struct FieldDefault {
  const char* label;
  const char* hint;
  const char* unit;
};
constexpr FieldDefault kFieldDefaults[kRequirementFieldCount] = {
    {"Inductance at Maximum Current:", "Inductance at Maximum Current indicated below", "micro Henries"},
    {"Maximum DC Resistance:", "Maximum allowable dc resistance.  Enter 0.0 if not applicable",
     "Ohms (Optional)"},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"", "", "Volts"},
    {"", "", "Volts"},
    {"Frequency:", "", "kHertz"},
    {"Temperature:", "Abient temperature used in calculating wire resistance", "Degrees C"},
    {"Stacked Cores:", "Number of cores to be stacked.  Minimum = 1", ""},
    {"Wire Strands:", "Number of parallel connected magnet wires to use", ""},
};

struct Relabel {
  const char* label;
  const char* hint;
  const char* unit;  // nullptr keeps the design-time unit
};

}  // namespace

RequirementsForm::RequirementsForm(MessageService& messages, DesignParams& params, DesignTable& table)
    : messages_(messages), params_(params), table_(table) {
  for (auto& block : valueBlocks_) {
    block.fill(0.0f);
    block[8] = 55.0f;  // the last three entries are kept but not used
    block[9] = 1.0f;
    block[10] = 1.0f;
  }
  for (int k = 0; k < kRequirementFieldCount; ++k) {
    fields_[static_cast<std::size_t>(k)].label = kFieldDefaults[k].label;
    fields_[static_cast<std::size_t>(k)].hint = kFieldDefaults[k].hint;
    fields_[static_cast<std::size_t>(k)].unit = kFieldDefaults[k].unit;
  }
}

const char* RequirementsForm::titleSlot(ApplicationType a) const {
  // The screen offers five applications; the other slots stay empty.
  switch (a) {
    case kAppDcBiased:
    case kAppCtrlSwing:
    case kAppPfcBoost:
    case kAppAcInductor:
    case kAppResonant:
      return applicationTitle(a);
    default:
      return "";
  }
}

void RequirementsForm::open(ApplicationType application, ShapeCode shape, std::uint8_t catalogId,
                            CoreCatalog* catalog, CoreMaterial* material) {
  application_ = application;
  shape_ = shape;
  catalogId_ = catalogId;
  catalog_ = catalog;
  material_ = material;
  FormActivate();
}

void RequirementsForm::setMaterialSelectionHooks(std::function<void(ShapeCode)> shapeChanged,
                                                 std::function<void(ShapeCode)> showSelection) {
  shapeChanged_ = std::move(shapeChanged);
  showSelection_ = std::move(showSelection);
}

void RequirementsForm::FormActivate() {
  // Resonant designs wind a single layer; leaving them brings back the winding used before.
  if (application_ != lastActivated_) {
    if (application_ == kAppResonant) {
      savedWindg_ = windg_;
      windg_ = kWindingSingleLayer;
    } else {
      windg_ = savedWindg_;
    }
    lastActivated_ = application_;
  }

  if (application_ < valueBlocks_.size()) {
    const auto& block = valueBlocks_[application_];
    for (int k = 0; k <= 7; ++k) {
      float v = block[static_cast<std::size_t>(k)];
      if (k == 0 || (k == 3 && scalesField3(application_))) v *= 1000.0f;  // mH shown as µH
      field(k).text = cformat("%6.2f", static_cast<double>(v));
    }
  }
  field(8).text = cformat("%6.1f", static_cast<double>(params_.ambientTemperature(application_)));
  field(9).text = trim_format(stack_);
  field(10).text = cformat("%2d", strands_);
  for (int k = 0; k < kRequirementFieldCount; ++k) storedTexts_[static_cast<std::size_t>(k)] = field(k).text;

  relabel();
  titleCaption_ = titleSlot(application_);
  updateRipple();
  typeOver_ = true;
  enterCount_ = 0;
}

void RequirementsForm::relabel() {
  for (int k = 0; k < kRequirementFieldCount; ++k) {
    RequirementField& f = field(k);
    f.label = kFieldDefaults[k].label;
    f.hint = kFieldDefaults[k].hint;
    f.unit = kFieldDefaults[k].unit;
    f.visible = true;
  }
  auto set = [this](int k, const Relabel& r) {
    field(k).label = r.label;
    field(k).hint = r.hint;
    if (r.unit != nullptr) field(k).unit = r.unit;
  };
  auto hide = [this](int k) {
    field(k).visible = false;
    field(k).label.clear();
  };
  constexpr Relabel kOnVoltage{"Switch Mode Inductor ON Voltage:", "Switch Mode Inductor ON voltage",
                               nullptr};
  constexpr Relabel kOffVoltage{"Switch Mode Inductor OFF Voltage:", "Switch Mode Inductor OFF voltage",
                                nullptr};
  constexpr const char* kPwmHint = "Switchmode PWM frequency";

  switch (application_) {
    case kAppDcBiased:
    case kAppCtrlSwing:
      set(2, {"Maximum Current:", "Maximum peak current for switchmode operation", "Amperes"});
      if (application_ == kAppCtrlSwing) {
        set(3,
            {"Inductance at Minimum Current:", "Inductance at the Minimum Current below", "micro Henries"});
        set(4, {"Minimum Current:", "Minimum average operating current for Swinging Inductor", "Amperes"});
      } else {
        hide(3);
        hide(4);
      }
      set(5, kOnVoltage);
      set(6, kOffVoltage);
      field(7).hint = kPwmHint;
      break;
    case kAppPfcBoost:
      set(2, {"Maximum Current:", "Maximum peak inductor current for Switchmode Operation", "Amperes"});
      hide(3);
      hide(4);
      set(5, {"Peak Regulator Input voltage:", "Peak AC voltage at Regulator Input", nullptr});
      set(6, {"Regulator DC Output voltage:", "DC voltage at Boost Regulator Output", nullptr});
      field(7).hint = kPwmHint;
      break;
    case kAppAcInductor:
      set(2, {"Maximum Current:", "Maximum AC operating current, for Inductance above", "Amperes rms"});
      set(3, {"Inductance at Minimum Current:", "Inductance at the Minimum Current indicated below",
              "micro Henries"});
      set(4, {"Minimum Current:", "Minimum AC current for Inductance above", "Amperes rms"});
      hide(5);
      hide(6);
      field(7).hint = "AC Sinewave Operating Frequency";
      field(7).unit = "Hertz";
      break;
    case kAppResonant:
      set(2, {"Peak inductor current:", "Peak AC sinewave inductor current", "Amperes"});
      set(3, {"Peak inductor voltage:", "Peak AC sinewave inductor voltage", "Volts"});
      hide(4);
      hide(5);
      hide(6);
      field(7).hint =
          "This value is calculated from the Specified voltage, current, and inductance and CANNOT BE "
          "CHANGED HERE.";
      break;
    default:
      break;
  }
  rippleVisible_ = showsRipple(application_);
}

float RequirementsForm::fieldValue(int k) const { return textToFloat(field(k).text); }

float RequirementsForm::currentRipple() const {
  // The boost choke sees the output voltage (field 6), not the buck's on and off voltages.
  if (application_ == kAppPfcBoost)
    return boostRippleCurrent(fieldValue(0), fieldValue(2), fieldValue(6), fieldValue(7));
  return rippleCurrent(fieldValue(0), fieldValue(2), fieldValue(5), fieldValue(6), fieldValue(7));
}

float RequirementsForm::currentResonantFrequency() const {
  return resonantFrequency(fieldValue(0), fieldValue(2), fieldValue(3));
}

void RequirementsForm::updateRipple() {
  rippleCaption_ = cformat("RIPPLE CURRENT:  %6.3f Amperes  p-p", static_cast<double>(currentRipple()));
}

void RequirementsForm::TitleLabelClick() {
  // Step through the applications until one with a title; five of eight have one.
  for (int step = 0; step < kApplicationCount; ++step) {
    application_ = static_cast<ApplicationType>((application_ + 1) % kApplicationCount);
    if (titleSlot(application_)[0] != '\0') break;
  }
  FormActivate();
}

void RequirementsForm::fieldExit(int k) {
  if (k < 0 || k >= kRequirementFieldCount) return;
  // Every field re-arms type-over when it is left, the resistance and the
  // temperature too: otherwise the next field keeps its padded "  0.00" and
  // the key filter eats each digit typed into it.
  typeOver_ = true;
  switch (k) {
    case 0:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
      if (showsRipple(application_)) {
        updateRipple();
      } else if (application_ == kAppResonant) {
        field(7).text = cformat("%4.1f", static_cast<double>(currentResonantFrequency()));
      }
      break;
    default:
      break;
  }
}

int RequirementsForm::nextVisible(int from, int step) const {
  int k = from;
  for (int tries = 0; tries < kRequirementFieldCount; ++tries) {
    k = ((k + step) % kRequirementFieldCount + kRequirementFieldCount) % kRequirementFieldCount;
    if (field(k).visible) return k;
  }
  return from;
}

KeyOutcome RequirementsForm::ParamKyDown(int k, FormKey key, char character, std::string& fieldText) {
  KeyOutcome outcome;
  if (k < 0 || k >= kRequirementFieldCount) return outcome;
  const bool letterOrDigit = isLetterOrDigit(key, character);
  if (navigationKeyDown(key, key == FormKey::Enter ? nextVisible(k, 1) : -1, enterCount_, outcome))
    return outcome;
  if (!letterOrDigit) return outcome;
  enterCount_ = 0;
  if (typeOver_) {
    fieldText.clear();
    typeOver_ = false;
  }
  // A character typed earlier that does not belong is dropped on the next key.
  const char* allowed = k == 8 ? kTypingSetTemperature : kTypingSet;
  if (!onlyFrom(fieldText, allowed) && !fieldText.empty()) fieldText.pop_back();
  field(k).text = fieldText;
  return outcome;
}

KeyOutcome RequirementsForm::ParamKeyUp(int k, FormKey key) {
  KeyOutcome outcome;
  if (k < 0 || k >= kRequirementFieldCount) return outcome;
  if (key == FormKey::Up) outcome.focusField = nextVisible(k, -1);
  if (key == FormKey::Down) outcome.focusField = nextVisible(k, 1);
  return outcome;
}

void RequirementsForm::ShapeBoxChange(int index) {
  shape_ = designShapeOfEntry(index);
  if (shapeChanged_) shapeChanged_(shape_);
}

void RequirementsForm::WindingBoxChange(int index) { windg_ = windingOfEntry(index); }

void RequirementsForm::CatalogBoxChange(int index) {
  catalogId_ = static_cast<std::uint8_t>(((index % 2) + 2) % 2);
}

void RequirementsForm::CoreMaterialClick() {
  if (catalogId_ == 0 && showSelection_) showSelection_(shape_);
}

void RequirementsForm::ButtonCancelClick() {
  for (int k = 0; k < kRequirementFieldCount; ++k) field(k).text = storedTexts_[static_cast<std::size_t>(k)];
  closeRequested_ = true;
}

AcceptedRequirement RequirementsForm::accepted() const {
  AcceptedRequirement a;
  a.application = application_;
  a.record = record_;
  a.shape = shape_;
  a.stack = stack_;
  a.windg = windg_;
  a.strands = strands_;
  return a;
}

bool RequirementsForm::Button_OKClick() {
  // 1. Read the texts, at most eleven characters each.
  for (int k = 0; k < kRequirementFieldCount; ++k) {
    std::string text = field(k).text.substr(0, kRequirementTextCapacity);
    storedTexts_[static_cast<std::size_t>(k)] = text;
  }
  // 2. Character check, field by field.
  for (int k = 0; k < kRequirementFieldCount; ++k) {
    const std::string& text = storedTexts_[static_cast<std::size_t>(k)];
    if (!onlyFrom(text, acceptedCharacters(k))) {
      messages_.show(kEntryErrorCaption, cformat("INVALID CHARACTER in Parameter%2d.  %s ", k, text.c_str()));
      return false;
    }
  }
  auto valueOf = [this](int k) { return textToFloat(storedTexts_[static_cast<std::size_t>(k)]); };

  // 3. The application's value block; inductances are kept in millihenries.
  const bool hasBlock = application_ < valueBlocks_.size();
  if (hasBlock) {
    auto& block = valueBlocks_[application_];
    for (int k = 0; k <= 7; ++k) {
      float v = valueOf(k);
      if (k == 0 || (k == 3 && scalesField3(application_))) v *= 0.001f;
      block[static_cast<std::size_t>(k)] = v;
    }
  }

  // 4. Temperature, stack and strands. The wire tables stop at -100 degrees,
  // as on the analysis screen: far below it copper would have a negative
  // resistance and every loss a negative value.
  if (valueOf(8) < -100.0f) {
    storedTexts_[8] = cformat("%4.0f", -100.0);
    field(8).text = storedTexts_[8];
  }
  params_.setAmbientTemperature(application_, valueOf(8));
  stack_ = valueOf(9);
  strands_ = textToInt(storedTexts_[9 + 1]);
  if (static_cast<double>(strands_) * stack_ < 0.1) {
    messages_.show(kEntryErrorCaption, "ERROR: STACKED CORES and MIN WIRE STRANDS MUST BE GREATER THAN ZERO");
    return false;
  }

  // 5. The application's fields become their requirement values.
  if (hasBlock) {
    const auto& b = valueBlocks_[application_];
    values_.L1 = b[0];
    values_.Rs = b[1];
    switch (application_) {
      case kAppDcBiased:
      case kAppCtrlSwing:
        values_.I1 = b[2];
        if (application_ == kAppCtrlSwing) {
          values_.L2 = b[3];
          values_.I2 = b[4];
        }
        values_.Von = b[5];
        values_.Voff = b[6];
        values_.fk = b[7];
        break;
      case kAppPfcBoost:
        values_.I1 = b[2];
        values_.Vpfc2 = b[5];
        values_.Vpfc1 = b[6];
        values_.fk = b[7];
        break;
      case kAppAcInductor:
        values_.I1rms = b[2];
        values_.L2 = b[3] * 0.001f;
        values_.I2rms = b[4];
        values_.fHz = b[7];
        break;
      case kAppResonant:
        values_.Ipk = b[2];
        values_.Vpk = b[3];
        values_.fk = b[7];
        break;
      default:
        break;
    }
  }
  values_.Ta = params_.ambientTemperature(application_);
  values_.I1again = values_.I1;
  record_ = values_;

  // 6. Checks; a later failure replaces an earlier one, the last is shown.
  std::string pending;
  const RequirementRecord& r = record_;
  float current = r.I1;
  if (application_ == kAppAcInductor) current = r.I1rms;
  if (application_ == kAppResonant) current = r.Ipk;
  if (current < 1e-6f) pending = "Peak Current must be greater than 1 uA";
  if (application_ == kAppPfcBoost && r.Vpfc1 * r.Vpfc2 * r.fk < 0.0001f)
    pending = " Invalid voltage and/or frequency for PFC Boost Regulator";
  if (r.L1 < 0.0001f)
    pending = cformat("SPECIFIED INDUCTANCE:%5.1f nH is beyond the 100 nano H lower Limit ",
                      static_cast<double>(r.L1) * 1e6);
  if (application_ == kAppCtrlSwing) {
    if (r.L2 < 0.0001f)
      pending = cformat("SPECIFIED INDUCTANCE:%5.1f nH is beyond the 100 uH lower Limit ",
                        static_cast<double>(r.L2) * 1e6);
    if (r.L2 <= r.L1) pending = "Inductance at Max current must be < Inductance at Min current ";
    if (r.I2 < 1e-6f) pending = "Both Currents must be greater than 1 uA";
    if (r.I2 >= r.I1) pending = "Min Current must be less than Max Current";
  }
  if (!pending.empty()) {
    messages_.show(kEntryErrorCaption, pending);
    return false;
  }

  // 7. The requirement block above the design table.
  for (int k = 0; k < kRequirementLineCount; ++k) {
    RequirementLine& line = table_.requirementLines[static_cast<std::size_t>(k)];
    copyCut(line.label, sizeof line.label, field(k).label);
    copyCut(line.value, sizeof line.value, storedTexts_[static_cast<std::size_t>(k)]);
    copyCut(line.units, sizeof line.units, field(k).unit);
  }
  table_.result.hasResults = 0;

  // 8. The design run.
  DesignDG session = makeDesignSession(catalogId_, record_, params_.gaugeStd);
  if (catalog_ == nullptr || !starter_) return false;
  session.catalogId = catalogId_;
  session.catalog = catalog_;
  session.defaultMaterial = material_;
  session.application = application_;
  session.shape = shape_;
  session.windg = windg_;
  session.stack = stack_;
  session.strands = strands_;
  starter_(session);
  return true;
}

}  // namespace velquor
