// SPDX-License-Identifier: MIT
// Where the desktop program's core selector chart is drawn: at the
// requirement last accepted on the DC-biased requirements screen, or at the
// stated defaults (10 A, 100 kHz, 20 % ripple) before one was; for the
// shape, material selection and design parameters in force.
#pragma once

#include "design/core_selector.h"
#include "model/core_record.h"

namespace velquor {

class CoreCatalog;
class CoreMaterial;
class RequirementsForm;
struct DesignParams;

struct SelectorSetup {
  DesignSession session;         // the construction, temperature, catalog and material searched with
  SelectorPoint point;           // the current, frequency and ripple charted
  bool fromRequirement = false;  // the point is the accepted requirement's
};

// Whether the DC-biased entries of `form` were accepted by OK: an
// inductance, a current and a frequency are held.
bool hasAcceptedDcBiased(const RequirementsForm& form);

// The selector's session and point for cores of `shape`. With an accepted
// DC-biased requirement its current, frequency and inductance are charted,
// with the ripple its ON and OFF voltages give; otherwise the defaults.
// Builds `catalog`'s candidate list for `shape`.
SelectorSetup selectorSetup(const RequirementsForm& form, const DesignParams& params, CoreShape shape,
                            CoreCatalog& catalog, CoreMaterial* material);

}  // namespace velquor
