// SPDX-License-Identifier: MIT
// The logic of the analysis screen TAnalysForm05 "Analysis: Toroid & E
// CORES": the inputs of one design (core, stack, turns, wire, strands and the
// operating point of the application), the OK action with its checks, the
// analysis, and the electrical and mechanical report drawn on the screen and
// printed. The widget copies field texts in, shows the labels and report
// this object holds, and calls paint on every repaint.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "analysis/analyze_design.h"
#include "analysis/report.h"
#include "forms/input_form.h"
#include "model/application.h"
#include "model/core_record.h"
#include "model/design_row.h"

namespace velquor {

class Canvas;
class CoreCatalog;
class CoreMaterial;
class DesignTable;
class MessageService;
class Printer;
class RequirementsForm;
struct DesignParams;

inline constexpr int kAnalysisLabelRows = 20;
inline constexpr int kAnalysisLabelCell = 32;  // bytes of a stored label, NUL included
// Names in column 0, units in column 1; stored scrambled (descrambleText).
extern const char kAnalysisLabelTable[kAnalysisLabelRows][2][kAnalysisLabelCell];

// The rows of the design's own entries; the operating values' rows are the
// operating fields' (requirement_fields.h).
inline constexpr int kAnalysisPartRow = 1;
inline constexpr int kAnalysisWireRow = 2;
inline constexpr int kAnalysisTurnsRow = 3;
inline constexpr int kAnalysisStackRow = 12;
inline constexpr int kAnalysisStrandsRow = 13;
inline constexpr int kAnalysisBuffers = 14;        // texts of list positions 0 .. 13
inline constexpr int kAnalysisPartCapacity = 31;   // characters read of the part number
inline constexpr int kAnalysisEntryCapacity = 13;  // characters read of the other entries
// Beyond these a design is no inductor the models or the winding can size
// (and a count would overflow an integer); the OK action asks for the
// essential data again.
inline constexpr float kAnalysisMaxTurns = 100000.0f;
inline constexpr float kAnalysisMaxStrands = 10000.0f;
inline constexpr float kAnalysisMaxStack = 100.0f;

inline constexpr const char* kAnalysisCaption = "Analysis: Toroid & E CORES";
inline constexpr const char* kAnalysisOkHint = "PRESS TO BEGIN ANALYSIS COMPUTATIONS";

enum class ReportView : std::uint8_t { Electrical = 0, Mechanical = 1 };

// What the graph buttons ask of the graph window.
struct AnalysisGraphHooks {
  // Activation: the graph request keeps only its first curve.
  std::function<void()> clearCurveList;
  // Kind 2 (percent permeability versus DC bias) or 3 (versus AC flux) for
  // the material, shape, curve description and permeability; the caption
  // gets `captionSuffix` appended.
  std::function<void(int kind, const CoreMaterial* material, CoreShape shape, const std::string& description,
                     int permeability, const std::string& captionSuffix)>
      permeabilityGraph;
  std::function<void(Application application, const DesignRow& row, const RequirementRecord& op)>
      inductanceGraph;
  std::function<void(const DesignRow& row, float Ta, float frequencyHz)> temperatureRiseView;
};

// One button along the top of the screen.
struct AnalysisButton {
  const char* name;     // component name
  const char* caption;  // caption as shown
  bool visible = true;
  bool enabled = true;
};
inline constexpr int kAnalysisButtonCount = 8;

class AnalysisForm : public InputForm {
 public:
  AnalysisForm(MessageService& messages, DesignParams& params, DesignTable& table,
               RequirementsForm& requirements);

  // --- slots added to the input form
  void setupFieldList() override;
  void okClick() override { analyse(); }
  // Before the form is shown: the application, and the design row at the
  // table's scroll position when the table holds results.
  void load(Application application, int tableRow = 0);
  // A core chosen in the catalog listing: the form for `application` with
  // that part number and no design row.
  void loadPart(Application application, const std::string& partNumber);
  // A core the catalog does not list (a toroid given by its dimensions),
  // analysed while the part number entry holds its name; any other entry is
  // looked up in the catalog. load and loadPart forget it.
  void setCustomCore(const CoreRecord& core);
  // The custom core of the report shown; nullptr for a catalog part.
  const CoreRecord* customCore() const;
  // The report's line that its core is not the catalog's; empty for a catalog part.
  std::string coreNote() const;
  // A design made outside the table (the core selector's): its part, stack,
  // turns, wire, strands and winding, at the operating point `op` it was
  // made for.
  void loadDesign(Application application, const DesignRow& design, const RequirementRecord& op,
                  Winding winding);
  // A part without a design: the turns and wire of the design before are
  // cleared rather than left under it.
  void loadBarePart(Application application, const std::string& partNumber);
  void buildReportTables();
  void clearResults(DesignRow& row);
  void fillElectricalValues();
  void fillMechanicalValues();

  // --- handlers
  // When the form is shown. With results in the table (and `analyse`) it runs OK, so a
  // widget must not call it on every activation: closing one of OK's message
  // boxes activates the window again.
  void activate(bool analyseNow = true);
  // Checks the entries and analyses; true when a report was made.
  bool analyse();
  InputKeyOutcome partNumberKeyUp(FormKey key, char character = 0);
  // The analysis screen's keys: the part number (Param1) has its own key-up,
  // the wire (Param2) no handler, the temperature (Param8) takes signed
  // numbers and the other rows positive ones.
  KeyDownHandler keyDownHandler(int field) const override;
  KeyUpHandler keyUpHandler(int field) const override;
  InputKeyOutcome ownKeyUp(int /*field*/, FormKey key, char character) override {
    return partNumberKeyUp(key, character);
  }
  // Runs OK, then prints the report whatever OK found; false when the
  // printer could not print.
  bool OnPrint(Printer& printer, const ReportExtras* extras = nullptr);
  // Prints the report as the last OK left it, computing nothing: a print
  // preview paints its pages as often as it likes.
  bool printShownReport(Printer& printer, const ReportExtras* extras = nullptr) const;
  void OnElectrical();
  void OnMechanical();
  void OnDCPerm();
  void OnACPerm();
  void OnInductance();
  void OnLoss() {}
  void OnAging();
  // Repaint: draws the last report again; never reruns the OK action, whose
  // messages would cause another repaint.
  void paint(Canvas& canvas) const;

  // --- what the widget shows
  const std::string& title() const { return title_; }
  const std::string& label(int k) const { return labels_.at(static_cast<std::size_t>(k)); }
  bool rowVisible(int row) const;  // rows 5 and 6 hide by application
  const std::string& timeText() const { return timeText_; }
  const std::array<AnalysisButton, kAnalysisButtonCount>& buttons() const { return buttons_; }
  bool reportShown() const { return reportShown_; }
  ReportView view() const { return view_; }
  std::span<const ReportLine> viewLines() const;
  const ElectricalReport& electrical() const { return report_.electrical; }
  const MechanicalReport& mechanical() const { return report_.mechanical; }
  // The texts of rows 1 to 8 as the printout shows them.
  ReportInputs reportInputs() const;
  // Where the copper's resistance of the report was taken; empty without a report.
  std::string copperNote() const { return reportShown_ ? reportInputs().copperNote : std::string(); }

  // --- state
  Application application() const { return application_; }
  const DesignRow& row() const { return report_.row; }
  const CoreRecord& core() const { return report_.core; }
  const RequirementRecord& operatingValues() const { return op_; }
  const DesignParams& params() const { return params_; }
  const std::string& buffer(int k) const { return buffers_.at(static_cast<std::size_t>(k)); }
  std::uint8_t gaugeStandard() const { return gaugeStd_; }
  std::uint8_t wireKind() const { return wireKind_; }
  int lastResult() const { return report_.lastResult; }
  // The winding the analysis sizes: full window unless a caller (a design
  // row, an imported document) says single layer.
  Winding windingType() const { return windg_; }
  void setWindingType(Winding winding) { windg_ = winding; }
  // Values that a program gives (command-line options) rather than a hand
  // at the keyboard: the turns, stack, strands and operating values take any
  // plain number ("1e2", "3.3333333333333335"), however long, stored as the
  // float it rounds to (floatEntryText); the screen's checks stay.
  void takeProgramNumbers() { programNumbers_ = true; }

  // --- widget geometry and services
  void setGraphHooks(AnalysisGraphHooks hooks) { graphs_ = std::move(hooks); }
  void setClock(std::function<std::string()> clock) { clock_ = std::move(clock); }
  void setFormGeometry(int width, int fontHeight, int fontSize);
  int formWidth() const { return formWidth_; }
  int fontHeight() const { return fontHeight_; }

 private:
  void setLabels();
  std::string labelCell(int row, int column) const;
  bool checkCharacters(const std::string& allowed);
  bool checkNumbers();          // turns, stack, strands and the operating values, each one number
  bool checkOperatingValues();  // the values the physics needs above 0
  std::string rowName(int k) const;
  std::string programEntry(int k, const std::string& allowed) const;
  float entryValue(int k) const;
  void readOperatingValues();
  std::string wireText(const DesignRow& source) const;
  void requestPermGraph(int kind, const char* partNumber);

  // The steps of OK, in order.
  void takeEntries();        // the field texts into the buffers, the temperature at its floor
  void readWireEntry();      // the wire text read into the row's wire
  bool findPartCatalog();    // the part number long enough, a catalog and material to look it up in
  bool takeWindingCounts();  // turns, strands and stack in range, the operating values above 0
  int analysePart();         // the analysis of the entered design; its result code
  void showReport();         // the report values, time-stamped

  MessageService& messages_;
  DesignParams& params_;
  DesignTable& table_;
  RequirementsForm& requirements_;
  AnalysisGraphHooks graphs_;
  std::function<std::string()> clock_;

  Application application_ = Application::DcBiased;
  // What OK sets of the report: the design analysed, the core and bobbin it
  // was found on and what the analysis made of it. A rejected entry puts
  // the previous design's report back whole.
  struct Report {
    CoreShape shape = CoreShape::Toroid;
    DesignRow row;
    CoreRecord core;
    bool ofCustomCore = false;  // the analysis was of the custom core, not a catalog part
    BobbinRecord bobbin;
    ElectricalReport electrical{};
    MechanicalReport mechanical{};
    int lastResult = 0;
  };
  Report report_;
  std::optional<CoreRecord> customCore_;
  RequirementRecord op_;
  CoreCatalog* catalog_ = nullptr;
  CoreMaterial* material_ = nullptr;
  std::array<std::string, kAnalysisBuffers> buffers_;
  bool programNumbers_ = false;
  std::uint8_t wireKind_ = 0;
  float wireSize_ = 0;
  float stripFirst_ = 0;
  float stripSecond_ = 0;
  Winding windg_ = Winding::FullWindow;
  int printedRows_ = kPrintedInputRows;
  bool markRow1_ = true;
  bool markRow2_ = true;
  std::uint8_t gaugeStd_ = kGaugeAwg;
  ReportView view_ = ReportView::Electrical;

  std::string title_;
  std::array<std::string, 30> labels_;
  std::array<AnalysisButton, kAnalysisButtonCount> buttons_;
  std::string timeText_;
  bool reportShown_ = false;
  int formWidth_ = 640;
  int fontHeight_ = 13;
  int fontSize_ = 10;
};

}  // namespace velquor
