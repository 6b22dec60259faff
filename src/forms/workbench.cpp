// SPDX-License-Identifier: MIT
#include "forms/workbench.h"

namespace velquor {

Workbench::Workbench(MessageService& messageService)
    : messages(messageService),
      material(messageService),
      materials(material),
      catalog(materials, messageService),
      search(messageService, params, table),
      requirements(messageService, params, table) {
  // The OK action of the requirements form runs the design on this bench.
  requirements.setDesignStarter([this](DesignSession& session) {
    ++runs;
    if (session.catalog != nullptr) session.catalog->buildCoreList(session.shape);
    lastSearch = search.designSearch(session);
  });
  requirements.setMaterialSelectionHooks([this](CoreShape shape) { materials.shape = shape; }, nullptr);
}

}  // namespace velquor
