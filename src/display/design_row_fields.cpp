// SPDX-License-Identifier: MIT
#include "display/design_row_fields.h"

namespace velquor {

const std::vector<DesignRowFloatField>& designRowFloatFields() {
  static const std::vector<DesignRowFloatField> fields = {
      {"ac", "cm2", &DesignRow::ac},
      {"al", "nH/T2", &DesignRow::al},
      {"turns", "", &DesignRow::turns, 0, 100000},
      {"stackedCores", "", &DesignRow::stackedCores, 0, 100},
      {"rdc", "ohm", &DesignRow::rdc},
      {"rac", "ohm", &DesignRow::rac},
      {"inductance", "H", &DesignRow::inductance},
      {"inductanceAtZero", "H", &DesignRow::inductanceAtZero, 0, kFieldHighest, true},
      {"inductanceAtMinimum", "H", &DesignRow::inductanceAtMinimum, 0, kFieldHighest, true},
      {"hdc", "Oe", &DesignRow::hdc},
      {"bac", "G", &DesignRow::bac},
      {"percentPerm", "%", &DesignRow::percentPerm, 0, 1000},
      {"permeability", "", &DesignRow::permeability},
      {"rippleCurrent", "A", &DesignRow::rippleCurrent},
      {"currentScale", "A/Oe", &DesignRow::currentScale},
      {"pfcVoltageRatio", "", &DesignRow::pfcVoltageRatio},
      {"frequency", "kHz", &DesignRow::frequency},
      {"lineFrequency", "Hz", &DesignRow::lineFrequency},
      {"coreLoss", "mW", &DesignRow::coreLoss},
      {"copperLoss", "mW", &DesignRow::copperLoss},
      {"tempRise", "C", &DesignRow::tempRise},
      {"meanTurnLength", "ft", &DesignRow::meanTurnLength},
      {"build", "in", &DesignRow::build},
      {"woundId", "in", &DesignRow::woundId},
      {"woundOd", "in", &DesignRow::woundOd},
      {"woundHeight", "in", &DesignRow::woundHeight},
      {"wireLength", "ft", &DesignRow::wireLength},
      {"surfaceArea", "cm2", &DesignRow::surfaceArea},
      {"coreVolume", "cm3", &DesignRow::coreVolume},
      {"price", "", &DesignRow::price, 0, kFieldHighest, true},
      {"weight", "lb", &DesignRow::weight, 0, kFieldHighest, true},
  };
  return fields;
}

const std::vector<WireFloatField>& wireFloatFields() {
  static const std::vector<WireFloatField> fields = {
      {"area_cmil", "cmil", &WireRecord::area_cmil},
      {"dia_bare", "in", &WireRecord::dia_bare},
      {"dia_nom", "in", &WireRecord::dia_nom},
      {"dia_max", "in", &WireRecord::dia_max},
      {"build", "in", &WireRecord::build},
      {"gage", "", &WireRecord::gage, -3, 50},
      {"ohm_per_ft", "ohm/ft", &WireRecord::ohm_per_ft},
      {"lb_per_ft", "lb/ft", &WireRecord::lb_per_ft},
  };
  return fields;
}

}  // namespace velquor
