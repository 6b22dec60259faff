// SPDX-License-Identifier: MIT
#include "exchange/mas_export.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "design/achieved_values.h"
#include "exchange/mas_units.h"
#include "materials/core_material.h"
#include "materials/zelkor_material.h"
#include "model/wire_record.h"
#include "util/cformat.h"
#include "util/constants.h"
#include "util/fixed_text.h"

namespace velquor {
namespace {

using nlohmann::json;
using namespace mas;

// The material model has no temperature dependence; its curves are given at
// the temperature powder-core curves are usually published for.
constexpr double kModelTemperature = 25.0;
// MAS requires a resistivity, which Velquor's material data does not hold.
// The value written is iron's at 20 °C, a lower bound for any powder core
// (its metal particles are insulated from one another).
constexpr double kResistivityLowerBound = 9.7e-8;
// Goes with the iron figure above and is written beside it, so it stays apart from
// kModelTemperature, which belongs to the fitted curves.
constexpr double kResistivityTemperature = 20.0;

// Attached to each core-loss point, so a reader of the document can tell a computed value from a
// measured one.
constexpr const char* kLossOrigin =
    "velquor core-loss model: P = d (B f)^2 + f / (a / B^3 + b / B^2.3 + c / B^1.65), the family and "
    "grade's fit, evaluated at each point";

// Copies a fixed-size character field into a string of its own; callers pass the field's sizeof as
// the capacity, which must match the array.
std::string text(const char* field, std::size_t capacity) { return std::string(fieldText(field, capacity)); }

// The values come from single-precision fields: each is written as the
// shortest text that reads back as the same float (0.1 mH is 0.0001 H, not
// 0.000100000001).
double num(double value) {
  // Infinities and NaN pass through unchanged, and nlohmann json serialises them as null. Callers
  // that must not write such a value have to test for it first.
  if (!std::isfinite(value) || value == 0) return value;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
  // to_chars writes no terminating zero, so the text is cut at result.ptr before strtod reads it.
  return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

bool finite(double v) { return std::isfinite(v); }

// For labels only: four significant digits, so 0.00022 H reads 220 µH. The numeric fields of the
// document go through num instead.
std::string microhenryText(double henry) { return cformat("%.4g µH", henry * 1e6); }

// What the document says about the second point of a two-point design.
struct SecondPoint {
  // Stays false for a one-point design and for a refused one; the second operating point, its
  // output and its label text all depend on it.
  bool present = false;
  double henry = 0;      // H, what the turns give at the minimum current
  double fluxGauss = 0;  // peak AC flux at that current (the powerline inductor)
};

// The boost choke at the peak of the line: the input voltage across it
// while on, the output less the input while off, and the duty cycle that
// balances them. False when the voltages do not make a boost.
bool boostAtLinePeak(const RequirementRecord& op, double& vIn, double& vOff, double& duty) {
  // Written as !(x > 0) so that a NaN output voltage is refused too. With 400 V out and 300 V in,
  // vOff is 100 V and duty 0.25, and the volt-seconds agree: 300 × 0.25 = 100 × 0.75. An input
  // equal to the output is accepted and gives duty 0.
  if (!(op.Vpfc1 > 0) || op.Vpfc2 < 0 || op.Vpfc2 > op.Vpfc1) return false;
  vIn = op.Vpfc2;
  vOff = op.Vpfc1 - op.Vpfc2;
  duty = vOff / op.Vpfc1;
  return true;
}

// The document's parts. A refusal keeps the first reason the document
// cannot be written; the builders go on with neutral values, and the
// result is then discarded.
class Writer {
 public:
  // Empty means the document can be written; buildMasDocument takes its verdict from this alone.
  std::string error;

  // Later reasons are dropped because they may only follow from the neutral value that the first
  // refusal left behind.
  void refuse(const std::string& field, const std::string& why) {
    if (error.empty()) error = field + ": " + why;
  }

  // Separates the three filter chokes that have a MAS operating point here from the other
  // applications sharing their switch branches. It also decides, together with the boost choke,
  // who gets a DC bias in the measurement condition.
  bool isDcBiasedFilter(Application a) {
    return a == Application::DcBiased || a == Application::ControlledSwing || a == Application::WideSwing;
  }

  // The fields common to each waveform. Callers add peak, rms, average or duty cycle to the
  // returned object, then wrap it under "processed".
  json processed(const char* label, double peakToPeak, double offset) {
    return {{"label", label}, {"peakToPeak", num(peakToPeak)}, {"offset", num(offset)}};
  }

  // A waveform of `label` ("triangular" or "sinusoidal") by its swing and
  // offset, with the peak and the rms of the whole waveform: the AC part
  // alone has the rms of half the swing over √3 for a triangle (ΔB / (2√3))
  // and over √2 for a sinusoid, and the offset adds in quadrature.
  json shaped(const char* label, double peakToPeak, double offset) {
    // A triangle with swing 2 about an offset of 10 has half = 1, so its peak is 11 and its rms is
    // √(100 + 1/3), about 10.02.
    json p = processed(label, peakToPeak, offset);
    const double half = peakToPeak / 2.0;
    const double acRms =
        std::strcmp(label, "sinusoidal") == 0 ? half / std::sqrt(2.0) : half / std::sqrt(3.0);
    p["peak"] = num(std::fabs(offset) + half);
    p["rms"] = num(std::sqrt(offset * offset + acRms * acRms));
    return {{"processed", p}};
  }

  // Tesla: the DC flux density L·I / (N·Ae) of `henry` carrying `amperes`
  // on the row's turns and (stacked) area; 0 without them.
  static double dcFlux(double henry, double amperes, const DesignRow& row) {
    // The area is in square centimetres and already covers the whole stack, so no stack count
    // enters. The negated comparisons also catch NaN, which would otherwise run through the
    // division.
    const double ae = row.ac * kSquareMetrePerSquareCm;
    if (!(row.turns > 0) || !(ae > 0) || !(henry > 0) || !finite(henry * amperes)) return 0.0;
    return henry * amperes / (row.turns * ae);
  }

  // Takes the peak, not the swing or the rms: callers holding an rms value multiply by √2 first.
  // There is no offset, so the swing is twice the peak.
  json sinusoid(double peak) {
    json p = processed("sinusoidal", 2.0 * peak, 0.0);
    p["peak"] = num(peak);
    p["rms"] = num(peak / std::sqrt(2.0));
    return json{{"processed", p}};
  }

  // The current and voltage of a switch-mode inductor: a DC current with a
  // triangular ripple, and the rectangular voltage of the switch across it.
  json switchedExcitation(double frequency, double dc, double ripple, double vOn, double vOff) {
    // Takes the inner object out of its wrapper so that the average and duty cycle can be added;
    // it is wrapped again in the return value.
    json current = shaped("triangular", ripple, dc)["processed"];
    current["average"] = num(dc);
    json voltage = processed("rectangular", vOn + vOff, 0.0);
    voltage["positivePeak"] = num(vOn);
    // vOff comes in as a magnitude and gets its sign here; passing a negative voltage would turn
    // the peak positive.
    voltage["negativePeak"] = num(-vOff);
    // Without any voltage there is no duty cycle to derive, so the field is left out of both
    // waveforms. With 8 V on and 12 V off the duty is 12 / 20 = 0.6, and 8 × 0.6 = 12 × 0.4.
    if (vOn + vOff > 0) {
      // Volt-seconds balance: vOn × D = vOff × (1 − D).
      const double duty = vOff / (vOn + vOff);
      current["dutyCycle"] = num(duty);
      voltage["dutyCycle"] = num(duty);
    }
    return {{"frequency", num(frequency)},
            {"current", {{"processed", current}}},
            {"voltage", {{"processed", voltage}}}};
  }

  // Describes the first operating point. Switch-mode chokes get a DC current with ripple and a
  // rectangular voltage; the AC inductors get sinusoids, with flux density standing in where no
  // voltage is known. An application without a mapping is refused but still yields an object, so
  // the caller can go on building.
  json excitation(const MasExportSource& s) {
    const RequirementRecord& op = s.op;
    const DesignRow& row = s.row;
    const double inductance = row.inductance;
    switch (s.application) {
      case Application::PfcBoost: {
        double vIn = 0;
        double vOff = 0;
        double duty = 0;
        if (!boostAtLinePeak(op, vIn, vOff, duty)) {
          refuse("inputs/operatingPoints/0/excitationsPerWinding/0/voltage",
                 "a boost inductor needs an output voltage above its peak input voltage");
          return json::object();
        }
        // The peak of the line: the input voltage during the on time, the
        // output less the input during the off time, and the ripple they drive.
        const double f = op.fk * kHertzPerKilohertz;
        // The ripple is the on-time volt-seconds over the inductance. 300 V at duty 0.25, 100 kHz
        // and 0.5 mH gives 75 / (1e5 × 5e-4) = 1.5 A peak to peak. A zero inductance or frequency
        // gives no ripple instead of a division by zero.
        const double ripple = inductance * f > 0 ? vIn * duty / (f * inductance) : 0.0;
        return switchedExcitation(f, op.I1, ripple, vIn, vOff);
      }
      case Application::AcInductor: {
        // The requirement holds an rms current and sinusoid expects a peak, hence the √2. The
        // frequency is in hertz here, while the other applications use fk in kilohertz.
        json e = {{"frequency", num(op.fHz)}, {"current", sinusoid(std::sqrt(2.0) * op.I1rms)}};
        // A powerline inductor has no voltage of its own requirement: its
        // excitation is the flux density the analysis found.
        e["magneticFluxDensity"] = sinusoid(row.bac * kTeslaPerGauss);
        return e;
      }
      case Application::Resonant: {
        json e = {{"frequency", num(op.fk * kHertzPerKilohertz)}, {"current", sinusoid(op.Ipk)}};
        // The excitation carries either the voltage or the flux density: the given peak voltage
        // when there is one, otherwise the flux from the analysis.
        if (op.Vpk > 0) {
          json v = sinusoid(op.Vpk);
          v["processed"]["phase"] = 90;  // an inductor's voltage leads its current
          e["voltage"] = v;
        } else {
          e["magneticFluxDensity"] = sinusoid(row.bac * kTeslaPerGauss);
        }
        return e;
      }
      case Application::DcBiased:
      case Application::ControlledSwing:
      case Application::WideSwing:
      case Application::TesselonDcBiased:
      case Application::InverterOutput:
        // Two of the applications in this branch have no MAS operating point. They are refused,
        // and the value returned below only keeps the builder going.
        if (!isDcBiasedFilter(s.application))
          refuse("inputs/designRequirements", "the application has no MAS operating point");
        return switchedExcitation(op.fk * kHertzPerKilohertz, op.I1, row.rippleCurrent, op.Von, op.Voff);
    }
    // Each case above returns, so this is reached only by an application value outside the listed
    // ones.
    refuse("inputs/designRequirements", "the application has no MAS operating point");
    return switchedExcitation(op.fk * kHertzPerKilohertz, op.I1, row.rippleCurrent, op.Von, op.Voff);
  }

  // The applications whose requirement can name a second, minimum current. masRequirementOf fills
  // a second point for the same three.
  static bool isTwoPoint(Application a) {
    return a == Application::ControlledSwing || a == Application::WideSwing || a == Application::AcInductor;
  }

  // The inductance the turns give at the minimum current of a two-point
  // design, by the analysis' own computation on the row's stacked core.
  SecondPoint secondPoint(const MasExportSource& s) {
    SecondPoint p;
    const MasInductanceRequirement& r = s.requirement;
    if (!r.hasSecondPoint() || !isTwoPoint(s.application) || s.material == nullptr) return p;
    // The catalog record describes a single core. The copy takes the inductance factor, area and
    // volume of the row, which cover the stack; the path length stays, since stacking lengthens no
    // flux path.
    CoreRecord core = s.core;
    core.AL = s.row.al;
    core.Ae = s.row.ac;
    core.volume = s.row.coreVolume;
    RequirementRecord op = s.op;
    // The minimum current of the requirement replaces the one in the copied operating record, in
    // the field this application reads: rms for the powerline inductor, DC for the swing chokes.
    const float current = static_cast<float>(r.secondCurrent);
    if (s.application == Application::AcInductor) {
      op.I2rms = current;
    } else {
      op.I2 = current;
    }
    p.henry = achievedValues(s.application, core, s.material, s.row.turns, op).inductanceAtMinimum;
    if (s.application == Application::AcInductor) {
      double percent = 0;
      // The flux at full permeability is scaled by the percentage left at this current: 80 percent
      // keeps 0.8 of it. If the model gives no percentage, the flux stays 0.
      if (acPercentPerm(s.material, core, s.row.turns, current, percent))
        p.fluxGauss = 0.01 * percent * fullPermeabilityFlux(core, s.row.turns, current);
    }
    // A NaN fails the first test and an infinity the second. Returning before `present` is set
    // keeps the value out of the label, the operating points and the outputs.
    if (!(p.henry > 0) || !finite(p.henry)) {
      refuse("inputs/operatingPoints/1", "the material model gives no inductance at the minimum current");
      return p;
    }
    p.present = true;
    return p;
  }

  // The unit says how the current is measured, since the applications differ: rms for the
  // powerline inductor, peak for the resonant one, DC for the rest.
  std::string currentText(Application a, double amperes) {
    const char* unit = a == Application::AcInductor ? " A rms"
                       : a == Application::Resonant ? " A peak"
                                                    : " A";
    return cformat("%g", amperes) + unit;
  }

  // The requirement's label: what was asked, and what this design achieves
  // against it, saying so where it falls short (a row whose turns were
  // rounded down to the nearest whole turn may lie just below L1). An
  // analysis without a requirement keeps its plain label.
  std::string requirementName(const MasExportSource& s, const SecondPoint& p) {
    const MasInductanceRequirement& r = s.requirement;
    // A requirement without a current comes from an analysis alone; there is nothing to compare,
    // so its name goes out as it is.
    if (!(r.current > 0)) return r.name;
    const Application a = s.application;
    // The sign follows the kind of requirement: a minimum reads ≥, a nominal value reads =. A
    // nominal value is never reported as a shortfall below.
    std::string text = r.name + ": L " + (r.minimum ? "≥ " : "= ") + microhenryText(r.henry) + " at " +
                       currentText(a, r.current);
    if (p.present) {
      text += r.secondAtMost ? "; L at I2 ≤ L2 (controlled swing): " : "; L at I2 ≥ L2: ";
      text += microhenryText(r.secondHenry) + " at " + currentText(a, r.secondCurrent);
    }
    const double achieved = s.row.inductance;
    text += ". This design: " + microhenryText(achieved) + " at " + currentText(a, r.current);
    // A float's rounding is no shortfall.
    constexpr double kRounding = 1e-6;
    // The tolerance is relative: for 220 µH it is 0.00022 µH, far below a shortfall that matters
    // but above the step of a float.
    if (r.minimum && achieved < r.henry * (1.0 - kRounding)) text += ", below the required minimum";
    if (p.present) {
      text += ", " + microhenryText(p.henry) + " at " + currentText(a, r.secondCurrent);
      // The second point is judged in the direction its requirement sets: an upper bound can only
      // be exceeded, a lower bound only missed.
      if (r.secondAtMost && p.henry > r.secondHenry * (1.0 + kRounding)) text += ", above L2";
      if (!r.secondAtMost && p.henry < r.secondHenry * (1.0 - kRounding)) text += ", below L2";
    }
    return text;
  }

  // The operating point at the minimum current: the same switching (or
  // line) voltage, the minimum current, and the ripple or flux the
  // inductance there gives.
  json secondOperatingPoint(const MasExportSource& s, const SecondPoint& p) {
    const RequirementRecord& op = s.op;
    const double current = s.requirement.secondCurrent;
    json e;
    if (s.application == Application::AcInductor) {
      e = {{"frequency", num(op.fHz)}, {"current", sinusoid(std::sqrt(2.0) * current)}};
      e["magneticFluxDensity"] = sinusoid(p.fluxGauss * kTeslaPerGauss);
    } else {
      // Equals twice Von × D with D = Voff / (Von + Voff), so the half in the next step leaves the
      // on-time volt-seconds per period. For 8 V and 12 V, volts is 9.6 and half of it is 4.8 = 8
      // × 0.6. The test on the product avoids dividing by a zero sum.
      const double volts = op.Von * op.Voff > 0 ? 2.0 * op.Von * op.Voff / (op.Von + op.Voff) : 0.0;
      const double ripple = p.henry * op.fk > 0 ? volts * 0.5 / p.henry / (op.fk * kHertzPerKilohertz) : 0.0;
      e = switchedExcitation(op.fk * kHertzPerKilohertz, current, ripple, op.Von, op.Voff);
    }
    return {{"name", masOperatingPointName(s.application) + ", minimum current"},
            {"conditions", {{"ambientTemperature", num(op.Ta)}}},
            {"excitationsPerWinding", json::array({e})}};
  }

  // Writes what was asked and under which conditions. The label needs the second point already
  // computed, which is why it is passed in and not worked out here.
  json inputs(const MasExportSource& s, const SecondPoint& second) {
    const MasInductanceRequirement& r = s.requirement;
    if (!(r.henry > 0) || !finite(r.henry))
      refuse("inputs/designRequirements/magnetizingInductance", "the design has no inductance to require");
    // The key itself tells MAS how to read the inductance: "minimum" or "nominal". The list of
    // turns ratios stays empty because the part has a single winding.
    json requirements = {{"name", requirementName(s, second)},
                         {"magnetizingInductance", {{r.minimum ? "minimum" : "nominal", num(r.henry)}}},
                         {"turnsRatios", json::array()},
                         {"application", "power"},
                         {"subApplication", "powerFiltering"},
                         {"wiringTechnology", "wound"}};
    // An application refused elsewhere still gets a topology here; that does no harm, since a
    // refused document is discarded.
    switch (s.application) {
      case Application::PfcBoost:
        requirements["topology"] = "powerFactorCorrection";
        break;
      case Application::Resonant:
        requirements["topology"] = "seriesResonantConverter";
        break;
      case Application::AcInductor:
        break;  // a powerline inductor sits in no converter topology MAS names
      case Application::DcBiased:
      case Application::ControlledSwing:
      case Application::WideSwing:
      case Application::TesselonDcBiased:
      case Application::InverterOutput:
        requirements["topology"] = "buckConverter";
        break;
    }
    json point = {{"name", masOperatingPointName(s.application)},
                  {"conditions", {{"ambientTemperature", num(s.op.Ta)}}},
                  {"excitationsPerWinding", json::array({excitation(s)})}};
    json points = json::array({point});
    // The position matters: outputs appends its entry for the minimum current second as well, so
    // both arrays run in the same order.
    if (second.present) points.push_back(secondOperatingPoint(s, second));
    return {{"designRequirements", requirements}, {"operatingPoints", points}};
  }

  // ---- the material ------------------------------------------------------------

  std::string familyOf(const CoreRecord& core) { return text(core.family, sizeof core.family); }

  // Samples the DC-bias fit as permeability against field. An empty result means the model knows
  // nothing for this grade, and materialObject turns that into a refusal.
  json dcBiasPoints(CoreMaterial& material, const CoreRecord& core, int grade) {
    const std::string family = familyOf(core);
    float hMax = material.maxDCBias(family, static_cast<float>(grade));
    if (!(hMax > 1.0f)) hMax = 1000.0f;  // grades without a bias limit: the model's usual range
    constexpr int kPoints = 25;
    json points = json::array();
    for (int k = 0; k < kPoints; ++k) {
      // The fields are spaced evenly in the logarithm from 1 Oe to hMax. With hMax = 1000, k = 0
      // gives 1 Oe, k = 12 about 31.6 Oe and k = 24 gives 1000 Oe. hMax must be above 1, as
      // checked before, or the points would not rise.
      const double H = std::pow(10.0, std::log10(static_cast<double>(hMax)) * k / (kPoints - 1));
      float slope = 0;
      const float percent = material.pctPermDC(core.shape, family, grade, slope, static_cast<float>(H));
      if (!(percent > 0)) continue;
      // The fit gives percent of the initial permeability and MAS takes the permeability itself:
      // grade 60 at 80 percent is written as 48.
      points.push_back({{"value", num(grade * percent * 0.01)},
                        {"magneticFieldDcBias", num(H * kAmperePerMetrePerOersted)},
                        {"temperature", kModelTemperature}});
    }
    return points;
  }

  // Evaluates the loss fit on a grid of frequency and peak flux, at most 7 × 7 = 49 points. The
  // model is asked in hertz and gauss; the document gets tesla and watts per cubic metre.
  json lossPoints(CoreMaterial& material, const CoreRecord& core, int grade, double bMaxGauss) {
    const std::string family = familyOf(core);
    static const double kFrequencies[] = {1e3, 1e4, 2.5e4, 5e4, 1e5, 2e5, 5e5};
    static const double kFluxGauss[] = {100, 200, 500, 1000, 2000, 3000, 5000};
    json points = json::array();
    for (double f : kFrequencies) {
      for (double b : kFluxGauss) {
        // Flux densities beyond the end of the AC permeability fit are left out, so a grade with a
        // low limit gets fewer points.
        if (b > bMaxGauss) continue;
        const float density =
            material.coreLossDensity(core.shape, family, grade, static_cast<float>(f), static_cast<float>(b));
        // Skips a point where the fit yields zero, a negative number, NaN or infinity;
        // materialObject counts what is left.
        if (!(density > 0) || !std::isfinite(density)) continue;
        json flux = {{"frequency", num(f)}, {"magneticFluxDensity", sinusoid(b * kTeslaPerGauss)}};
        points.push_back({{"magneticFluxDensity", flux},
                          {"temperature", kModelTemperature},
                          {"value", num(density * kWattPerCubicMetrePerMilliwattPerCubicCm)},
                          {"origin", kLossOrigin}});
      }
    }
    return points;
  }

  // Family and whole-number grade. The same text names the material object and is what each piece
  // of the core refers to, so both must come from here.
  std::string materialName(const CoreRecord& core) {
    return familyOf(core) + " " + cformat("%d", static_cast<int>(core.permeability));
  }

  // Assembles the material from three sources in the model: the AC permeability limit for
  // saturation, the DC-bias fit and the core-loss fit. A missing grade or saturation point returns
  // early, because later values would divide by it.
  json materialObject(CoreMaterial& material, const CoreRecord& core) {
    const int grade = static_cast<int>(core.permeability);
    const std::string family = familyOf(core);
    const char* field = "magnetic/core/functionalDescription/material";
    if (grade <= 0) {
      refuse(field, "the core has no permeability grade");
      return json::object();
    }

    // Saturation: Bm, where the AC permeability fit ends and the flux goes on
    // growing with the permeability of air; the field is the one that drives Bm.
    const float bm = acFitLimit(material, family, grade);
    // The model is only asked when a limit exists; a null result then covers both a missing limit
    // and a missing table entry.
    const PctPermPair* atBm = bm > 0 ? material.pctPermAC(core.shape, family, grade, bm) : nullptr;
    if (atBm == nullptr || !(atBm->percent > 0)) {
      refuse(field + std::string("/saturation"), "the material model has no AC permeability for " + family);
      return json::object();
    }
    // In gauss and oersted the field is the flux density over the relative permeability. With Bm =
    // 5000 G, grade 50 and 80 percent left, that is 5000 / 40 = 125 Oe.
    const double hAtBm = bm / (grade * atBm->percent * 0.01);

    json incremental = dcBiasPoints(material, core, grade);
    if (incremental.empty())
      refuse(field + std::string("/permeability"),
             "the material model has no DC-bias data for " + materialName(core));
    json losses = lossPoints(material, core, grade, bm);
    // Fewer than four usable points are treated as no loss data at all.
    if (losses.size() < 4)
      refuse(field + std::string("/volumetricLosses"),
             "the material model has no core-loss data for " + materialName(core));

    // Keys the loss data by core shape, with the same letters shapeObject writes as the shape's
    // family.
    const char* shapeFamily = core.shape == CoreShape::ECore ? "e" : "t";
    return {
        {"type", "commercial"},
        {"material", "powder"},
        {"name", materialName(core)},
        {"family", family},
        {"manufacturerInfo", {{"name", kMasCoreManufacturer}}},
        {"permeability",
         {{"initial", {{"value", grade}, {"temperature", kModelTemperature}}}, {"incremental", incremental}}},
        {"saturation", json::array({{{"magneticFluxDensity", num(bm * kTeslaPerGauss)},
                                     {"magneticField", num(hAtBm * kAmperePerMetrePerOersted)},
                                     {"temperature", kModelTemperature}}})},
        {"resistivity",
         json::array({{{"value", kResistivityLowerBound}, {"temperature", kResistivityTemperature}}})},
        {"volumetricLosses", {{shapeFamily, json::array({losses})}}},
        {"comment",
         "Written by Velquor from its material model for this core shape. permeability.incremental: the "
         "DC-bias fit (percent of initial permeability versus DC field). saturation: the flux density where "
         "the AC permeability fit ends and the model lets the flux grow with the permeability of air. "
         "volumetricLosses: the core-loss fit evaluated at sinusoidal points. The model has no temperature "
         "dependence; its points are given at 25 C. resistivity is not in Velquor's data: the value is "
         "iron's at 20 C, a lower bound for any powder core, because MAS requires one."},
    };
  }

  // ---- the core ----------------------------------------------------------------

  json shapeObject(const CoreRecord& c) {
    // Catalog dimensions are in inches. The numeric fields go out in metres, while the name uses
    // millimetres to read like a usual core size. The shape is one piece: stacking appears in
    // numberStacks and not in these dimensions.
    const double m = kMetresPerInch;
    if (c.shape == CoreShape::ECore) {
      return {{"type", "custom"},
              {"family", "e"},
              {"name", cformat("E %.2f/%.2f/%.2f", c.eWidth * kMillimetresPerInch,
                               c.eHeight * kMillimetresPerInch, c.eDepth * kMillimetresPerInch)},
              {"magneticCircuit", "open"},
              {"dimensions",
               {{"A", num(c.eWidth * m)},
                {"B", num(c.eHeight * m)},
                {"C", num(c.eDepth * m)},
                {"D", num(c.eWindowHeight * m)},
                {"E", num(c.eInsideWidth * m)},
                {"F", num(c.eLegWidth * m)}}}};
    }
    return {{"type", "custom"},
            {"family", "t"},
            {"name", cformat("T %.2f/%.2f/%.2f", c.OD * kMillimetresPerInch, c.ID * kMillimetresPerInch,
                             c.Ht * kMillimetresPerInch)},
            {"magneticCircuit", "closed"},
            {"dimensions", {{"A", num(c.OD * m)}, {"B", num(c.ID * m)}, {"C", num(c.Ht * m)}}}};
  }

  // One straight leg of the magnetic circuit, in metres. Legs are set apart along x only; the area
  // is always width times depth.
  json column(const char* type, double width, double depth, double height, double x) {
    return {{"type", type},
            {"shape", "rectangular"},
            {"width", num(width)},
            {"depth", num(depth)},
            {"height", num(height)},
            {"area", num(width * depth)},
            {"coordinates", {num(x), 0, 0}}};
  }

  // Gives the dimensions of the assembled core as against one piece of it. Cores are stacked along
  // the depth, so area, volume and depth grow with the count while the path length does not: two
  // cores of 1.5 cm² have 3 cm² and the same length.
  json processedDescription(const CoreRecord& c, int stacks) {
    const double m = kMetresPerInch;
    // Starts from the area of a single core, so the factor is needed here; taking the row's
    // stacked area instead would count the stack twice.
    const double ae = c.Ae * kSquareMetrePerSquareCm * stacks;
    const double le = c.le * kMetrePerCm;
    json effective = {{"effectiveLength", num(le)},
                      {"effectiveArea", num(ae)},
                      {"minimumArea", num(ae)},
                      {"effectiveVolume", num(c.volume * kCubicMetrePerCubicCm * stacks)}};
    if (c.shape == CoreShape::ECore) {
      const double depth = c.eDepth * m * stacks;
      const double window = 2.0 * c.eWindowHeight * m;  // both halves
      const double windowWidth = (c.eInsideWidth - c.eLegWidth) * m / 2.0;
      const double outerLeg = (c.eWidth - c.eInsideWidth) * m / 2.0;
      // Centre of an outer leg, measured from the middle of the core. With an overall width of 40
      // mm, an inside width of 30 and a centre leg of 12, the outer leg is 5 mm and sits at (30 +
      // 5) / 2 = 17.5 mm; the window is 9 mm wide.
      const double outerX = (c.eInsideWidth * m + outerLeg) / 2.0;
      return {{"effectiveParameters", effective},
              {"width", num(c.eWidth * m)},
              {"height", num(2.0 * c.eHeight * m)},
              {"depth", num(depth)},
              {"windingWindows",
               json::array({{{"shape", "rectangular"},
                             {"width", num(windowWidth)},
                             {"height", num(window)},
                             {"area", num(windowWidth * window)},
                             {"coordinates", {num(c.eLegWidth * m / 2.0 + windowWidth / 2.0), 0, 0}}}})},
              {"columns", json::array({column("central", c.eLegWidth * m, depth, window, 0.0),
                                       column("lateral", outerLeg, depth, window, outerX),
                                       column("lateral", outerLeg, depth, window, -outerX)})}};
    }
    // A ring is described as if unrolled: one column whose width is the radial thickness and whose
    // height is the mean circumference. For 40 mm outside and 20 mm inside that is 10 mm by about
    // 94.2 mm. The winding window is the full round hole.
    const double od = c.OD * m;
    const double id = c.ID * m;
    const double height = c.Ht * m * stacks;
    return {
        {"effectiveParameters", effective},
        {"width", num(od)},
        {"height", num(od)},
        {"depth", num(height)},
        {"windingWindows", json::array({{{"shape", "round"},
                                         {"angle", num(2.0 * kPi)},
                                         {"radialHeight", num(id / 2.0)},
                                         {"area", num(kPi * id * id / 4.0)},
                                         {"coordinates", {0, 0, 0}}}})},
        {"columns", json::array({column("central", (od - id) / 2.0, height, kPi * (od + id) / 2.0, 0.0)})}};
  }

  // The pieces as laid out: rings (toroids) or E halves (E-cores), stacked
  // along the depth.
  json pieces(const CoreRecord& c, const json& shape, const std::string& material, int stacks) {
    json out = json::array();
    const double depth = (c.shape == CoreShape::ECore ? c.eDepth : c.Ht) * kMetresPerInch;
    for (int k = 0; k < stacks; ++k) {
      // Centres the stack on the origin: two cores lie at minus and plus half a depth, three at
      // minus one depth, zero and plus one.
      const double z = num((k - (stacks - 1) / 2.0) * depth);
      if (c.shape == CoreShape::ECore) {
        out.push_back({{"type", "halfSet"},
                       {"material", material},
                       {"shape", shape},
                       {"coordinates", {0, 0, z}},
                       {"rotation", {0, 0, 0}}});
        // The second half shares the coordinates of the first and is turned by π about x, so that
        // the legs of the two face each other.
        out.push_back({{"type", "halfSet"},
                       {"material", material},
                       {"shape", shape},
                       {"coordinates", {0, 0, z}},
                       {"rotation", {num(kPi), 0, 0}}});
      } else {
        out.push_back({{"type", "toroidal"},
                       {"material", material},
                       {"shape", shape},
                       {"coordinates", {0, 0, z}},
                       {"rotation", {0, 0, 0}}});
      }
    }
    return out;
  }

  int wholeCount(double value, const std::string& field, const char* what) {
    if (!(value >= 1) || value > 1e6 || std::floor(value) != value) {
      refuse(field, cformat("MAS counts whole %s; %g cannot be written", what, value));
      return 1;
    }
    return static_cast<int>(value);
  }

  json coreObject(const MasExportSource& s) {
    const CoreRecord& c = s.core;
    // Checked first because the stack count scales the processed dimensions and sets the number of
    // pieces.
    const int stacks =
        wholeCount(s.row.stackedCores, "magnetic/core/functionalDescription/numberStacks", "cores");
    // materialObject takes the model by reference, so a null pointer must be stopped here.
    if (s.material == nullptr) {
      refuse("magnetic/core/functionalDescription/material", "the core has no material model");
      return json::object();
    }
    const json shape = shapeObject(c);
    const json material = materialObject(*s.material, c);
    const std::string part = text(c.partNumber, sizeof c.partNumber);
    json core = {{"name", part},
                 {"manufacturerInfo", {{"name", kMasCoreManufacturer}, {"reference", part}}},
                 {"functionalDescription",
                  {{"type", c.shape == CoreShape::ECore ? "twoPieceSet" : "toroidal"},
                   {"material", material},
                   {"shape", shape},
                   {"gapping", json::array()},  // powder cores: the gap is distributed in the material
                   {"numberStacks", stacks}}},
                 {"processedDescription", processedDescription(c, stacks)},
                 {"geometricalDescription", pieces(c, shape, materialName(c), stacks)}};
    // A custom core is no catalog part, so it carries no maker or part reference. The material
    // inside it keeps its own manufacturer entry.
    if (s.customCore) core.erase("manufacturerInfo");
    return core;
  }

  // ---- the coil ----------------------------------------------------------------

  json wireObject(const WireRecord& w) {
    const double m = kMetresPerInch;
    std::string sizeName;
    json wire = {{"type", "round"}, {"material", "copper"}, {"numberConductors", 1}};
    switch (w.gage_std) {
      // Each standard has its own way of writing a size: a diameter in millimetres for metric
      // wire, a gauge number for the others. Any code not listed is taken as AWG.
      case kGaugeMetric:
        sizeName = cformat("%.2f mm", w.gage);
        wire["standard"] = "IEC 60317";
        break;
      case kGaugeSwg:
        // British SWG has no entry in MAS's list of wire standards.
        sizeName = cformat("%g SWG", w.gage);
        break;
      default: {
        // 1/0 .. 4/0 are stored as 0 .. -3.
        sizeName = w.gage > 0 ? cformat("%g AWG", w.gage) : cformat("%d/0 AWG", 1 - static_cast<int>(w.gage));
        wire["standard"] = "NEMA MW 1000 C";
        break;
      }
    }
    wire["name"] = sizeName;
    wire["standardName"] = sizeName;
    // Without a bare diameter neither the conductor's size nor its area can be written.
    if (!(w.dia_bare > 0))
      refuse("magnetic/coil/functionalDescription/0/wire", "the wire tables hold no " + sizeName);
    wire["conductingDiameter"] = {{"nominal", num(w.dia_bare * m)}};
    json outer = {{"nominal", num(w.dia_nom * m)}};
    // A maximum equal to or below the nominal diameter tells nothing, so only a larger one is
    // written.
    if (w.dia_max > w.dia_nom) outer["maximum"] = num(w.dia_max * m);
    wire["outerDiameter"] = outer;
    // The copper area comes from the bare diameter, without the film: a 1 mm wire has about 0.785
    // mm². Diameters are in inches, hence the conversion factor twice.
    wire["conductingArea"] = {{"nominal", num(kPi * w.dia_bare * w.dia_bare * m * m / 4.0)}};
    return wire;
  }

  // Describes the single winding. Strands wound together appear as parallels of one wire, so the
  // wire object describes one strand and not the bundle.
  json coilObject(const MasExportSource& s) {
    const std::string field = "magnetic/coil/functionalDescription/0";
    const int turns = wholeCount(s.row.turns, field + "/numberTurns", "turns");
    const int strands = wholeCount(s.row.strands, field + "/numberParallels", "strands");
    json winding = {{"name", masWindingName(s.winding)},
                    {"numberTurns", turns},
                    {"numberParallels", strands},
                    {"isolationSide", "primary"},
                    {"wire", wireObject(s.row.wire)}};
    return {{"bobbin", "basic"}, {"functionalDescription", json::array({winding})}};
  }

  // ---- outputs -----------------------------------------------------------------

  double meanSquareCurrent(const MasExportSource& s) {
    // The square of the rms current that the DC resistance sees, for splitting the copper loss in
    // outputs. The ripple of a switch-mode choke is not included.
    const RequirementRecord& op = s.op;
    switch (s.application) {
      case Application::PfcBoost:
        // I1 is the peak of a sinusoidal line envelope, whose mean square is half the squared
        // peak: 10 A gives 50 A².
        return 0.5 * op.I1 * op.I1;
      case Application::AcInductor: {
        // The larger of the two rms currents counts, so a second point above the first one sets
        // the loss.
        const double i = op.I1rms > op.I2rms ? op.I1rms : op.I2rms;
        return i * i;
      }
      case Application::Resonant:
        return 0.5 * op.Ipk * op.Ipk;
      case Application::DcBiased:
      case Application::ControlledSwing:
      case Application::WideSwing:
      case Application::TesselonDcBiased:
      case Application::InverterOutput:
        return static_cast<double>(op.I1) * op.I1;
    }
    return static_cast<double>(op.I1) * op.I1;
  }

  // The inductance of the row at one operating current: a DC bias for
  // the switch-mode chokes, an rms current for the powerline inductor.
  json inductanceAt(const MasExportSource& s, double henry, double current) {
    // `henry` must be above zero, as the reluctance divides by it. Both calls ensure it: outputs
    // tests the row's inductance, and a second point is only present with a positive one.
    const DesignRow& r = s.row;
    json condition = {{"temperature", num(s.op.Ta)}};
    if (r.frequency > 0) condition["frequency"] = num(r.frequency);  // Hz in the analysis
    if (isDcBiasedFilter(s.application) || s.application == Application::PfcBoost)
      condition["dcBiasCurrent"] = num(current);
    // The resonant inductor gets neither current field, since its current is a peak and fits
    // neither of them.
    if (s.application == Application::AcInductor && current > 0) condition["currentRms"] = num(current);
    const double turns = r.turns;
    return {
        {"magnetizingInductance",
         {{"origin", "simulation"},
          {"methodUsed", s.application == Application::AcInductor || s.application == Application::Resonant
                             ? "velquor AL and AC-flux permeability"
                             : "velquor AL and DC-bias permeability"},
          {"magnetizingInductance", {{"nominal", num(henry)}}},
          {"coreReluctance", num(turns * turns / henry)},
          {"measurementCondition", condition}}}};
  }

  // The flux density the core loss was computed for, with the DC flux of
  // the bias: a switch-mode choke swings by its volt-seconds about L·I/(N·Ae),
  // a boost choke at the peak of the line (its loss is averaged over the
  // line, its swing is largest there), the AC inductors about zero.
  json coreFlux(const MasExportSource& s) {
    const DesignRow& r = s.row;
    const RequirementRecord& op = s.op;
    switch (s.application) {
      case Application::AcInductor:
      case Application::Resonant:
        // The row holds the peak of the AC flux, half the swing, hence the factor 2: 500 G becomes
        // a swing of 0.1 T.
        return shaped("sinusoidal", 2.0 * r.bac * kTeslaPerGauss, 0.0);
      case Application::PfcBoost: {
        double vIn = 0;
        double vOff = 0;
        double duty = 0;
        const double f = op.fk * kHertzPerKilohertz;
        const double ae = r.ac * kSquareMetrePerSquareCm;
        // The volt-seconds of the on time over turns and area. 300 V at duty 0.25, 100 kHz, 50
        // turns and 1 cm² gives 75 / 500 = 0.15 T. Voltages that make no boost give no swing;
        // excitation has refused them by then.
        const double swing = boostAtLinePeak(op, vIn, vOff, duty) && f * r.turns * ae > 0
                                 ? vIn * duty / (f * r.turns * ae)
                                 : 0.0;
        return shaped("triangular", swing, dcFlux(r.inductance, op.I1, r));
      }
      case Application::DcBiased:
      case Application::ControlledSwing:
      case Application::WideSwing:
      case Application::TesselonDcBiased:
      case Application::InverterOutput:
        return shaped("triangular", 2.0 * r.bac * kTeslaPerGauss, dcFlux(r.inductance, op.I1, r));
    }
    return shaped("triangular", 2.0 * r.bac * kTeslaPerGauss, dcFlux(r.inductance, op.I1, r));
  }

  // The wording must follow the choice of copper temperature in outputs, which depends on the same
  // flag.
  const char* windingMethod(const MasExportSource& s, bool resonant) {
    if (s.copperAtWindingTemperature)
      return resonant ? "velquor DC resistance at the winding temperature (ambient plus rise) and AC "
                        "resistance factor"
                      : "velquor DC resistance at the winding temperature (ambient plus rise)";
    return resonant ? "velquor DC resistance at the ambient temperature and AC resistance factor"
                    : "velquor DC resistance at the ambient temperature";
  }

  // Writes what the analysis found, one section per result. A section appears only when its figure
  // is positive and finite, so a result the analysis did not produce is absent and not shown as
  // zero.
  json outputs(const MasExportSource& s, const SecondPoint& second) {
    const DesignRow& r = s.row;
    const double ta = s.op.Ta;
    const double frequency = r.frequency;  // Hz in the analysis
    json out = json::object();

    if (r.inductance > 0 && finite(r.inductance)) {
      // Prefers the current the requirement was stated at. An analysis without a requirement sets
      // none, and the current of the operating record takes its place.
      const double current = s.requirement.current > 0                  ? s.requirement.current
                             : s.application == Application::AcInductor ? s.op.I1rms
                                                                        : s.op.I1;
      out["inductance"] = inductanceAt(s, r.inductance, current);
    }

    if (r.coreLoss > 0 && finite(r.coreLoss)) {
      const double watts = r.coreLoss * kWattPerMilliwatt;
      json core = {{"origin", "simulation"},
                   {"methodUsed", s.application == Application::PfcBoost
                                      ? "velquor core-loss fit, averaged over the line cycle"
                                      : "velquor core-loss fit"},
                   {"coreLosses", num(watts)},
                   {"temperature", num(ta)}};
      const double volume = r.coreVolume * kCubicMetrePerCubicCm;
      // The row's volume covers the stack, as does its loss, so their ratio is the loss density of
      // the material.
      if (volume > 0) core["volumetricLosses"] = num(watts / volume);
      const json b = coreFlux(s);
      if (b["processed"]["peak"].get<double>() > 0) core["magneticFluxDensity"] = b;
      out["coreLosses"] = core;
    }

    if (r.copperLoss > 0 && finite(r.copperLoss) && r.rdc > 0) {
      const double total = r.copperLoss * kWattPerMilliwatt;
      // The temperature the copper's resistance was taken at.
      const double copperTemperature =
          s.copperAtWindingTemperature && r.tempRise > 0 && finite(r.tempRise) ? ta + r.tempRise : ta;
      // The total is known and the DC share is computed; what remains is given as the AC share. A
      // total of 3 W with 100 A² and 0.025 Ω splits into 2.5 W and 0.5 W. When the DC share
      // exceeds the total, the remainder is held at zero.
      const double dc = meanSquareCurrent(s) * r.rdc;
      const double ac = total - dc > 0 ? total - dc : 0.0;
      // The AC resistance factor is named for the resonant inductor only. The ohmic part below
      // asks for its own text, as that factor plays no role in it.
      const char* method = windingMethod(s, s.application == Application::Resonant);
      json perWinding = {
          {"name", masWindingName(s.winding)},
          {"ohmicLosses",
           {{"origin", "simulation"}, {"methodUsed", windingMethod(s, false)}, {"losses", num(dc)}}},
          {"skinEffectLosses",
           {{"origin", "simulation"},
            {"methodUsed", method},
            {"lossesPerHarmonic", json::array({num(ac)})},
            {"harmonicFrequencies", json::array({num(frequency)})}}}};
      out["windingLosses"] = {{"origin", "simulation"},
                              {"methodUsed", method},
                              {"windingLosses", num(total)},
                              {"temperature", num(copperTemperature)},
                              {"windingLossesPerWinding", json::array({perWinding})},
                              {"dcResistancePerWinding", json::array({num(r.rdc)})}};
    }

    if (r.tempRise > 0 && finite(r.tempRise)) {
      // The rise is added to the ambient temperature: 40 °C with a rise of 35 gives a maximum of
      // 75 °C.
      out["temperature"] = {{"origin", "simulation"},
                            {"methodUsed", "velquor temperature rise from the losses per wound surface area"},
                            {"initialTemperature", num(ta)},
                            {"maximumTemperature", num(ta + r.tempRise)}};
    }
    // The first entry answers the first operating point. Losses and temperature are given for that
    // one only; the minimum current adds just its inductance.
    json all = json::array({out});
    // The minimum current of a two-point design: what the turns give there.
    if (second.present)
      all.push_back({{"inductance", inductanceAt(s, second.henry, s.requirement.secondCurrent)}});
    return all;
  }
};

}  // namespace

// Also the stem of the second operating point's name, which adds ", minimum current" to it.
std::string masOperatingPointName(Application application) {
  return std::string(applicationCode(application)) + " operating point";
}

// Used for the coil and again for its losses, so the two entries can be matched by name. Any value
// but the single layer counts as a full window.
std::string masWindingName(Winding winding) {
  return winding == Winding::SingleLayer ? "winding, single layer" : "winding, full window";
}

// Builds the whole document in one pass, even after a refusal, and decides at the end whether it
// may be used. On failure the result holds the first reason and no document.
MasExportResult buildMasDocument(const MasExportSource& source) {
  MasExportResult result;
  Writer writer;
  json doc;
  doc["masVersion"] = kMasVersion;
  doc["masConformance"] = kMasConformance;
  // Has to come first: both the inputs and the outputs describe this point, and one computation
  // keeps them in agreement.
  const SecondPoint second = writer.secondPoint(source);
  doc["inputs"] = writer.inputs(source, second);
  // The core is built before the coil, since a braced list is evaluated from left to right. When
  // both are refused, the core's reason is the one reported.
  doc["magnetic"] = {{"core", writer.coreObject(source)}, {"coil", writer.coilObject(source)}};
  doc["outputs"] = writer.outputs(source, second);
  result.error = writer.error;
  result.ok = result.error.empty();
  // The document is handed over only without a refusal, so neutral values from a refused builder
  // never reach the caller.
  if (result.ok) result.document = std::move(doc);
  return result;
}

}  // namespace velquor
