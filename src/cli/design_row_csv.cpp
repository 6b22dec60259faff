// SPDX-License-Identifier: MIT
#include "cli/design_row_csv.h"

#include "display/design_row_fields.h"
#include "util/text_fields.h"

namespace velquor {

// Builds the CSV text of design rows; headings and cells both walk designRowFields(), which keeps
// their columns aligned. The copper texts start with a comma so they can follow a row directly.
std::string designRowCsvHeadings() {
  std::string text;
  for (const DesignRowField& field : designRowFields()) {
    if (!text.empty()) text += ',';
    text += designRowCsvHeading(field);
  }
  return text;
}

std::string designRowCsvCells(const DesignRow& row) {
  std::string text;
  bool first = true;
  for (const DesignRowField& field : designRowFields()) {
    // A flag is used because an empty first cell leaves the text empty yet still needs its comma.
    if (!first) text += ',';
    first = false;
    text += designRowCsvCell(row, field);
  }
  return text;
}

std::string copperCsvHeadings() {
  return std::string(",") + kCopperAtWindingKey + "," +
         machineCsvHeading(kCopperTemperatureKey, kCopperTemperatureUnit);
}

std::string copperCsvCells(bool atWinding, float ambient, float rise) {
  // With ambient 40 and rise 35 the temperature is 75 at the winding, otherwise 40.
  return std::string(atWinding ? ",true," : ",false,") +
         shortestFloatText(atWinding ? ambient + rise : ambient);
}

// Commas only separate, so three fields give two; the field list must not be empty.
std::string emptyDesignRowCsvCells() { return std::string(designRowFields().size() - 1, ','); }

}  // namespace velquor
