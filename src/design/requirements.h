// SPDX-License-Identifier: MIT
// The requirement record of the requirements form, the design session built
// from it, the two quantities the form shows as values change (ripple current
// and resonant frequency), and the requirement summary lines.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "design/design_session.h"
#include "design/requirement_fields.h"
#include "design/requirement_record.h"
#include "model/application.h"

namespace velquor {

inline constexpr int kRequirementBlockSize =
    kQuantityCount - 2;  // every quantity but the construction counts

// The record as one block of values in record order.
std::array<float, kRequirementBlockSize> requirementBlock(const RequirementRecord& record);

// The requirement last accepted on the requirements form, with its construction choices.
struct AcceptedRequirement {
  Application application = Application::DcBiased;
  RequirementRecord record;
  CoreShape shape = CoreShape::Toroid;
  float stack = 1;  // count; may be fractional
  Winding windg = Winding::FullWindow;
  std::int32_t strands = 1;  // count
};

// A session from the catalog identifier, the sixteen requirement values and
// the gauge standard; the catalog, material and construction are set by the
// caller and the search.
DesignSession makeDesignSession(std::uint8_t catalogId, const RequirementRecord& record,
                                std::uint8_t gaugeStd);

// The message of the first problem of a requirement the requirements screen
// accepted, or the empty text. The checks run in a fixed order and a later
// failure replaces an earlier one, so the last failing check is the one named.
std::string requirementProblem(Application application, const RequirementRecord& record);

// The peak-to-peak ripple at L1 that a switch-mode requirement implies
// (rippleCurrent or boostRippleCurrent of its entries), amperes; 0 for the
// AC applications.
float requirementRipple(Application application, const RequirementRecord& record);

// The same problem with the quantity whose entry it is about, so the screen
// can put the cursor there; no quantity with no problem.
struct RequirementProblem {
  std::string message;
  std::optional<Quantity> quantity;
};
RequirementProblem requirementProblemOf(Application application, const RequirementRecord& record);

// Peak-to-peak ripple of a buck-type filter inductor, amperes, from the
// entries: inductance in µH, peak current in A, ON and OFF voltages in V and
// frequency in kHz; 0 when L·I·f is not positive. The value is the formula's
// own, never cut to the current: a ripple above the peak current is a
// converter in discontinuous conduction, which requirementProblem refuses
// for the buck filters.
float rippleCurrent(float L_uH, float I, float Von, float Voff, float f_kHz);

// Worst-case peak-to-peak ripple of a PFC boost inductor, amperes: at half
// the output voltage across the inductor the duty cycle is one half, so
// ΔI = Vout / 4 / (L·f). Inductance in µH, peak current in A, the regulator's
// DC output voltage in V and frequency in kHz; 0 when L·I·f is not positive.
// Not cut to the current, as rippleCurrent.
float boostRippleCurrent(float L_uH, float I, float Vout, float f_kHz);

// Resonant frequency in kHz, 1000/2π · V/(L·I), from the inductance in µH, the
// peak current in A and the peak voltage in V; 0 when L·I is not positive.
float resonantFrequency(float L_uH, float Ipk, float Vpk);

// Appends the requirement line and the construction line of `accepted` to
// `text` and returns 1 when `application` is the accepted one and its L1 is
// not 0; otherwise leaves `text` as it is and returns 0.
int requirementSummary(Application application, const AcceptedRequirement& accepted, std::string& text);

}  // namespace velquor
