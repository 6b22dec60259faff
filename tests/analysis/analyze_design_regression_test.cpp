// SPDX-License-Identifier: MIT
// Analyses that once showed "nan", each found by the analysis-screen fuzz
// target: a PFC boost choke analysed without a switching frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/analyze_design.h"
#include "analysis/report.h"
#include "forms/analysis_form.h"
#include "forms/workbench.h"
#include "support/sample_records.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

struct PfcCase {
  const char* source;
  const char* part;
  float Vpfc1;  // V, regulator output
  float Vpfc2;  // V, peak input
  float fk;     // kHz
};

const PfcCase kPfcCases[] = {
    // The fuzzer's screen: an E-core, 2 turns of #20 at 1 A, voltages and frequency left at 0.
    {"fuzz finding", "EQB-0995030-075", 0, 0, 0},
    {"voltages without a frequency", "QE-096125-8", 400, 300, 0},
};

TEST(AnalyzeDesignRegression, PfcBoostWithoutAFrequencyHasNoAcFlux) {
  for (const PfcCase& c : kPfcCases) {
    SCOPED_TRACE(c.source);
    RecordingMessageService messages;
    Workbench bench(messages);
    DesignRow row = testing::analysisInput(c.part, 2, 1, 1, kGaugeAwg, 20);
    RequirementRecord op;
    op.I1 = 1;
    op.Vpfc1 = c.Vpfc1;
    op.Vpfc2 = c.Vpfc2;
    op.fk = c.fk;
    op.Ta = 25;
    AnalysisContext context{messages, bench.params, &bench.catalog, &bench.material, Winding::FullWindow, 0,
                            20};
    CoreRecord core;
    BobbinRecord bobbin;
    ASSERT_EQ(analyseDesign(context, Application::PfcBoost, core, bobbin, row, op), 1);
    EXPECT_EQ(row.bac, 0.0f);
    EXPECT_TRUE(std::isfinite(row.coreLoss) && std::isfinite(row.tempRise));

    ElectricalReport electrical{};
    MechanicalReport mechanical{};
    buildReportTables(electrical, mechanical);
    fillElectricalValues(row, Application::PfcBoost, electrical);
    for (const ReportLine& line : electrical) {
      const std::string text = reportValueText(line, bench.params, true);
      EXPECT_EQ(text.find("nan"), std::string::npos) << line.name << ": " << text;
      EXPECT_EQ(text.find("inf"), std::string::npos) << line.name << ": " << text;
    }
  }
}

}  // namespace
}  // namespace velquor
