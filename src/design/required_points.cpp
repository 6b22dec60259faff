// SPDX-License-Identifier: MIT
#include "design/required_points.h"

namespace velquor {

// Sets the operating points and inductance limits an application is held to, from one requirement
// record. The full-load point takes L1 in all cases, and the switch then supplies its current and,
// where the application has one, the light-load point. Callers must go by the count: for the last
// two applications it is 0 although the first point already holds L1 and its text.
RequiredPoints requiredPoints(Application application, const RequirementRecord& r) {
  RequiredPoints p;
  RequiredPoint& full = p.points[0];
  full.inductance = r.L1;
  full.text = "L at I1 \u2265 L1";
  p.count = 1;
  RequiredPoint& light = p.points[1];
  switch (application) {
    case Application::DcBiased:
    case Application::PfcBoost:
      full.current = r.I1;
      break;
    case Application::ControlledSwing:
      full.current = r.I1;
      light = {r.I2, r.L2, PointRule::AtMost, true, "L at I2 \u2264 L2 (controlled swing)"};
      p.count = 2;
      break;
    case Application::WideSwing:
      full.current = r.I1;
      light = {r.I2, r.L2, PointRule::AtLeast, true, "L at I2 \u2265 L2 (wide swing)"};
      p.count = 2;
      break;
    case Application::AcInductor:
      full.current = r.I1rms;
      // The solution takes the open inductance from the other point.
      if (r.L2 > 0)
        light = {r.I2rms, r.L2, PointRule::AtLeast, true, "L at I2 \u2265 L2"};
      else
        light = {r.I2rms, r.L1, PointRule::AtLeast, false,
                 r.I2rms > 0 ? "L at I2 \u2265 L1 (no L2 given)"
                             : "L at 0 A \u2265 L1 (one operating point given)"};
      // Both branches above count as a second point; the false flag marks the one whose inductance
      // is L1 because L2 was zero or less.
      p.count = 2;
      break;
    case Application::Resonant:
      full.current = r.Ipk;
      break;
    case Application::TesselonDcBiased:
    case Application::InverterOutput:
      p.count = 0;
      break;
  }
  return p;
}

}  // namespace velquor
