// SPDX-License-Identifier: MIT
// Any design and operating values straight into the analysis, past the
// screen's checks: a part number of the catalog or any text, any turns,
// stack, strands and wire, not-a-number, infinite, zero, negative and huge
// operating values. The analysis returns a status and, with results, a
// report whose values are numbers.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "analysis/analyze_design.h"
#include "analysis/report.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"

namespace {

constexpr velquor::ApplicationType kStarted[] = {velquor::kAppDcBiased, velquor::kAppCtrlSwing,
                                                 velquor::kAppPfcBoost, velquor::kAppAcInductor,
                                                 velquor::kAppResonant};

// Part numbers of each family and both shapes.
constexpr const char* kParts[] = {"QA-014014-8", "QB-099060-8", "QC-250125-2", "QD-601026-2", "QE-040060-2",
                                  "EQD-0990909-060", "EQA-0301511-060", "EQD-0130604-026", "QF-014014-8"};

float value(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 15)) {
    case 0: return std::numeric_limits<float>::quiet_NaN();
    case 1: return std::numeric_limits<float>::infinity();
    case 2: return -std::numeric_limits<float>::infinity();
    case 3: return 0.0f;
    case 4: return std::numeric_limits<float>::denorm_min();
    case 5: return std::numeric_limits<float>::max();
    case 6: return -in.ConsumeFloatingPointInRange<float>(0.0f, 1e6f);
    case 7: return in.ConsumeFloatingPoint<float>();
    case 8: return in.ConsumeFloatingPointInRange<float>(0.0f, 1e-3f);
    case 9: return in.ConsumeFloatingPointInRange<float>(1e3f, 1e11f);
    default: return in.ConsumeFloatingPointInRange<float>(0.0f, 1000.0f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  velquor::RecordingMessageService messages;
  velquor::Workbench bench(messages);
  const velquor::ApplicationType application = kStarted[in.ConsumeIntegralInRange<int>(0, 4)];
  bench.params.units = in.ConsumeIntegralInRange<std::uint8_t>(0, 2);
  bench.params.applyUnitSystem();

  velquor::DesignRow row;
  const std::string part = in.ConsumeBool() ? std::string(kParts[in.ConsumeIntegralInRange<int>(0, 8)])
                                            : in.ConsumeRandomLengthString(40);
  std::strncpy(row.partNumber, part.c_str(), sizeof row.partNumber - 1);
  row.turns = in.ConsumeBool() ? static_cast<float>(in.ConsumeIntegralInRange<int>(1, 2000)) : value(in);
  row.stackedCores = in.ConsumeBool() ? static_cast<float>(in.ConsumeIntegralInRange<int>(1, 4)) : value(in);
  row.strands = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(1, 8) : in.ConsumeIntegral<int>();
  row.wire.gage_std = in.ConsumeIntegralInRange<std::uint8_t>(0, 2);
  row.wire.gage = in.ConsumeBool() ? static_cast<float>(in.ConsumeIntegralInRange<int>(-3, 50)) : value(in);

  velquor::OperatingValues op;
  for (float* v : {&op.I1, &op.I1rms, &op.I2rms, &op.Ipk, &op.fHz, &op.fk, &op.Ta, &op.Von, &op.Voff, &op.Vpfc1,
                   &op.Vpfc2, &op.Vpk}) {
    *v = value(in);
  }
  const velquor::WindingType windg = in.ConsumeIntegralInRange<int>(0, 1);
  const std::uint8_t wireKind = in.PickValueInArray<std::uint8_t>({0, 3, 4});
  const float typedSize = row.wire.gage;

  velquor::AnalysisContext context{messages, bench.params, &bench.catalog, &bench.material, windg, wireKind,
                                   typedSize};
  velquor::CoreRecord core;
  velquor::BobbinRecord bobbin;
  const int result = velquor::analyze_design(context, application, core, bobbin, row, op);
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
