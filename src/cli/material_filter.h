// SPDX-License-Identifier: MIT
// --families and --grades of the commands that walk the catalog: narrow a
// material selection to the listed families and grades.
#pragma once

#include <string>
#include <vector>

#include "model/core_record.h"

namespace velquor {

class MaterialSet;

// Keeps only the listed families (empty list: all) and grades (empty list:
// all) in the selection of `shape`. False, with `error` set, when a listed
// family or grade is offered for no family of that shape.
bool applyMaterialFilter(MaterialSet& set, CoreShape shape, const std::vector<std::string>& families,
                         const std::vector<int>& grades, std::string& error);

}  // namespace velquor
