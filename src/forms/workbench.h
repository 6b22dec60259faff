// SPDX-License-Identifier: MIT
// The single instances of one Velquor session: catalog, material model,
// material selection, design parameters, design table, search and the
// requirements form logic. The main window owns one; every command of the
// command line builds its own, so runs never share state.
#pragma once

#include <string>

#include "catalog/zelkor_catalog.h"
#include "design/design_params.h"
#include "design/design_search.h"
#include "design/design_table.h"
#include "forms/requirements_form.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"

namespace velquor {

class MessageService;

struct Workbench {
  explicit Workbench(MessageService& messages);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  MessageService& messages;
  ZelkorMaterial material;
  MaterialSet materials;
  ZelkorCatalog catalog;
  DesignParams params;
  DesignTable table;
  DesignSearch search;
  RequirementsForm requirements;
  DesignSearchOutcome lastSearch;  // what the last design run ended with
  int runs = 0;                    // design runs started, so a saved result can be told from a newer one
  std::string notes;               // the user's notes on the analysis screen, printed and kept in sessions
};

}  // namespace velquor
