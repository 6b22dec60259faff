// SPDX-License-Identifier: MIT
#include "forms/selector_setup.h"

#include "catalog/core_catalog.h"
#include "design/design_params.h"
#include "design/requirement_fields.h"
#include "design/requirements.h"
#include "forms/requirements_form.h"

namespace velquor {

bool hasAcceptedDcBiased(const RequirementsForm& form) {
  const RequirementRecord& entered = form.entered(Application::DcBiased);
  return entered.L1 > 0 && entered.I1 > 0 && entered.fk > 0;
}

SelectorSetup selectorSetup(const RequirementsForm& form, const DesignParams& params, CoreShape shape,
                            CoreCatalog& catalog, CoreMaterial* material) {
  SelectorSetup setup;
  RequirementRecord record;
  if (hasAcceptedDcBiased(form)) {
    record = form.entered(Application::DcBiased);
    setup.fromRequirement = true;
    setup.point.current = record.I1;
    setup.point.frequency = record.fk;
    const float inductance = valueToTyped(Quantity::L1, record.L1);
    setup.point.requiredInductance = inductance;
    const float ripple = rippleCurrent(inductance, record.I1, record.Von, record.Voff, record.fk) / record.I1;
    // Without switching voltages the ripple stays the stated default.
    if (ripple > 0) setup.point.ripple = ripple;
  } else {
    // The defaults: only the construction and the temperature of the
    // session are searched with; the selector sets the rest per core.
    record.L1 = typedToValue(Quantity::L1, 100);
    record.I1 = setup.point.current;
    record.fk = setup.point.frequency;
    record.Von = 1;
    record.Voff = 1;
    record.Ta = params.ambientTemperature(Application::DcBiased);
  }
  setup.session = makeDesignSession(form.catalogId(), record, params.gaugeStd);
  setup.session.catalogId = form.catalogId();
  setup.session.catalog = &catalog;
  setup.session.defaultMaterial = material;
  setup.session.application = Application::DcBiased;
  setup.session.shape = shape;
  setup.session.windg = form.windingType();
  setup.session.stack = form.stack();
  setup.session.strands = form.strands();
  catalog.buildCoreList(shape);
  return setup;
}

}  // namespace velquor
