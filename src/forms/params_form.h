// SPDX-License-Identifier: MIT
// The logic of the parameters screen "DESIGN_PARAMETERS": the fields of one
// application's parameter block, the units and gauge lists with the
// copper-area conversion of the metric gauge, the key filter and the OK
// action with its character and range checks. The widget copies field texts
// in and shows what this object says.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "forms/form_keys.h"
#include "model/application.h"
#include "model/wire_record.h"  // the gauge standard codes

namespace velquor {

class MessageService;
struct DesignParams;

// Param0 .. Param8 are fields 0 to 8; Param1A, the copper area as a current
// density, is field 9.
inline constexpr int kParamsFieldCount = 10;
inline constexpr int kParamsField1A = 9;
inline constexpr int kParamsTextCapacity = 11;  // characters read from a field

struct ParamsField {
  std::string name;   // component name, "Param0" .. "Param8", "Param1A"
  std::string label;  // caption of the field's label
  std::string unit;   // caption of the unit label
  std::string text;   // text of the field
  bool visible = true;
};

class ParamsForm {
 public:
  ParamsForm(MessageService& messages, DesignParams& params);

  // Creation: defaults, then the parameter log of `folder`, then the display
  // factors of the unit system. A log that could not be read, or lines of it
  // that were not used, are told once through the message service. Returns
  // the log read, or an empty path.
  std::filesystem::path create(const std::filesystem::path& folder);

  // The main window's "&Parameters" menu: the block shown is `application`'s.
  void setApplication(Application application);

  // --- events
  void activate();
  void stepApplication();  // cycles all seven application titles
  void fieldExit(int field);
  KeyOutcome ParamKyDown(int field, FormKey key, char character, std::string& fieldText);
  KeyOutcome ParamKeyUp(int field, FormKey key);
  // Takes effect on OK; the lead length's text and unit follow at once
  // (millimetres with METRIC, inches otherwise).
  void UnitsBoxChange(int index);
  void GaugeBoxChange(int index);
  // The check box "COPPER AT WINDING TEMPERATURE"; takes effect on OK.
  void CopperTemperatureBoxChange(bool checked) { copperAtWindingTemperature_ = checked; }
  // Checks and stores the entries; true when they were accepted and the
  // screen closes.
  bool accept();
  // The texts, the gauge standard and the units choice of the last
  // activation or OK go back, and the screen closes.
  void cancel();

  // --- what the screen shows
  ParamsField& field(int k) { return fields_.at(static_cast<std::size_t>(k)); }
  const ParamsField& field(int k) const { return fields_.at(static_cast<std::size_t>(k)); }
  void setFieldText(int k, const std::string& text) { field(k).text = text; }
  const std::string& titleCaption() const { return titleCaption_; }
  int unitsIndex() const { return unitsIndex_; }
  int gaugeIndex() const { return gaugeIndex_; }
  bool copperTemperatureChecked() const { return copperAtWindingTemperature_; }
  bool typeOverArmed() const { return typeOver_; }
  bool closeRequested() const { return closeRequested_; }
  void clearCloseRequest() { closeRequested_ = false; }
  Application application() const;

  // The copper-area field the gauge standard shows: Param1A for the metric
  // gauge, Param1 otherwise.
  int copperField() const;

  static constexpr const char* kTitleHint = "Click Here to Change the Application.";
  static constexpr const char* kCopperTemperatureCaption = "COPPER AT WINDING TEMPERATURE";
  static constexpr const char* kCopperTemperatureHint =
      "Take the copper's resistance at the winding's own temperature (ambient plus rise) rather than at "
      "the ambient temperature.";

 private:
  int nextVisible(int from, int step) const;

  MessageService& messages_;
  DesignParams& params_;
  std::array<ParamsField, kParamsFieldCount> fields_;
  std::array<std::string, kParamsFieldCount> storedTexts_;
  std::string titleCaption_;
  int unitsIndex_ = 1;
  int gaugeIndex_ = 1;
  std::uint8_t storedGauge_ = kGaugeAwg;  // the choices of the last activation or OK
  int storedUnits_ = 1;
  bool copperAtWindingTemperature_ = false;
  bool storedCopperTemperature_ = false;
  bool typeOver_ = false;
  int enterCount_ = 0;
  bool closeRequested_ = false;
};

}  // namespace velquor
