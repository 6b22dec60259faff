// SPDX-License-Identifier: MIT
// The catalog interface: every question about a core goes through these
// virtual operations. The base class answers with neutral results.
#pragma once

#include <cstddef>
#include <string_view>

#include "model/core_record.h"

namespace velquor {

class CoreMaterial;

class CoreCatalog {
 public:
  CoreCatalog() = default;
  virtual ~CoreCatalog() = default;
  CoreCatalog(const CoreCatalog&) = delete;
  CoreCatalog& operator=(const CoreCatalog&) = delete;

  // The material model the catalog supplies for a core; none (nullptr) when
  // callers should use the model of their design.
  virtual CoreMaterial* catalogMaterial(const CoreRecord& core);
  // Fills `record` with the core of `partNumber`: 1 found, negative on failure.
  virtual int lookUpCore(CoreRecord& record, std::string_view partNumber);
  // Fills `record` with entry k of the candidate list of `shape`; returns the
  // entries left from k (list length - k), or -1.
  virtual int getListedCore(CoreRecord& record, int k, CoreShape shape);
  // Writes the family code of a part number into familyOut (size bytes,
  // always NUL-terminated); returns the number of fields read.
  virtual int partFamily(char* familyOut, std::size_t size, std::string_view partNumber);
  // Fills the bobbin of an E-core for `stack` cores; the result of the core
  // lookup, or 0 without a bobbin record.
  virtual int lookUpBobbin(BobbinRecord* bobbin, std::string_view partNumber, float stack);
  virtual int partShape(CoreShape& shape, std::string_view partNumber);
  // Rebuilds the candidate list of `shape`; returns its length.
  virtual int buildCoreList(CoreShape shape);
};

}  // namespace velquor
