// SPDX-License-Identifier: MIT
#include "catalog/zelkor_catalog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "catalog/bobbin.h"
#include "catalog/core_pricing.h"
#include "catalog/part_number.h"
#include "catalog/toroid_geometry.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"
#include "util/constants.h"
#include "util/fixed_text.h"
#include "util/shown_text.h"

namespace velquor {

namespace {

constexpr const char* kLookupCaption = "ZELKOR Catalog Lookup < error >";
constexpr int kMergeStepLimit = 5000;

// Unit conversions of the catalog formulas.
constexpr float kPoundPerGram = 0.0022045856f;
constexpr long double kFootPerInch = 1.0L / kInchesPerFoot;

std::string textOf(std::string_view text) { return std::string(text); }

// A list entry that names a core: a catalog row, a part number and a family.
bool namesACore(const CoreListEntry& entry) {
  return entry.rowIndex >= 0 && std::strlen(entry.partNumber) > 2 && std::strlen(entry.family) > 1;
}

}  // namespace

ZelkorCatalog::ZelkorCatalog(const MaterialSelection& selection, MessageService& messages,
                             const CatalogTables& tables)
    : selection_(selection),
      messages_(messages),
      tables_(tables),
      toroidFamilyCount_(std::clamp(selection.familyCount, 0, kFamilyCount)),
      toroidGradeCount_(selection.toroidGradeCount),
      eCoreFamilyCount_(std::clamp(selection.familyCount, 0, kFamilyCount)),
      eCoreGradeCount_(selection.eCoreGradeCount),
      toroidList_(kToroidListCapacity),
      eCoreList_(kECoreListCapacity) {
  for (int i = 0; i < kFamilyCount; ++i) {
    copyBounded(toroidFamilies_[i], fieldText(selection.toroidFamilies[i]));
    copyBounded(eCoreFamilies_[i], fieldText(selection.eCoreFamilies[i]));
  }
  indexPartNumbers();
}

void ZelkorCatalog::indexPartNumbers() {
  auto index = [](PartIndex& parts, std::span<const CatalogRow> rows) {
    parts.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const char* text = rows[k].partNumber;
      const std::string_view part = fieldText(text, sizeof rows[k].partNumber);
      if (!part.empty()) parts.emplace(part, static_cast<int>(k));
    }
  };
  for (int f = 0; f < 5; ++f) index(toroidParts_[f], tables_.toroidFamilies[f]);
  index(eCoreParts_, tables_.eCores);
}

int ZelkorCatalog::toroidFamilyIndex(std::string_view family) const {
  // Exact comparison, written out: every row read of a table walk asks this.
  const std::size_t n = family.size();
  if (n >= sizeof toroidFamilies_[0]) return -1;
  for (int i = 0; i < toroidFamilyCount_; ++i) {
    const char* code = toroidFamilies_[i];
    if (code[n] != '\0') continue;
    std::size_t c = 0;
    while (c < n && code[c] == family[c]) ++c;
    if (c == n) return i;
  }
  return -1;
}

MessageAnswer ZelkorCatalog::report(const std::string& caption, const std::string& text) {
  ++reports_;
  return messages_.show(caption, text);
}

// ---- lookups by part number ------------------------------------------------------

std::string unreadablePartText(const std::string& partNumber) {
  return cformat(
      "\"%s\" is not a part number of the catalog.\nA part number is a material family (QA, QB, QC, "
      "QD or QE), a dash, the size and the grade, as in QA-106060-2; an E-core's begins with E, "
      "as in EQD-0301511-060.",
      shownText(partNumber).c_str());
}

int ZelkorCatalog::lookUpCore(CoreRecord& record, std::string_view partNumber) {
  const CoreShape shape = partNumberShape(partNumber);
  const LookupKey key = readLookupKey(withoutECorePrefix(partNumber));
  // A family outside the five is refused here too, before any table is
  // walked, whatever its length.
  if (std::strlen(key.family) > 2 || key.fields < 2 || toroidFamilyIndex(key.family) < 0) {
    report(kUnreadablePartCaption, unreadablePartText(textOf(partNumber)));
    return -12;
  }
  // The index answers without a walk; a part number it lacks is reported
  // against the number of rows of the table that was searched.
  const int family = toroidFamilyIndex(key.family);
  const PartIndex& parts = shape == CoreShape::Toroid ? toroidParts_[family] : eCoreParts_;
  const int rows = static_cast<int>(shape == CoreShape::Toroid ? tables_.toroidFamilies[family].size()
                                                               : tables_.eCores.size());
  const auto found = parts.find(partNumber);
  const int k = found != parts.end() ? found->second : rows;
  if (k >= rows) {
    report("ZELKOR CATALOG LOOKUP ERROR ",
           cformat("Core P/N %s not found in %3d listings", shownText(textOf(partNumber)).c_str(), rows));
    return -2;
  }
  if (shape == CoreShape::Toroid) {
    readToroidRow(record, k, key.family, false);
    addToroidCost(record);
  } else {
    readECoreRow(record, k, true);
  }
  return 1;
}

int ZelkorCatalog::partFamily(char* familyOut, std::size_t size, std::string_view partNumber) {
  const LookupKey key = readFamilyField(withoutECorePrefix(partNumber));
  if (familyOut != nullptr && size > 0) {
    const std::size_t n = std::min(std::strlen(key.family), size - 1);
    std::memcpy(familyOut, key.family, n);
    familyOut[n] = '\0';
  }
  return key.fields;
}

int ZelkorCatalog::partShape(CoreShape& shape, std::string_view /*partNumber*/) {
  shape = CoreShape::Toroid;
  return 1;
}

int ZelkorCatalog::lookUpBobbin(BobbinRecord* bobbin, std::string_view partNumber, float stack) {
  if (bobbin == nullptr) return 0;
  CoreRecord core;
  const int r = lookUpCore(core, partNumber);
  if (r <= 0) return r;
  computeBobbin(*bobbin, core, stack);
  return r;
}

// ---- lookups by table row --------------------------------------------------------

int ZelkorCatalog::lookUpToroid(CoreRecord& record, int k, std::string_view family) {
  return readToroidRow(record, k, family, true);
}

int ZelkorCatalog::readToroidRow(CoreRecord& record, int k, std::string_view family, bool withCost) {
  const int f = toroidFamilyIndex(family);
  if (f < 0) {
    report(kLookupCaption, cformat(" Unrecognized Material: index %d, jMaterial %d, Material %s ", k,
                                   toroidFamilyCount_, textOf(family).c_str()));
    return -k;
  }
  const std::span<const CatalogRow> table = tables_.toroidFamilies[f];
  const int rows = static_cast<int>(table.size());
  if (k > rows || k < 0) {
    // A row before the table is as far out of it as one past its end.
    report(kLookupCaption, cformat(" Material index error: index %d, jMaterial %d, Material %s ", k, f,
                                   textOf(family).c_str()));
    return k < 0 ? 0 : rows - k;
  }
  if (k == rows) return 0;

  const CatalogRow& row = table[k];
  copyBounded(record.partNumber, fieldText(row.partNumber));
  record.AL = row.AL;
  const ToroidReading reading = readToroidPartNumber(row.partNumber);
  record.permeability = reading.fields >= 2 ? static_cast<float>(reading.first % 1000) : 0.0f;
  if (reading.fields < 2) return rows - k;

  const int sizeCode = reading.first / 1000;
  const auto sizes = tables_.toroidSizes;
  const auto size = std::lower_bound(sizes.begin(), sizes.end(), sizeCode,
                                     [](const ToroidSizeRow& s, int code) { return s.sizeCode < code; });
  if (size == sizes.end() || size->sizeCode != sizeCode) {
    report(kLookupCaption,
           cformat("Unable to identify part size of P/N %s \n size_indx %d coresize from P/N %d \n",
                   record.partNumber, static_cast<int>(sizes.size()), sizeCode));
    return rows - k;
  }
  if (toroidFamilyIndex(reading.family) < 0) {
    report(kLookupCaption, cformat("<error> Zelkor Catalog unable to identify material %s in p/n %s\n ",
                                   reading.family, record.partNumber));
    return rows - k;
  }

  record.shape = CoreShape::Toroid;
  copyBounded(record.family, fieldText(reading.family));
  record.OD = size->OD * kInchesPerMillimetreFourDigits;
  record.ID = size->ID * kInchesPerMillimetreFourDigits;
  record.Ht = size->Ht * kInchesPerMillimetreFourDigits;
  record.Ae = size->Ae;
  record.le = size->le;
  record.Aw = toroidWindowArea(size->windowArea);
  record.MLT = toroidMeanTurnLength(size->OD, size->ID, size->Ht);
  record.volume = size->Ae * size->le;
  if (withCost) addToroidCost(record);

  if (record.Aw * record.ID * record.OD * record.Ht < 0.001f) {
    report(kLookupCaption,
           cformat("Core %s Dimension: Aw = %4.0f kcm, ID = %4.3f, oD = %4.3f, Ht = %4.3f", record.partNumber,
                   static_cast<double>(record.Aw * 1000.0f), static_cast<double>(record.ID),
                   static_cast<double>(record.OD), static_cast<double>(record.Ht)));
  }
  return rows - k;
}

void ZelkorCatalog::addToroidCost(CoreRecord& record) const {
  const int grade = static_cast<int>(record.permeability);
  record.weight =
      density(tables_.densities, CoreShape::Toroid, record.family, grade) * record.volume * kPoundPerGram;
  record.price = price(tables_.priceFits, CoreShape::Toroid, record.family, grade, record.Ae * record.le);
}

int ZelkorCatalog::lookUpECore(CoreRecord& record, int k) { return readECoreRow(record, k, true); }

int ZelkorCatalog::readECoreRow(CoreRecord& record, int k, bool withCost) {
  const int rows = static_cast<int>(tables_.eCores.size());
  // Rows outside the table are never read.
  if (k < 0) return 0;
  if (k >= rows) return rows - k;
  const CatalogRow& row = tables_.eCores[k];
  record.shape = CoreShape::ECore;
  copyBounded(record.partNumber, fieldText(row.partNumber));
  record.AL = row.AL;
  const std::string_view text = row.partNumber;
  int grade = 0;
  if (readIntegerAt(text, 12, grade)) record.permeability = static_cast<float>(grade);
  const ECoreReading reading = velquor::readECoreRow(text);
  if (reading.fields >= 2) copyBounded(record.family, fieldText(reading.family));

  record.OD = record.ID = record.Ht = 0;
  record.eWidth = record.eHeight = record.eDepth = 0;
  record.eWindowHeight = record.eLegWidth = record.eInsideWidth = 0;
  record.Ae = record.le = record.Aw = record.MLT = record.volume = record.weight = record.price = 0;
  if (reading.fields < 2) return rows - k;
  const ECoreSizeRow* size = nullptr;
  for (const ECoreSizeRow& s : tables_.eCoreSizes) {
    if (s.sizeNumber == reading.sizeNumber) {
      size = &s;
      break;
    }
  }
  if (size == nullptr) return rows - k;

  record.eWidth = size->A * kInchesPerMillimetreFourDigits;
  record.eHeight = size->B * kInchesPerMillimetreFourDigits;
  record.eDepth = size->C * kInchesPerMillimetreFourDigits;
  record.eWindowHeight = size->D * kInchesPerMillimetreFourDigits;
  record.eLegWidth = size->F * kInchesPerMillimetreFourDigits;
  record.eInsideWidth = size->E * kInchesPerMillimetreFourDigits;
  record.Ae = size->Ae;
  record.le = size->le;
  record.volume = size->Ve;
  // One side's window, 2D high and (E - F)/2 wide, in thousands of square mils.
  record.Aw = kInchesPerMillimetreFourDigits * kInchesPerMillimetreFourDigits * 1000.0f * size->D *
              (size->E - size->F);
  record.MLT =
      static_cast<float>((2.0f * kInchesPerMillimetreFourDigits * (size->F + size->C) +
                          0.5f * kPiFiveDigitsFloat * kInchesPerMillimetreFourDigits * (size->E - size->F)) *
                         kFootPerInch);
  if (withCost) {
    const int permeability = static_cast<int>(record.permeability);
    record.weight = density(tables_.densities, CoreShape::ECore, record.family, permeability) *
                    record.volume * kPoundPerGram;
    record.price = price(tables_.priceFits, CoreShape::ECore, record.family, permeability, size->Ve);
  }
  return rows - k;
}

int ZelkorCatalog::toroidSizeCode(CoreRecord& scratch, int k, std::string_view family) {
  const int r = readToroidRow(scratch, k, family, false);
  if (r > 0) {
    const ToroidReading reading = readToroidPartNumber(scratch.partNumber);
    return reading.fields >= 2 ? reading.first / 1000 : 999;
  }
  report("ZELKOR Catalog, getToroidCore_data", cformat("<<core size error>> P/N %s,  Material %s, index %d",
                                                       scratch.partNumber, textOf(family).c_str(), k));
  return 999;
}

int ZelkorCatalog::eCoreSizeCode(CoreRecord& scratch, int k) {
  const int r = readECoreRow(scratch, k, false);
  if (r < 2) return 777;
  const ToroidReading reading = readECorePartNumber(scratch.partNumber);
  return reading.fields >= 2 ? reading.first / 10000 : 999;
}

// ---- candidate lists -------------------------------------------------------------

int ZelkorCatalog::getListedCore(CoreRecord& record, int k, CoreShape shape) {
  if (shape != CoreShape::Toroid && shape != CoreShape::ECore) return -1;
  const int length = shape == CoreShape::Toroid ? toroidListLength_ : eCoreListLength_;
  if (k < 0 || k >= length) return -1;
  const CoreListEntry& entry = shape == CoreShape::Toroid ? toroidList_[k] : eCoreList_[k];
  const std::vector<char>& usable = shape == CoreShape::Toroid ? toroidUsable_ : eCoreUsable_;
  const bool named = static_cast<std::size_t>(k) < usable.size() ? usable[static_cast<std::size_t>(k)] != 0
                                                                 : namesACore(entry);
  if (!named) return -1;
  record = shape == CoreShape::Toroid ? toroidRecords_[static_cast<std::size_t>(k)]
                                      : eCoreRecords_[static_cast<std::size_t>(k)];
  return length - k;
}

std::span<const CoreListEntry> ZelkorCatalog::coreList(CoreShape shape) const {
  if (shape == CoreShape::Toroid) return {toroidList_.data(), static_cast<std::size_t>(toroidListLength_)};
  if (shape == CoreShape::ECore) return {eCoreList_.data(), static_cast<std::size_t>(eCoreListLength_)};
  return {};
}

int ZelkorCatalog::buildCoreList(CoreShape shape) {
  if (shape != CoreShape::Toroid && shape != CoreShape::ECore) return 1;
  std::optional<ListSelection>& builtFrom = shape == CoreShape::Toroid ? toroidListFrom_ : eCoreListFrom_;
  const ListSelection selection = selectionOf(shape);
  if (builtFrom == selection) return shape == CoreShape::Toroid ? toroidListLength_ : eCoreListLength_;
  const long reportsBefore = reports_;
  const int length = shape == CoreShape::Toroid ? buildToroidList() : buildECoreList();
  decodeList(shape);
  builtFrom.reset();
  if (reports_ == reportsBefore) builtFrom = selection;
  return length;
}

ZelkorCatalog::ListSelection ZelkorCatalog::selectionOf(CoreShape shape) const {
  ListSelection s;
  for (int f = 0; f < 5; ++f) {
    const char* code = shape == CoreShape::Toroid ? selection_.selectedToroidFamilies[f]
                                                  : selection_.selectedECoreFamilies[f];
    std::memcpy(s.families[f].data(), code, s.families[f].size());
    for (int j = 0; j < kSelectGradeSlots; ++j) {
      s.grades[f][j] = shape == CoreShape::Toroid ? selection_.selectedToroidGrades[f][j]
                                                  : selection_.selectedECoreGrades[f][j];
    }
  }
  return s;
}

// Each listed core is read once, price and weight included, so a search
// copies ready records.
void ZelkorCatalog::decodeList(CoreShape shape) {
  const bool toroids = shape == CoreShape::Toroid;
  const std::span<const CoreListEntry> list = coreList(shape);
  std::vector<CoreRecord>& records = toroids ? toroidRecords_ : eCoreRecords_;
  std::vector<char>& usable = toroids ? toroidUsable_ : eCoreUsable_;
  records.assign(list.size(), CoreRecord{});
  usable.assign(list.size(), 0);
  for (std::size_t k = 0; k < list.size(); ++k) {
    const CoreListEntry& entry = list[k];
    if (!namesACore(entry)) continue;
    usable[k] = 1;
    if (toroids)
      lookUpToroid(records[k], entry.rowIndex, entry.family);
    else
      lookUpECore(records[k], entry.rowIndex);
  }
}

// The merge of the toroid families of the selection into one list by size,
// family slot by slot: where each slot stands in its table and where its
// table ends for the merge.
struct ZelkorCatalog::ToroidMerge {
  static constexpr int kSlots = 5;
  int next[kSlots] = {};
  int limit[kSlots] = {};
  int table[kSlots] = {};  // family table of each slot
  // A family waiting for its turn keeps its next row, so its size is read once.
  int nextSize[kSlots] = {};  // size code of row sizeOfRow[f] of each family
  int sizeOfRow[kSlots] = {-1, -1, -1, -1, -1};
  int current = 0;  // the slot whose rows are being listed
  CoreRecord other;

  bool allFinished() const {
    for (int f = 0; f < kSlots; ++f) {
      if (next[f] < limit[f]) return false;
    }
    return true;
  }
};

// A slot takes part when it names a family of the tables and chooses at
// least one grade; false when none does.
bool ZelkorCatalog::startToroidMerge(ToroidMerge& merge) const {
  bool any = false;
  for (int f = 0; f < ToroidMerge::kSlots; ++f) {
    const char* code = selection_.selectedToroidFamilies[f];
    merge.table[f] = toroidFamilyIndex(code);
    int gradeSum = 0;
    for (int j = 0; j < toroidGradeCount_ && j < kSelectGradeSlots; ++j) {
      gradeSum += selection_.selectedToroidGrades[f][j];
    }
    const bool takesPart = std::strlen(code) >= 2 && merge.table[f] >= 0 && gradeSum > 0;
    merge.limit[f] = takesPart ? tables_.mergeLimits[merge.table[f]] : 0;
    any = any || takesPart;
  }
  return any;
}

bool ZelkorCatalog::toroidGradeSelected(int slot, int permeability) const {
  if (permeability <= 0) return false;
  for (int j = 0; j < toroidGradeCount_ && j < kSelectGradeSlots; ++j) {
    if (selection_.selectedToroidGrades[slot][j] == permeability) return true;
  }
  return false;
}

// The current family has moved on to a larger size (or the merge is
// starting): the family whose next row is the smallest size goes on; on a
// tie the current family keeps its turn, so equal sizes come as family
// blocks. The size the merge goes on with.
int ZelkorCatalog::takeSmallestSize(ToroidMerge& merge, int size) {
  for (int step = 1; step < ToroidMerge::kSlots; ++step) {
    const int f = (merge.current + step) % ToroidMerge::kSlots;
    if (merge.next[f] >= merge.limit[f] || merge.table[f] < 0) continue;
    if (merge.sizeOfRow[f] != merge.next[f]) {
      merge.nextSize[f] = toroidSizeCode(merge.other, merge.next[f], toroidFamilies_[merge.table[f]]);
      merge.sizeOfRow[f] = merge.next[f];
    }
    if (merge.nextSize[f] < size) {
      size = merge.nextSize[f];
      merge.current = f;
    }
  }
  return size;
}

int ZelkorCatalog::buildToroidList() {
  std::fill(toroidList_.begin(), toroidList_.end(), CoreListEntry{});
  toroidListLength_ = 0;
  ToroidMerge merge;
  if (!startToroidMerge(merge)) return 0;
  int& current = merge.current;
  while (merge.limit[current] == 0) ++current;
  bool havePrevSize = false;
  int prevSize = 0;
  CoreRecord row;
  int rowFamily = -1;  // family slot and row index that `row` holds
  int rowIndex = -1;
  int rowResult = 0;

  for (int steps = 0; toroidListLength_ < kToroidListCapacity && steps < kMergeStepLimit; ++steps) {
    const char* family = toroidFamilies_[merge.table[current] < 0 ? 0 : merge.table[current]];
    // A family is finished when it has reached its limit, when its table
    // ends, or at an empty row (spare rows follow the last filled one). The
    // merge drops it and goes on with the others.
    bool finished = merge.limit[current] == 0 || merge.next[current] >= merge.limit[current];
    if (!finished) {
      // A row is read once, though the step that finds a family moved on to
      // a larger size hands that row to the next step.
      if (rowFamily != current || rowIndex != merge.next[current]) {
        rowResult = readToroidRow(row, merge.next[current], family, false);
        rowFamily = current;
        rowIndex = merge.next[current];
      }
      finished = rowResult <= 0 || row.partNumber[0] == '\0';
    }
    if (finished) {
      merge.limit[current] = merge.next[current];
      if (merge.allFinished()) break;
      current = (current + 1) % ToroidMerge::kSlots;
      continue;
    }

    const ToroidReading reading = readToroidPartNumber(row.partNumber);
    const int size = reading.fields >= 2 ? reading.first / 1000 : 999;
    if (size > kLargestToroidSize) {
      report("ZELKOR Catalog", "Invalid CoreSize");
      break;
    }
    if (havePrevSize && size == prevSize) {
      const int permeability = static_cast<int>(row.permeability);
      if (toroidGradeSelected(current, permeability)) {
        CoreListEntry& entry = toroidList_[toroidListLength_++];
        copyBounded(entry.partNumber, fieldText(row.partNumber));
        entry.sizeCode = size;
        entry.rowIndex = merge.next[current];
        copyBounded(entry.family, family);
        entry.permeability = permeability;
      }
      ++merge.next[current];
      continue;
    }
    prevSize = takeSmallestSize(merge, size);
    havePrevSize = true;
  }
  return toroidListLength_;
}

int ZelkorCatalog::buildECoreList() {
  std::fill(eCoreList_.begin(), eCoreList_.end(), CoreListEntry{});
  eCoreListLength_ = 0;
  CoreRecord row;
  for (int k = 0; k < kECoreListCapacity && readECoreRow(row, k, false) > 0; ++k) {
    if (row.partNumber[0] == '\0') continue;
    const int permeability = static_cast<int>(row.permeability);
    bool selected = false;
    for (int f = 0; f < eCoreFamilyCount_ && !selected; ++f) {
      const char* code = selection_.selectedECoreFamilies[f];
      if (code[0] == '\0' || std::strcmp(code, row.family) != 0) continue;
      for (int j = 0; j < eCoreGradeCount_ && j < kSelectGradeSlots; ++j) {
        if (permeability > 0 && selection_.selectedECoreGrades[f][j] == permeability) selected = true;
      }
    }
    if (!selected) continue;
    CoreListEntry& entry = eCoreList_[eCoreListLength_++];
    copyBounded(entry.partNumber, fieldText(row.partNumber));
    CoreRecord scratch;
    entry.sizeCode = eCoreSizeCode(scratch, k);
    entry.rowIndex = k;
    copyBounded(entry.family, fieldText(row.family));
    entry.permeability = permeability;
  }
  return eCoreListLength_;
}

}  // namespace velquor
