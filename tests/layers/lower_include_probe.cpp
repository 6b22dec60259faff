// SPDX-License-Identifier: MIT
// Compiled against the catalog layer's include folder: its own headers and
// those of the layers below are found.
#include "catalog/part_number.h"
#include "model/core_record.h"
#include "util/fixed_text.h"
