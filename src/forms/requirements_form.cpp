// SPDX-License-Identifier: MIT
#include "forms/requirements_form.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "design/design_params.h"
#include "design/design_table.h"
#include "design/required_points.h"
#include "forms/field_caption.h"
#include "toolkit/message_service.h"
#include "util/autoformat.h"
#include "util/cformat.h"
#include "util/fixed_text.h"
#include "util/number_text.h"

namespace velquor {
namespace {

constexpr const char* kEntryErrorCaption = "DATA ENTRY ERROR";

bool onlyFrom(const std::string& text, const char* allowed) {
  return text.find_first_not_of(allowed) == std::string::npos;
}

// A field's text as a float, as the C library reads it: leading blanks
// skipped, reading stops at the first character that does not fit.

bool showsRipple(Application a) {
  return a == Application::DcBiased || a == Application::ControlledSwing || a == Application::WideSwing ||
         a == Application::PfcBoost;
}

// Values the form keeps apart from the per-application entries: the
// temperature is a design parameter, stack and strands are the construction.
bool keptApart(Quantity q) { return q == Quantity::Ta || q == Quantity::Stack || q == Quantity::Strands; }

// The screen position of a field every application shows.
int sharedField(Quantity q) { return requirementFieldOf(Application::DcBiased, q)->field; }

// The unit labels hidden fields keep from the screen's design: the switching
// voltages' and the frequency's, which the requirement lines of the AC and
// resonant screens carry for their hidden fields. The fields every
// application shows need none.
constexpr const char* kDesignTimeUnits[kRequirementFieldCount] = {"",      "",       "", "", "", "Volts",
                                                                  "Volts", "kHertz", "", "", ""};

// Leaving the field of an inductance, a voltage, a frequency or the full-load
// current recomputes the ripple and the resonant frequency shown.
bool feedsShownValues(Quantity q) {
  switch (quantityInfo(q).units.dimension) {
    case Dimension::Inductance:
    case Dimension::Voltage:
    case Dimension::Frequency:
      return true;
    case Dimension::Current:
      return q == Quantity::I1 || q == Quantity::I1rms || q == Quantity::Ipk;
    default:
      return false;
  }
}

}  // namespace

int firstInvalidField(Application application, const std::array<std::string, kRequirementFieldCount>& texts) {
  for (int k = 0; k < kRequirementFieldCount; ++k) {
    const RequirementFieldInfo* info = requirementField(application, k);
    if (!onlyFrom(texts[static_cast<std::size_t>(k)], info != nullptr ? info->accepted : kAcceptedNumber))
      return k;
  }
  return -1;
}

RequirementsForm::RequirementsForm(MessageService& messages, DesignParams& params, DesignTable& table)
    : messages_(messages), params_(params), table_(table) {
  relabel();
}

const char* RequirementsForm::titleSlot(Application a) const {
  // The screen offers five applications; the other slots stay empty.
  switch (a) {
    case Application::DcBiased:
    case Application::ControlledSwing:
    case Application::PfcBoost:
    case Application::AcInductor:
    case Application::Resonant:
      return applicationTitle(a);
    case Application::WideSwing:
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      return "";
  }
  return "";
}

void RequirementsForm::open(Application application, CoreShape shape, std::uint8_t catalogId,
                            CoreCatalog* catalog, CoreMaterial* material) {
  application_ = application;
  shape_ = shape;
  catalogId_ = catalogId;
  catalog_ = catalog;
  material_ = material;
  activate();
}

void RequirementsForm::setMaterialSelectionHooks(std::function<void(CoreShape)> shapeChanged,
                                                 std::function<void(CoreShape)> showSelection) {
  shapeChanged_ = std::move(shapeChanged);
  showSelection_ = std::move(showSelection);
}

void RequirementsForm::activate() {
  // Resonant designs wind a single layer; leaving them brings back the winding used before.
  if (application_ != lastActivated_) {
    if (application_ == Application::Resonant) {
      savedWindg_ = windg_;
      windg_ = Winding::SingleLayer;
    } else {
      windg_ = savedWindg_;
    }
    lastActivated_ = application_;
  }

  for (int k = 0; k < kRequirementFieldCount; ++k) field(k).text = activationText(k);
  for (int k = 0; k < kRequirementFieldCount; ++k) storedTexts_[static_cast<std::size_t>(k)] = field(k).text;

  relabel();
  // The title cycle offers five applications; one started otherwise (the
  // wide swing, from the command line) still shows its own title.
  titleCaption_ = applicationTitle(application_);
  updateRipple();
  typeOver_ = true;
  enterCount_ = 0;
}

void RequirementsForm::loadRequirement(const AcceptedRequirement& requirement) {
  application_ = requirement.application;
  enteredValues(application_) = requirement.record;
  params_.setAmbientTemperature(application_, requirement.record.Ta);
  stack_ = requirement.stack;
  strands_ = requirement.strands;
  shape_ = requirement.shape;
  activate();
  // After activation, which picks the resonant application's winding.
  windg_ = requirement.windg;
  if (shapeChanged_) shapeChanged_(shape_);
}

void RequirementsForm::clearRequirement() {
  enteredValues(application_) = RequirementRecord{};
  stack_ = 1.0f;
  strands_ = 1;
  activate();
}

RequirementsFormState RequirementsForm::state() const {
  RequirementsFormState s;
  s.application = application_;
  s.shape = shape_;
  s.windg = windg_;
  s.savedWindg = savedWindg_;
  s.stack = stack_;
  s.strands = strands_;
  s.entered = entered_;
  s.record = record_;
  return s;
}

void RequirementsForm::restoreState(const RequirementsFormState& s) {
  application_ = s.application;
  lastActivated_ = s.application;  // the winding is the one kept, not the activation's
  shape_ = s.shape;
  windg_ = s.windg;
  savedWindg_ = s.savedWindg;
  stack_ = s.stack;
  strands_ = s.strands;
  entered_ = s.entered;
  record_ = s.record;
  activate();
  if (shapeChanged_) shapeChanged_(shape_);
}

std::string RequirementsForm::activationText(int k) const {
  const RequirementFieldInfo* info = requirementField(application_, k);
  if (info == nullptr) return formatEntry(EntryFormat::Fixed2, 0.0);
  switch (info->quantity) {
    case Quantity::Ta:
      return formatEntry(info->format, params_.ambientTemperature(application_));
    case Quantity::Stack:
      return formatEntry(info->format, stack_);
    case Quantity::Strands:
      return formatEntry(info->format, strands_);
    default:
      return formatEntry(info->format,
                         valueToTyped(info->quantity, *recordValue(entered(application_), info->quantity)));
  }
}

void RequirementsForm::relabel() {
  // Each application shows exactly its own fields, whatever was shown before.
  for (int k = 0; k < kRequirementFieldCount; ++k) {
    RequirementField& f = field(k);
    if (const RequirementFieldInfo* info = requirementField(application_, k)) {
      f.label = info->label;
      f.hint = info->hint;
      f.unit = quantityInfo(info->quantity).units.unitLabel;
      f.visible = true;
      f.computed = info->option == nullptr;
    } else {
      f.label.clear();
      f.hint.clear();
      f.unit = kDesignTimeUnits[k];
      f.visible = false;
      f.computed = false;
    }
  }
  rippleVisible_ = showsRipple(application_);
}

float RequirementsForm::fieldValue(Quantity q) const {
  const RequirementFieldInfo* info = requirementFieldOf(application_, q);
  return info != nullptr ? leadingFloat(field(info->field).text) : 0.0f;
}

float RequirementsForm::currentRipple() const {
  // The boost choke sees the output voltage, not the buck's on and off voltages.
  if (application_ == Application::PfcBoost)
    return boostRippleCurrent(fieldValue(Quantity::L1), fieldValue(Quantity::I1), fieldValue(Quantity::Vpfc1),
                              fieldValue(Quantity::fk));
  return rippleCurrent(fieldValue(Quantity::L1), fieldValue(Quantity::I1), fieldValue(Quantity::Von),
                       fieldValue(Quantity::Voff), fieldValue(Quantity::fk));
}

float RequirementsForm::currentResonantFrequency() const {
  return resonantFrequency(fieldValue(Quantity::L1), fieldValue(Quantity::Ipk), fieldValue(Quantity::Vpk));
}

void RequirementsForm::updateRipple() {
  rippleCaption_ = cformat("RIPPLE CURRENT:  %6.3f Amperes  p-p", static_cast<double>(currentRipple()));
}

void RequirementsForm::stepApplication() {
  // Step through the applications until one with a title; five of eight have one.
  for (int step = 0; step < kApplicationCount; ++step) {
    application_ = kAllApplications[(indexOf(application_) + 1) % kApplicationCount];
    if (titleSlot(application_)[0] != '\0') break;
  }
  activate();
}

void RequirementsForm::fieldExit(int k) {
  if (k < 0 || k >= kRequirementFieldCount) return;
  // Every field re-arms type-over when it is left, the resistance and the
  // temperature too: otherwise the next field keeps its padded "  0.00" and
  // the key filter eats each digit typed into it.
  typeOver_ = true;
  const RequirementFieldInfo* info = requirementField(application_, k);
  if (info != nullptr && feedsShownValues(info->quantity)) updateShownValues();
}

void RequirementsForm::valuesEntered() {
  typeOver_ = true;
  updateShownValues();
}

void RequirementsForm::updateShownValues() {
  if (showsRipple(application_)) {
    updateRipple();
  } else if (const RequirementFieldInfo* frequency = requirementFieldOf(application_, Quantity::fk);
             application_ == Application::Resonant && frequency != nullptr) {
    // Only a frequency that is a number goes into the field: an input
    // too large for one leaves it empty, and OK names that input.
    const float f = currentResonantFrequency();
    const std::string text = cformat("%4.1f", static_cast<double>(f));
    field(frequency->field).text =
        std::isfinite(f) && text.size() <= kRequirementTextCapacity ? text : std::string();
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
  // Enter on an empty field skips it: it is no second Enter in a row, which
  // would start OK over an optional value left open on purpose.
  if (key == FormKey::Enter && fieldText.empty()) {
    enterCount_ = 0;
    outcome.focusField = nextVisible(k, 1);
    return outcome;
  }
  if (navigationKeyDown(key, key == FormKey::Enter ? nextVisible(k, 1) : -1, enterCount_, outcome))
    return outcome;
  if (!letterOrDigit) return outcome;
  enterCount_ = 0;
  if (typeOver_) {
    fieldText.clear();
    typeOver_ = false;
  }
  // A character typed earlier that does not belong is dropped on the next key.
  const RequirementFieldInfo* info = requirementField(application_, k);
  const char* allowed = info != nullptr ? info->typing : kTypingNumber;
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

void RequirementsForm::chooseMaterials() {
  if (catalogId_ == 0 && showSelection_) showSelection_(shape_);
}

void RequirementsForm::cancel() {
  for (int k = 0; k < kRequirementFieldCount; ++k) field(k).text = storedTexts_[static_cast<std::size_t>(k)];
  closeRequested_ = true;
}

AcceptedRequirement RequirementsForm::accepted() const {
  return acceptedRun_.has_value() ? *acceptedRun_ : currentEntries();
}

AcceptedRequirement RequirementsForm::currentEntries() const {
  AcceptedRequirement a;
  a.application = application_;
  a.record = record_;
  a.shape = shape_;
  a.stack = stack_;
  a.windg = windg_;
  a.strands = strands_;
  return a;
}

RequirementRecord& RequirementsForm::enteredValues(Application a) {
  const auto slot = static_cast<std::size_t>(indexOf(a));
  return entered_.at(slot < entered_.size() ? slot : 0);
}

const RequirementRecord& RequirementsForm::entered(Application a) const {
  const auto slot = static_cast<std::size_t>(indexOf(a));
  return entered_.at(slot < entered_.size() ? slot : 0);
}

void RequirementsForm::readEntries() {
  for (int k = 0; k < kRequirementFieldCount; ++k)
    storedTexts_[static_cast<std::size_t>(k)] =
        programNumbers_ ? programEntry(k) : field(k).text.substr(0, kRequirementTextCapacity);
}

std::string RequirementsForm::programEntry(int k) const {
  const std::string& text = field(k).text;
  const RequirementFieldInfo* info = requirementField(application_, k);
  // A hidden or computed field holds what the form itself wrote.
  if (info == nullptr || info->option == nullptr) return text.substr(0, kRequirementTextCapacity);
  // What the screen takes stays as typed, so the requirement lines show it so.
  if (text.size() <= kRequirementTextCapacity && onlyFrom(text, info->accepted)) return text;
  const std::optional<double> value = readEntryNumber(text);
  // A sign the field does not take is left for the character check to name;
  // a text that is no number, for the number check.
  if (!value || (*value < 0 && std::strchr(info->accepted, '-') == nullptr)) return text;
  return floatEntryText(*value, kRequirementTextCapacity);
}

std::string RequirementsForm::fieldName(int k) const {
  if (optionPrefix_) {
    const RequirementFieldInfo* info = requirementField(application_, k);
    if (info != nullptr && info->option != nullptr) return *optionPrefix_ + info->option;
  }
  return fieldCaption(field(k).label, k);
}

bool RequirementsForm::checkCharacters() {
  // A text longer than OK reads would be cut without a word ("000000000010"
  // read as 1): name the field instead.
  for (const RequirementFieldInfo& f : requirementFields(application_)) {
    std::string text = field(f.field).text;
    const std::size_t last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    if (text.size() <= kRequirementTextCapacity || programNumbers_) continue;
    constexpr std::size_t kShown = 60;
    const std::string shown = text.size() > kShown ? text.substr(0, kShown) + "…" : text;
    problemField_ = f.field;
    messages_.show(kEntryErrorCaption,
                   cformat("%s. %s has more than %d characters", fieldName(f.field).c_str(), shown.c_str(),
                           kRequirementTextCapacity));
    return false;
  }
  int k = firstInvalidField(application_, storedTexts_);
  // Of a program's values only a number with a sign its field does not take
  // is a wrong character; any other text it gives is no number, as the
  // number check says.
  if (programNumbers_ && k >= 0 && !readEntryNumber(storedTexts_[static_cast<std::size_t>(k)])) {
    std::array<std::string, kRequirementFieldCount> numbers = storedTexts_;
    for (std::string& text : numbers)
      if (!readEntryNumber(text)) text.clear();
    k = firstInvalidField(application_, numbers);
  }
  if (k < 0) return true;
  problemField_ = k;
  messages_.show(kEntryErrorCaption, cformat("INVALID CHARACTER in %s.  %s ", fieldName(k).c_str(),
                                             storedTexts_[static_cast<std::size_t>(k)].c_str()));
  return false;
}

bool RequirementsForm::checkNumbers() {
  // The character check lets blanks and points through anywhere ("1 2",
  // "1.2.3", "."): each text must be one number whole, or its field is named.
  for (const RequirementFieldInfo& f : requirementFields(application_)) {
    const std::string& text = storedTexts_[static_cast<std::size_t>(f.field)];
    if (mayBeLeftEmpty(f.quantity) && text.find_first_not_of(' ') == std::string::npos) continue;
    const std::optional<double> value = readEntryNumber(text);
    const bool whole = f.quantity != Quantity::Strands || (value && *value == std::trunc(*value));
    if (value && whole) continue;
    if (f.option == nullptr) {
      // A computed field holds no number when its inputs give none.
      messages_.show(kEntryErrorCaption,
                     cformat("%s cannot be computed from the values entered", fieldName(f.field).c_str()));
    } else {
      messages_.show(kEntryErrorCaption,
                     cformat("INVALID NUMBER in %s.  %s ", fieldName(f.field).c_str(),
                             text.find_first_not_of(' ') == std::string::npos ? "(empty)" : text.c_str()));
    }
    return false;
  }
  return true;
}

float RequirementsForm::storedValue(int k) const {
  // Only texts checkNumbers accepted are read.
  return static_cast<float>(readEntryNumber(storedTexts_[static_cast<std::size_t>(k)]).value_or(0.0));
}

void RequirementsForm::storeEntries() {
  RequirementRecord& values = enteredValues(application_);
  for (const RequirementFieldInfo& f : requirementFields(application_)) {
    if (!keptApart(f.quantity))
      *recordValue(values, f.quantity) = typedToValue(f.quantity, storedValue(f.field));
  }
}

void RequirementsForm::raiseTemperature() {
  // The wire tables stop at -100 degrees, as on the analysis screen: far
  // below it copper would have a negative resistance and every loss a
  // negative value.
  const int ta = sharedField(Quantity::Ta);
  if (storedValue(ta) < -100.0f) {
    storedTexts_[static_cast<std::size_t>(ta)] = cformat("%4.0f", -100.0);
    field(ta).text = storedTexts_[static_cast<std::size_t>(ta)];
  }
}

bool RequirementsForm::checkRanges() { return checkRangesOf(false); }

bool RequirementsForm::checkRangesOf(bool counts) {
  for (const RequirementFieldInfo& f : requirementFields(application_)) {
    const bool count = f.quantity == Quantity::Stack || f.quantity == Quantity::Strands;
    if (count != counts) continue;
    const std::string& text = storedTexts_[static_cast<std::size_t>(f.field)];
    // An empty field that may stay so holds no value to judge.
    const std::optional<double> typed = readEntryNumber(text);
    if (!typed) continue;
    const float value = typedToValue(f.quantity, static_cast<float>(*typed));
    if (isInRange(f.quantity, value)) continue;
    problemField_ = f.field;
    messages_.show(kEntryErrorCaption, cformat("%s must be from %s.  %s ", fieldName(f.field).c_str(),
                                               typedRangeText(f.quantity).c_str(), text.c_str()));
    return false;
  }
  return true;
}

bool RequirementsForm::readConstruction() {
  const int ta = sharedField(Quantity::Ta);
  params_.setAmbientTemperature(application_, storedValue(ta));
  stack_ = storedValue(sharedField(Quantity::Stack));
  // Read as checkNumbers read it (a whole number, "1e1" too), the 32-bit
  // range at most.
  const double strands =
      readEntryNumber(storedTexts_[static_cast<std::size_t>(sharedField(Quantity::Strands))]).value_or(0.0);
  strands_ = static_cast<std::int32_t>(
      std::clamp(strands, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
  if (static_cast<double>(strands_) * stack_ < 0.1) {
    problemField_ = sharedField(stack_ * 10 < 1 ? Quantity::Stack : Quantity::Strands);
    messages_.show(kEntryErrorCaption, "ERROR: STACKED CORES and MIN WIRE STRANDS MUST BE GREATER THAN ZERO");
    return false;
  }
  return checkRangesOf(true);
}

void RequirementsForm::toRecord() {
  // The record keeps what other applications accepted before; only the
  // application's own quantities change.
  const RequirementRecord& values = entered(application_);
  for (const RequirementFieldInfo& f : requirementFields(application_)) {
    if (!keptApart(f.quantity)) *recordValue(record_, f.quantity) = *recordValue(values, f.quantity);
  }
  record_.Ta = params_.ambientTemperature(application_);
}

bool RequirementsForm::checkOperatingValues() {
  for (const RequirementFieldInfo& f : requirementFields(application_)) {
    const bool positive = isPositiveOperatingValue(f.quantity) ||
                          (application_ == Application::Resonant && f.quantity == Quantity::Vpk);
    if (!positive || *recordValue(record_, f.quantity) > 0) continue;
    messages_.show(kEntryErrorCaption, cformat("%s must be greater than 0", fieldName(f.field).c_str()));
    return false;
  }
  return true;
}

void RequirementsForm::copyRequirementLines() {
  for (int k = 0; k < kRequirementLineCount; ++k) {
    RequirementLine& line = table_.requirementLines[static_cast<std::size_t>(k)];
    copyBounded(line.label, field(k).label);
    copyBounded(line.value, storedTexts_[static_cast<std::size_t>(k)]);
    copyBounded(line.units, field(k).unit);
  }
  // A powerline inductor given one point is held to L1 at light load; the
  // lines say so rather than show the open fields as 0.00.
  if (application_ == Application::AcInductor) {
    const RequiredPoint light = requiredPoints(application_, record_).points[1];
    const RequirementFieldInfo* l2 = requirementFieldOf(application_, Quantity::L2);
    const RequirementFieldInfo* i2 = requirementFieldOf(application_, Quantity::I2rms);
    if (!light.given && l2 != nullptr) {
      RequirementLine& line = table_.requirementLines[static_cast<std::size_t>(l2->field)];
      copyBounded(line.value, trimFormat(valueToTyped(Quantity::L2, light.inductance)));
      copyBounded(line.units, field(l2->field).unit + " (L1, none given)");
    }
    if (!(light.current > 0) && i2 != nullptr) {
      RequirementLine& line = table_.requirementLines[static_cast<std::size_t>(i2->field)];
      copyBounded(line.value, "0");
      copyBounded(line.units, field(i2->field).unit + " (none given)");
    }
  }
  table_.result.hasResults = 0;
}

bool RequirementsForm::startDesign() {
  DesignSession session = makeDesignSession(catalogId_, record_, params_.gaugeStd);
  if (catalog_ == nullptr || !starter_) return false;
  session.catalogId = catalogId_;
  session.catalog = catalog_;
  session.defaultMaterial = material_;
  session.application = application_;
  session.shape = shape_;
  session.windg = windg_;
  session.stack = stack_;
  session.strands = strands_;
  // Taken before the search runs: the table asks for it while it fills.
  acceptedRun_ = currentEntries();
  starter_(session);
  return true;
}

bool RequirementsForm::accept() {
  problemField_ = -1;
  readEntries();
  if (!checkCharacters() || !checkNumbers()) return false;
  raiseTemperature();
  if (!checkRanges()) return false;
  // The entries are kept for the application even when a later check fails.
  storeEntries();
  if (!readConstruction()) return false;
  toRecord();
  const RequirementProblem problem = requirementProblemOf(application_, record_);
  if (!problem.message.empty()) {
    if (problem.quantity)
      if (const RequirementFieldInfo* f = requirementFieldOf(application_, *problem.quantity))
        problemField_ = f->field;
    messages_.show(kEntryErrorCaption, problem.message);
    return false;
  }
  if (!checkOperatingValues()) return false;
  copyRequirementLines();
  return startDesign();
}

}  // namespace velquor
