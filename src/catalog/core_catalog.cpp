// SPDX-License-Identifier: MIT
#include "catalog/core_catalog.h"

namespace velquor {

CoreMaterial* CoreCatalog::catalogMaterial(const CoreRecord& /*core*/) { return nullptr; }

int CoreCatalog::lookUpCore(CoreRecord& /*record*/, std::string_view /*partNumber*/) { return -1; }

int CoreCatalog::getListedCore(CoreRecord& /*record*/, int /*k*/, CoreShape /*shape*/) { return -1; }

int CoreCatalog::partFamily(char* /*familyOut*/, std::size_t /*size*/, std::string_view /*partNumber*/) {
  return 1;
}

int CoreCatalog::lookUpBobbin(BobbinRecord* bobbin, std::string_view partNumber, float /*stack*/) {
  // The base catalog knows no bobbin layout; it answers as its lookup does.
  if (bobbin == nullptr) return 0;
  CoreRecord scratch;
  return lookUpCore(scratch, partNumber);
}

int CoreCatalog::partShape(CoreShape& shape, std::string_view partNumber) {
  if (partNumber.find_first_of("TE") != std::string_view::npos) shape = CoreShape::Composite;
  return 1;
}

int CoreCatalog::buildCoreList(CoreShape /*shape*/) { return 1; }

}  // namespace velquor
