// SPDX-License-Identifier: MIT
// Requirement values straight into the design search, past the screen's
// checks: not-a-number, infinity, zero, the smallest and the largest float,
// any stack, strand count, winding, shape, gauge and unit system. What the
// screen's fields cannot hold at all is left out: a sign (only the ambient
// takes one, and the form holds it at -100 degrees or above). Every run ends
// and leaves a sound table.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "forms/workbench.h"
#include "table_checks.h"
#include "toolkit/message_service.h"

namespace {

constexpr velquor::Application kStarted[] = {
    velquor::Application::DcBiased, velquor::Application::ControlledSwing, velquor::Application::PfcBoost,
    velquor::Application::AcInductor, velquor::Application::Resonant};

// A requirement value, mostly of a size an engineer might type. The screen's
// fields take no sign, so no value is negative.
float value(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 15)) {
    case 0:
      return std::numeric_limits<float>::quiet_NaN();
    case 1:
      return std::numeric_limits<float>::infinity();
    case 2:
      return 0.0f;
    case 3:
      return std::numeric_limits<float>::denorm_min();
    case 4:
      return std::numeric_limits<float>::max();
    case 5:
      return in.ConsumeFloatingPointInRange<float>(0.0f, std::numeric_limits<float>::max());
    case 6:
      return in.ConsumeFloatingPointInRange<float>(0.0f, 1e-3f);
    case 7:
      return in.ConsumeFloatingPointInRange<float>(1e3f, 1e11f);
    default:
      return in.ConsumeFloatingPointInRange<float>(0.0f, 1000.0f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  velquor::RecordingMessageService messages;
  velquor::Workbench bench(messages);
  const velquor::Application application = kStarted[in.ConsumeIntegralInRange<int>(0, 4)];
  const velquor::CoreShape shape = *velquor::coreShapeFromIndex(in.ConsumeIntegralInRange<int>(0, 1));
  const velquor::Winding windg = *velquor::windingFromIndex(in.ConsumeIntegralInRange<int>(0, 1));
  bench.params.units = in.ConsumeIntegralInRange<std::uint8_t>(0, 2);
  bench.params.gaugeStd = in.ConsumeIntegralInRange<std::uint8_t>(0, 2);
  bench.params.applyUnitSystem();

  velquor::DesignSession session;
  session.L1 = value(in);
  session.L2 = value(in);
  session.I1 = value(in);
  session.I2 = value(in);
  session.I1rms = value(in);
  session.I2rms = value(in);
  session.Ipk = value(in);
  session.fHz = value(in);
  session.fk = value(in);
  session.Rs = value(in);
  // The requirements form holds the ambient at -100 degrees or above.
  session.Ta = std::max(value(in), -100.0f);
  session.Von = value(in);
  session.Voff = value(in);
  session.Vpk = value(in);
  session.Vpfc1 = value(in);
  session.Vpfc2 = value(in);
  const float stack = in.ConsumeBool() ? value(in) : static_cast<float>(in.ConsumeIntegralInRange<int>(1, 8));
  const int strands = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(0, std::numeric_limits<int>::max())
                                       : in.ConsumeIntegralInRange<int>(1, 8);
  session.catalog = &bench.catalog;
  session.defaultMaterial = &bench.material;
  session.application = application;
  session.shape = shape;
  session.windg = windg;
  session.stack = stack;
  session.strands = strands;
  session.gaugeStd = bench.params.gaugeStd;

  bench.catalog.buildCoreList(shape);
  const velquor::DesignSearchOutcome outcome = bench.search.designSearch(session);
  if (const char* fault = velquor::fuzzing::tableFault(bench.table, outcome, bench.params, application)) {
    std::fprintf(stderr,
                 "%s\napplication %d shape %d winding %d units %d gauge %d stack %g strands %d\n"
                 "L1 %g L2 %g I1 %g I2 %g I1rms %g I2rms %g Ipk %g fHz %g fk %g Rs %g Ta %g Von %g Voff %g "
                 "Vpk %g Vpfc1 %g Vpfc2 %g\n",
                 fault, velquor::indexOf(application), velquor::indexOf(shape), velquor::indexOf(windg),
                 bench.params.units, bench.params.gaugeStd, static_cast<double>(stack), strands,
                 double(session.L1), double(session.L2), double(session.I1), double(session.I2),
                 double(session.I1rms), double(session.I2rms), double(session.Ipk), double(session.fHz),
                 double(session.fk), double(session.Rs), double(session.Ta), double(session.Von),
                 double(session.Voff), double(session.Vpk), double(session.Vpfc1), double(session.Vpfc2));
    std::abort();
  }
  return 0;
}
