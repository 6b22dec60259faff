// SPDX-License-Identifier: MIT
// The derived quantities of a toroid, shared by the catalog's own toroids
// and by a toroid given by its dimensions that the catalog does not list.
#pragma once

#include <string>
#include <string_view>

#include "model/core_record.h"

namespace velquor {

// Mean length of one turn, foot, of a toroid of outside diameter `odMm`,
// inside diameter `idMm` and height `htMm` (mm).
float toroidMeanTurnLength(float odMm, float idMm, float htMm);

// A toroid's window, thousands of circular mils, from its area in cm².
float toroidWindowArea(float windowAreaCm2);

// The name a custom toroid is shown by: material and size in mm, as in
// "QA 60 T 24.66/13.59/11.23".
std::string customToroidName(std::string_view family, int grade, double odMm, double idMm, double htMm);

// A toroid of rectangular section that no catalog lists, from its outside
// and inside diameters and height (mm), its material family and
// permeability grade: Ae, le, volume, window, AL and MLT as a textbook gives
// them. It has no price and no weight (both 0): the catalog prices and weighs
// only its own parts. The caller checks od > id > 0 and ht > 0.
CoreRecord customToroid(std::string_view family, int grade, double odMm, double idMm, double htMm);

}  // namespace velquor
