// SPDX-License-Identifier: MIT
// The design table window's line of achieved values for a row, per
// application, from real searches.
#include "display/achieved_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/material_filter.h"
#include "forms/workbench.h"
#include "support/design_cases.h"
#include "toolkit/message_service.h"
#include "util/cformat.h"

namespace velquor {
namespace {

struct LineCase {
  const char* name;
  Application application;
  std::vector<std::string> texts;  // L1 µH, Rs, I1, L2, I2, Von, Voff, f, Ta
  const char* firstLine;           // the line of the first row
};

const LineCase kCases[] = {
    // 40 turns on AL 106: 169.6 µH without bias; 59.3 % at 82 Oe; ripple 7.06 V / 2 / L / f.
    {"dc_sample",
     Application::DcBiased,
     {"100", "0", "10", "", "", "12", "5", "100", "25"},
     "QE-104090-8: 100.6 \u00b5H at 10 A, 169.6 \u00b5H at 0 A, H 82 Oe, ripple 0.351 A p-p, Bac 76 G, "
     "copper at the ambient temperature"},
    {"swing", Application::ControlledSwing, {"200", "0", "8", "400", "2", "24", "12", "50", "25"}, nullptr},
    {"ac", Application::AcInductor, {"5000", "0", "5", "5000", "1", "", "", "60", "55"}, nullptr},
    {"ac_one_point", Application::AcInductor, {"100", "0", "10", "", "", "", "", "60", "25"}, nullptr},
    {"resonant", Application::Resonant, {"50", "0", "5", "100"}, nullptr},
};

TEST(AchievedLine, NamesTheRowsValuesAtTheRunsCurrents) {
  for (const LineCase& c : kCases) {
    SCOPED_TRACE(c.name);
    RecordingMessageService messages;
    Workbench bench(messages);
    std::string error;
    ASSERT_TRUE(applyMaterialFilter(bench.materials, CoreShape::Toroid, {}, {}, error)) << error;
    ASSERT_TRUE(testing::typeRequirementTexts(bench, c.application, CoreShape::Toroid, c.texts));
    ASSERT_GT(bench.lastSearch.count, 0);
    const DesignRow& row = bench.table.row(0);
    const std::string line = achievedLine(row, bench.table.result);
    if (c.firstLine != nullptr) {
      EXPECT_EQ(line, c.firstLine);
    }
    EXPECT_EQ(line.rfind(std::string(row.partNumber) + ": ", 0), 0u) << line;
    switch (c.application) {
      case Application::ControlledSwing:
        EXPECT_NE(line.find(" at 8 A, "), std::string::npos) << line;
        // The minimum current, and that L2 is a ceiling there.
        EXPECT_NE(line.find(" at 2 A [L at I2 \u2264 L2 (controlled swing), L2 = 400 \u00b5H], "),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find(" Oe, ripple "), std::string::npos) << line;
        break;
      case Application::AcInductor:
        if (c.texts[3].empty()) {
          // One point given: the second is L1 at 0 A, said where it is shown.
          EXPECT_NE(line.find(" at 10 A rms, "), std::string::npos) << line;
          EXPECT_NE(line.find(" at 0 A [L at 0 A \u2265 L1 (one operating point given), L1 = 100 \u00b5H]"),
                    std::string::npos)
              << line;
          EXPECT_GE(row.inductanceAtZero, row.inductance);
          EXPECT_EQ(row.inductanceAtMinimum, row.inductanceAtZero);
          break;
        }
        EXPECT_NE(line.find(" mH at 5 A rms, "), std::string::npos) << line;
        EXPECT_NE(line.find(" mH at 1 A rms [L at I2 \u2265 L2, L2 = 5 mH], "), std::string::npos) << line;
        EXPECT_EQ(line.find(" Oe"), std::string::npos) << line;
        break;
      case Application::Resonant:
        EXPECT_NE(line.find(" at 5 A peak, "), std::string::npos) << line;
        break;
      case Application::DcBiased:
      case Application::WideSwing:
      case Application::PfcBoost:
      case Application::TesselonDcBiased:
      case Application::InverterOutput:
        break;
    }
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find(" -"), std::string::npos) << line;  // no negative value
  }
}

TEST(AchievedLine, InductanceTextTakesThePrefixOfItsSize) {
  EXPECT_EQ(inductanceText(100.7e-6), "100.7 \u00b5H");
  EXPECT_EQ(inductanceText(5.0371e-3), "5.037 mH");
  EXPECT_EQ(inductanceText(0.5e-9), "0.5 nH");
  EXPECT_EQ(inductanceText(2.0), "2 H");
  EXPECT_EQ(inductanceText(0.0), "0 H");
}

// A row kept within a turn of L1 may fall a little short of it: the line
// says by how much, and a row that meets L1 says nothing of it.
TEST(AchievedLine, SaysHowFarARowFallsBelowL1) {
  RecordingMessageService messages;
  Workbench bench(messages);
  std::string error;
  ASSERT_TRUE(applyMaterialFilter(bench.materials, CoreShape::Toroid, {}, {}, error)) << error;
  ASSERT_TRUE(testing::typeRequirementTexts(bench, Application::DcBiased, CoreShape::Toroid,
                                            {"100", "0", "10", "", "", "12", "5", "100", "25"}));
  ASSERT_FLOAT_EQ(bench.table.result.askedInductance, 100e-6f);
  int below = 0;
  int meeting = 0;
  for (int k = 0; k < bench.lastSearch.count; ++k) {
    const DesignRow& row = bench.table.row(k);
    SCOPED_TRACE(row.partNumber);
    const std::string line = achievedLine(row, bench.table.result);
    const double shortfall = 100.0 * (100e-6 - row.inductance) / 100e-6;
    if (row.inductance < 100e-6f) {
      ++below;
      EXPECT_NEAR(inductanceShortfallPercent(row, bench.table.result), shortfall, 1e-3);
      EXPECT_NE(line.find(cformat(", %.2g %% below L1", shortfall)), std::string::npos) << line;
    } else {
      ++meeting;
      EXPECT_EQ(inductanceShortfallPercent(row, bench.table.result), 0.0);
      EXPECT_EQ(line.find("below"), std::string::npos) << line;
    }
  }
  EXPECT_GT(below, 0);
  EXPECT_GT(meeting, 0);

  // A log of an older version knows no L1: nothing is said rather than a guess.
  DesignTableResult unknown = bench.table.result;
  unknown.askedInductance = 0;
  for (int k = 0; k < bench.lastSearch.count; ++k)
    EXPECT_EQ(inductanceShortfallPercent(bench.table.row(k), unknown), 0.0);
}

TEST(AchievedLine, ARowWithoutTurnsHasNoLine) {
  DesignRow row;
  EXPECT_EQ(achievedLine(row, DesignTableResult{}), "");
}

}  // namespace
}  // namespace velquor
