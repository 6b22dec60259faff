// SPDX-License-Identifier: MIT
#include "design/catalog_listing.h"

#include "catalog/zelkor_catalog.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"

namespace velquor {

// Collects the records by building the shape's candidate list first and then fetching each entry
// by index; a shape other than toroid or E core gives an empty vector.
std::vector<CoreRecord> catalogListing(CoreShape shape, MessageService& messages) {
  std::vector<CoreRecord> cores;
  if (shape != CoreShape::Toroid && shape != CoreShape::ECore) return cores;
  ZelkorMaterial material(messages);
  MaterialSet everything(material);  // offers and selects every family and grade
  ZelkorCatalog catalog(everything, messages);
  catalog.buildCoreList(shape);
  const int count = static_cast<int>(catalog.coreList(shape).size());
  cores.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    CoreRecord core;
    // An entry whose lookup returns zero or less is skipped, so the result can be shorter than the
    // list.
    if (catalog.getListedCore(core, k, shape) > 0) cores.push_back(core);
  }
  return cores;
}

}  // namespace velquor
