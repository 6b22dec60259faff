// SPDX-License-Identifier: MIT
// The catalog of the Zelkor powder cores: lookups by part number and by table
// row, and the ordered candidate lists that the design search walks.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalog/catalog_tables.h"
#include "catalog/core_catalog.h"
#include "model/material_selection.h"

namespace velquor {

// The message for a part number the catalog cannot read: what it is and
// what a part number looks like.
inline constexpr const char* kUnreadablePartCaption = "UNKNOWN CORE PART NUMBER";
std::string unreadablePartText(const std::string& partNumber);

class MessageService;
enum class MessageAnswer;

inline constexpr int kToroidListCapacity = 1450;
inline constexpr int kECoreListCapacity = 1200;
inline constexpr int kLargestToroidSize = 601;

class ZelkorCatalog : public CoreCatalog {
 public:
  // Copies the offered family codes and counts of `selection`; the candidate
  // lists are built from its chosen families and grades, so `selection` must
  // outlive the catalog.
  ZelkorCatalog(const MaterialSelection& selection, MessageService& messages,
                const CatalogTables& tables = builtinCatalogTables());

  int lookUpCore(CoreRecord& record, std::string_view partNumber) override;
  int getListedCore(CoreRecord& record, int k, CoreShape shape) override;
  int partFamily(char* familyOut, std::size_t size, std::string_view partNumber) override;
  int lookUpBobbin(BobbinRecord* bobbin, std::string_view partNumber, float stack) override;
  int partShape(CoreShape& shape, std::string_view partNumber) override;
  int buildCoreList(CoreShape shape) override;

  // Size code of toroid row k of `family`, or 999.
  virtual int toroidSizeCode(CoreRecord& scratch, int k, std::string_view family);
  // Size code of E-core row k, 999 (unreadable) or 777 (terminator or beyond).
  virtual int eCoreSizeCode(CoreRecord& scratch, int k);
  // Fills `record` from toroid row k of `family`; rows of the table - k.
  virtual int lookUpToroid(CoreRecord& record, int k, std::string_view family);
  // Fills `record` from E-core row k; rows of the table - k.
  virtual int lookUpECore(CoreRecord& record, int k);

  // The candidate list of a shape as last built (empty for any other shape).
  std::span<const CoreListEntry> coreList(CoreShape shape) const;

 private:
  // The families and grades of one shape's selection, as a list was built from.
  struct ListSelection {
    std::array<std::array<char, 4>, 5> families{};
    std::array<std::array<int, 9>, 5> grades{};
    bool operator==(const ListSelection&) const = default;
  };
  ListSelection selectionOf(CoreShape shape) const;
  void decodeList(CoreShape shape);
  // Every message of the catalog goes through here, so a list build knows whether it reported.
  MessageAnswer report(const std::string& caption, const std::string& text);

  // Row readers; `withCost` adds price and weight, which the table walks of
  // a lookup and the list merge do not need for every row.
  int readToroidRow(CoreRecord& record, int k, std::string_view family, bool withCost);
  int readECoreRow(CoreRecord& record, int k, bool withCost);
  void addToroidCost(CoreRecord& record) const;
  int toroidFamilyIndex(std::string_view family) const;
  void indexPartNumbers();
  struct ToroidMerge;
  bool startToroidMerge(ToroidMerge& merge) const;
  bool toroidGradeSelected(int slot, int permeability) const;
  int takeSmallestSize(ToroidMerge& merge, int size);
  int buildToroidList();
  int buildECoreList();

  const MaterialSelection& selection_;
  MessageService& messages_;
  const CatalogTables& tables_;
  char toroidFamilies_[kFamilyCount][8] = {};
  char eCoreFamilies_[kFamilyCount][8] = {};
  int toroidFamilyCount_ = kFamilyCount;
  int toroidGradeCount_ = 9;
  int eCoreFamilyCount_ = kFamilyCount;
  int eCoreGradeCount_ = 6;
  // Part number → row, per toroid family table and for the E-core table,
  // built once: a lookup by part number reads only the row it finds. The
  // first of two equal part numbers wins, as a walk of the table would find.
  using PartIndex = std::unordered_map<std::string_view, int>;
  PartIndex toroidParts_[5];
  PartIndex eCoreParts_;
  std::vector<CoreListEntry> toroidList_;
  int toroidListLength_ = 0;
  std::vector<CoreListEntry> eCoreList_;
  int eCoreListLength_ = 0;
  std::vector<CoreRecord> toroidRecords_;  // entry k of the list, read and priced
  std::vector<CoreRecord> eCoreRecords_;
  // Whether entry k names a core (a row, a part number and a family), worked
  // out with the records: the search asks for every candidate.
  std::vector<char> toroidUsable_;
  std::vector<char> eCoreUsable_;
  std::optional<ListSelection> toroidListFrom_;  // the selection the kept list was built from
  std::optional<ListSelection> eCoreListFrom_;
  long reports_ = 0;  // messages shown so far
};

}  // namespace velquor
