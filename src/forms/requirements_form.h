// SPDX-License-Identifier: MIT
// The logic of the requirements screen "Toroid & E Core Design Requirements":
// per-application values, labels and visibility, the key filter and the
// navigation ring, the ripple current and resonant frequency, and the OK
// action that validates the entries and starts the design. The widget copies
// field texts in and shows what this object says.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "design/design_session.h"
#include "design/requirement_fields.h"
#include "design/requirements.h"
#include "files/session_requirements.h"
#include "forms/form_keys.h"
#include "model/application.h"

namespace velquor {

class CoreCatalog;
class CoreMaterial;
class DesignTable;
class MessageService;
struct DesignParams;

inline constexpr int kRequirementFieldCount = 11;    // Param0 .. Param10
inline constexpr int kRequirementTextCapacity = 11;  // characters read from a field

// One entry field with its label and unit label as the screen shows them.
struct RequirementField {
  std::string label;      // caption of Label<k>
  std::string hint;       // hint of Label<k> and Param<k>
  std::string unit;       // caption of the unit label Label<10+k>
  std::string text;       // text of Param<k>
  bool visible = true;    // field, label and unit label
  bool computed = false;  // follows from the other fields: shown, never typed (the resonant frequency)
};

// The first field of `texts` holding a character its field of `application`
// does not accept (a hidden field takes a plain number), or -1.
int firstInvalidField(Application application, const std::array<std::string, kRequirementFieldCount>& texts);

// Starts a design run: builds the catalog's candidate list for the session's
// shape and runs the design search. The form fills the session completely
// (catalog, material, construction) before it calls this.
using DesignStarter = std::function<void(DesignSession& session)>;

// Everything the screen keeps between activations: what a session file holds of it.
using RequirementsFormState = SessionRequirements;

class RequirementsForm {
 public:
  RequirementsForm(MessageService& messages, DesignParams& params, DesignTable& table);

  // --- opening, as the main window does it
  void open(Application application, CoreShape shape, std::uint8_t catalogId, CoreCatalog* catalog,
            CoreMaterial* material);
  // The main window's activation: the catalog and material every screen
  // looks parts up in, so the analysis screen has them before any design.
  void setCatalog(CoreCatalog* catalog, CoreMaterial* material, std::uint8_t catalogId) {
    catalog_ = catalog;
    material_ = material;
    catalogId_ = catalogId;
  }
  void setDesignStarter(DesignStarter starter) { starter_ = std::move(starter); }
  // Told when the shape box changes and when "Core &Material" is pressed.
  void setMaterialSelectionHooks(std::function<void(CoreShape)> shapeChanged,
                                 std::function<void(CoreShape)> showSelection);

  // A saved requirement back on the screen: its application, every field of
  // that application filled from its record (the ambient temperature into
  // the parameters, as OK stores it), and its construction. OK then designs
  // it again.
  void loadRequirement(const AcceptedRequirement& requirement);
  // The screen's kept values, and putting them back (the fields are then
  // shown as on activation).
  // "New": the current application's entries back to their defaults (0),
  // one core and one strand.
  void clearRequirement();
  RequirementsFormState state() const;
  void restoreState(const RequirementsFormState& state);

  // --- events
  void activate();
  void stepApplication();  // cycles the applications
  void fieldExit(int field);
  // Every field filled at once (a paste, the command line, a batch): the
  // shown values follow them, as when a field is left.
  void valuesEntered();
  // Key-down in a field. `fieldText` is the field's text before the key takes
  // effect; the logic may clear it (type-over) or drop its last character.
  KeyOutcome ParamKyDown(int field, FormKey key, char character, std::string& fieldText);
  KeyOutcome ParamKeyUp(int field, FormKey key);
  void ShapeBoxChange(int index);
  void WindingBoxChange(int index);
  void CatalogBoxChange(int index);
  void chooseMaterials();
  void cancel();  // the stored texts go back into the fields
  // Validates and, when every check passes, starts the design. True when the
  // design was started.
  bool accept();
  // The field the last refused OK named (its entry to correct), or -1.
  int problemField() const { return problemField_; }

  // --- what the screen shows
  RequirementField& field(int k) { return fields_.at(static_cast<std::size_t>(k)); }
  const RequirementField& field(int k) const { return fields_.at(static_cast<std::size_t>(k)); }
  void setFieldText(int k, const std::string& text) { field(k).text = text; }
  // How messages name an entry field: by its label as the screen shows it,
  // or, once set, for a front end whose values come as options or named
  // columns, by the field's option after `prefix` ("--" gives "--Vpk").
  void nameFieldsByOption(std::string prefix) { optionPrefix_ = std::move(prefix); }
  std::string fieldName(int k) const;
  // Values that a program gives (command-line options, the columns of a
  // batch) rather than a hand at the keyboard: any plain number is taken
  // ("1e2", "3.3333333333333335", "+5"), however long, and stored as the
  // float it rounds to, written as floatEntryText writes it. The screen's
  // character limit is the screen's own; its other checks (a sign where the
  // field takes none, the ranges and rules of OK) stay.
  void takeProgramNumbers() { programNumbers_ = true; }
  const std::string& titleCaption() const { return titleCaption_; }
  const std::string& rippleCaption() const { return rippleCaption_; }
  bool rippleVisible() const { return rippleVisible_; }
  bool typeOverArmed() const { return typeOver_; }
  bool closeRequested() const { return closeRequested_; }
  void clearCloseRequest() { closeRequested_ = false; }
  // Shape box entries: "TOROID", "E-CORE", and "COMPOSITE" for catalog identifier 2.
  int shapeEntryCount() const { return catalogId_ == 2 ? 3 : 2; }

  Application application() const { return application_; }
  CoreShape shape() const { return shape_; }
  Winding windingType() const { return windg_; }
  std::uint8_t catalogId() const { return catalogId_; }
  float stack() const { return stack_; }
  std::int32_t strands() const { return strands_; }
  const RequirementRecord& record() const { return record_; }
  // The values last accepted for the fields of `application`, in the record's units.
  const RequirementRecord& entered(Application application) const;
  // The requirement that produced the design table's rows: the one OK last
  // started a design with, or the one a log or session brought rows back
  // with. Stepping the title or typing afterwards changes none of it, so the
  // table, its printout, logs and requirement files keep the requirement of
  // their rows. Before any, the screen's current entries.
  AcceptedRequirement accepted() const;
  // The title of the accepted requirement's application.
  const char* acceptedTitle() const { return titleSlot(accepted().application); }
  // Rows brought back from a file: their requirement becomes the accepted one.
  void setAccepted(const AcceptedRequirement& requirement) { acceptedRun_ = requirement; }
  const char* titleSlot(Application a) const;

  CoreCatalog* catalog() const { return catalog_; }
  CoreMaterial* material() const { return material_; }

  // The two quantities the screen shows as values change, from the field texts.
  float currentRipple() const;
  float currentResonantFrequency() const;

 private:
  void relabel();
  std::string activationText(int k) const;
  void updateRipple();
  int nextVisible(int from, int step) const;
  // The leading number of the field that holds `q`; 0 when none does.
  float fieldValue(Quantity q) const;
  void updateShownValues();
  float storedValue(int k) const;
  RequirementRecord& enteredValues(Application application);

  // The steps of OK, in their order.
  void readEntries();           // the field texts, cut to their capacity, become the stored texts
  bool checkCharacters();       // the first field with a character it does not take is reported
  bool checkNumbers();          // the first field whose whole text is no number is reported
  void raiseTemperature();      // a temperature below the wire tables' floor is raised to it
  bool checkRanges();           // each value within its quantity's range
  void storeEntries();          // the application's entries, in the record's units
  bool readConstruction();      // temperature, stacked cores and strands, with their check
  void toRecord();              // the application's values go into the requirement record
  bool checkOperatingValues();  // the values the physics needs above 0
  void copyRequirementLines();
  bool startDesign();
  AcceptedRequirement currentEntries() const;
  // The first field of the values (or of the construction counts) outside
  // its quantity's range is reported.
  bool checkRangesOf(bool counts);
  // Field k's text as readEntries stores it of a program's values.
  std::string programEntry(int k) const;

  MessageService& messages_;
  DesignParams& params_;
  DesignTable& table_;
  DesignStarter starter_;
  std::function<void(CoreShape)> shapeChanged_;
  std::function<void(CoreShape)> showSelection_;

  Application application_ = Application::DcBiased;
  Application lastActivated_ = Application::DcBiased;
  std::uint8_t catalogId_ = 0;
  CoreShape shape_ = CoreShape::Toroid;
  Winding windg_ = Winding::FullWindow;
  Winding savedWindg_ = Winding::FullWindow;
  CoreCatalog* catalog_ = nullptr;
  CoreMaterial* material_ = nullptr;
  std::int32_t strands_ = 1;
  float stack_ = 1.0f;

  std::array<RequirementRecord, kApplicationCount> entered_{};  // per application, shown on activation
  RequirementRecord record_;  // the requirement record: every application's last values
  std::array<std::string, kRequirementFieldCount> storedTexts_;
  std::array<RequirementField, kRequirementFieldCount> fields_;

  std::string titleCaption_;
  std::string rippleCaption_ = "Ripple Current:";
  bool rippleVisible_ = true;
  bool typeOver_ = false;
  int enterCount_ = 0;
  int problemField_ = -1;
  bool closeRequested_ = false;
  std::optional<std::string> optionPrefix_;
  bool programNumbers_ = false;
  std::optional<AcceptedRequirement> acceptedRun_;
};

}  // namespace velquor
