// SPDX-License-Identifier: MIT
// The graphs of one kept design: its percent permeability versus DC bias or
// versus AC flux density, and its inductance versus current with the
// operating point marked.
#pragma once

#include <string>

#include "display/graph_state.h"
#include "model/application.h"
#include "model/core_record.h"

namespace velquor {

class CoreCatalog;
class CoreMaterial;
class DesignTable;
class MessageService;
struct DesignRow;

// The unit of an inductance graph: c = trunc(log10 L) (minus 3 when below
// zero) divided by 3, so 500 uH is in group -2 (microhenries) and 1 uH in
// group -3 (1000 nH).
struct InductanceUnit {
  int group = 0;     // -3 nH, -2 uH, -1 mH, 0 H; others have no label
  double scale = 1;  // 10^(-3 group): henries to the graph's unit
};
InductanceUnit inductanceUnit(double henries);
// "Inductance, uH" and the like; "" for a group without a label.
const char* inductanceAxisLabel(int group);

// What an inductance graph was filled with, for the callers that show it.
struct InductanceGraphRequest {
  double fullInductance = 0;  // henries, N² AL at full permeability
  InductanceUnit unit;
  float lFull = 0;                // graph unit, the inductance at 100 percent
  float operatingCurrent = 0;     // ampere
  float operatingInductance = 0;  // graph unit
  std::string inductanceText;     // the operating inductance, "99.80 uH"
};

// The operating currents of the last search (the design table's end state).
struct OperatingCurrents {
  float I1 = 0;     // ampere, the first current
  float I1rms = 0;  // ampere rms, the first current of an AC inductor
  float Ipk = 0;    // ampere, the peak current of a resonant inductor
  float I2 = 0;     // ampere, the minimum current of a controlled-swing inductor
};
OperatingCurrents operatingCurrents(const DesignTable& table);

// Percent permeability versus DC bias (kind 2) or versus AC flux density
// (kind 3) of a design's core: one curve of the family that the catalog
// reads from the part number, at the row's permeability, with the material
// data of `shape` (the design table passes toroids, the analysis form its
// core's shape). False, with the window untouched, when the row holds no
// design (turns not above 0).
bool plotDesignPermeability(GraphState& window, CoreMaterial& model, CoreCatalog& catalog,
                            MessageService& messages, int kind, const DesignRow& row,
                            CoreShape shape = CoreShape::Toroid);

// Inductance versus current (kind 7) of a design whose core has `shape`,
// for `application` (an Application code): scale, operating point,
// legend line and y label, then the curve. False, with the window
// untouched, when the row holds no design.
bool plotDesignInductance(GraphState& window, CoreMaterial& model, MessageService& messages,
                          const DesignRow& row, CoreShape shape, Application application,
                          const OperatingCurrents& currents, InductanceGraphRequest* request = nullptr);

// The same for row k of the design table: the row takes the table's shape
// of the run first, as the table's INDUCTANCE button does. `application`
// is the table's (the button) or the main window's (the menu).
bool plotTableRowInductance(GraphState& window, CoreMaterial& model, MessageService& messages,
                            DesignTable& table, int k, Application application,
                            InductanceGraphRequest* request = nullptr);

}  // namespace velquor
