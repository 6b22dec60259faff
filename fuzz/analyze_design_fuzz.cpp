// SPDX-License-Identifier: MIT
// Design and operating values straight into the analysis, spread over all
// the screen lets through: a part number of the catalog or any text, turns,
// stack, strands and gauge anywhere inside the OK checks' bounds, operating
// values from zero and the smallest float to thirteen digits. The analysis
// returns a status, and its report tables fill, with no undefined behaviour.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "analysis/analyze_design.h"
#include "analysis/report.h"
#include "forms/analysis_form.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace {

constexpr velquor::Application kStarted[] = {
    velquor::Application::DcBiased, velquor::Application::ControlledSwing, velquor::Application::PfcBoost,
    velquor::Application::AcInductor, velquor::Application::Resonant};

// Part numbers of each family and both shapes.
constexpr const char* kParts[] = {"QA-014014-8",     "QB-099060-8",     "QC-250125-2",
                                  "QD-601026-2",     "QE-040060-2",     "EQD-0990909-060",
                                  "EQA-0301511-060", "EQD-0130604-026", "QF-014014-8"};

// An operating value as the analysis screen can pass it: a finite number of
// at most thirteen characters, not negative, down to the smallest float.
float value(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 9)) {
    case 0:
      return 0.0f;
    case 1:
      return std::numeric_limits<float>::denorm_min();
    case 2:
      return 9999999999999.0f;
    case 3:
      return in.ConsumeFloatingPointInRange<float>(0.0f, 1e-3f);
    case 4:
      return in.ConsumeFloatingPointInRange<float>(1e3f, 1e13f);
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
  bench.params.units = in.ConsumeIntegralInRange<std::uint8_t>(0, 2);
  bench.params.applyUnitSystem();

  velquor::DesignRow row;
  const std::string part = in.ConsumeBool() ? std::string(kParts[in.ConsumeIntegralInRange<int>(0, 8)])
                                            : in.ConsumeRandomLengthString(40);
  std::strncpy(row.partNumber, part.c_str(), sizeof row.partNumber - 1);
  // Turns, strands, stack and gauge inside the bounds the screen's OK checks.
  row.turns = in.ConsumeBool() ? static_cast<float>(in.ConsumeIntegralInRange<int>(1, 2000))
                               : in.ConsumeFloatingPointInRange<float>(0.5f, velquor::kAnalysisMaxTurns);
  row.stackedCores = in.ConsumeBool()
                         ? static_cast<float>(in.ConsumeIntegralInRange<int>(1, 4))
                         : in.ConsumeFloatingPointInRange<float>(1e-3f, velquor::kAnalysisMaxStack);
  row.strands = in.ConsumeIntegralInRange<int>(1, static_cast<int>(velquor::kAnalysisMaxStrands));
  row.wire.gage_std = in.ConsumeIntegralInRange<std::uint8_t>(0, 2);
  row.wire.gage = in.ConsumeBool() ? static_cast<float>(in.ConsumeIntegralInRange<int>(-3, 50))
                                   : in.ConsumeFloatingPointInRange<float>(-3.0f, 50.0f);

  velquor::RequirementRecord op;
  for (float* v : {&op.I1, &op.I1rms, &op.I2rms, &op.Ipk, &op.fHz, &op.fk, &op.Ta, &op.Von, &op.Voff,
                   &op.Vpfc1, &op.Vpfc2, &op.Vpk}) {
    *v = value(in);
  }
  op.Ta = std::max(-100.0f, op.Ta - 100.0f);  // the screen's floor
  const velquor::Winding windg = *velquor::windingFromIndex(in.ConsumeIntegralInRange<int>(0, 1));
  const std::uint8_t wireKind = in.PickValueInArray<std::uint8_t>({0, 3, 4});
  const float typedSize = row.wire.gage;

  velquor::AnalysisContext context{messages, bench.params, &bench.catalog, &bench.material,
                                   windg,    wireKind,     typedSize};
  velquor::CoreRecord core;
  velquor::BobbinRecord bobbin;
  const int result = velquor::analyseDesign(context, application, core, bobbin, row, op);
  if (result < 1) return 0;

  velquor::ElectricalReport electrical{};
  velquor::MechanicalReport mechanical{};
  velquor::buildReportTables(electrical, mechanical);
  velquor::fillElectricalValues(row, application, electrical);
  velquor::fillMechanicalValues(row, core, mechanical);
  for (const velquor::ReportLine& line : electrical) (void)velquor::reportValueText(line, bench.params, true);
  for (const velquor::ReportLine& line : mechanical) (void)velquor::reportValueText(line, bench.params, true);
  return 0;
}
