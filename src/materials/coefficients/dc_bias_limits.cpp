// SPDX-License-Identifier: MIT
// Upper limit of the DC magnetising force (oersted) by permeability grade and
// family group: group 0 "QA", group 1 "QB", group 2 "QC", "QD" and "QE". A
// grade missing here (19, 35, ...) has no limit entry and so a limit of 0:
// such cores never pass pre-selection. A limit of 0 in a group means the same.
#include "materials/coefficients/coefficient_tables.h"

namespace velquor {

namespace {

constexpr DcBiasLimitRow kRows[] = {
    {14, {1000, 2500, 2000}}, {26, {800, 2000, 2000}}, {40, {500, 1000, 1000}},  {60, {500, 1000, 1000}},
    {75, {500, 1000, 1000}},  {90, {500, 1000, 1000}}, {125, {200, 1000, 1000}}, {147, {200, 800, 600}},
    {160, {150, 0, 320}},     {173, {100, 0, 0}},      {200, {90, 0, 0}},        {205, {90, 0, 0}},
    {250, {85, 0, 0}},        {300, {80, 0, 0}},       {350, {60, 0, 0}},
};

}  // namespace

std::span<const DcBiasLimitRow> dcBiasLimitTable() { return kRows; }

}  // namespace velquor
