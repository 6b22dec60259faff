// SPDX-License-Identifier: MIT
// The Catalog Listings window's logic: the cores of one shape as columns of
// catalog data, filtered by family and grade and sorted by any column, as
// texts for the screen, the clipboard and the printer, and as CSV and JSON
// rows for the command line.
#pragma once

#include <string>
#include <vector>

#include "display/listing_table.h"
#include "model/core_record.h"

namespace velquor {

// One column: its heading (with its unit) and the field it shows.
struct CatalogColumn {
  const char* heading;       // screen heading, "\n" before the unit
  const char* key;           // CSV heading and JSON key
  float CoreRecord::*field;  // the number shown; null for the part number and family
  int decimals;              // decimals on the screen
};

// The columns of a shape: part number, family, permeability, the toroid's
// OD/ID/height or the E-core's six dimensions, Ae, le, Ve, window area, AL,
// weight, price.
const std::vector<CatalogColumn>& catalogColumns(CoreShape shape);

class CatalogListingView {
 public:
  // Keeps the cores of `shape` as listed by catalogListing.
  CatalogListingView(CoreShape shape, std::vector<CoreRecord> cores);

  CoreShape shape() const { return shape_; }
  // Families and grades present in the listing, in catalog order.
  const std::vector<std::string>& families() const { return families_; }
  const std::vector<int>& grades() const { return grades_; }

  // Empty lists keep every family or grade.
  void setFilter(std::vector<std::string> families, std::vector<int> grades);
  // Sorts by `column` (an index of catalogColumns); a second call with the
  // same column reverses the order. Equal values keep catalog order.
  void sortBy(int column);
  int sortColumn() const { return sortColumn_; }
  bool descending() const { return descending_; }

  // The cores shown, in the order shown.
  const std::vector<const CoreRecord*>& shown() const { return shown_; }
  int total() const { return static_cast<int>(cores_.size()); }

  // The unit the dimension columns are shown in and its factor from inches
  // (the catalog's own unit), as the parameters' unit system gives them.
  // With millimetres the window area is shown in mm² and the weight in grams.
  void setDimensionUnit(std::string unit, float factorFromInches);
  const std::string& dimensionUnit() const { return dimensionUnit_; }

  ListingTable table() const;

 private:
  void refresh();

  CoreShape shape_;
  std::vector<CoreRecord> cores_;
  std::vector<std::string> families_;
  std::vector<int> grades_;
  std::vector<std::string> familyFilter_;
  std::vector<int> gradeFilter_;
  int sortColumn_ = -1;
  bool descending_ = false;
  std::vector<const CoreRecord*> shown_;
  std::string dimensionUnit_ = "in";
  float dimensionFactor_ = 1;
};

// The value of `column` for `core` as a number (NaN for the text columns).
double catalogValue(const CoreRecord& core, const CatalogColumn& column);
// The value as the screen shows it.
std::string catalogCell(const CoreRecord& core, const CatalogColumn& column);
// Whether `column` is one of the shape's dimensions, which the catalog keeps in inches.
bool isCatalogDimension(const CatalogColumn& column);
// The value as CSV and JSON write it: the text, or the shortest decimal that
// reads back as the same float.
std::string catalogExactText(const CoreRecord& core, const CatalogColumn& column);

// The number fields of a core record with their names, in record order.
struct CoreNumberField {
  const char* name;
  float CoreRecord::*field;
};
const std::vector<CoreNumberField>& coreNumberFields();

// One heading line (partNumber, shape, family, then the number fields by
// name), then one line per core; numbers as the shortest decimal that reads
// back as the same float, dimensions a shape does not have as 0.
std::string coreRecordsCsv(const std::vector<const CoreRecord*>& cores);

}  // namespace velquor
