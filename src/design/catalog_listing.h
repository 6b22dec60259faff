// SPDX-License-Identifier: MIT
// Every core of the catalog's candidate lists with its full record, for the
// Catalog Listings window and `velquor catalog`. The listing builds its own
// lists with every family and grade offered, so the user's material
// selection is neither read nor changed.
#pragma once

#include <vector>

#include "model/core_record.h"

namespace velquor {

class MessageService;

// The cores of `shape` (CoreShape::Toroid: by ascending size; CoreShape::ECore: in
// catalog order), each filled as a lookup by part number fills it. The
// catalog's messages go to `messages`.
std::vector<CoreRecord> catalogListing(CoreShape shape, MessageService& messages);

}  // namespace velquor
