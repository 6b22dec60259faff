// SPDX-License-Identifier: MIT
#include "catalog/catalog_tables.h"

namespace velquor {

const CatalogTables& builtinCatalogTables() {
  // Merge limits: how many rows of each family the toroid candidate list may
  // take; together they fill the list's 1450 entries.
  static const CatalogTables tables{
      {kToroidTableQA, kToroidTableQB, kToroidTableQC, kToroidTableQD, kToroidTableQE},
      {379, 286, 258, 263, 264},
      kToroidSizeTable,
      kECoreTable,
      kECoreSizeTable,
      kPriceFitTable,
      kDensityTable,
  };
  return tables;
}

}  // namespace velquor
