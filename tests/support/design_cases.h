// SPDX-License-Identifier: MIT
// One requirement per application as typed on the requirements screen, and
// the OK that designs it on a workbench.
#pragma once

#include <string>
#include <vector>

#include "forms/workbench.h"

namespace velquor::testing {

struct DesignCase {
  Application application;
  const char* texts[kRequirementFieldCount];  // "" leaves a field as it is
};

inline constexpr DesignCase kDesignCases[] = {
    {Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"}},
    {Application::ControlledSwing, {"100", "0.05", "10", "300", "2", "12", "5", "100", "-10", "2", "1"}},
    {Application::PfcBoost, {"500", "0", "4", "", "", "370", "400", "65", "30", "1.5", "2"}},
    {Application::AcInductor, {"10000", "0", "3", "15000", "0.5", "", "", "60", "25", "1", "1"}},
    {Application::Resonant, {"20", "0", "2", "100", "", "", "", "", "25", "1", "2"}},
};

// Types the case's texts (leaving each field, so the resonant frequency
// follows as on the screen) and presses OK; true when the design started.
inline bool typeRequirement(Workbench& bench, const DesignCase& c, CoreShape shape = CoreShape::Toroid) {
  bench.requirements.open(c.application, shape, 0, &bench.catalog, &bench.material);
  for (int k = 0; k < kRequirementFieldCount; ++k) {
    if (bench.requirements.field(k).visible && c.texts[k][0] != '\0') {
      bench.requirements.setFieldText(k, c.texts[k]);
      bench.requirements.fieldExit(k);
    }
  }
  return bench.requirements.accept();
}

// Types `texts` into the fields from the first on, as a paste would, leaves
// the current field and presses OK; true when the design started.
inline bool typeRequirementTexts(Workbench& bench, Application application, CoreShape shape,
                                 const std::vector<std::string>& texts) {
  bench.requirements.open(application, shape, 0, &bench.catalog, &bench.material);
  for (std::size_t k = 0; k < texts.size(); ++k)
    bench.requirements.setFieldText(static_cast<int>(k), texts[k]);
  bench.requirements.valuesEntered();
  return bench.requirements.accept();
}

}  // namespace velquor::testing
