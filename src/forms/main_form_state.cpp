// SPDX-License-Identifier: MIT
#include "forms/main_form_state.h"

#include "forms/workbench.h"

namespace velquor {

MainFormState::MainFormState(Workbench& bench) : bench_(bench) {
  banner =
      "Powder toroids in the material families QA, QB, QC, QD and QE\n"
      "and E-cores in QB and QD, each in several permeability grades";
}

void MainFormState::setApplication(Application code) {
  application = code;
  bench_.requirements.open(code, coreShape, catalogKind, &bench_.catalog, &bench_.material);
}

void MainFormState::syncFromRequirements() {
  application = bench_.requirements.application();
  coreShape = bench_.requirements.shape();
}

void MainFormState::selectCoreShape(CoreShape shape) {
  coreShape = shape == CoreShape::ECore ? CoreShape::ECore : CoreShape::Toroid;
  // The catalog kind and catalog never change after start-up; the form got
  // them when it was opened.
  bench_.requirements.ShapeBoxChange(indexOf(coreShape));
}

void MainFormState::openMaterialSelection() { bench_.materials.open(bench_.requirements.shape()); }

}  // namespace velquor
