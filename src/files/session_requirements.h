// SPDX-License-Identifier: MIT
// What a session file holds of the requirements screen: the record the
// screen's state is (forms/requirements_form.h) and the session stores.
#pragma once

#include <array>
#include <cstdint>

#include "design/requirement_record.h"
#include "model/application.h"
#include "model/core_record.h"

namespace velquor {

// Everything the requirements screen keeps between activations.
struct SessionRequirements {
  Application application = Application::DcBiased;
  CoreShape shape = CoreShape::Toroid;
  Winding windg = Winding::FullWindow;
  Winding savedWindg = Winding::FullWindow;  // brought back when the resonant application is left
  float stack = 1;
  std::int32_t strands = 1;
  std::array<RequirementRecord, kApplicationCount> entered{};  // per application
  RequirementRecord record;                                    // the requirement record
};

}  // namespace velquor
