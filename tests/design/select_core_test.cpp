// SPDX-License-Identifier: MIT
#include "design/select_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/core_catalog.h"
#include "catalog/core_stack.h"
#include "catalog/zelkor_catalog.h"
#include "design/achieved_values.h"
#include "design/design_session.h"
#include "materials/core_material.h"
#include "materials/material_set.h"
#include "materials/zelkor_material.h"
#include "support/sample_records.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// ---- hand-made cores ----------------------------------------------------

CoreRecord toroid(const char* partNumber, const char* family, float grade, float AL, float Ae, float le) {
  CoreRecord core = testing::namedCore(CoreShape::Toroid, partNumber, family);
  core.permeability = grade;
  core.AL = AL;
  core.Ae = Ae;
  core.le = le;
  core.OD = 0.971f;
  core.ID = 0.535f;
  core.Ht = 0.442f;
  core.Aw = 286;
  core.MLT = 0.105f;
  core.volume = Ae * le;
  return core;
}

// Size 096 of the toroid size table (Ae 0.5604 cm², le 5.701 cm) in a grade:
// AL = 4π·grade·Ae/le nH.
CoreRecord size096(const char* partNumber, const char* family, float grade) {
  return toroid(partNumber, family, grade, 4.0f * 3.14159f * grade * 0.5604f / 5.701f, 0.5604f, 5.701f);
}
// Size 014, the smallest toroid (Ae 0.009207 cm², le 0.8729 cm), grade 60.
CoreRecord size014(const char* partNumber) { return toroid(partNumber, "QA", 60, 7.95f, 0.009207f, 0.8729f); }

CoreRecord eCore(const char* partNumber) {
  CoreRecord core = toroid(partNumber, "QD", 60, 120, 1.2f, 7.0f);
  core.shape = CoreShape::ECore;
  core.OD = core.ID = core.Ht = 0;
  core.eDepth = 0.6f;
  core.eWidth = 1.6f;
  return core;
}

// A catalog that lists a fixed set of cores; an entry with an empty part
// number is not a valid core. It counts the list steps.
class FakeCatalog : public CoreCatalog {
 public:
  explicit FakeCatalog(std::vector<CoreRecord> cores) : cores_(std::move(cores)) {}
  int getListedCore(CoreRecord& record, int k, CoreShape) override {
    ++steps;
    const int length = static_cast<int>(cores_.size());
    if (k < 0 || k >= length || cores_[k].partNumber[0] == '\0') return -1;
    record = cores_[k];
    return length - k;
  }
  CoreMaterial* catalogMaterial(const CoreRecord&) override { return material; }

  int steps = 0;
  CoreMaterial* material = nullptr;  // what the catalog supplies for every core

 private:
  std::vector<CoreRecord> cores_;
};

// A DC-bias material with a hand-solvable curve P(H) = 100 / (1 + H/Hk)
// (Hk = 0: a flat 100 %), and settable iteration limits.
class FakeDcMaterial : public CoreMaterial {
 public:
  explicit FakeDcMaterial(MessageService& messages) : CoreMaterial(messages) {}
  float pctPermDC(CoreShape, std::string_view, int, float& slopeOut, float H) override {
    ++calls;
    if (noData) return 0;
    if (Hk == 0) {
      slopeOut = 0;
      return 100;
    }
    const float u = 1 + H / Hk;
    slopeOut = -100 / Hk / (u * u);
    return 100 / u;
  }
  float maxDCBias(std::string_view, float) override { return Hmax; }
  float startDCBias(std::string_view, float) override { return Hstart; }
  float dcBiasDamping(std::string_view, float) override { return damping; }

  float Hk = 50;
  float Hmax = 1000;
  float Hstart = 100;
  float damping = 0.5f;
  bool noData = false;
  int calls = 0;
};

float turnsFormula(float L1, float AL, float P) {
  return static_cast<float>(std::floor(std::sqrt(double(L1) / AL / (P * 0.01)) * 1000.0 + 0.5));
}

class SelectCoreTest : public ::testing::Test {
 protected:
  void use(std::vector<CoreRecord> cores) {
    catalog = std::make_unique<FakeCatalog>(std::move(cores));
    session.catalog = catalog.get();
  }
  int select(bool firstCall, float minPct = 40) {
    return preselection.selectCore(session, firstCall, minPct, N, P);
  }

  RecordingMessageService messages;
  ZelkorMaterial zelkor{messages};
  FakeDcMaterial fake{messages};
  CorePreselection preselection{messages};
  std::unique_ptr<FakeCatalog> catalog;
  DesignSession session = [this] {
    DesignSession s;
    s.defaultMaterial = &zelkor;
    s.L1 = 0.1f;  // 100 µH
    s.I1 = 10;
    return s;
  }();
  float N = -1;
  float P = -1;
};

// ---- the candidate walk ---------------------------------------------------

TEST_F(SelectCoreTest, NoQualifyingCoreGivesMinus2OnAFirstCallAnd0Later) {
  // 100 mH at 100 A: far beyond any of these cores.
  session.L1 = 100;
  session.I1 = 100;
  use({size014("QA-014060-8"), size096("QA-096060-2", "QA", 60)});
  EXPECT_EQ(select(true), -2);
  EXPECT_EQ(catalog->steps, 2);
  EXPECT_EQ(select(false), 0);
  EXPECT_EQ(catalog->steps, 2);  // the list was used up
  EXPECT_EQ(N, -1);              // outputs untouched without a core
  EXPECT_EQ(P, -1);
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(SelectCoreTest, EveryCallFindsTheNextCoreAndTheStatusCountsTheEntriesLeft) {
  use({size096("QA-096060-2", "QA", 60), size014("QA-014060-8"), size096("QD-096060-2", "QD", 60),
       size096("QC-096060-2", "QC", 60)});
  // 100 µH at 5 A; the size-014 core saturates and is passed over.
  session.I1 = 5;
  EXPECT_EQ(select(true), 5);
  EXPECT_STREQ(session.core.partNumber, "QA-096060-2");
  EXPECT_EQ(select(false), 3);
  EXPECT_STREQ(session.core.partNumber, "QD-096060-2");
  // Solving a DC bias point reads the next few entries too (here the rest of
  // the list), to solve them together; none is read again when the walk
  // reaches it.
  EXPECT_EQ(catalog->steps, 4);
  // The last entry qualifies: 1 entry left, status 2; the next call ends at once.
  EXPECT_EQ(select(false), 2);
  EXPECT_STREQ(session.core.partNumber, "QC-096060-2");
  EXPECT_EQ(catalog->steps, 4);
  EXPECT_EQ(select(false), 0);
  EXPECT_EQ(catalog->steps, 4);
  // A first call starts the walk again.
  EXPECT_EQ(select(true), 5);
  EXPECT_STREQ(session.core.partNumber, "QA-096060-2");
  EXPECT_EQ(preselection.nextIndex(), 1);
}

TEST_F(SelectCoreTest, AnInvalidListEntryEndsTheWalk) {
  CoreRecord invalid;  // empty part number
  session.I1 = 5;
  use({size014("QA-014060-8"), invalid, size096("QA-096060-2", "QA", 60)});
  EXPECT_EQ(select(true), -2);
  EXPECT_EQ(catalog->steps, 2);
  use({size096("QA-096060-2", "QA", 60), invalid, size096("QD-096060-2", "QD", 60)});
  EXPECT_EQ(select(true), 4);
  EXPECT_EQ(select(false), 0);
  EXPECT_EQ(catalog->steps, 2);
}

TEST_F(SelectCoreTest, WithoutCatalogNothingIsFound) {
  session.catalog = nullptr;
  EXPECT_EQ(select(true), -2);
  EXPECT_EQ(select(false), 0);
}

TEST_F(SelectCoreTest, TheCatalogsOwnMaterialComesBeforeTheDesignsModel) {
  use({size096("QA-096060-2", "QA", 60)});
  catalog->material = &fake;
  fake.Hk = 0;  // flat: P = 100 wherever the bias is
  ASSERT_EQ(select(true), 2);
  EXPECT_GT(fake.calls, 0);
  EXPECT_FLOAT_EQ(P, 100);
}

TEST_F(SelectCoreTest, ApplicationsAboveFiveAreNotIdentified) {
  for (Application application :
       {Application::TesselonDcBiased, Application::InverterOutput, Application{200}}) {
    SCOPED_TRACE(indexOf(application));
    messages.clear();
    use({size096("QA-096060-2", "QA", 60), size096("QD-096060-2", "QD", 60)});
    session.application = application;
    EXPECT_EQ(select(true), -256);
    EXPECT_EQ(messages.messages(),
              (std::vector<RecordedMessage>{{"<< Error in Select_Core >>", "Application Not Identified"}}));
    EXPECT_EQ(catalog->steps, 1);
  }
}

// ---- stacking -------------------------------------------------------------

struct StackCase {
  float stack;
  CoreShape shape;
  float scale;      // expected factor on Ae, AL, volume (and Ht / eDepth)
  float extraMLT;   // expected feet added to MLT
  const char* why;  // source of the row
};

TEST_F(SelectCoreTest, StackingScalesTheCoreOnlyAboveOnePointZeroZeroOne) {
  const StackCase cases[] = {
      {1.0f, CoreShape::Toroid, 1, 0, "one core as catalogued"},
      {1.0005f, CoreShape::Toroid, 1, 0, "above 1 by less than 0.001"},
      {1.0009f, CoreShape::Toroid, 1, 0, "above 1 by just under 0.001"},
      {0.5f, CoreShape::Toroid, 1, 0, "below 1: not scaled"},
      {1.01f, CoreShape::Toroid, 1.01f, 2 * 0.442f * 0.01f / 12, "just above the threshold"},
      {2.0f, CoreShape::Toroid, 2, 2 * 0.442f * 1 / 12, "two toroids: each turn runs round one more height"},
      {2.5f, CoreShape::Toroid, 2.5f, 2 * 0.442f * 1.5f / 12, "fractional stack"},
      {3.0f, CoreShape::ECore, 3, 2 * 0.6f * 2 / 12, "three E-cores: the depth of one core per extra core"},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.why);
    const CoreRecord one =
        c.shape == CoreShape::ECore ? eCore("EQD-0990909-060") : size096("QD-096060-2", "QD", 60);
    use({one});
    catalog->material = &fake;
    fake.Hk = 0;  // flat: the core keeps its full permeability
    session.shape = c.shape;
    session.stack = c.stack;
    session.application = Application::DcBiased;
    ASSERT_EQ(select(true), 2);
    EXPECT_FLOAT_EQ(session.core.Ae, one.Ae * c.scale);
    EXPECT_FLOAT_EQ(session.core.AL, one.AL * c.scale);
    EXPECT_FLOAT_EQ(session.core.volume, one.volume * c.scale);
    EXPECT_FLOAT_EQ(session.core.Ht, one.Ht * c.scale);
    EXPECT_FLOAT_EQ(session.core.eDepth, c.shape == CoreShape::ECore ? one.eDepth * c.scale : one.eDepth);
    EXPECT_NEAR(session.core.MLT, one.MLT + c.extraMLT, 1e-6);
    // Weight and the other dimensions stay those of one core.
    EXPECT_EQ(session.core.OD, one.OD);
    EXPECT_EQ(session.core.le, one.le);
    EXPECT_EQ(session.core.eWidth, one.eWidth);
    EXPECT_EQ(session.stack, c.stack);
    // The turns come from the stacked AL.
    EXPECT_EQ(N, turnsFormula(session.L1, session.core.AL, 100));
  }
}

TEST_F(SelectCoreTest, AStackOutOfRangeSkipsEveryCandidate) {
  // Stack counts out of range; each walk passes three candidates.
  const struct {
    float stack;
    const char* why;
  } cases[] = {
      {150, "beyond 100"}, {-1, "negative"}, {-150, "beyond 100 below zero"}, {100.5f, "just beyond 100"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    use({size096("QA-096060-2", "QA", 60), size096("QD-096060-2", "QD", 60),
         size096("QC-096060-2", "QC", 60)});
    session.stack = c.stack;
    EXPECT_EQ(select(true), -2);
    EXPECT_EQ(catalog->steps, 3);
    // Every skipped candidate adds 0.001 to the session's count.
    EXPECT_NEAR(session.stack, c.stack + 0.003f, 1e-4);
  }
  // A stack that is not a number designs nothing either.
  use({size096("QA-096060-2", "QA", 60)});
  session.stack = kNaN;
  EXPECT_EQ(select(true), -2);
  session.stack = 100;  // the largest stack that designs
  EXPECT_EQ(select(true), 2);
}

// ---- DC bias solution ("DC BIASED", "PFCBOOST") ---------------------------

struct DcCase {
  float Hk;       // fake curve P = 100 / (1 + H/Hk); 0 = flat
  float Hstart;   // oersted
  float damping;  // step factor
  float Hmax;     // oersted
  float minPct;
  float L1;  // mH
  float I1;  // A
  bool found;
  float expectP;  // when found
  float expectN;
  const char* why;
};

TEST_F(SelectCoreTest, DcBiasSolutionAgainstHandSolvedCurves) {
  // One core with AL 100 nH and le = 4π cm, so H = N·I/10 oersted exactly for
  // the turns N of 0.25 mH and K = (0.1·I)²·L·1e6/AL.
  const DcCase cases[] = {
      // K = 2500: H² / (1 + H/50) = 2500 → H = 25 + √3125 = 80.90, P = 100/φ² = 38.20; N = 81 (H = 81).
      {50, 100, 0.5f, 1000, 30, 0.25f, 10, true, 38.197f, 81, "hand solution, golden ratio"},
      {50, 100, 0.5f, 1000, 40, 0.25f, 10, false, 0, 0, "P 38.2 below MinPct 40"},
      {50, 100, 0.5f, 80, 30, 0.25f, 10, false, 0, 0, "H would pass Hmax 80"},
      {50, 1500, 0.5f, 5000, 30, 0.25f, 10, true, 38.197f, 81, "a start at 1500 Oe still iterates"},
      {50, 0, 0.5f, 1000, 30, 0.25f, 10, false, 0, 0, "no starting bias"},
      {50, 100, 0, 1000, 30, 0.25f, 10, false, 0, 0, "no step factor"},
      // Flat curve, K = 2500 → H = 50 at P = 100; N = √(0.25/100)·1000 = 50.
      {0, 100, 0.5f, 1000, 40, 0.25f, 10, true, 100, 50, "flat material"},
      // Flat curve, step factor 3: the first step lands at −0.5·100 + 1.5·2500/100 < 0.
      {0, 100, 3, 1000, 40, 0.25f, 1, false, 0, 0, "overshoot below H = 0 is rejected, not clamped"},
      {0, 100, 1.9f, 1000, 40, 0.25f, 1, true, 100, 50, "large step that stays above 0"},
      // Current 0: H shrinks towards 0 but the step never settles; bounded and rejected.
      {0, 100, 0.5f, 1000, 40, 0.25f, 0, false, 0, 0, "no current never converges"},
  };
  for (const DcCase& c : cases) {
    SCOPED_TRACE(c.why);
    use({toroid("QA-096060-2", "QA", 60, 100, 1, 4 * 3.14159265f)});
    session.defaultMaterial = &fake;
    fake.Hk = c.Hk;
    fake.Hstart = c.Hstart;
    fake.damping = c.damping;
    fake.Hmax = c.Hmax;
    session.L1 = c.L1;
    session.I1 = c.I1;
    for (Application application : {Application::DcBiased, Application::PfcBoost}) {
      session.application = application;
      const int status = select(true, c.minPct);
      EXPECT_EQ(status, c.found ? 2 : -2);
      if (c.found && status == 2) {
        EXPECT_NEAR(P, c.expectP, 0.3f);
        EXPECT_EQ(N, c.expectN);
      }
    }
  }
}

TEST_F(SelectCoreTest, BiasAtOrBelowOneOerstedKeepsFullPermeabilityWithoutAskingTheMaterial) {
  use({toroid("QA-096060-2", "QA", 60, 100, 1, 4 * 3.14159265f)});
  session.defaultMaterial = &fake;
  fake.Hstart = 0.5f;
  fake.Hk = 1;  // a material that would answer far below 100
  session.L1 = 0.25f;
  session.I1 = 0.02f;  // K = 0.01: the bias settles near 0.1 oersted
  ASSERT_EQ(select(true), 2);
  EXPECT_EQ(fake.calls, 0);
  EXPECT_FLOAT_EQ(P, 100);
  EXPECT_EQ(N, 50);
}

TEST_F(SelectCoreTest, DcBiasPointWithTheZelkorCurvesIsSelfConsistent) {
  // 100 µH at 10 A on size-096 cores of several families and grades.
  use({size096("QA-096060-2", "QA", 60), size096("QB-096026-2", "QB", 26), size096("QD-096060-2", "QD", 60),
       size096("QE-096125-2", "QE", 125)});
  int status = select(true);
  int found = 0;
  for (; status > 0; status = select(false)) {
    SCOPED_TRACE(session.core.partNumber);
    ++found;
    EXPECT_GE(P, 40);
    EXPECT_LE(P, 100);
    EXPECT_EQ(N, turnsFormula(session.L1, session.core.AL, P));
    // The percent permeability is the curve's value at the bias of those turns.
    const float H = 1.256636f * N * session.I1 / session.core.le;
    float slope = 0;
    const float curve = zelkor.pctPermDC(CoreShape::Toroid, session.core.family,
                                         static_cast<int>(session.core.permeability), slope, H);
    EXPECT_NEAR(P, curve, 0.02f * curve);
  }
  EXPECT_EQ(status, 0);
  EXPECT_GE(found, 2);
}

// ---- swing solution ("CTRLSWNG", "WIDESWNG") ------------------------------

TEST_F(SelectCoreTest, SwingRejectsInvertedPointsBeforeAnyMaterialCall) {
  // (L1, I1, L2, I2) that the swing solution refuses at once.
  const struct {
    float L1, I1, L2, I2;
    const char* why;
  } cases[] = {
      {0.2f, 10, 0.1f, 1, "L2 < L1"},
      {0.1f, 1, 0.2f, 10, "I1 < I2"},
      {0.1f, 0, 0.2f, 0, "no full-load current"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    use({size096("QA-096060-2", "QA", 60), size096("QD-096060-2", "QD", 60)});
    session.defaultMaterial = &fake;
    fake.calls = 0;
    session.application = Application::ControlledSwing;
    session.L1 = c.L1;
    session.I1 = c.I1;
    session.L2 = c.L2;
    session.I2 = c.I2;
    EXPECT_EQ(select(true), -2);
    EXPECT_EQ(fake.calls, 0);
  }
}

TEST_F(SelectCoreTest, ControlledSwingKeepsCoresWhosePermeabilityFollowsTheSwing) {
  // 100 µH at 10 A swinging to 300 µH at 1 A: the light-load point needs
  // three times the full-load inductance, so P(H·I2/I1) ≤ 3·P(H) holds for
  // any core that carries the full load.
  use({size096("QA-096060-2", "QA", 60), size014("QA-014060-8"), size096("QD-096060-2", "QD", 60)});
  session.application = Application::ControlledSwing;
  session.L2 = 0.3f;
  session.I2 = 1;
  // No permeability floor here: the floor has its own test below.
  ASSERT_EQ(select(true, 0), 4);
  EXPECT_STREQ(session.core.partNumber, "QA-096060-2");
  EXPECT_EQ(N, turnsFormula(session.L1, session.core.AL, P));
  const float H = 1.256636f * N * session.I1 / session.core.le;
  float slope = 0;
  EXPECT_NEAR(P, zelkor.pctPermDC(CoreShape::Toroid, "QA", 60, slope, H), 0.03f * P);
  ASSERT_EQ(select(false, 0), 2);
  EXPECT_STREQ(session.core.partNumber, "QD-096060-2");
  EXPECT_TRUE(messages.messages().empty());

  // A swing of 1.01 cannot be held when the current falls to a tenth: every
  // core loses more than 1 % of permeability at full load.
  session.L2 = 0.101f;
  EXPECT_EQ(select(true), -2);
}

TEST_F(SelectCoreTest, SwingSolutionsKeepNoCoreBelowTheMinimumPermeability) {
  // The floor applies to the full-load permeability of both swing
  // applications, as it does to a DC-biased choke's: a core just below it
  // is passed over, the same core just above it is kept.
  for (const Application application : {Application::ControlledSwing, Application::WideSwing}) {
    SCOPED_TRACE(applicationCode(application));
    use({size096("QA-096060-2", "QA", 60), size096("QD-096060-2", "QD", 60)});
    session.application = application;
    session.L2 = 0.3f;
    session.I2 = 1;
    ASSERT_GT(select(true, 0), 0);
    ASSERT_STREQ(session.core.partNumber, "QA-096060-2");
    const float kept = P;
    ASSERT_GT(select(true, kept - 0.01f), 0);
    EXPECT_STREQ(session.core.partNumber, "QA-096060-2");
    EXPECT_EQ(P, kept);
    const int status = select(true, kept + 0.01f);
    if (status > 0) {
      EXPECT_STREQ(session.core.partNumber, "QD-096060-2");
      EXPECT_GE(P, kept + 0.01f);
    }
  }
}

TEST_F(SelectCoreTest, DegenerateSwingIterationIsReportedAndTheCoreSkipped) {
  use({size096("QA-096060-2", "QA", 60), size096("QD-096060-2", "QD", 60)});
  session.defaultMaterial = &fake;
  fake.noData = true;  // P = 0 with slope 0: the Newton step divides by zero
  session.application = Application::ControlledSwing;
  session.L1 = 0.1f;
  session.L2 = 0.2f;
  session.I1 = 10;
  session.I2 = 1;
  EXPECT_EQ(select(true), -2);
  // r = 0.4 → P0 = 40, H = 0.4^(−1/0.75)·40 = 135.721 oersted.
  const RecordedMessage expected{
      "ERROR ",
      "L1 = 0.100, L2 = 0.200, I1 = 10.000, I2 = 1.000 \n percent_2= = 0.000, x= = -0.75, "
      "H2 = 135.721, pctmudot =   0.000, PercentPerm = 0.0"};
  EXPECT_EQ(messages.messages(), (std::vector<RecordedMessage>{expected, expected}));
}

TEST_F(SelectCoreTest, WideSwingChecksTheLightLoadPoint) {
  use({size096("QA-096060-2", "QA", 60), size096("QD-096060-2", "QD", 60)});
  session.application = Application::WideSwing;
  session.L2 = 0.3f;
  session.I2 = 1;
  int status = select(true);
  ASSERT_GT(status, 0);
  EXPECT_GT(P, 0);
  EXPECT_TRUE(messages.messages().empty());
  // Both points are met to the nearest turn: at least L2 at I2, which here
  // needs more turns than L1 at I1 does, and so more than L1 at I1.
  const CoreRecord& core = session.core;
  const auto inductance = [&](double turns, float current) {
    float slope = 0;
    const float H = static_cast<float>(1.256636 * turns * current / core.le);
    const double percent =
        zelkor.pctPermDC(CoreShape::Toroid, core.family, static_cast<int>(core.permeability), slope, H);
    return core.AL * turns * turns * percent * 0.01 * 1e-6;  // mH
  };
  EXPECT_GT(N, turnsFormula(session.L1, core.AL, P));
  EXPECT_GE(inductance(N + 0.5, session.I2), session.L2);
  EXPECT_LT(inductance(N - 0.5, session.I2), session.L2);
  EXPECT_GE(inductance(N, session.I1), session.L1);
  float slope = 0;
  EXPECT_NEAR(P,
              zelkor.pctPermDC(CoreShape::Toroid, core.family, static_cast<int>(core.permeability), slope,
                               static_cast<float>(1.256636 * N * session.I1 / core.le)),
              0.02f * P);
}

// ---- AC solution ("ACINDUCTOR") -------------------------------------------

TEST_F(SelectCoreTest, AcInductorWithOneInductancePointOpenTakesTheOther) {
  // 1 mH at 2 A rms and 1 A rms on a "QD" core (the turns iteration) and a
  // "QA" core (one look-up with the family's AC factor 0.92).
  for (const char* family : {"QD", "QA"}) {
    SCOPED_TRACE(family);
    const CoreRecord core = size096(family[1] == 'D' ? "QD-096060-2" : "QA-096060-2", family, 60);
    session.application = Application::AcInductor;
    session.I1rms = 2;
    session.I2rms = 1;
    session.fHz = 60;
    struct Result {
      int status;
      float N, P;
    };
    auto run = [&](float L1, float L2) {
      use({core});
      session.L1 = L1;
      session.L2 = L2;
      N = P = -1;
      const int status = select(true);
      return Result{status, N, P};
    };
    const Result both = run(1, 1);
    ASSERT_EQ(both.status, 1);  // "ACINDUCTOR" reports 1, not the entries left
    EXPECT_GT(both.P, 40);
    EXPECT_GT(both.N, 0);
    EXPECT_EQ(both.N, std::floor(both.N));
    for (auto [L1, L2] : {std::pair{1.0f, 0.0f}, std::pair{0.0f, 1.0f}}) {
      const Result one = run(L1, L2);
      EXPECT_EQ(one.status, 1);
      EXPECT_EQ(one.N, both.N);
      EXPECT_EQ(one.P, both.P);
    }
    if (family[1] == 'A') {
      // N = floor(√(L1 / (AL·0.92))·1000 + 0.5)
      EXPECT_EQ(both.N, std::floor(std::sqrt(1.0 / (core.AL * 0.92)) * 1000.0 + 0.5));
    } else {
      // The iterated turns carry 1 mH at the AC permeability they reach,
      // short only by the rounding to a whole turn.
      const double L = double(both.N) * both.N * core.AL * both.P * 0.01 * 1e-6;
      EXPECT_GE(L, 1.0 * (1 - 1.0 / both.N));
      // Its peak flux stays within 1.25 × 1.2 × the "QD" limit of 10000 gauss.
      const double B = 0.1 * both.N * std::sqrt(2.0) * 2 * both.P * 0.01 * core.AL / core.Ae;
      EXPECT_LE(B, 15000 * (1 + 0.5 / both.N));
    }
  }
}

TEST_F(SelectCoreTest, AcInductorRejectsSaturatedCoresAndLowPermeability) {
  const CoreRecord core = size096("QD-096060-2", "QD", 60);
  session.application = Application::AcInductor;
  session.I2rms = 0;
  session.L2 = 0;
  // First flux estimate √(AL·L)·100/Ae·I against 1.2 × 10000 gauss for "QD".
  session.L1 = 1;
  session.I1rms = 100;  // ≈ 155000 gauss
  use({core});
  EXPECT_EQ(select(true), -2);
  session.I1rms = 2;
  use({core});
  ASSERT_EQ(select(true), 1);
  const float P2A = P;
  use({core});
  EXPECT_EQ(select(true, P2A + 1), -2);  // below MinPct
  EXPECT_TRUE(messages.messages().empty());
}

// Near its limit a low-grade core keeps most of its permeability, so the
// flux of the solved turns can pass 1.25 × 1.2 × the family's limit while the
// first estimate at full permeability stays below 1.2 × it: only the flux of
// the solution turns such a current away.
TEST_F(SelectCoreTest, AcInductorSolutionFluxStaysWithinTheFamilyLimit) {
  struct Case {
    const char* part;
    const char* family;
    double limit;  // gauss
  } cases[] = {{"QA-096026-8", "QA", 5000}, {"QB-096026-8", "QB", 5000}};
  for (const Case& c : cases) {
    const CoreRecord core = size096(c.part, c.family, 26);
    session.application = Application::AcInductor;
    session.L1 = 10;  // mH
    session.L2 = 0;
    session.I2rms = 0;
    session.fHz = 60;
    double highest = 0;
    for (float I = 1.0f; I < 2.5f; I += 0.01f) {
      SCOPED_TRACE(std::string(c.part) + " at " + std::to_string(I) + " A rms");
      session.I1rms = I;
      use({core});
      N = P = -1;
      if (select(true, 1) != 1) continue;
      const double B = 0.1 * N * std::sqrt(2.0) * I * P * 0.01 * core.AL / core.Ae;
      EXPECT_LE(B, 1.25 * 1.2 * c.limit);
      highest = std::max(highest, B);
    }
    // The currents reach the bound: the highest kept flux lies just below it.
    EXPECT_GT(highest, 1.4 * c.limit) << c.part;
  }
}

// ---- resonant solution ("RESONANT") ---------------------------------------

// The inductance, mH, of N turns carrying Ipk at the AC permeability they settle at.
double resonantInductance(CoreMaterial& material, const CoreRecord& core, float N, float Ipk) {
  double percent = 0;
  EXPECT_TRUE(resonantPercentPerm(&material, core, N, Ipk, percent));
  return inductanceOf(core, N, percent) * 1e3;
}

// QD 60, AL 100 nH, Ae 1 cm², L1 1 mH: at full permeability N = 100 and the
// peak flux is 1000·Ipk gauss; the QD AC flux limit is 10 kG. The turns are
// found at the permeability of the peak flux, so the kept turns are the whole
// turn nearest the real solution, and the flux and the percent those of the
// kept turns.
TEST_F(SelectCoreTest, ResonantTurnsMeetL1AtThePermeabilityOfThePeakFlux) {
  const struct {
    float Ipk;
    bool found;
    int turnsAgainstFull;  // sign of N - 100
    const char* why;
  } cases[] = {{0, true, 0, "no current: the initial permeability"},
               {1, true, -1, "about 1 kG: the permeability rises above its initial value"},
               {8, true, 1, "about 7.6 kG: it has fallen below it"},
               {11, true, 1, "about 9.75 kG at the permeability reached: within the limit"},
               {12, false, 0, "about 10.4 kG at the permeability reached: above the limit"},
               {20, false, 0, "20 kG: past the knee"},
               {kNaN, false, 0, "not a number"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    use({toroid("QD-096060-2", "QD", 60, 100, 1, 5)});
    session.application = Application::Resonant;
    session.L1 = 1;
    session.Ipk = c.Ipk;
    ASSERT_EQ(select(true), c.found ? 2 : -2);
    if (!c.found) continue;
    const CoreRecord& core = session.core;
    double percent = 0;
    ASSERT_TRUE(resonantPercentPerm(&zelkor, core, N, c.Ipk, percent));
    EXPECT_FLOAT_EQ(P, static_cast<float>(percent));
    EXPECT_LE(resonantPeakFlux(core, N, c.Ipk, percent), 10000.0f);
    // Within one turn of L1, on the nearer side.
    const double L = resonantInductance(zelkor, core, N, c.Ipk);
    const double Lless = resonantInductance(zelkor, core, N - 1, c.Ipk);
    const double Lmore = resonantInductance(zelkor, core, N + 1, c.Ipk);
    EXPECT_LE(Lless, 1.0);
    EXPECT_GE(Lmore, 1.0);
    const double nearestSide = L >= 1.0 ? Lless : Lmore;
    EXPECT_LE(std::fabs(std::sqrt(L) - 1.0), std::fabs(std::sqrt(nearestSide) - 1.0) + 1e-9);
    EXPECT_EQ((N > 100) - (N < 100), c.turnsAgainstFull);
  }
}

TEST_F(SelectCoreTest, ResonantCoresBelowTheMinimumPermeabilityAreRejected) {
  use({toroid("QD-096060-2", "QD", 60, 100, 1, 5)});
  session.application = Application::Resonant;
  session.L1 = 1;
  session.Ipk = 1;
  ASSERT_EQ(select(true), 2);
  EXPECT_EQ(select(true, P + 1), -2);
}

// ---- turns ----------------------------------------------------------------

TEST_F(SelectCoreTest, TurnsFollowFromALAndThePercentPermeability) {
  // N = floor(√(L1 / AL / (P·0.01))·1000 + 0.5), hand-computed rows at P = 100
  // (a flat DC material at any bias).
  const struct {
    float L1;  // mH
    float AL;  // nH
    float N;
    const char* why;
  } cases[] = {
      {0.1f, 61, 40, "√(0.1/61)·1000 = 40.49"},
      {0.1f, 100, 32, "31.62"},
      {0.2025f, 100, 45, "exactly 45"},
      {0.21160f, 100, 46, "46.0, just a float below"},
      {0.0001f, 1000, 0, "the 100 nH floor on a large AL gives no whole turn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    use({toroid("QD-096060-2", "QD", 60, c.AL, 1, 5)});
    catalog->material = &fake;
    fake.Hk = 0;
    session.application = Application::DcBiased;
    session.L1 = c.L1;
    ASSERT_EQ(select(true), 2);
    EXPECT_EQ(N, c.N);
  }
}

// ---- bad requirement values ------------------------------------------------

TEST_F(SelectCoreTest, NonFiniteRequirementsRejectEveryCoreWithoutHanging) {
  enum Field { kL1, kL2, kI1, kI2, kI1rms, kI2rms, kIpk };
  const struct {
    Application application;
    Field field;
  } cases[] = {
      {Application::DcBiased, kL1},        {Application::DcBiased, kI1},
      {Application::PfcBoost, kI1},        {Application::ControlledSwing, kL1},
      {Application::ControlledSwing, kL2}, {Application::ControlledSwing, kI1},
      {Application::ControlledSwing, kI2}, {Application::WideSwing, kL2},
      {Application::WideSwing, kI2},       {Application::AcInductor, kL1},
      {Application::AcInductor, kI1rms},   {Application::AcInductor, kI2rms},
      {Application::Resonant, kL1},        {Application::Resonant, kIpk},
  };
  // Every value the application's solution reads, in turn.
  for (float bad : {kNaN, kInf, -kInf}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(indexOf(c.application)) + " field " + std::to_string(c.field) + " " +
                   std::to_string(bad));
      use({size096("QA-096060-2", "QA", 60), size096("QD-096060-2", "QD", 60)});
      session = DesignSession{};
      session.catalog = catalog.get();
      session.defaultMaterial = &zelkor;
      session.application = c.application;
      session.L1 = 0.1f;
      session.L2 = 0.3f;
      session.I1 = 10;
      session.I2 = 1;
      session.I1rms = 2;
      session.I2rms = 1;
      session.Ipk = 2;
      float* fields[] = {&session.L1,    &session.L2,    &session.I1, &session.I2,
                         &session.I1rms, &session.I2rms, &session.Ipk};
      *fields[c.field] = bad;
      EXPECT_EQ(select(true), -2);
      EXPECT_EQ(select(false), 0);
      EXPECT_EQ(catalog->steps, 2);  // the list was walked once, to its end
    }
  }
  // A value the application does not read changes nothing.
  use({size096("QD-096060-2", "QD", 60)});
  session = DesignSession{};
  session.catalog = catalog.get();
  session.defaultMaterial = &zelkor;
  session.L1 = 0.1f;
  session.I1 = 5;
  session.L2 = session.I2 = session.I1rms = session.Ipk = kNaN;
  EXPECT_EQ(select(true), 2);
}

TEST_F(SelectCoreTest, ExtremeFiniteRequirementsEndInARejectionOrARealCore) {
  // Values an engineer can type: 0, negative, 1e30, the smallest current the form allows.
  const float values[] = {0, -1, -1e30f, 1e30f, 1e-6f};
  for (Application application : {Application::DcBiased, Application::ControlledSwing, Application::PfcBoost,
                                  Application::AcInductor, Application::Resonant}) {
    for (float value : values) {
      for (int field = 0; field < 2; ++field) {
        SCOPED_TRACE(std::to_string(indexOf(application)) + (field ? " current " : " inductance ") +
                     std::to_string(value));
        use({size014("QA-014060-8"), size096("QA-096060-2", "QA", 60), size096("QD-096060-2", "QD", 60)});
        session.application = application;
        session.L1 = field == 0 ? value : 0.1f;
        session.L2 = 0.3f;
        const float current = field == 1 ? value : 2;
        session.I1 = session.I1rms = session.Ipk = current;
        session.I2 = session.I2rms = 0.5f;
        N = P = -1;
        int status = select(true);
        for (int call = 0; status > 0 && call < 5; ++call) {
          EXPECT_TRUE(std::isfinite(N) && std::isfinite(P) && P > 0) << session.core.partNumber;
          EXPECT_EQ(N, std::floor(N));
          status = select(false);
        }
        EXPECT_LE(status, 0);
      }
    }
  }
}

// ---- the real catalog -------------------------------------------------------

TEST(SelectCoreCatalog, DcBiased100MicrohenriesAt10AmperesOverTheWholeToroidList) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  MaterialSet selection(material);
  ZelkorCatalog catalog(selection, messages);
  ASSERT_GT(catalog.buildCoreList(CoreShape::Toroid), 100);
  messages.clear();

  DesignSession session;
  session.catalog = &catalog;
  session.defaultMaterial = &material;
  session.L1 = 0.1f;
  session.I1 = 10;
  CorePreselection preselection(messages);
  float N = 0;
  float P = 0;
  int status = preselection.selectCore(session, true, 40, N, P);
  ASSERT_GE(status, 2);
  int found = 0;
  int previousSize = 0;
  while (status > 0) {
    SCOPED_TRACE(session.core.partNumber);
    ++found;
    EXPECT_GE(P, 40);
    EXPECT_LE(P, 100);
    EXPECT_EQ(N, turnsFormula(session.L1, session.core.AL, P));
    // Sizes never decrease along the toroid list.
    const int size = std::atoi(session.core.partNumber + 3) / 1000;
    EXPECT_GE(size, previousSize);
    previousSize = size;
    status = preselection.selectCore(session, false, 40, N, P);
  }
  EXPECT_EQ(status, 0);
  EXPECT_GT(found, 40);  // enough for a full table
  EXPECT_TRUE(messages.messages().empty());
}

TEST(SelectCoreCatalog, StackedECoresAndAnImpossibleRequirement) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  MaterialSet selection(material);
  ZelkorCatalog catalog(selection, messages);
  ASSERT_GT(catalog.buildCoreList(CoreShape::ECore), 10);
  messages.clear();

  DesignSession session;
  session.catalog = &catalog;
  session.defaultMaterial = &material;
  session.shape = CoreShape::ECore;
  session.stack = 2;
  session.L1 = 0.1f;
  session.I1 = 10;
  CorePreselection preselection(messages);
  float N = 0;
  float P = 0;
  ASSERT_GE(preselection.selectCore(session, true, 40, N, P), 2);
  CoreRecord one;
  ASSERT_EQ(catalog.lookUpCore(one, session.core.partNumber), 1);
  EXPECT_FLOAT_EQ(session.core.AL, 2 * one.AL);
  EXPECT_FLOAT_EQ(session.core.eDepth, 2 * one.eDepth);

  // 1 H at 100 A: the energy no core of the list can carry.
  session.stack = 1;
  session.L1 = 1000;
  session.I1 = 100;
  EXPECT_EQ(preselection.selectCore(session, true, 40, N, P), -2);
  EXPECT_TRUE(messages.messages().empty());
}

// The walk solves the entries it reads ahead side by side; each must keep
// the answer its own solution gives it alone, for every list entry, both
// shapes and stacked cores, and requirements that keep many cores or few.
TEST(SelectCoreCatalog, EntriesSolvedSideBySideKeepTheAnswersOfTheirOwnSolutions) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  MaterialSet selection(material);
  ZelkorCatalog catalog(selection, messages);
  struct Case {
    Application application;
    CoreShape shape;
    float stack;
    float L1, L2, current;  // mH; A rms or A peak
  };
  const Case cases[] = {
      {Application::Resonant, CoreShape::Toroid, 1, 0.05f, 0, 5},
      {Application::Resonant, CoreShape::Toroid, 2, 0.02f, 0, 30},
      {Application::Resonant, CoreShape::ECore, 1, 0.2f, 0, 2},
      {Application::AcInductor, CoreShape::Toroid, 1, 5, 0, 5},
      {Application::AcInductor, CoreShape::Toroid, 1, 1, 3, 0.5f},
      {Application::AcInductor, CoreShape::ECore, 3, 20, 0, 2},
  };
  constexpr float kMinPct = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(applicationCode(c.application)) + " shape " + std::to_string(indexOf(c.shape)) +
                 " L1 " + std::to_string(c.L1));
    ASSERT_GT(catalog.buildCoreList(c.shape), 10);
    DesignSession session;
    session.catalog = &catalog;
    session.defaultMaterial = &material;
    session.application = c.application;
    session.shape = c.shape;
    session.stack = c.stack;
    session.L1 = c.L1;
    session.L2 = c.L2;
    session.I1rms = session.Ipk = c.current;
    session.I2rms = 0.5f * c.current;

    // Each entry alone, as the walk prepares it.
    std::vector<std::pair<std::string, std::pair<float, float>>> alone;
    CoreRecord core;
    for (int k = 0; catalog.getListedCore(core, k, c.shape) >= 1; ++k) {
      if (c.stack > 1.001f) scaleForStack(core, c.stack);
      CoreMaterial* coreMaterial = catalog.catalogMaterial(core);
      if (coreMaterial == nullptr) coreMaterial = &material;
      float turns = 0;
      float percent = 0;
      if (c.application == Application::Resonant) {
        percent = static_cast<float>(resonantSolution(coreMaterial, core, session, kMinPct, turns));
      } else {
        percent = static_cast<float>(acSolution(coreMaterial, core, session, turns) * 100.0);
        if (percent < kMinPct) percent = 0;
      }
      if (percent > 0) alone.push_back({core.partNumber, {turns, percent}});
    }

    std::vector<std::pair<std::string, std::pair<float, float>>> walked;
    CorePreselection preselection(messages);
    float N = 0;
    float P = 0;
    for (int status = preselection.selectCore(session, true, kMinPct, N, P); status > 0;
         status = preselection.selectCore(session, false, kMinPct, N, P))
      walked.push_back({session.core.partNumber, {N, P}});
    EXPECT_GT(alone.size(), 2u);
    EXPECT_EQ(walked, alone);
  }
  EXPECT_TRUE(messages.messages().empty());
}

// The bias point read from a curve's table must decide every core as the
// iteration from the material's start does, and give the same permeability
// within the iteration's own tolerance. A core enters the solution by its
// curve (family and grade, with their start and limit) and by the constant
// K = (0.4π·I/le)²·L·1e6/AL alone, so each curve of both lists is swept over
// every K from far below its initial permeability to far past its limit.
TEST(SelectCoreCatalog, TheCurveTableDecidesEveryCurveAsTheIterationDoes) {
  RecordingMessageService messages;
  ZelkorMaterial material(messages);
  MaterialSet selection(material);
  ZelkorCatalog catalog(selection, messages);
  int curves = 0;
  int designs = 0;
  for (const CoreShape shape : {CoreShape::Toroid, CoreShape::ECore}) {
    ASSERT_GT(catalog.buildCoreList(shape), 10);
    std::vector<std::pair<std::string, float>> seen;
    CoreRecord core;
    for (int k = 0; catalog.getListedCore(core, k, shape) > 0; ++k) {
      const std::pair<std::string, float> curve(core.family, core.permeability);
      if (std::find(seen.begin(), seen.end(), curve) != seen.end()) continue;
      seen.push_back(curve);
      ++curves;
      CoreMaterial* coreMaterial = catalog.catalogMaterial(core);
      if (coreMaterial == nullptr) coreMaterial = &material;
      // K = (0.4π·I)² with L 1 nH, le 1 cm and AL 1 nH/turn².
      core.le = 1;
      core.AL = 1;
      for (double log10K = -4; log10K < 14; log10K += 0.01) {
        const float I = static_cast<float>(std::sqrt(std::pow(10.0, log10K)) / (0.4 * 3.141592653589793));
        for (const float MinPct : {0.0f, 40.0f, 70.0f}) {
          const float fromTable = dcBiasSolution(coreMaterial, core, 1e-6f, I, MinPct);
          const float iterated = dcBiasSolution(coreMaterial, core, 1e-6f, I, MinPct, false);
          const bool kept = iterated > 0;
          if (kept) ++designs;
          if (kept != (fromTable > 0) || (kept && std::fabs(fromTable / iterated - 1) > 0.025f)) {
            ADD_FAILURE() << core.partNumber << " (" << core.family << " " << core.permeability << ") K 1e"
                          << log10K << " MinPct " << MinPct << ": table " << fromTable << ", iteration "
                          << iterated;
            return;
          }
        }
      }
    }
  }
  EXPECT_GT(curves, 30);
  EXPECT_GT(designs, curves * 1000);
}

TEST(SwingStart, AChangedBaseOrExponentIsWorkedOutAgain) {
  SwingStart start;
  // Repeats, then each part changed alone, then back.
  const std::pair<double, double> asked[] = {{0.4, -1 / 0.75}, {0.4, -1 / 0.75}, {0.3, -1 / 0.75},
                                             {0.3, -1 / 0.45}, {0.4, -1 / 0.75}, {0.0, 2.0},
                                             {-0.0, 3.0},      {0.0, 3.0}};
  for (const auto& [base, exponent] : asked) {
    const double expected = std::pow(base, exponent);
    const double got = start.power(base, exponent);
    EXPECT_EQ(std::signbit(got), std::signbit(expected)) << base << ' ' << exponent;
    EXPECT_EQ(got, expected) << base << ' ' << exponent;
  }
}

}  // namespace
}  // namespace velquor
