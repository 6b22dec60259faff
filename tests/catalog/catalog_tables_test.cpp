// SPDX-License-Identifier: MIT
// The built-in tables: their layouts, counts and orders, and the physical
// consistency of every row (dimensions, magnetic constants, AL, prices).
#include "catalog/catalog_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/core_pricing.h"
#include "catalog/part_number.h"

namespace velquor {
namespace {

constexpr const char* kFamilies[5] = {"QA", "QB", "QC", "QD", "QE"};
const std::vector<int> kGrades[5] = {{14, 26, 60, 125, 147, 160, 173, 205, 250},
                                     {14, 26, 40, 60, 75, 90, 125},
                                     {14, 26, 60, 125, 147, 160},
                                     {14, 26, 40, 60, 75, 90},
                                     {14, 26, 40, 60, 75, 90, 125}};

// AL of an ungapped core: μ0 μ N² Ae / le, in nH per turn² with Ae in cm², le in cm.
double expectedAL(int grade, double ae, double le) { return 4.0 * M_PI * grade * ae / le; }

// True when x carries at most three significant digits.
bool threeSignificant(float x) {
  const double scale = std::pow(10.0, 2 - static_cast<int>(std::floor(std::log10(x))));
  return std::fabs(std::round(x * scale) - x * scale) < 1e-3 * x * scale;
}

const ToroidSizeRow* findSize(int code) {
  for (const ToroidSizeRow& s : kToroidSizeTable) {
    if (s.sizeCode == code) return &s;
  }
  return nullptr;
}

const ECoreSizeRow* findECoreSize(int number) {
  for (const ECoreSizeRow& s : kECoreSizeTable) {
    if (s.sizeNumber == number) return &s;
  }
  return nullptr;
}

TEST(CatalogTables, ToroidFamilyTablesHaveTheirRowsAndSpareRows) {
  // Rows and empty rows at the end, by family.
  const int emptyRows[5] = {12, 1, 1, 0, 0};
  const CatalogTables& tables = builtinCatalogTables();
  const int limits[5] = {379, 286, 258, 263, 264};
  int limitSum = 0;
  for (int f = 0; f < 5; ++f) {
    SCOPED_TRACE(kFamilies[f]);
    const std::span<const CatalogRow> table = tables.toroidFamilies[f];
    ASSERT_EQ(static_cast<int>(table.size()), kToroidFamilyRows[f]);
    const int filled = kToroidFamilyRows[f] - emptyRows[f];
    for (int k = 0; k < kToroidFamilyRows[f]; ++k) {
      EXPECT_EQ(table[k].partNumber[0] != '\0', k < filled) << k;
      if (k >= filled) {
        EXPECT_EQ(table[k].AL, 0.0f);
      }
    }
    EXPECT_EQ(tables.mergeLimits[f], limits[f]);
    limitSum += tables.mergeLimits[f];
  }
  EXPECT_EQ(limitSum, 1450);  // the capacity of the toroid candidate list
}

TEST(CatalogTables, ToroidRowsFollowTheGrammarAndTheirOrder) {
  const CatalogTables& tables = builtinCatalogTables();
  for (int f = 0; f < 5; ++f) {
    SCOPED_TRACE(kFamilies[f]);
    std::tuple<int, int, int> previous{0, 0, 0};
    std::set<int> sizes;
    for (const CatalogRow& row : tables.toroidFamilies[f]) {
      if (row.partNumber[0] == '\0') break;
      const ToroidReading reading = readToroidPartNumber(row.partNumber);
      ASSERT_EQ(reading.fields, 3) << row.partNumber;
      EXPECT_STREQ(reading.family, kFamilies[f]);
      EXPECT_EQ(std::strlen(row.partNumber), 11u) << row.partNumber;  // FF-SSSPPP-F
      const int size = reading.first / 1000;
      const int grade = reading.first % 1000;
      EXPECT_NE(findSize(size), nullptr) << row.partNumber;
      EXPECT_NE(std::find(kGrades[f].begin(), kGrades[f].end(), grade), kGrades[f].end()) << row.partNumber;
      EXPECT_TRUE(reading.second == 2 || reading.second == 6 || reading.second == 8) << row.partNumber;
      const std::tuple<int, int, int> key{size, grade, reading.second};
      EXPECT_LT(previous, key) << row.partNumber;  // by size, then grade, then finish; no duplicates
      previous = key;
      sizes.insert(size);
    }
    EXPECT_EQ(sizes.size(), 46u);  // every family is made in every size
  }
}

TEST(CatalogTables, EveryToroidALFollowsGradeAndGeometry) {
  const CatalogTables& tables = builtinCatalogTables();
  for (int f = 0; f < 5; ++f) {
    for (const CatalogRow& row : tables.toroidFamilies[f]) {
      if (row.partNumber[0] == '\0') break;
      const ToroidReading reading = readToroidPartNumber(row.partNumber);
      const ToroidSizeRow* size = findSize(reading.first / 1000);
      ASSERT_NE(size, nullptr);
      const double al = expectedAL(reading.first % 1000, size->Ae, size->le);
      EXPECT_NEAR(row.AL / al, 1.0, 0.03) << row.partNumber;
      EXPECT_TRUE(threeSignificant(row.AL)) << row.partNumber << " " << row.AL;
    }
  }
}

TEST(CatalogTables, ToroidSizesAreRingsOfConsistentDimensions) {
  int previousCode = 0;
  float previousCoat = 0;
  for (const ToroidSizeRow& s : kToroidSizeTable) {
    SCOPED_TRACE(s.sizeCode);
    EXPECT_GT(s.sizeCode, previousCode);
    // Size code = bare OD in hundredths of an inch.
    EXPECT_NEAR(s.bareOD / 0.254, s.sizeCode, 0.05);
    EXPECT_GE(s.bareID / s.bareOD, 0.5);
    EXPECT_LE(s.bareID / s.bareOD, 0.65);
    EXPECT_GE(s.bareHt / s.bareOD, 0.3);
    EXPECT_LE(s.bareHt / s.bareOD, 0.5);
    // The coating, 0.05 to 0.5 mm, grows with size and covers every face.
    const float coat = s.OD - s.bareOD;
    EXPECT_GE(coat, 0.049f);
    EXPECT_LE(coat, 0.501f);
    EXPECT_GE(coat, previousCoat - 1e-4f);
    EXPECT_NEAR(s.bareID - s.ID, coat, 1e-3);
    EXPECT_NEAR(s.Ht - s.bareHt, coat, 1e-3);
    // IEC 60205 constants of a rectangular-section ring, bare dimensions.
    const double r1 = s.bareID / 2.0, r2 = s.bareOD / 2.0, h = s.bareHt, ln = std::log(r2 / r1);
    const double c1 = 2.0 * M_PI / (h * ln);
    const double c2 = 2.0 * M_PI * (1.0 / r1 - 1.0 / r2) / (h * h * ln * ln * ln);
    EXPECT_NEAR(s.le / (c1 * c1 / c2 / 10.0), 1.0, 1e-3);
    EXPECT_NEAR(s.Ae / (c1 / c2 / 100.0), 1.0, 1e-3);
    // The flux crowds to the inside: le lies between the inner and the mean
    // circumference, Ae just below the geometric cross-section.
    EXPECT_GT(s.le, 2.0 * M_PI * r1 / 10.0);
    EXPECT_LT(s.le, M_PI * (r1 + r2) / 10.0);
    EXPECT_LT(s.Ae, (r2 - r1) * h / 100.0);
    EXPECT_GT(s.Ae, 0.95 * (r2 - r1) * h / 100.0);
    EXPECT_NEAR(s.windowArea / (M_PI / 4.0 * s.ID * s.ID / 100.0), 1.0, 1e-3);
    EXPECT_NEAR(s.volume / (s.Ae * s.le), 1.0, 1e-3);
    EXPECT_NEAR(s.areaProduct / (s.Ae * s.windowArea), 1.0, 1e-3);
    previousCode = s.sizeCode;
    previousCoat = coat;
  }
  EXPECT_EQ(kToroidSizeTable[0].sizeCode, 14);
  EXPECT_EQ(kToroidSizeTable[kToroidSizeRows - 1].sizeCode, 601);
  EXPECT_NEAR(kToroidSizeTable[0].bareOD, 3.5, 0.1);
  EXPECT_NEAR(kToroidSizeTable[kToroidSizeRows - 1].bareOD, 150.0, 5.0);
}

TEST(CatalogTables, ECoreTableListsQDThenQBAndEndsInATerminator) {
  ASSERT_EQ(static_cast<int>(std::size(kECoreTable)), 270);
  EXPECT_STREQ(kECoreTable[269].partNumber, "");
  EXPECT_EQ(kECoreTable[269].AL, 0.0f);
  std::pair<int, int> previous{0, 0};
  for (int k = 0; k < 269; ++k) {
    const CatalogRow& row = kECoreTable[k];
    SCOPED_TRACE(row.partNumber);
    const ECoreReading reading = readECoreRow(row.partNumber);
    ASSERT_EQ(reading.fields, 2);
    EXPECT_STREQ(reading.family, k < 130 ? "QD" : "QB");
    EXPECT_EQ(std::strlen(row.partNumber), 15u);  // EFF-NNNNNNN-PPP
    int grade = 0;
    ASSERT_TRUE(readIntegerAt(row.partNumber, 12, grade));
    EXPECT_NE(std::find(kGrades[3].begin(), kGrades[3].end(), grade), kGrades[3].end());
    const ECoreSizeRow* size = findECoreSize(reading.sizeNumber);
    ASSERT_NE(size, nullptr);
    EXPECT_NEAR(row.AL / expectedAL(grade, size->Ae, size->le), 1.0, 0.03);
    EXPECT_TRUE(threeSignificant(row.AL));
    if (k == 130) previous = {0, 0};
    const std::pair<int, int> key{reading.sizeNumber, grade};
    EXPECT_LT(previous, key);  // by size number, then grade
    previous = key;
  }
}

TEST(CatalogTables, ECoreSizesHaveTheUsualProportions) {
  int previous = 0;
  for (const ECoreSizeRow& s : kECoreSizeTable) {
    SCOPED_TRACE(s.sizeNumber);
    EXPECT_GT(s.sizeNumber, previous);
    EXPECT_LT(s.sizeNumber, 10000000);             // seven digits
    EXPECT_NEAR(s.A, s.sizeNumber / 10000, 1e-3);  // leading digits: nominal width, mm
    EXPECT_GE(s.A, 13.0f);
    EXPECT_LE(s.A, 99.0f);
    EXPECT_LT(s.F, s.E);
    EXPECT_LT(s.E, s.A);
    EXPECT_LT(s.D, s.B);
    EXPECT_NEAR(s.Ae / (s.F * s.C / 100.0), 1.0, 0.05);
    // Path: up the centre leg and down an outer leg through both halves,
    // across the window twice; between that rectangle less and more its corners.
    const double inner = 4.0 * s.D + (s.E - s.F);
    const double outer = 2.0 * (2.0 * s.D + (s.B - s.D)) + (s.A + s.E) / 2.0;
    EXPECT_GT(s.le * 10.0, inner);
    EXPECT_LT(s.le * 10.0, outer);
    EXPECT_NEAR(s.Ve / (s.Ae * s.le), 1.0, 1e-3);
    previous = s.sizeNumber;
  }
  EXPECT_EQ(kECoreSizeTable[0].sizeNumber / 10000, 13);
  EXPECT_EQ(kECoreSizeTable[kECoreSizeRows - 1].sizeNumber / 10000, 99);
}

TEST(CatalogTables, PriceFitsCoverTheirFamiliesAndGrowWithVolume) {
  int perShape[3] = {};
  for (const PriceFitRow& row : kPriceFitTable) {
    SCOPED_TRACE(row.label);
    ASSERT_LT(row.shape, 3);
    ++perShape[row.shape];
    EXPECT_EQ(row.e2, -0.7f);
    // Over the volumes of the catalog's cores (0.008 to 820 cm³) the price
    // grows while the price per cm³ falls.
    const std::string family = kPriceFamilyCodes[row.family];
    float previousPrice = 0;
    float previousPerVolume = 1e30f;
    for (float v = 0.008f; v < 900.0f; v *= 1.3f) {
      const float p = price(kPriceFitTable, *coreShapeFromIndex(row.shape), family, row.permeability, v);
      EXPECT_GT(p, previousPrice) << v;
      EXPECT_LT(p / v, previousPerVolume) << v;
      previousPrice = p;
      previousPerVolume = p / v;
    }
  }
  EXPECT_EQ(perShape[0], 37);
  EXPECT_EQ(perShape[1], 12);
  EXPECT_EQ(perShape[2], 8);
}

TEST(CatalogTables, PriceAndDensityLookups) {
  // Rows that exist answer; any other shape, family or grade gives -1 (price) or 0 (density).
  EXPECT_GT(price(kPriceFitTable, CoreShape::Toroid, "QD", 19, 1.0f), 0.0f);
  EXPECT_GT(price(kPriceFitTable, CoreShape::Composite, "QB", 60, 1.0f), 0.0f);
  EXPECT_EQ(price(kPriceFitTable, CoreShape::ECore, "QA", 60, 1.0f), -1.0f);  // no QA E-cores
  EXPECT_EQ(price(kPriceFitTable, CoreShape::Toroid, "QD", 125, 1.0f), -1.0f);
  EXPECT_EQ(price(kPriceFitTable, CoreShape::Toroid, "QZ", 60, 1.0f), -1.0f);
  EXPECT_EQ(price(kPriceFitTable, CoreShape::AlternateToroid, "QD", 60, 1.0f), -1.0f);
  EXPECT_EQ(density(kDensityTable, CoreShape::Toroid, "QA", 251), 0.0f);
  EXPECT_EQ(density(kDensityTable, CoreShape::Composite, "QD", 60), 0.0f);  // no composite densities
  EXPECT_EQ(density(kDensityTable, CoreShape::Toroid, "", 60), 0.0f);

  // The density table covers exactly the toroid and E-core price rows.
  std::set<std::tuple<int, std::string, int>> priced;
  for (const PriceFitRow& row : kPriceFitTable) {
    if (row.shape != 2) priced.insert({row.shape, kPriceFamilyCodes[row.family], row.permeability});
  }
  std::set<std::tuple<int, std::string, int>> dense;
  for (const DensityRow& row : kDensityTable) {
    EXPECT_GE(row.density, 4.9f);
    EXPECT_LE(row.density, 7.9f);
    dense.insert({row.shape, row.family, row.permeability});
  }
  EXPECT_EQ(dense, priced);
  EXPECT_EQ(dense.size(), 49u);
}

TEST(CatalogTables, BobbinAllowancesAsGiven) {
  const float expected[4][5] = {{0.0f, 0.005f, 0.007f, 0.005f, 0.007f},
                                {1.25f, 0.007f, 0.01f, 0.007f, 0.01f},
                                {1.68f, 0.01f, 0.01f, 0.007f, 0.01f},
                                {3.05f, 0.015f, 0.02f, 0.015f, 0.02f}};
  for (int c = 0; c < kBobbinClasses; ++c) {
    EXPECT_EQ(kBobbinAllowanceTable[c].minWidth, expected[c][0]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kBobbinAllowanceTable[c].t[i], expected[c][i + 1]);
  }
}

}  // namespace
}  // namespace velquor
