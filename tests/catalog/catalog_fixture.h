// SPDX-License-Identifier: MIT
// A catalog over the built-in tables (or tables of a test's own) with
// everything selected and its messages recorded.
#pragma once

#include "catalog/zelkor_catalog.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "toolkit/message_service.h"

namespace velquor::testing {

struct CatalogFixture {
  explicit CatalogFixture(const CatalogTables& tables = builtinCatalogTables())
      : material(materialMessages), selection(material), catalog(selection, messages, tables) {}

  RecordingMessageService materialMessages;
  RecordingMessageService messages;
  ZelkorMaterial material;
  MaterialSet selection;
  ZelkorCatalog catalog;
};

}  // namespace velquor::testing
