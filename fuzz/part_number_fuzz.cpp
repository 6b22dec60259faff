// SPDX-License-Identifier: MIT
// Any text as a part number: the grammar readers and every catalog lookup
// that takes a part number must return a status, never read or write past a
// buffer, and leave the record's texts terminated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "catalog/part_number.h"
#include "catalog/zelkor_catalog.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace {

struct Catalog {
  velquor::RecordingMessageService messages;
  velquor::ZelkorMaterial material{messages};
  velquor::MaterialSet selection{material};
  velquor::ZelkorCatalog catalog{selection, messages};
};

void requireTerminated(const char* text, std::size_t size) {
  if (std::memchr(text, '\0', size) == nullptr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Catalog c;
  c.messages.clear();
  const std::string owned(reinterpret_cast<const char*>(data), size);
  const std::string_view text(owned);

  const velquor::ToroidReading toroid = velquor::readToroidPartNumber(text);
  requireTerminated(toroid.family, sizeof toroid.family);
  const velquor::ToroidReading ecore = velquor::readECorePartNumber(text);
  requireTerminated(ecore.family, sizeof ecore.family);
  requireTerminated(velquor::readLookupKey(text).family, velquor::kFamilyTextMax + 1);
  requireTerminated(velquor::readFamilyField(text).family, velquor::kFamilyTextMax + 1);
  requireTerminated(velquor::readECoreRow(text).family, velquor::kFamilyTextMax + 1);
  int value = 0;
  for (std::size_t offset : {std::size_t{0}, std::size_t{1}, size / 2, size, size + 1}) {
    velquor::readIntegerAt(text, offset, value);
  }
  (void)velquor::partNumberShape(text);
  (void)velquor::withoutECorePrefix(text);

  velquor::CoreRecord record;
  c.catalog.lookUpCore(record, text);
  requireTerminated(record.partNumber, sizeof record.partNumber);
  requireTerminated(record.family, sizeof record.family);

  char family[8];
  c.catalog.partFamily(family, sizeof family, text);
  requireTerminated(family, sizeof family);
  velquor::CoreShape shape = velquor::CoreShape::Toroid;
  c.catalog.partShape(shape, text);

  velquor::BobbinRecord bobbin;
  for (float stack : {1.0f, 2.5f, 0.0f}) c.catalog.lookUpBobbin(&bobbin, text, stack);
  return 0;
}
