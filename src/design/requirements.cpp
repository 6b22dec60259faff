// SPDX-License-Identifier: MIT
#include "design/requirements.h"

#include <cmath>
#include <utility>

#include "util/autoformat.h"
#include "util/cformat.h"

namespace velquor {

namespace {

// Turns an accepted requirement record into what other code needs: a flat block of values, a
// design session, a verdict on its entries, the derived ripple and frequency, and summary text.
// The block and the requirement line reach the record through recordValue, so they follow the
// quantity tables and not the struct's member names. requirementProblemOf depends on
// requirementRipple, which picks the buck or boost formula by application. No state is kept
// between calls.
double d(float value) { return static_cast<double>(value); }

std::string requirementLine(Application application, const RequirementRecord& r) {
  const RequirementLineLayout& layout = requirementLineLayout(application);
  if (layout.code == nullptr) return {};
  std::string line = layout.code;
  // recordValue is null for Stack and Strands and is dereferenced here, so a layout must list
  // neither.
  for (const RequirementLineItem& item : layout.items)
    line += ", " + lineItemLabel(item) + ": " + lineItemText(item, *recordValue(r, item.quantity));
  return line + " \n";
}

const char* shapeCode(CoreShape shape) {
  switch (shape) {
    case CoreShape::ECore:
      return "E";
    case CoreShape::Composite:
      return "CM";
    case CoreShape::Toroid:
    case CoreShape::AlternateToroid:
      return "T";
  }
  return "T";
}

}  // namespace

std::array<float, kRequirementBlockSize> requirementBlock(const RequirementRecord& r) {
  std::array<float, kRequirementBlockSize> block{};
  std::size_t k = 0;
  // k advances only for quantities the record holds, so the values stay packed. A quantity added
  // without a matching block size would make at() throw.
  for (int q = 0; q < kQuantityCount; ++q)
    if (const float* value = recordValue(r, static_cast<Quantity>(q))) block.at(k++) = *value;
  return block;
}

DesignSession makeDesignSession(std::uint8_t catalogId, const RequirementRecord& r, std::uint8_t gaugeStd) {
  DesignSession session;
  // Assigning through the base reference copies all requirement values at once and leaves the
  // session's other members at their initial values.
  static_cast<RequirementRecord&>(session) = r;
  session.catalogId = catalogId;
  session.gaugeStd = gaugeStd;
  return session;
}

RequirementProblem requirementProblemOf(Application application, const RequirementRecord& r) {
  RequirementProblem pending;
  // Message and quantity are replaced together, so the cursor goes to the entry the surviving
  // message is about.
  const auto fail = [&pending](Quantity quantity, std::string message) {
    pending = {std::move(message), quantity};
  };
  float current = r.I1;
  Quantity currentQuantity = Quantity::I1;
  if (application == Application::AcInductor) {
    current = r.I1rms;
    currentQuantity = Quantity::I1rms;
  }
  if (application == Application::Resonant) {
    current = r.Ipk;
    currentQuantity = Quantity::Ipk;
  }
  if (current < 1e-6f) fail(currentQuantity, "Peak Current must be greater than 1 uA");
  // The search models a buck filter choke whose current never stops
  // (continuous conduction): its flux swing is the volt-seconds of the
  // switching period and its bias is the current. A ripple larger than the
  // peak current means the current falls to zero in every period, where
  // neither holds. A boost choke's worst ripple is at half the output
  // voltage, where the line current is below its peak: no such test.
  const bool buckFilter = application == Application::DcBiased ||
                          application == Application::ControlledSwing ||
                          application == Application::WideSwing;
  // The ripple is 0 when inductance, current or frequency is 0, so a missing entry is not reported
  // as discontinuous conduction.
  const float ripple = requirementRipple(application, r);
  if (buckFilter && ripple > current)
    fail(
        Quantity::L1,
        cformat("RIPPLE CURRENT: %.4g Amperes p-p is more than the Maximum Current of %.4g Amperes: the "
                "inductor current would stop in every period (discontinuous conduction), which these designs "
                "do not cover. Raise the inductance or the frequency",
                d(ripple), d(current)));
  // One zero entry is enough to fail. fk is also named when all three are above 0 but their
  // product is too small.
  if (application == Application::PfcBoost && r.Vpfc1 * r.Vpfc2 * r.fk < 0.0001f) {
    // The first of the three entries that makes the product vanish.
    const Quantity culprit = !(r.Vpfc1 > 0)   ? Quantity::Vpfc1
                             : !(r.Vpfc2 > 0) ? Quantity::Vpfc2
                                              : Quantity::fk;
    fail(culprit, " Invalid voltage and/or frequency for PFC Boost Regulator");
  }
  // The record is in millihenries, so 0.0001 is 100 nH; an L1 of 0.00005 is refused and shown as
  // 50.0 nH.
  if (r.L1 < 0.0001f)
    fail(Quantity::L1,
         cformat("SPECIFIED INDUCTANCE:%5.1f nH is beyond the 100 nano H lower Limit ", nanohenries(r.L1)));
  if (application == Application::ControlledSwing || application == Application::WideSwing) {
    if (r.L2 < 0.0001f)
      fail(Quantity::L2,
           cformat("SPECIFIED INDUCTANCE:%5.1f nH is beyond the 100 uH lower Limit ", nanohenries(r.L2)));
    // Equal inductances are refused too. With L2 at 0 and L1 at 0.1 the check above fails as well,
    // and this message replaces it.
    if (r.L2 <= r.L1) fail(Quantity::L2, "Inductance at Max current must be < Inductance at Min current ");
    if (r.I2 < 1e-6f) fail(Quantity::I2, "Both Currents must be greater than 1 uA");
    if (r.I2 >= r.I1) fail(Quantity::I2, "Min Current must be less than Max Current");
  }
  return pending;
}

std::string requirementProblem(Application application, const RequirementRecord& r) {
  return requirementProblemOf(application, r).message;
}

float requirementRipple(Application application, const RequirementRecord& r) {
  const float L = valueToTyped(Quantity::L1, r.L1);  // µH
  switch (application) {
    case Application::DcBiased:
    case Application::ControlledSwing:
    case Application::WideSwing:
      return rippleCurrent(L, r.I1, r.Von, r.Voff, r.fk);
    case Application::PfcBoost:
      return boostRippleCurrent(L, r.I1, r.Vpfc1, r.fk);
    case Application::AcInductor:
    case Application::Resonant:
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      return 0.0f;
  }
  return 0.0f;
}

float rippleCurrent(float L_uH, float I, float Von, float Voff, float f_kHz) {
  const double on = Von;
  const double off = Voff;
  // Volt-second balance gives Von·Voff/(Von+Voff) per period; v is twice that, and the 0.5 below
  // takes it back. The guard avoids 0/0 when both voltages are 0.
  const double v = on * off > 0 ? 2.0 * on * off / (on + off) : 0.0;
  const double L = L_uH;
  const double f = f_kHz;
  const double current = I;
  // The negated test also catches NaN. The current serves only this test and does not scale the
  // ripple.
  if (!(L * current * f > 0)) return 0.0f;
  // The 1000 converts V/(kHz·µH) to amperes. For 30 V on, 10 V off, 100 kHz and 50 µH, v is 15 and
  // the ripple 1.5 A.
  const double ripple = v / f / L * 1000.0 * 0.5;
  // Infinite voltages make the quotient undefined; no ripple is shown then.
  if (std::isnan(ripple)) return 0.0f;
  return static_cast<float>(ripple);
}

float boostRippleCurrent(float L_uH, float I, float Vout, float f_kHz) {
  const double L = L_uH;
  const double f = f_kHz;
  const double current = I;
  if (!(L * current * f > 0)) return 0.0f;
  // For 400 V, 100 kHz and 250 µH this gives 4 A.
  const double ripple = static_cast<double>(Vout) * 0.25 / f / L * 1000.0;
  if (std::isnan(ripple)) return 0.0f;
  return static_cast<float>(ripple);
}

float resonantFrequency(float L_uH, float Ipk, float Vpk) {
  const double L = L_uH;
  const double current = Ipk;
  if (!(L * current > 0)) return 0.0f;
  // Vpk/Ipk is the reactance 2πfL, solved for f. 200 V and 2 A at 100 µH give about 159.155 kHz.
  return static_cast<float>(159.15507752443827 / L * static_cast<double>(Vpk) / current);
}

int requirementSummary(Application application, const AcceptedRequirement& accepted, std::string& text) {
  // A default AcceptedRequirement has L1 at 0, so nothing is written before a requirement is
  // stored.
  if (application != accepted.application || accepted.record.L1 == 0) return 0;
  text += requirementLine(application, accepted.record);
  // The stack is written as a whole number when it is one, else with its
  // decimals; the format's integer would drop them.
  const Winding windg = accepted.windg;
  text += cformat("    Shape: %s, Stack: %s, Windg: %s, Strands: %d \n", shapeCode(accepted.shape),
                  trimFormat(accepted.stack).c_str(), windg == Winding::SingleLayer ? "Singl" : "Full",
                  accepted.strands);
  return 1;
}

}  // namespace velquor
