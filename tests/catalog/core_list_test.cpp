// SPDX-License-Identifier: MIT
// The ordered candidate lists: the merge of the toroid families by size, the
// E-cores in table order, and the steps of getListedCore.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "catalog/part_number.h"
#include "catalog/zelkor_catalog.h"
#include "catalog_fixture.h"

namespace velquor {
namespace {

using testing::CatalogFixture;

constexpr const char* kFamilies[5] = {"QA", "QB", "QC", "QD", "QE"};
constexpr int kFilledRows[5] = {378, 317, 263, 271, 315};
constexpr int kLimits[5] = {379, 286, 258, 263, 264};

void selectOnly(MaterialSet& set, const std::vector<int>& families, const std::vector<int>& grades = {}) {
  for (int f = 0; f < 5; ++f) {
    const bool keep = std::find(families.begin(), families.end(), f) != families.end();
    set.setSelectedFamily(CoreShape::Toroid, f, keep ? set.toroidFamilies[f] : "");
    for (int j = 0; j < 9; ++j) {
      const int g = set.toroidGrades[f][j];
      const bool gradeKept = grades.empty() || std::find(grades.begin(), grades.end(), g) != grades.end();
      set.selectedToroidGrades[f][j] = keep && gradeKept ? g : 0;
    }
  }
}

// Checks the properties every toroid list has: sizes never decrease, each
// size holds one block per family, each family's rows come in table order,
// and every entry is its row.
void expectMergedOrder(const ZelkorCatalog& catalog) {
  const auto list = catalog.coreList(CoreShape::Toroid);
  const CatalogTables& tables = builtinCatalogTables();
  std::map<std::string, int> lastRow;
  std::map<std::pair<int, std::string>, int> blocks;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const CoreListEntry& e = list[i];
    SCOPED_TRACE(e.partNumber);
    if (i > 0) {
      EXPECT_LE(list[i - 1].sizeCode, e.sizeCode);
      if (list[i - 1].sizeCode != e.sizeCode || std::strcmp(list[i - 1].family, e.family) != 0) {
        ++blocks[{e.sizeCode, e.family}];
      }
    } else {
      ++blocks[{e.sizeCode, e.family}];
    }
    int f = 0;
    while (std::strcmp(kFamilies[f], e.family) != 0) ++f;
    EXPECT_STREQ(tables.toroidFamilies[f][e.rowIndex].partNumber, e.partNumber);
    const ToroidReading reading = readToroidPartNumber(e.partNumber);
    EXPECT_EQ(e.sizeCode, reading.first / 1000);
    EXPECT_EQ(e.permeability, reading.first % 1000);
    auto [it, first] = lastRow.emplace(e.family, e.rowIndex);
    if (!first) {
      EXPECT_GT(e.rowIndex, it->second);
      it->second = e.rowIndex;
    }
  }
  for (const auto& [key, count] : blocks) EXPECT_EQ(count, 1) << key.first << " " << key.second;
}

TEST(CoreList, EverythingSelectedHoldsEveryRowBelowEachMergeLimit) {
  CatalogFixture f;
  // "QA" ends at its first spare row (378) before its limit; the others at their limits.
  const int expected = 378 + 286 + 258 + 263 + 264;
  EXPECT_EQ(f.catalog.buildCoreList(CoreShape::Toroid), expected);
  EXPECT_TRUE(f.messages.messages().empty());
  expectMergedOrder(f.catalog);
  std::map<std::string, int> perFamily;
  for (const CoreListEntry& e : f.catalog.coreList(CoreShape::Toroid)) ++perFamily[e.family];
  EXPECT_EQ(perFamily["QA"], 378);
  EXPECT_EQ(perFamily["QB"], 286);
  EXPECT_EQ(perFamily["QC"], 258);
  EXPECT_EQ(perFamily["QD"], 263);
  EXPECT_EQ(perFamily["QE"], 264);
  const auto list = f.catalog.coreList(CoreShape::Toroid);
  EXPECT_EQ(list.front().sizeCode, 14);
  EXPECT_EQ(list.back().sizeCode, 601);  // "QA" reaches the largest size
}

TEST(CoreList, OneFamilyListsItsRowsInTableOrder) {
  for (int fam = 0; fam < 5; ++fam) {
    SCOPED_TRACE(kFamilies[fam]);
    CatalogFixture f;
    selectOnly(f.selection, {fam});
    const int length = f.catalog.buildCoreList(CoreShape::Toroid);
    EXPECT_EQ(length, std::min(kFilledRows[fam], kLimits[fam]));
    EXPECT_TRUE(f.messages.messages().empty());  // a spare row ends the family quietly
    const auto list = f.catalog.coreList(CoreShape::Toroid);
    for (int i = 0; i < length; ++i) EXPECT_EQ(list[i].rowIndex, i);
  }
}

TEST(CoreList, UnselectedGradesArePassedOver) {
  CatalogFixture f;
  selectOnly(f.selection, {0, 2}, {60, 125});
  const int length = f.catalog.buildCoreList(CoreShape::Toroid);
  // "QA" and "QC" make 60 and 125 in every size, "QA" 60 twice in five sizes.
  EXPECT_EQ(length, 46 * 2 + 5 + 46 * 2);
  for (const CoreListEntry& e : f.catalog.coreList(CoreShape::Toroid)) {
    EXPECT_TRUE(e.permeability == 60 || e.permeability == 125) << e.partNumber;
  }
  expectMergedOrder(f.catalog);
}

TEST(CoreList, FamiliesWithoutCodeOrGradesTakeNoPart) {
  CatalogFixture f;
  selectOnly(f.selection, {});
  EXPECT_EQ(f.catalog.buildCoreList(CoreShape::Toroid), 0);
  EXPECT_TRUE(f.catalog.coreList(CoreShape::Toroid).empty());

  // A family code without grades, and grades without a code.
  selectOnly(f.selection, {1});
  for (int& g : f.selection.selectedToroidGrades[1]) g = 0;
  std::strcpy(f.selection.selectedToroidFamilies[3], "");
  f.selection.selectedToroidGrades[3][0] = 14;
  std::strcpy(f.selection.selectedToroidFamilies[4], "QZ");  // not a family
  f.selection.selectedToroidGrades[4][0] = 14;
  EXPECT_EQ(f.catalog.buildCoreList(CoreShape::Toroid), 0);
  EXPECT_TRUE(f.messages.messages().empty());
}

TEST(CoreList, AFinishedFamilyLeavesTheOthersToGoOn) {
  // "QB" stops at row 2 (its limit) in size 14 while "QC" still has larger
  // sizes: the merge must carry on with "QC" to its end.
  static const CatalogRow qb[] = {{"QB-014014-8", 1}, {"QB-014026-8", 1}, {"QB-015014-8", 1}};
  static const CatalogRow qc[] = {
      {"QC-014014-2", 1}, {"QC-015014-2", 1}, {"QC-017014-2", 1}, {"QC-018014-2", 1}};
  CatalogTables tables = builtinCatalogTables();
  tables.toroidFamilies[1] = qb;
  tables.toroidFamilies[2] = qc;
  tables.mergeLimits[1] = 2;
  tables.mergeLimits[2] = 4;
  CatalogFixture f(tables);
  selectOnly(f.selection, {1, 2});
  ASSERT_EQ(f.catalog.buildCoreList(CoreShape::Toroid), 6);
  const char* expected[] = {"QB-014014-8", "QB-014026-8", "QC-014014-2",
                            "QC-015014-2", "QC-017014-2", "QC-018014-2"};
  const auto list = f.catalog.coreList(CoreShape::Toroid);
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(list[i].partNumber, expected[i]);
  EXPECT_TRUE(f.messages.messages().empty());
}

TEST(CoreList, TheMergeStartsAtTheSmallestSizeOfAnyFamily) {
  // The first family taking part ("QB") starts larger than "QC" does.
  static const CatalogRow qb[] = {{"QB-020014-8", 1}, {"QB-021014-8", 1}};
  static const CatalogRow qc[] = {{"QC-014014-2", 1}, {"QC-020014-2", 1}, {"QC-023014-2", 1}};
  CatalogTables tables = builtinCatalogTables();
  tables.toroidFamilies[1] = qb;
  tables.toroidFamilies[2] = qc;
  tables.mergeLimits[1] = 2;
  tables.mergeLimits[2] = 3;
  CatalogFixture f(tables);
  selectOnly(f.selection, {1, 2});
  ASSERT_EQ(f.catalog.buildCoreList(CoreShape::Toroid), 5);
  // On a tie the family already listing keeps its turn.
  const char* expected[] = {"QC-014014-2", "QC-020014-2", "QB-020014-8", "QB-021014-8", "QC-023014-2"};
  const auto list = f.catalog.coreList(CoreShape::Toroid);
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(list[i].partNumber, expected[i]);
}

TEST(CoreList, SpareRowEndsItsFamilyOnly) {
  static const CatalogRow qa[] = {{"QA-014014-8", 1}, {"", 0}, {"QA-015014-8", 1}};
  static const CatalogRow qd[] = {{"QD-014014-6", 1}, {"QD-015014-6", 1}, {"QD-017014-6", 1}};
  CatalogTables tables = builtinCatalogTables();
  tables.toroidFamilies[0] = qa;
  tables.toroidFamilies[3] = qd;
  tables.mergeLimits[0] = 3;
  tables.mergeLimits[3] = 3;
  CatalogFixture f(tables);
  selectOnly(f.selection, {0, 3});
  ASSERT_EQ(f.catalog.buildCoreList(CoreShape::Toroid), 4);
  const auto list = f.catalog.coreList(CoreShape::Toroid);
  EXPECT_STREQ(list[0].partNumber, "QA-014014-8");
  EXPECT_STREQ(list[1].partNumber, "QD-014014-6");
  EXPECT_STREQ(list[3].partNumber, "QD-017014-6");
  EXPECT_TRUE(f.messages.messages().empty());
}

TEST(CoreList, UnreadableRowOrOversizeEndsTheListWithAMessage) {
  const CatalogRow unreadable[] = {
      {"QA-014014-8", 1}, {"QA-015014-8", 1}, {"QA/017014-8", 1}, {"QA-018014-8", 1}};
  const CatalogRow oversize[] = {
      {"QA-014014-8", 1}, {"QA-015014-8", 1}, {"QA-602014-8", 1}, {"QA-018014-8", 1}};
  for (const CatalogRow* rows : {unreadable, oversize}) {
    SCOPED_TRACE(rows[2].partNumber);
    CatalogTables tables = builtinCatalogTables();
    tables.toroidFamilies[0] = std::span<const CatalogRow>(rows, 4);
    tables.mergeLimits[0] = 4;
    CatalogFixture f(tables);
    selectOnly(f.selection, {0});
    EXPECT_EQ(f.catalog.buildCoreList(CoreShape::Toroid), 2);  // the entries so far stay
    ASSERT_FALSE(f.messages.messages().empty());
    EXPECT_EQ(f.messages.messages().back(), (RecordedMessage{"ZELKOR Catalog", "Invalid CoreSize"}));
  }
}

TEST(CoreList, ECoresListQDBeforeQB) {
  CatalogFixture f;
  ASSERT_EQ(f.catalog.buildCoreList(CoreShape::ECore), 269);
  const auto list = f.catalog.coreList(CoreShape::ECore);
  for (int k = 0; k < 269; ++k) {
    SCOPED_TRACE(k);
    EXPECT_STREQ(list[k].family, k < 130 ? "QD" : "QB");
    EXPECT_EQ(list[k].rowIndex, k);
    EXPECT_STREQ(list[k].partNumber, kECoreTable[k].partNumber);
    EXPECT_EQ(list[k].sizeCode, readECoreRow(list[k].partNumber).sizeNumber / 10000);
  }
  EXPECT_EQ(list[129].sizeCode, 99);  // "QD" ends at the largest size before "QB" begins
  EXPECT_EQ(list[130].sizeCode, 13);

  // Only "QB" 26 and 40.
  for (int s = 0; s < 5; ++s) {
    for (int j = 0; j < 9; ++j) {
      const int g = f.selection.eCoreGrades[s][j];
      f.selection.selectedECoreGrades[s][j] = (s == 1 && (g == 26 || g == 40)) ? g : 0;
    }
  }
  const int length = f.catalog.buildCoreList(CoreShape::ECore);
  EXPECT_EQ(length, 27 * 2);
  for (const CoreListEntry& e : f.catalog.coreList(CoreShape::ECore)) EXPECT_STREQ(e.family, "QB");
  EXPECT_TRUE(f.messages.messages().empty());
}

TEST(CoreList, ListsOfOneShapeLeaveTheOtherAlone) {
  CatalogFixture f;
  f.catalog.buildCoreList(CoreShape::ECore);
  f.catalog.buildCoreList(CoreShape::Toroid);
  EXPECT_EQ(f.catalog.coreList(CoreShape::ECore).size(), 269u);
  EXPECT_EQ(f.catalog.buildCoreList(CoreShape::Composite), 1);
  EXPECT_EQ(f.catalog.coreList(CoreShape::Toroid).size(), 1449u);
}

TEST(CoreList, GetListedCoreSteps) {
  CatalogFixture f;
  CoreRecord core;
  EXPECT_EQ(f.catalog.getListedCore(core, 0, CoreShape::Toroid), -1);  // lists start empty
  const int length = f.catalog.buildCoreList(CoreShape::Toroid);
  EXPECT_EQ(f.catalog.getListedCore(core, 0, CoreShape::Toroid), length);
  EXPECT_STREQ(core.partNumber, f.catalog.coreList(CoreShape::Toroid)[0].partNumber);
  EXPECT_GT(core.price, 0.0f);
  EXPECT_EQ(f.catalog.getListedCore(core, length - 1, CoreShape::Toroid), 1);
  EXPECT_STREQ(core.partNumber, f.catalog.coreList(CoreShape::Toroid).back().partNumber);
  EXPECT_EQ(f.catalog.getListedCore(core, length, CoreShape::Toroid), -1);
  EXPECT_EQ(f.catalog.getListedCore(core, -1, CoreShape::Toroid), -1);
  EXPECT_EQ(f.catalog.getListedCore(core, 0, CoreShape::Composite), -1);

  f.catalog.buildCoreList(CoreShape::ECore);
  EXPECT_EQ(f.catalog.getListedCore(core, 268, CoreShape::ECore), 1);
  EXPECT_EQ(core.shape, CoreShape::ECore);
  EXPECT_STREQ(core.family, "QB");
  EXPECT_TRUE(f.messages.messages().empty());
}

// Each listed core is the record a lookup of its row gives, priced; the list
// is kept while the selection stays, and a change of it is picked up.
TEST(CoreList, ListedCoresAreReadyRecordsKeptUntilTheSelectionChanges) {
  CatalogFixture f;
  const int length = f.catalog.buildCoreList(CoreShape::Toroid);
  for (int k : {0, 700, length - 1}) {
    SCOPED_TRACE(k);
    const CoreListEntry& entry = f.catalog.coreList(CoreShape::Toroid)[static_cast<std::size_t>(k)];
    CoreRecord listed;
    CoreRecord read;
    f.catalog.getListedCore(listed, k, CoreShape::Toroid);
    f.catalog.lookUpToroid(read, entry.rowIndex, entry.family);
    EXPECT_EQ(std::memcmp(&listed, &read, sizeof listed), 0);
  }
  EXPECT_EQ(f.catalog.buildCoreList(CoreShape::Toroid), length);

  selectOnly(f.selection, {2}, {60});
  const int fewer = f.catalog.buildCoreList(CoreShape::Toroid);
  EXPECT_LT(fewer, length);
  for (const CoreListEntry& e : f.catalog.coreList(CoreShape::Toroid)) {
    EXPECT_STREQ(e.family, "QC");
    EXPECT_EQ(e.permeability, 60);
  }
  CoreRecord core;
  EXPECT_EQ(f.catalog.getListedCore(core, 0, CoreShape::Toroid), fewer);
  EXPECT_STREQ(core.family, "QC");
  EXPECT_EQ(core.permeability, 60.0f);
  EXPECT_TRUE(f.messages.messages().empty());
}

// A list whose build reported a problem is built again next time, so the
// report is not lost on the second search.
TEST(CoreList, AListThatReportedIsBuiltAgain) {
  const CatalogRow rows[] = {{"QA-014014-8", 1}, {"QA-015014-8", 1}, {"QA-602014-8", 1}};
  CatalogTables tables = builtinCatalogTables();
  tables.toroidFamilies[0] = std::span<const CatalogRow>(rows, 3);
  tables.mergeLimits[0] = 3;
  CatalogFixture f(tables);
  selectOnly(f.selection, {0});
  EXPECT_EQ(f.catalog.buildCoreList(CoreShape::Toroid), 2);
  const std::vector<RecordedMessage> first = f.messages.messages();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), (RecordedMessage{"ZELKOR Catalog", "Invalid CoreSize"}));
  f.messages.clear();
  EXPECT_EQ(f.catalog.buildCoreList(CoreShape::Toroid), 2);
  EXPECT_EQ(f.messages.messages(), first);
}

}  // namespace
}  // namespace velquor
