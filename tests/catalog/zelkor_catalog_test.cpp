// SPDX-License-Identifier: MIT
// Lookups of the catalog by part number and by table row, with their messages.
#include "catalog/zelkor_catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/bobbin.h"
#include "catalog/part_number.h"
#include "catalog_fixture.h"
#include "util/shown_text.h"

namespace velquor {
namespace {

using testing::CatalogFixture;

constexpr const char* kLookupCaption = "ZELKOR Catalog Lookup < error >";

TEST(ZelkorCatalog, FindsAToroidAndDerivesItsQuantities) {
  CatalogFixture f;
  CoreRecord core;
  ASSERT_EQ(f.catalog.lookUpCore(core, "QB-096060-8"), 1);
  EXPECT_TRUE(f.messages.messages().empty());
  EXPECT_STREQ(core.partNumber, "QB-096060-8");
  EXPECT_EQ(core.shape, CoreShape::Toroid);
  EXPECT_STREQ(core.family, "QB");
  EXPECT_EQ(core.permeability, 60.0f);
  EXPECT_EQ(core.AL, 74.1f);
  // Size 96: coated 24.66 / 13.59 / 11.23 mm, Ae 0.5604 cm², le 5.701 cm, window 1.451 cm².
  // Hand calculation with the catalog's constants (inch = 0.03937 mm⁻¹, π = 3.14159):
  EXPECT_NEAR(core.OD, 0.970864, 1e-5);
  EXPECT_NEAR(core.ID, 0.535038, 1e-5);
  EXPECT_NEAR(core.Ht, 0.442125, 1e-5);
  EXPECT_FLOAT_EQ(core.Ae, 0.5604f);
  EXPECT_FLOAT_EQ(core.le, 5.701f);
  EXPECT_NEAR(core.Aw, 286.358, 1e-2);        // 0.3937² × 1.451 × 1000 × 4/π kcmil
  EXPECT_NEAR(core.MLT, 0.159032, 1e-5);      // (OD − ID + 2 Ht + 0.35 π ID) × 0.03937 / 12 ft
  EXPECT_NEAR(core.volume, 3.19484, 1e-4);    // Ae × le
  EXPECT_NEAR(core.weight, 0.0504300, 1e-6);  // 7.16 g/cm³ × volume × 0.0022045856
  EXPECT_NEAR(core.price, 1.387838, 1e-5);    // 0.45 V^0.85 + 0.18 + 9e-5 V^-0.7
  // AL agrees with the grade and the core's geometry.
  EXPECT_NEAR(core.AL / (4.0 * M_PI * 60 * core.Ae / core.le), 1.0, 0.03);
}

TEST(ZelkorCatalog, FindsAnECoreAmongBothFamilies) {
  CatalogFixture f;
  CoreRecord core;
  core.OD = core.ID = core.Ht = 9.0f;  // stale values the lookup must clear
  ASSERT_EQ(f.catalog.lookUpCore(core, "EQB-0301511-060"), 1);
  EXPECT_TRUE(f.messages.messages().empty());
  EXPECT_EQ(core.shape, CoreShape::ECore);
  EXPECT_STREQ(core.family, "QB");
  EXPECT_EQ(core.permeability, 60.0f);
  EXPECT_EQ(core.OD, 0.0f);
  EXPECT_EQ(core.ID, 0.0f);
  EXPECT_EQ(core.Ht, 0.0f);
  // Size 0301511: A 30, B 15, C 10.8, D 10.65, F 7.2, E 19.8 mm; Ae 0.7776, le 6.887, Ve 5.355.
  EXPECT_NEAR(core.eWidth, 30.0 * 0.03937, 1e-5);
  EXPECT_NEAR(core.eHeight, 15.0 * 0.03937, 1e-5);
  EXPECT_NEAR(core.eDepth, 10.8 * 0.03937, 1e-5);
  EXPECT_NEAR(core.eWindowHeight, 10.65 * 0.03937, 1e-5);
  EXPECT_NEAR(core.eLegWidth, 7.2 * 0.03937, 1e-5);
  EXPECT_NEAR(core.eInsideWidth, 19.8 * 0.03937, 1e-5);
  EXPECT_FLOAT_EQ(core.volume, 5.355f);
  EXPECT_NEAR(core.Aw, 0.03937 * 0.03937 * 1000 * 10.65 * (19.8 - 7.2), 1e-3);  // no 4/π here
  EXPECT_NEAR(core.MLT, (2 * 0.03937 * (7.2 + 10.8) + 0.5 * 3.14159 * 0.03937 * 12.6) / 12, 1e-6);
  EXPECT_GT(core.price, 0.0f);
  EXPECT_GT(core.weight, 0.0f);
  EXPECT_NEAR(core.AL / (4.0 * M_PI * 60 * core.Ae / core.le), 1.0, 0.03);

  ASSERT_EQ(f.catalog.lookUpCore(core, "EQD-0130604-026"), 1);  // the first row of all
  EXPECT_STREQ(core.family, "QD");
}

// Every core of the catalog is found by its part number, quietly, and its
// record is consistent: AL against grade and geometry, a price and a weight
// (so the fits and densities cover it), dimensions that match its shape.
TEST(ZelkorCatalog, EveryCatalogCoreIsFoundWithAConsistentRecord) {
  CatalogFixture f;
  const CatalogTables& tables = builtinCatalogTables();
  std::vector<std::string> parts;
  for (const auto& table : tables.toroidFamilies) {
    for (const CatalogRow& row : table) {
      if (row.partNumber[0] != '\0') parts.emplace_back(row.partNumber);
    }
  }
  for (const CatalogRow& row : tables.eCores) {
    if (row.partNumber[0] != '\0') parts.emplace_back(row.partNumber);
  }
  ASSERT_EQ(parts.size(), 378u + 317 + 263 + 271 + 315 + 269);
  for (const std::string& part : parts) {
    SCOPED_TRACE(part);
    CoreRecord core;
    ASSERT_EQ(f.catalog.lookUpCore(core, part), 1);
    EXPECT_EQ(part, core.partNumber);
    EXPECT_NEAR(core.AL / (4.0 * M_PI * core.permeability * core.Ae / core.le), 1.0, 0.03);
    EXPECT_GT(core.price, 0.0f);
    EXPECT_GT(core.weight, 0.0f);
    EXPECT_GT(core.Aw, 0.0f);
    EXPECT_GT(core.MLT, 0.0f);
    EXPECT_NEAR(core.volume / (core.Ae * core.le), 1.0, 1e-3);
    if (core.shape == CoreShape::Toroid) {
      EXPECT_GT(core.OD, core.ID);
      EXPECT_GT(core.Ht, 0.0f);
      // The window of a toroid is its coated hole, in circular mils.
      EXPECT_NEAR(core.Aw * 1000.0f / (core.ID * core.ID * 1e6f), 1.0, 2e-3);
    } else {
      EXPECT_EQ(core.OD + core.ID + core.Ht, 0.0f);
      EXPECT_GT(core.eInsideWidth, core.eLegWidth);
      EXPECT_GT(core.eWidth, core.eInsideWidth);
    }
  }
  EXPECT_TRUE(f.messages.messages().empty());
}

// Texts that are not part numbers of the catalog: what lookUpCore answers
// and which messages it shows on the way (Part of the catalog's contract).
TEST(ZelkorCatalog, BadPartNumbersGiveTheirMessageAndResult) {
  const std::string longText(300, 'Q');
  const std::string longDigits = "QA-" + std::string(300, '1');
  struct Case {
    std::string text;
    int result;
    std::vector<RecordedMessage> messages;
  };
  const char* unreadable = kUnreadablePartCaption;
  const char* notFound = "ZELKOR CATALOG LOOKUP ERROR ";
  const std::vector<Case> cases = {
      // unreadable: fewer than two fields, or a family of three letters or more
      {"", -12, {{unreadable, unreadablePartText("")}}},
      {"qa-014014-8", -12, {{unreadable, unreadablePartText("qa-014014-8")}}},
      {"QA014014-8", -12, {{unreadable, unreadablePartText("QA014014-8")}}},
      {"QA-ABC-8", -12, {{unreadable, unreadablePartText("QA-ABC-8")}}},
      {"XY-014014-8", -12, {{unreadable, unreadablePartText("XY-014014-8")}}},
      {"QAB-014014-8", -12, {{unreadable, unreadablePartText("QAB-014014-8")}}},
      {"\xC3\xA9QA-014014-8", -12, {{unreadable, unreadablePartText("\xC3\xA9QA-014014-8")}}},
      {"E", -12, {{unreadable, unreadablePartText("E")}}},
      {longText, -12, {{unreadable, unreadablePartText(longText)}}},
      // well formed but not in the catalog: the whole family table is walked
      {"QA-999999-8", -2, {{notFound, "Core P/N QA-999999-8 not found in 390 listings"}}},
      {"QA-014014-9", -2, {{notFound, "Core P/N QA-014014-9 not found in 390 listings"}}},
      {"QA-014014-8 ",
       -2,
       {{notFound, "Core P/N QA-014014-8  not found in 390 listings"}}},  // exact match only
      {"QE - 014014-8", -2, {{notFound, "Core P/N QE - 014014-8 not found in 315 listings"}}},
      {longDigits, -2, {{notFound, "Core P/N " + shownText(longDigits) + " not found in 390 listings"}}},
      {"EQD-9999999-060", -2, {{notFound, "Core P/N EQD-9999999-060 not found in 270 listings"}}},
      // a family of one or two code letters outside the five: refused before any walk
      {"QQ-014014-8", -12, {{unreadable, unreadablePartText("QQ-014014-8")}}},
      {"Q-014014-8", -12, {{unreadable, unreadablePartText("Q-014014-8")}}},
      {"EQQ-0301511-060", -12, {{unreadable, unreadablePartText("EQQ-0301511-060")}}},
      // a toroid family without E-cores: the E-core table is walked in vain
      {"EQA-0301511-060", -2, {{notFound, "Core P/N EQA-0301511-060 not found in 270 listings"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CatalogFixture f;
    CoreRecord core;
    EXPECT_EQ(f.catalog.lookUpCore(core, c.text), c.result);
    EXPECT_EQ(f.messages.messages(), c.messages);
  }
  // The unreadable message as the engineer reads it.
  CatalogFixture f;
  CoreRecord core;
  EXPECT_EQ(f.catalog.lookUpCore(core, "QA014014-8"), -12);
  const std::vector<RecordedMessage> expected = {
      {"UNKNOWN CORE PART NUMBER",
       "\"QA014014-8\" is not a part number of the catalog.\nA part number is a material family (QA, QB, QC, "
       "QD or QE), a dash, the size and the grade, as in QA-106060-2; an E-core's begins with E, as in "
       "EQD-0301511-060."}};
  EXPECT_EQ(f.messages.messages(), expected);
}

TEST(ZelkorCatalog, ToroidRowLookups) {
  CatalogFixture f;
  CoreRecord core;
  EXPECT_EQ(f.catalog.lookUpToroid(core, 0, "QA"), 390);
  EXPECT_STREQ(core.partNumber, "QA-014014-8");
  EXPECT_GT(core.price, 0.0f);
  EXPECT_EQ(f.catalog.lookUpToroid(core, 389, "QA"), 1);

  // A spare row writes only its part number, AL and permeability.
  core.OD = 7.0f;
  EXPECT_EQ(f.catalog.lookUpToroid(core, 380, "QA"), 10);
  EXPECT_STREQ(core.partNumber, "");
  EXPECT_EQ(core.AL, 0.0f);
  EXPECT_EQ(core.permeability, 0.0f);
  EXPECT_EQ(core.OD, 7.0f);
  EXPECT_TRUE(f.messages.messages().empty());

  // k = rows reads nothing; past it and before it is an index error.
  EXPECT_EQ(f.catalog.lookUpToroid(core, 390, "QA"), 0);
  EXPECT_TRUE(f.messages.messages().empty());
  EXPECT_EQ(f.catalog.lookUpToroid(core, 391, "QA"), -1);
  EXPECT_EQ(f.catalog.lookUpToroid(core, -1, "QC"), 0);
  EXPECT_EQ(f.catalog.lookUpToroid(core, 4, "QZ"), -4);
  const std::vector<RecordedMessage> expected = {
      {kLookupCaption, " Material index error: index 391, jMaterial 0, Material QA "},
      {kLookupCaption, " Material index error: index -1, jMaterial 2, Material QC "},
      {kLookupCaption, " Unrecognized Material: index 4, jMaterial 5, Material QZ "},
  };
  EXPECT_EQ(f.messages.messages(), expected);
}

TEST(ZelkorCatalog, RowsWithUnknownSizeOrFamilyAreReported) {
  static const CatalogRow rows[] = {{"QA-015060-8", 9.9f}, {"QA-999060-8", 1.0f}, {"QAQ-014060-8", 1.0f}};
  static const ToroidSizeRow sizes[] = {
      kToroidSizeTable[0],
      {15, 1, 0.5f, 0.3f, 0.05f, 0.02f, 0.03f, 0.001f, 0.1f, 0.0001f, 0.0003f, 0.0000003f},  // a tiny core
  };
  CatalogTables tables = builtinCatalogTables();
  tables.toroidFamilies[0] = rows;
  tables.toroidSizes = sizes;
  CatalogFixture f(tables);
  CoreRecord core;
  EXPECT_EQ(f.catalog.lookUpToroid(core, 0, "QA"), 3);  // filled, then the dimension warning
  EXPECT_EQ(f.catalog.lookUpToroid(core, 1, "QA"), 2);
  EXPECT_EQ(f.catalog.lookUpToroid(core, 2, "QA"), 1);
  const std::vector<RecordedMessage> expected = {
      {kLookupCaption, "Core QA-015060-8 Dimension: Aw =   59 kcm, ID = 0.001, oD = 0.002, Ht = 0.001"},
      {kLookupCaption,
       "Unable to identify part size of P/N QA-999060-8 \n size_indx 2 coresize from P/N 999 \n"},
      {kLookupCaption, "<error> Zelkor Catalog unable to identify material QAQ in p/n QAQ-014060-8\n "},
  };
  EXPECT_EQ(f.messages.messages(), expected);
}

// A part number is looked up in its own family's table only; of two equal
// part numbers the first row answers, and a row before it that cannot be
// read is not read at all.
TEST(ZelkorCatalog, PartNumberLookupReadsOnlyTheRowItFinds) {
  static const CatalogRow qa[] = {{"QA-999060-8", 1.0f}, {"QA-096060-8", 30.0f}, {"QA-096060-8", 40.0f}};
  static const CatalogRow qb[] = {{"QA-096125-8", 50.0f}};
  CatalogTables tables = builtinCatalogTables();
  tables.toroidFamilies[0] = qa;
  tables.toroidFamilies[1] = qb;
  CatalogFixture f(tables);
  CoreRecord core;
  ASSERT_EQ(f.catalog.lookUpCore(core, "QA-096060-8"), 1);
  EXPECT_EQ(core.AL, 30.0f);
  EXPECT_TRUE(f.messages.messages().empty());
  // Listed under "QB" but named "QA": not in the table its name points to.
  EXPECT_EQ(f.catalog.lookUpCore(core, "QA-096125-8"), -2);
  const std::vector<RecordedMessage> expected = {
      {"ZELKOR CATALOG LOOKUP ERROR ", "Core P/N QA-096125-8 not found in   3 listings"}};
  EXPECT_EQ(f.messages.messages(), expected);
}

TEST(ZelkorCatalog, CoresWithoutPriceFitOrDensity) {
  // Without fit rows the price is -1 (the table shows none); without a
  // density the weight is 0.
  CatalogTables tables = builtinCatalogTables();
  tables.priceFits = {};
  tables.densities = {};
  CatalogFixture f(tables);
  CoreRecord core;
  for (const char* part : {"QB-096060-8", "EQD-0301511-060"}) {
    SCOPED_TRACE(part);
    ASSERT_EQ(f.catalog.lookUpCore(core, part), 1);
    EXPECT_EQ(core.price, -1.0f);
    EXPECT_EQ(core.weight, 0.0f);
    EXPECT_GT(core.volume, 0.0f);
  }
}

TEST(ZelkorCatalog, SizeCodesOfRows) {
  CatalogFixture f;
  CoreRecord scratch;
  EXPECT_EQ(f.catalog.toroidSizeCode(scratch, 0, "QA"), 14);
  EXPECT_EQ(f.catalog.toroidSizeCode(scratch, 377, "QA"), 601);
  EXPECT_EQ(f.catalog.toroidSizeCode(scratch, 378, "QA"), 999);  // spare row
  EXPECT_TRUE(f.messages.messages().empty());
  EXPECT_EQ(f.catalog.toroidSizeCode(scratch, 271, "QD"), 999);  // past the table
  ASSERT_EQ(f.messages.messages().size(), 1u);
  EXPECT_EQ(f.messages.messages()[0].caption, "ZELKOR Catalog, getToroidCore_data");
  EXPECT_EQ(f.messages.messages()[0].text.rfind("<<core size error>> P/N ", 0), 0u);
  EXPECT_NE(f.messages.messages()[0].text.find(",  Material QD, index 271"), std::string::npos);

  EXPECT_EQ(f.catalog.eCoreSizeCode(scratch, 0), 13);
  EXPECT_EQ(f.catalog.eCoreSizeCode(scratch, 268), 99);
  EXPECT_EQ(f.catalog.eCoreSizeCode(scratch, 269), 777);  // terminator
  EXPECT_EQ(f.catalog.eCoreSizeCode(scratch, 5000), 777);
}

TEST(ZelkorCatalog, ECoreRowLookups) {
  CatalogFixture f;
  CoreRecord core;
  EXPECT_EQ(f.catalog.lookUpECore(core, 0), 270);
  EXPECT_STREQ(core.partNumber, "EQD-0130604-026");
  EXPECT_EQ(f.catalog.lookUpECore(core, 130), 140);
  EXPECT_STREQ(core.family, "QB");
  // The terminator row leaves every dimension and derived quantity at 0.
  EXPECT_EQ(f.catalog.lookUpECore(core, 269), 1);
  EXPECT_STREQ(core.partNumber, "");
  EXPECT_EQ(core.shape, CoreShape::ECore);
  for (float v :
       {core.eWidth, core.eHeight, core.eDepth, core.eWindowHeight, core.eLegWidth, core.eInsideWidth,
        core.Ae, core.le, core.Aw, core.MLT, core.volume, core.weight, core.price, core.AL}) {
    EXPECT_EQ(v, 0.0f);
  }
  EXPECT_EQ(f.catalog.lookUpECore(core, 270), 0);
  EXPECT_EQ(f.catalog.lookUpECore(core, 1000), -730);  // never read
  EXPECT_TRUE(f.messages.messages().empty());
}

TEST(ZelkorCatalog, FamilyAndShapeOfAPartNumber) {
  CatalogFixture f;
  const struct {
    const char* text;
    int fields;
    const char* family;
  } cases[] = {
      {"QA-014014-8", 2, "QA"},
      {"EQD-0990909-060", 2, "QD"},
      {"QA -014014-8", 1, "QA"},
      {"QC", 1, "QC"},
      {"", 0, ""},
      {"qa-1", 0, ""},
  };
  for (const auto& c : cases) {
    char family[8] = "junk";
    EXPECT_EQ(f.catalog.partFamily(family, sizeof family, c.text), c.fields) << c.text;
    EXPECT_STREQ(family, c.family) << c.text;
  }
  char small[2];
  EXPECT_EQ(f.catalog.partFamily(small, sizeof small, "QA-1"), 2);
  EXPECT_STREQ(small, "Q");  // cut to the caller's buffer

  CoreShape shape = CoreShape::ECore;
  EXPECT_EQ(f.catalog.partShape(shape, "EQD-0990909-060"), 1);
  EXPECT_EQ(shape, CoreShape::Toroid);  // this catalog calls every part a toroid
  EXPECT_EQ(f.catalog.catalogMaterial(CoreRecord{}), nullptr);
}

TEST(CoreCatalog, BaseClassAnswers) {
  CoreCatalog base;
  CoreRecord core;
  BobbinRecord bobbin;
  EXPECT_EQ(base.lookUpCore(core, "QA-014014-8"), -1);
  EXPECT_EQ(base.getListedCore(core, 0, CoreShape::Toroid), -1);
  char family[8] = "";
  EXPECT_EQ(base.partFamily(family, sizeof family, "QA-1"), 1);
  EXPECT_EQ(base.buildCoreList(CoreShape::Toroid), 1);
  EXPECT_EQ(base.lookUpBobbin(nullptr, "EQD-1", 1), 0);
  EXPECT_EQ(base.lookUpBobbin(&bobbin, "EQD-1", 1), -1);
  CoreShape shape = CoreShape::Toroid;
  base.partShape(shape, "QA-014014-8");
  EXPECT_EQ(shape, CoreShape::Toroid);  // neither "T" nor "E"
  base.partShape(shape, "T-1");
  EXPECT_EQ(shape, CoreShape::Composite);
}

TEST(ZelkorCatalog, BobbinOfAnECore) {
  CatalogFixture f;
  BobbinRecord bobbin;
  EXPECT_EQ(f.catalog.lookUpBobbin(nullptr, "EQD-0301511-060", 1), 0);
  bobbin.build = 5.0f;
  EXPECT_EQ(f.catalog.lookUpBobbin(&bobbin, "EQD-9999999-060", 1), -2);
  EXPECT_EQ(bobbin.build, 5.0f);  // untouched

  ASSERT_EQ(f.catalog.lookUpBobbin(&bobbin, "EQD-0301511-060", 1), 1);
  CoreRecord core;
  f.catalog.lookUpCore(core, "EQD-0301511-060");
  BobbinRecord expected;
  computeBobbin(expected, core, 1);
  EXPECT_EQ(bobbin.flangeWidth, expected.flangeWidth);
  EXPECT_EQ(bobbin.windingInnerPerimeter, expected.windingInnerPerimeter);
  EXPECT_GT(bobbin.windingLength, 0.0f);
  EXPECT_LT(bobbin.flangeWidth, core.eInsideWidth);
  EXPECT_GT(bobbin.tubeWidth, core.eLegWidth);
}

}  // namespace
}  // namespace velquor
