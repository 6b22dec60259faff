// SPDX-License-Identifier: MIT
#include "forms/analysis_form.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "analysis/descramble_text.h"
#include "catalog/core_catalog.h"
#include "design/design_params.h"
#include "design/design_table.h"
#include "design/requirement_fields.h"
#include "forms/field_caption.h"
#include "forms/requirements_form.h"
#include "toolkit/canvas.h"
#include "toolkit/message_service.h"
#include "toolkit/printer.h"
#include "util/aught_text.h"
#include "util/autoformat.h"
#include "util/cformat.h"
#include "util/fixed_text.h"
#include "util/local_time.h"
#include "util/number_text.h"
#include "wire/wire_size_text.h"

namespace velquor {
namespace {

constexpr const char* kDataEntryError = "DATA ENTRY ERROR";
constexpr const char* kEssentialDataMissing = "ESSENTIAL DATA MISSING";
// The wire standard's name is appended to this set before use. A minus is not in it:
// checkCharacters lets one through only at the start of row 8.
constexpr const char* kBaseAllowed = " .0123456789#";

std::string localTimeText() {
  const std::tm parts = localTimeNow();
  char text[32] = {};
  std::strftime(text, sizeof text, "%m/%d/%Y  %H:%M:%S", &parts);
  return text;
}

std::string upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for a negative char, which a
  // byte above 0x7F can be.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

AnalysisForm::AnalysisForm(MessageService& messages, DesignParams& params, DesignTable& table,
                           RequirementsForm& requirements)
    : messages_(messages),
      params_(params),
      table_(table),
      requirements_(requirements),
      clock_(localTimeText),
      buttons_{{{"PRINT", "PRINT"},
                {"Electrical", "ELECTRICAL"},
                {"Mechanical", "MECHANICAL"},
                {"Perm_vs_Idc", "DC PERM"},
                {"Perm_vs_AC_Flux", "AC PERM "},
                {"L_vs_I", "INDUCTANCE"},
                {"Loss", "LOSS ", false, false},
                {"Temp_Rise", "T RISE", false, false}}} {
  setupFieldList();
  // Rows 9 to 13 of the input form are not used here.
  for (int k : {9, 10, 11}) {
    fields_[static_cast<std::size_t>(k)].visible = false;
    fields_[static_cast<std::size_t>(k)].enabled = false;
  }
  // One stacked core and one strand are the neutral counts, the same that load falls back to
  // without a table row.
  buffers_[12] = "1";
  buffers_[13] = "1";
  buildReportTables();
}

void AnalysisForm::setupFieldList() {
  clearFieldList();
  for (int p = 1; p <= 13; ++p) setListed(p, p);
  setFieldCount(kInitialFieldCount);
}

void AnalysisForm::setFormGeometry(int width, int fontHeight, int fontSize) {
  formWidth_ = width;
  fontHeight_ = fontHeight;
  fontSize_ = fontSize;
}

// Writes a wire size as the wire row shows it: a metric size 1.5 becomes " 1.50 mm", a gauge 18
// becomes "#18" and the standard's name, and gauges of 0 and below take the aught form.
std::string AnalysisForm::wireText(const DesignRow& source) const {
  const WireRecord& wire = source.wire;
  const char* name = wire.std_name;
  if (wire.gage_std == kGaugeMetric) return cformat("%5.2f %s", static_cast<double>(wire.gage), "mm");
  if (wire.gage > 0) return cformat("#%2.0f %s", static_cast<double>(wire.gage), name);
  // 1/0 to 4/0 as runs of zeros in a four-character field.
  return cformat("#%s %s", aughtField(wire.gage).c_str(), name);
}

// Fills the buffers, not the fields; activate copies them to the screen. A negative or too large
// tableRow, or a table without results, gives an empty part number and counts of 1, while the wire
// and turns entries (rows 2 and 3) keep their earlier text.
void AnalysisForm::load(Application application, int tableRow) {
  application_ = application;
  customCore_.reset();
  gaugeStd_ = kGaugeAwg;
  wireKind_ = kConductorRound;

  if (table_.result.hasResults != 0 && tableRow >= 0 && tableRow < kDesignRowSlots) {
    const DesignRow& source = table_.row(tableRow);
    buffers_[1] = std::string(fieldText(source.partNumber, kAnalysisPartCapacity));
    gaugeStd_ = source.wire.gage_std;
    CoreCatalog* catalog = requirements_.catalog();
    if (catalog != nullptr) {
      // The lookup works on a copy, so a part the catalog does not find leaves the report's shape
      // alone.
      CoreShape shape = report_.shape;
      if (catalog->partShape(shape, buffers_[1]) >= 1) report_.shape = shape;
    }
    buffers_[12] = trimFormat(source.stackedCores);
    buffers_[3] = cformat("%d", static_cast<int>(source.turns));
    buffers_[13] = cformat("%d", source.strands);
    buffers_[2] = wireText(source);
    // The row is the starting design: its wire names the standard and size,
    // and it is wound as the search wound it.
    report_.row.wire = source.wire;
    windg_ = table_.result.winding;
  } else {
    buffers_[1].clear();
    buffers_[12] = "1";
    buffers_[13] = "1";
    windg_ = Winding::FullWindow;
  }

  // The operating point starts from the requirement of the table's rows.
  const AcceptedRequirement accepted = requirements_.accepted();
  const RequirementRecord& r = accepted.record;
  for (const OperatingFieldInfo& f : operatingFields(application))
    buffers_[static_cast<std::size_t>(f.row)] = formatEntry(f.format, *recordValue(r, f.quantity));
}

std::string AnalysisForm::labelCell(int row, int column) const {
  return descrambleText(kAnalysisLabelTable[row][column], kAnalysisLabelCell);
}

// The common labels are written first and the application's own over them, so nothing of a
// previously chosen application's wording is left. A row's unit is kept 20 places above its label:
// label 24 is the unit of row 4, which is where reportInputs looks for it.
void AnalysisForm::setLabels() {
  for (int k = 1; k <= 9; ++k) {
    if (k != 5) labels_[static_cast<std::size_t>(k)] = labelCell(k, 0);
  }
  labels_[20] = labelCell(10, 0);
  for (int k = 4; k <= 9; ++k) labels_[static_cast<std::size_t>(20 + k)] = labelCell(k, 1);
  labels_[5] = "PEAK INDUCTOR VOLTAGE";
  labels_[14] = "STRANDS";
  switch (application_) {
    case Application::PfcBoost:
      labels_[4] = labelCell(14, 0);
      labels_[6] = labelCell(16, 0);
      labels_[5] = "PEAK REGULATOR INPUT VOLTAGE  ";
      break;
    case Application::AcInductor:
      labels_[4] = labelCell(12, 0);
      labels_[24] = labelCell(12, 1);
      labels_[27] = labelCell(13, 1);
      break;
    case Application::Resonant:
      labels_[5] = "PEAK VOLTAGE";
      labels_[4] = "PEAK CURRENT";
      labels_[25] = "VOLTS";
      break;
    case Application::DcBiased:
    case Application::ControlledSwing:
    case Application::WideSwing:
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      break;
  }
}

// Rows 5 and 6 depend on the application. checkCharacters passes over them in the same cases, so
// text left in a hidden field cannot block an analysis; a change here needs the same change there.
bool AnalysisForm::rowVisible(int row) const {
  if (row == 5) return application_ != Application::AcInductor;
  if (row == 6) return application_ != Application::AcInductor && application_ != Application::Resonant;
  return row >= 1 && row <= 8;
}

// Expects load or one of the functions built on it to have run, since the title, labels and texts
// come from application_ and buffers_.
void AnalysisForm::activate(bool analyseNow) {
  setupFieldList();
  title_ = std::string(applicationTitle(application_)) + " ANALYSIS";
  setLabels();
  buttons_[7].visible = false;
  buttons_[7].enabled = false;
  for (int row : {5, 6}) {
    fields_[static_cast<std::size_t>(row)].visible = rowVisible(row);
    fields_[static_cast<std::size_t>(row)].enabled = rowVisible(row);
  }
  // This overwrites the fields, so typing that no analysis has yet taken into the buffers is
  // replaced.
  for (int k = 1; k <= 13; ++k)
    fields_[static_cast<std::size_t>(k)].text = buffers_[static_cast<std::size_t>(k)];
  if (graphs_.clearCurveList) graphs_.clearCurveList();
  setFresh();
  // The analysis on opening also needs a table with results; without them the screen waits for a
  // button.
  if (analyseNow && table_.result.hasResults != 0) analyse();
}

void AnalysisForm::loadPart(Application application, const std::string& partNumber) {
  // Row -1 passes over the design table, so just the operating point is prefilled, from the
  // accepted requirement.
  load(application, -1);
  // The report on screen was of another part: it goes until this one is analysed.
  reportShown_ = false;
  clearReportValues(report_.electrical, report_.mechanical);
  buffers_[1] = partNumber.substr(0, static_cast<std::size_t>(kAnalysisPartCapacity));
  if (CoreCatalog* catalog = requirements_.catalog()) {
    CoreShape shape = report_.shape;
    if (catalog->partShape(shape, buffers_[1]) >= 1) report_.shape = shape;
  }
}

// Call this after loading a part, not before: load drops the custom core. analysePart uses the
// core while the part entry still equals its part number.
void AnalysisForm::setCustomCore(const CoreRecord& core) { customCore_ = core; }

const CoreRecord* AnalysisForm::customCore() const {
  // The core is given out while the report on screen was computed from it, not as soon as it is
  // set. The pointer is into this form and does not outlive the next load.
  return reportShown_ && report_.ofCustomCore && customCore_ ? &*customCore_ : nullptr;
}

std::string AnalysisForm::coreNote() const {
  if (customCore() == nullptr) return {};
  return "custom core, not in the catalog: Ae, le, AL, window and turn length from its dimensions and "
         "permeability; no price or weight, which the catalog gives for its own parts only";
}

void AnalysisForm::loadDesign(Application application, const DesignRow& design, const RequirementRecord& op,
                              Winding winding) {
  // This must come first: it resets the gauge standard, counts and winding and takes the operating
  // values from the requirement, all of which the lines below replace with those of the design and
  // of `op`.
  loadPart(application, std::string(fieldText(design.partNumber, kAnalysisPartCapacity)));
  gaugeStd_ = design.wire.gage_std;
  buffers_[12] = trimFormat(design.stackedCores);
  buffers_[3] = cformat("%d", static_cast<int>(design.turns));
  buffers_[13] = cformat("%d", design.strands);
  buffers_[2] = wireText(design);
  report_.row.wire = design.wire;
  windg_ = winding;
  for (const OperatingFieldInfo& f : operatingFields(application))
    buffers_[static_cast<std::size_t>(f.row)] = formatEntry(f.format, *recordValue(op, f.quantity));
}

void AnalysisForm::loadBarePart(Application application, const std::string& partNumber) {
  loadPart(application, partNumber);
  // load leaves the wire and turns of the previous design in place, so a part without a design has
  // to clear them here.
  buffers_[2].clear();
  buffers_[3].clear();
}

bool AnalysisForm::checkCharacters(const std::string& allowed) {
  // Row 2 is left out because the wire size has its own syntax, which readWireSize judges.
  for (int k = 3; k <= 13; ++k) {
    if (application_ == Application::AcInductor && (k == 5 || k == 6)) continue;
    if (application_ == Application::Resonant && k == 6) continue;
    const std::string& text = buffers_[static_cast<std::size_t>(k)];
    std::size_t start = 0;
    if (k == 8 && !text.empty() && text[0] == '-') start = 1;
    // The index counts from the start of the text even when a minus is skipped, and the message
    // shows it from 1: a bad character after "12" is reported in position 3.
    for (std::size_t i = start; i < text.size(); ++i) {
      if (allowed.find(text[i]) == std::string::npos) {
        // The strands are labelled by Label14 ("STRANDS"); Label13 is the "X" before them.
        messages_.show(kDataEntryError,
                       cformat("INVALID CHARACTER in position %2d of %s.  %s ", static_cast<int>(i + 1),
                               fieldCaption(label(k == 13 ? 14 : k), k).c_str(), text.c_str()));
        return false;
      }
    }
  }
  return true;
}

std::string AnalysisForm::rowName(int k) const {
  // The stack's row has no label of its own, only the "X" before it.
  if (k == 12) return "STACKED CORES";
  // The strands are labelled by Label14 ("STRANDS"); Label13 is the "X" before them.
  return fieldCaption(label(k == 13 ? 14 : k), k);
}

// Gives the text of row `k` when programNumbers_ is set. Cutting an overlong number at the
// capacity could drop digits and change its value, so it is read whole and rewritten to fit; rows
// that hold no number are simply cut.
std::string AnalysisForm::programEntry(int k, const std::string& allowed) const {
  const std::string& text = fields_[static_cast<std::size_t>(k)].text;
  bool number = k == 3 || k == 12 || k == 13;
  for (const OperatingFieldInfo& f : operatingFields(application_)) number = number || f.row == k;
  if (!number) return text.substr(0, kAnalysisEntryCapacity);
  // What the screen takes stays as typed, so the report's inputs show it so.
  const bool signedRow = k == 8 && !text.empty() && text[0] == '-';
  if (text.size() <= kAnalysisEntryCapacity &&
      text.find_first_not_of(allowed, signedRow ? 1 : 0) == std::string::npos)
    return text;
  const std::optional<double> value = readEntryNumber(text);
  // A sign the row does not take, or a text that is no number, is left
  // whole for the checks to name.
  if (!value || (*value < 0 && k != 8)) return text;
  return floatEntryText(*value, kAnalysisEntryCapacity);
}

float AnalysisForm::entryValue(int k) const {
  // Only texts checkNumbers accepted are read.
  return static_cast<float>(readEntryNumber(buffers_[static_cast<std::size_t>(k)]).value_or(0.0));
}

bool AnalysisForm::checkNumbers() {
  // Turns, stacked cores and strands are checked for every application; the operating rows depend
  // on which one is chosen.
  std::vector<int> rows = {3, 12, 13};
  for (const OperatingFieldInfo& f : operatingFields(application_)) rows.push_back(f.row);
  for (int k : rows) {
    const std::string& text = buffers_[static_cast<std::size_t>(k)];
    const std::optional<double> value = readEntryNumber(text);
    // Strands must be whole: 2.5 is refused here, where the later truncation to an integer would
    // quietly make it 2.
    if (value && (k != 13 || *value == std::trunc(*value))) continue;
    messages_.show(kDataEntryError,
                   cformat("INVALID NUMBER in %s.  %s ", rowName(k).c_str(),
                           text.find_first_not_of(' ') == std::string::npos ? "(empty)" : text.c_str()));
    return false;
  }
  return true;
}

bool AnalysisForm::checkOperatingValues() {
  for (const OperatingFieldInfo& f : operatingFields(application_)) {
    // Quantities that isPositiveOperatingValue does not name may be zero or negative. The test is
    // on the float the analysis will get, so a number too small for a float counts as 0.
    if (!isPositiveOperatingValue(f.quantity) || entryValue(f.row) > 0) continue;
    messages_.show(kDataEntryError, cformat("%s must be greater than 0", rowName(f.row).c_str()));
    return false;
  }
  return true;
}

void AnalysisForm::readOperatingValues() {
  for (const OperatingFieldInfo& f : operatingFields(application_))
    *recordValue(op_, f.quantity) = entryValue(f.row);
  // The analysis computes in kilohertz; a powerline inductor is given its line frequency.
  if (application_ == Application::AcInductor) op_.fk = op_.fHz * 0.001f;
}

// Moves the fields into the buffers the checks and the analysis read. It runs before
// readWireEntry, so the characters allowed are those of the wire standard in force before this
// entry.
void AnalysisForm::takeEntries() {
  buffers_[kAnalysisPartRow] = fields_[kAnalysisPartRow].text.substr(0, kAnalysisPartCapacity);
  for (int k = kAnalysisWireRow; k <= kAnalysisStrandsRow; ++k)
    buffers_[static_cast<std::size_t>(k)] =
        programNumbers_ ? programEntry(k, std::string(kBaseAllowed) + report_.row.wire.std_name)
                        : fields_[static_cast<std::size_t>(k)].text.substr(0, kAnalysisEntryCapacity);
  // The wire tables stop at -100 degrees.
  if (leadingFloat(buffers_[8]) < -100.0f) {
    buffers_[8] = cformat("%4.0f", -100.0);
    fields_[8].text = buffers_[8];
  }
}

// The standard and gauge in force are passed in with the text, and the standard that comes back
// becomes the one for the next entry. A conductor that is not round sets the two strip sizes and
// leaves the row's gauge as it was.
void AnalysisForm::readWireEntry() {
  const WireSizeReading wire =
      readWireSize(buffers_[kAnalysisWireRow], gaugeStd_, report_.row.wire.gage, messages_);
  wireKind_ = wire.kind;
  report_.row.wire.gage_std = wire.standard;
  gaugeStd_ = wire.standard;
  if (wire.kind == kConductorRound) {
    wireSize_ = wire.size;
    report_.row.wire.gage = wire.size;
  } else {
    stripFirst_ = wire.first;
    stripSecond_ = wire.second;
  }
  // The reader's own text replaces what was typed, in buffer and field, so both agree with the
  // size used. The part number's field likewise shows the text as cut by takeEntries.
  buffers_[kAnalysisWireRow] = wire.text;
  fields_[kAnalysisWireRow].text = wire.text;
  fields_[kAnalysisPartRow].text = buffers_[kAnalysisPartRow];
}

bool AnalysisForm::findPartCatalog() {
  // Five characters are the least a part number may have; shorter texts are refused without a
  // lookup.
  if (buffers_[1].size() <= 4) {
    messages_.show(kDataEntryError,
                   cformat("MISSING OR INCOMPLETE CORE PART NUMBER %s ", buffers_[1].c_str()));
    return false;
  }
  // Both pointers are fetched anew for each analysis, and analysePart and requestPermGraph then
  // use what is stored here.
  catalog_ = requirements_.catalog();
  material_ = requirements_.material();
  if (catalog_ == nullptr || material_ == nullptr) {
    messages_.show(kDataEntryError,
                   "NO CORE CATALOG: the analysis has no catalog to look the part number up in");
    return false;
  }
  CoreShape partShape = CoreShape::Toroid;
  // The graph buttons draw for the shape of the part typed, not of the prefill.
  if (catalog_->partShape(partShape, buffers_[1]) >= 1) report_.shape = partShape;
  report_.row.catalogKind = static_cast<std::uint8_t>(indexOf(partShape));
  return true;
}

bool AnalysisForm::takeWindingCounts() {
  // A count no int holds reads as 0, which the check of the counts refuses.
  const std::int32_t strands = truncatedInt(entryValue(kAnalysisStrandsRow));
  const float turns = entryValue(kAnalysisTurnsRow);
  float stack = entryValue(kAnalysisStackRow);
  // A stack of zero or less counts as one core instead of being refused.
  if (stack <= 0) stack = 1;
  std::string problem;
  // The negated comparisons also refuse a NaN, which would pass a plain "less than" test. The
  // product bars no strands at all (0 times any stack is 0) and tiny stacks: 1 strand with a stack
  // of 0.05 is below 0.1.
  if (!(turns >= 0.5f) || !(static_cast<float>(strands) * stack >= 0.1f) || turns > kAnalysisMaxTurns ||
      static_cast<float>(strands) > kAnalysisMaxStrands || stack > kAnalysisMaxStack)
    problem = "CHECK TURNS, STRANDS, STACKED CORES";
  // The aught sizes run down to -3, which is 4/0. When the counts are wrong as well, this message
  // takes the place of theirs.
  if (!(report_.row.wire.gage >= -3.0f && report_.row.wire.gage <= 50.0f))
    problem = "WIRE GAGE is OUT OF RANGE";
  if (!problem.empty()) {
    messages_.show(kEssentialDataMissing, problem);
    return false;
  }
  if (!checkOperatingValues()) return false;
  // The row takes the counts once all checks have passed, so a refused count never reaches it.
  report_.row.turns = turns;
  report_.row.strands = strands;
  report_.row.stackedCores = stack;
  return true;
}

// Needs the catalog, wire and counts set by the steps before it in analyse. The previous results
// are cleared before analyseDesign runs, so that none of them can show as results of this part.
int AnalysisForm::analysePart() {
  copyBounded(report_.row.partNumber, buffers_[1]);
  readOperatingValues();
  buildReportTables();
  clearResults(report_.row);
  // The custom core stands for the name it was given; a part number typed
  // over it is the catalog's.
  const bool custom = customCore_ && buffers_[1] == fieldText(customCore_->partNumber);
  AnalysisContext context{messages_, params_,   catalog_,  material_,
                          windg_,    wireKind_, wireSize_, custom ? &*customCore_ : nullptr};
  const int result = analyseDesign(context, application_, report_.core, report_.bobbin, report_.row, op_);
  // Kept with the report, because customCore and coreNote must describe the core computed, not
  // what is typed afterwards.
  report_.ofCustomCore = custom;
  return result;
}

// Runs after a successful analysis, as both value tables are filled from its results. The shape
// comes from the core record actually used, and the time is taken once here, so a later print of
// the same report bears the time of its analysis.
void AnalysisForm::showReport() {
  report_.row.shape = report_.core.shape;
  report_.shape = report_.core.shape;
  fillElectricalValues();
  fillMechanicalValues();
  timeText_ = clock_ ? clock_() : std::string();
  reportShown_ = true;
}

// The order matters: entries are taken, characters and numbers checked, the wire read, the part's
// catalog found, the counts stored, and then the design computed. A false return means that no new
// report was made, and each of the buttons that calls this carries on regardless.
bool AnalysisForm::analyse() {
  // A rejected entry leaves the previous design's report as it was.
  const Report kept = report_;
  takeEntries();
  // Characters, then each count and operating value one number whole: the
  // character check lets "12 37" and "1.2.3" through. Rows 3 and up may hold
  // the wire standard's name besides the number characters.
  if (!checkCharacters(std::string(kBaseAllowed) + report_.row.wire.std_name) || !checkNumbers())
    return false;
  readWireEntry();
  if (!findPartCatalog() || !takeWindingCounts()) return false;
  report_.lastResult = analysePart();
  // A result below 1 is a failure. For an unknown part the saved copy puts back lastResult along
  // with the row and tables, so the report kept on screen stays consistent.
  if (report_.lastResult < 1) {
    // The catalog found the part when the analysis filled its core record.
    const bool knownPart = report_.core.AL > 0 || report_.core.partNumber[0] != '\0';
    if (knownPart) {
      // The analysis of this part found the entry impossible (a winding that
      // does not fit): no results are shown for it.
      clearReportValues(report_.electrical, report_.mechanical);
    } else {
      // An unknown part number: the previous design's report stays.
      report_ = kept;
    }
    return false;
  }
  showReport();
  return true;
}

// The velquor:: prefix is needed: the member of the same name hides the free function, and the
// unqualified call would find the member. The two fill functions below do the same.
void AnalysisForm::buildReportTables() { velquor::buildReportTables(report_.electrical, report_.mechanical); }

void AnalysisForm::clearResults(DesignRow& row) { clearAnalysisResults(row); }

void AnalysisForm::fillElectricalValues() {
  velquor::fillElectricalValues(report_.row, application_, report_.electrical);
}

void AnalysisForm::fillMechanicalValues() {
  velquor::fillMechanicalValues(report_.row, report_.core, report_.mechanical);
}

// The screen shows the first kElectricalScreenLines lines of the electrical table, while printing
// is given the whole table. The span points into report_, so it sees values changed later.
std::span<const ReportLine> AnalysisForm::viewLines() const {
  if (view_ == ReportView::Mechanical) return {report_.mechanical.data(), report_.mechanical.size()};
  return {report_.electrical.data(), static_cast<std::size_t>(kElectricalScreenLines)};
}

void AnalysisForm::paint(Canvas& canvas) const {
  if (!reportShown_) return;
  drawReportView(canvas, viewLines(), fontHeight_, formWidth_, params_);
}

KeyDownHandler AnalysisForm::keyDownHandler(int field) const {
  // Row 8 has a handler apart from the other number rows because it is the one where a minus is
  // accepted.
  if (field == 8) return KeyDownHandler::ParamKey;
  if ((field >= 3 && field <= 7) || field == 12 || field == 13) return KeyDownHandler::ParamPosKey;
  return KeyDownHandler::None;
}

KeyUpHandler AnalysisForm::keyUpHandler(int field) const {
  return field == 1 ? KeyUpHandler::Own : KeyUpHandler::ParamKeyUp;
}

// Capitals are applied on key up, after the character is in the field. Enter moves on to the wire
// size in field 2, and Down goes round to the strands in field 13.
InputKeyOutcome AnalysisForm::partNumberKeyUp(FormKey key, char character) {
  InputKeyOutcome outcome;
  if (isLetterOrDigit(key, character) || key == FormKey::Enter) fields_[1].text = upper(fields_[1].text);
  if (key == FormKey::Enter) outcome.focusField = 2;
  if (key == FormKey::Down) outcome.focusField = 13;
  if (outcome.focusField >= 0) setFocus(outcome.focusField);
  return outcome;
}

// Entries come from the fields, not the buffers, so the print shows what is on the screen. Line r
// goes to slot r - 1, and a row the application does not use is marked hidden instead of left out,
// which keeps the slots in step.
ReportInputs AnalysisForm::reportInputs() const {
  ReportInputs inputs;
  inputs.applicationTitle = applicationTitle(application_);
  inputs.dateTime = timeText_;
  inputs.markRow1 = markRow1_;
  inputs.markRow2 = markRow2_;
  for (int r = 1; r <= printedRows_ && r <= kPrintedInputRows; ++r) {
    ReportInputRow& row = inputs.rows[static_cast<std::size_t>(r - 1)];
    row.label = labels_[static_cast<std::size_t>(r)];
    row.entry = fields_[static_cast<std::size_t>(r)].text;
    if (r >= 4) row.unit = labels_[static_cast<std::size_t>(20 + r)];
    row.hidden = !rowVisible(r);
  }
  // The two counts have no lines of their own: the stacked cores stand beside the part number and
  // the strands beside the wire size.
  inputs.rows[0].count = fields_[12].text;
  inputs.rows[0].countLabel = labels_[20];
  inputs.rows[1].count = fields_[13].text;
  inputs.rows[1].countLabel = labels_[14];
  // The temperature rise is a result, so the note is given only when the last analysis succeeded.
  if (report_.lastResult >= 1)
    inputs.copperNote = copperTemperatureReportText(params_.copperAtWindingTemperature, report_.row.tempRise);
  inputs.coreNote = coreNote();
  return inputs;
}

bool AnalysisForm::OnPrint(Printer& printer, const ReportExtras* extras) {
  // Analysing first brings edits made since the last report into the print. printShownReport
  // prints without computing, for a caller that wants the report as it stands.
  analyse();
  return printShownReport(printer, extras);
}

bool AnalysisForm::printShownReport(Printer& printer, const ReportExtras* extras) const {
  return printReport(printer, fontSize_, reportInputs(), report_.electrical, report_.mechanical, params_,
                     extras);
}

void AnalysisForm::OnElectrical() {
  // The view changes before the analysis, so it switches even when an entry is then rejected.
  view_ = ReportView::Electrical;
  analyse();
}

void AnalysisForm::OnMechanical() {
  view_ = ReportView::Mechanical;
  analyse();
}

// Kind 2 is the DC permeability graph and 3 the AC one. Nothing is drawn without a catalog, for a
// part whose family is not found, or when no graph callback is set. The material is the one
// findPartCatalog last stored.
void AnalysisForm::requestPermGraph(int kind, const char* partNumber) {
  CoreCatalog* catalog = requirements_.catalog();
  if (catalog == nullptr) return;
  char description[32] = {};
  if (catalog->partFamily(description, sizeof description, partNumber) < 1) return;
  if (graphs_.permeabilityGraph)
    graphs_.permeabilityGraph(kind, material_, report_.shape, description,
                              static_cast<int>(report_.row.permeability),
                              std::string("     Core:  ") + partNumber);
}

void AnalysisForm::OnDCPerm() {
  analyse();
  // The DC graph follows the part number in the field, while the AC graph takes the analysed
  // row's. The string is held in a local so that the pointer passed on stays valid for the call.
  const std::string partNumber = fields_[1].text.substr(0, kAnalysisPartCapacity);
  requestPermGraph(2, partNumber.c_str());
}

void AnalysisForm::OnACPerm() {
  analyse();
  // Without turns in the row no design has passed the count checks, so there is nothing to draw
  // the AC graph for.
  if (report_.row.turns > 0) requestPermGraph(3, report_.row.partNumber);
}

void AnalysisForm::OnInductance() {
  analyse();
  if (graphs_.inductanceGraph) graphs_.inductanceGraph(application_, report_.row, op_);
}

void AnalysisForm::OnAging() {
  analyse();
  // The view is given the frequency in hertz, while op_ keeps kilohertz: 100 kHz is passed as
  // 100000.
  if (graphs_.temperatureRiseView) graphs_.temperatureRiseView(report_.row, op_.Ta, 1000.0f * op_.fk);
}

}  // namespace velquor
