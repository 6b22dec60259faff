// SPDX-License-Identifier: MIT
// Compiled against the catalog layer's include folder, this include of a
// higher layer's header must not be found.
#include "design/design_search.h"
