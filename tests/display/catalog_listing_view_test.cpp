// SPDX-License-Identifier: MIT
#include "display/catalog_listing_view.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

#include "catalog/zelkor_catalog.h"
#include "design/catalog_listing.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(line);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

TEST(CatalogListing, HoldsEveryCoreOfTheFullCandidateList) {
  for (CoreShape shape : {CoreShape::Toroid, CoreShape::ECore}) {
    RecordingMessageService messages;
    ZelkorMaterial material(messages);
    MaterialSet everything(material);
    ZelkorCatalog catalog(everything, messages);
    catalog.buildCoreList(shape);
    const auto list = catalog.coreList(shape);
    const auto cores = catalogListing(shape, messages);
    ASSERT_EQ(cores.size(), list.size()) << int(shape);
    for (std::size_t k = 0; k < cores.size(); ++k) {
      EXPECT_STREQ(cores[k].partNumber, list[k].partNumber);
      EXPECT_GT(cores[k].Ae, 0) << cores[k].partNumber;
      EXPECT_GT(cores[k].AL, 0) << cores[k].partNumber;
      EXPECT_GT(cores[k].price, 0) << cores[k].partNumber;
    }
  }
}

TEST(CatalogListing, CsvHasOneLinePerCoreWithNumericColumns) {
  RecordingMessageService messages;
  const auto cores = catalogListing(CoreShape::ECore, messages);
  std::vector<const CoreRecord*> all;
  for (const CoreRecord& core : cores) all.push_back(&core);
  const auto lines = split(coreRecordsCsv(all), '\n');
  ASSERT_EQ(lines.size(), cores.size() + 1);
  const auto heading = split(lines[0], ',');
  EXPECT_EQ(heading[0], "partNumber");
  EXPECT_EQ(heading.size(), 3 + coreNumberFields().size());
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const auto cells = split(lines[k], ',');
    ASSERT_EQ(cells.size(), heading.size()) << lines[k];
    EXPECT_EQ(cells[1], "1");
    for (std::size_t c = 3; c < cells.size(); ++c) {
      float value = 0;
      const auto result = std::from_chars(cells[c].data(), cells[c].data() + cells[c].size(), value);
      EXPECT_TRUE(result.ec == std::errc() && result.ptr == cells[c].data() + cells[c].size())
          << heading[c] << " of " << cells[0] << ": " << cells[c];
      EXPECT_EQ(value, cores[k - 1].*coreNumberFields()[c - 3].field) << heading[c];
    }
  }
}

TEST(CatalogListing, FiltersByFamilyAndGradeAndSortsEitherWay) {
  RecordingMessageService messages;
  CatalogListingView view(CoreShape::Toroid, catalogListing(CoreShape::Toroid, messages));
  EXPECT_EQ(view.families(), (std::vector<std::string>{"QA", "QB", "QC", "QD", "QE"}));
  EXPECT_EQ(static_cast<int>(view.shown().size()), view.total());

  view.setFilter({"QC"}, {60});
  ASSERT_FALSE(view.shown().empty());
  for (const CoreRecord* core : view.shown()) {
    EXPECT_STREQ(core->family, "QC");
    EXPECT_EQ(core->permeability, 60.0f);
  }
  const int price = 12;  // the price column of a toroid
  ASSERT_STREQ(catalogColumns(CoreShape::Toroid)[price].key, "price");
  view.sortBy(price);
  for (std::size_t k = 1; k < view.shown().size(); ++k)
    EXPECT_LE(view.shown()[k - 1]->price, view.shown()[k]->price);
  view.sortBy(price);
  EXPECT_TRUE(view.descending());
  for (std::size_t k = 1; k < view.shown().size(); ++k)
    EXPECT_GE(view.shown()[k - 1]->price, view.shown()[k]->price);

  const ListingTable table = view.table();
  EXPECT_EQ(table.rows.size(), view.shown().size());
  EXPECT_EQ(table.headings.size(), catalogColumns(CoreShape::Toroid).size());
  EXPECT_EQ(table.rows.front()[0], view.shown().front()->partNumber);

  view.setFilter({}, {});
  EXPECT_EQ(static_cast<int>(view.shown().size()), view.total());
}

}  // namespace
}  // namespace velquor
